/*
 * Asks for the session password before the application lock is switched on or off. The sheet does
 * not judge the password: it hands it to the lock and waits for the lock's signal, which either
 * closes the sheet or shows an error and allows another try. While a request runs, the confirm
 * button is disabled and the field has been emptied. Leaving with a typed password goes through a
 * question first.
 */
#include "Settings/views/LockPasswordSheet.h"

#include "Foundation/Localization.h"
#include "Shell/AppLock.h"
#include "UI/ButtonStyles.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int sheetWidth = 460;
constexpr int sheetHeight = 300;
constexpr int contentPadding = 22;
constexpr int itemSpacing = 14;
} // namespace

// `enable` is the state wanted, not the present one; it sets the wording and is passed to the lock
// on submission. The lock is held by reference and must outlive the sheet.
LockPasswordSheet::LockPasswordSheet(AppLock& lock, bool enable, QWidget* parent)
    : QDialog(parent)
    , m_lock(lock)
    , m_enable(enable)
{
    setObjectName(QStringLiteral("lockPasswordSheet"));
    const QString title = enable ? L("Activer le verrouillage") : L("Désactiver le verrouillage");
    setWindowTitle(title);
    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, sheetHeight));
    column->addWidget(new PremiumHeader(title, L("Confirmez avec le mot de passe de votre session"),
        QStringLiteral("lock.fill"), Palette::indigo()));
    auto* items = new QVBoxLayout;
    items->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    items->setSpacing(itemSpacing);
    column->addLayout(items, 1);

    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("lockPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    items->addWidget(
        new PremiumFieldBox(L("Mot de passe"), QStringLiteral("key.fill"), Palette::indigo(), m_password));
    // A condition rather than a value: it is evaluated when the sheet is about to close, so a
    // field emptied by a submission no longer counts as typing.
    setTypingToDrop(*this, [this] { return !m_password->text().isEmpty(); });
    m_error = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::red());
    m_error->hide();
    tieError(m_error, m_password);
    items->addWidget(m_error);
    items->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(L("Annuler"));
    // Keeps Enter for the confirm button, set as the default below.
    cancel->setAutoDefault(false);
    PremiumButtonStyle::apply(cancel, Palette::gray());
    buttons->addWidget(cancel);
    m_confirm = new QPushButton(enable ? L("Activer") : L("Désactiver"));
    setSheetConfirm(m_confirm);
    m_confirm->setDefault(true);
    PremiumButtonStyle::apply(m_confirm, Palette::indigo(), true);
    buttons->addWidget(m_confirm);
    items->addLayout(buttons);

    // reject is virtual, so this connection reaches the override below and its question, as the
    // Escape key does.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &LockPasswordSheet::submit);
    // Enter in the field can reach submit twice, here and through the default button. The second
    // call finds the field already empty and returns.
    connect(m_password, &QLineEdit::returnPressed, this, &LockPasswordSheet::submit);
    // Using the sheet as context ends the connection with it, so a late answer from the lock
    // cannot reach a deleted sheet.
    connect(&m_lock, &AppLock::enabledChangeFinished, this, [this](bool succeeded, const QString& reason) {
        m_confirm->setEnabled(true);
        if (succeeded) {
            accept();
            return;
        }
        // An empty reason stands for a wrong password; anything else is shown as the lock worded
        // it.
        m_error->setText(reason.isEmpty() ? L("Mot de passe incorrect.") : reason);
        m_error->show();
        m_password->selectAll();
        m_password->setFocus();
    });
}

// Ignores an empty field and a request made while the lock is busy. The field, the error and the
// button are all set before the lock is called, so an answer that arrives during the call is not
// overwritten afterwards.
void LockPasswordSheet::submit()
{
    if (m_password->text().isEmpty() || m_lock.isAuthenticating()) return;
    // A separate, modifiable copy: clearing the field leaves it intact, and the lock can overwrite
    // it.
    QByteArray password = m_password->text().toUtf8();
    m_password->clear();
    m_error->hide();
    m_confirm->setEnabled(false);
    // The lock wipes the bytes once read; the outcome comes back through its signal.
    m_lock.setEnabled(m_enable, password);
}

void LockPasswordSheet::reject()
{
    if (!holdsTypingToDrop(*this)) {
        QDialog::reject();
        return;
    }
    // Calls the base class by name; a plain reject() would come back here and could ask again.
    askToDropTyping(*this, [this] { QDialog::reject(); });
}

} // namespace tavolin
