#include "App/DamagedStoreScreen.h"

#include "App/LaunchOptions.h"
#include "Foundation/Localization.h"
#include "Store/StoreCopies.h"
#include "Store/StoreFiles.h"
#include "UI/ButtonStyles.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int actionSpacing = 18;

// When the copy was made: its store file was written then.
QString copyDay(const QString& copyFolder)
{
    const QFileInfo store(QDir(copyFolder).filePath(StoreFiles::storeFileName()));
    return formattedDate(store.lastModified(), DateStyle::longStyle, DateStyle::shortStyle);
}

void relaunchProgram()
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
        LaunchOptions::withoutSecrets(QCoreApplication::arguments().mid(1)));
    QApplication::quit();
}

} // namespace

DamagedStoreScreen::DamagedStoreScreen(
    StoreOpenFailure failure, std::function<void()> relaunch, QWidget* parent)
    : QWidget(parent)
    , m_failure(std::move(failure))
    , m_relaunch(relaunch ? std::move(relaunch) : std::function<void()>(relaunchProgram))
{
    setObjectName(QStringLiteral("loadError"));
    const bool hasCopy = !m_failure.goodCopy.isEmpty();
    const QString advice = hasCopy
        ? L("La copie du %1 est intacte : Tavolin peut la reprendre à la place du fichier endommagé, qui sera gardé à côté.")
              .arg(copyDay(m_failure.goodCopy))
        : L("Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes.");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new EmptyStateView(L("Impossible d'ouvrir les données"), m_failure.message() + u' ' + advice,
        QStringLiteral("exclamationmark.triangle.fill"), Palette::red());
    view->titleLabel()->setObjectName(QStringLiteral("loadErrorTitle"));
    m_message = view->messageLabel();
    m_message->setObjectName(QStringLiteral("loadErrorMessage"));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(view, 1);
    m_actionRow = qobject_cast<QBoxLayout*>(view->layout());
    if (!m_actionRow) m_actionRow = layout;
    if (hasCopy) addAction(L("Reprendre la copie du %1").arg(copyDay(m_failure.goodCopy)));
}

void DamagedStoreScreen::addAction(const QString& text)
{
    m_action = new QPushButton(text);
    m_action->setObjectName(QStringLiteral("takeGoodCopy"));
    PremiumButtonStyle::apply(m_action, Palette::indigo(), true);
    connect(m_action, &QPushButton::clicked, this, [this] {
        if (m_replaced)
            m_relaunch();
        else
            takeCopy();
    });
    // Right under the explanation, above the view's lower stretch.
    m_actionRow->insertSpacing(m_actionRow->count() - 1, actionSpacing);
    m_actionRow->insertWidget(m_actionRow->count() - 1, m_action, 0, Qt::AlignHCenter);
}

void DamagedStoreScreen::takeCopy()
{
    const auto replaced
        = StoreCopies::replaceWithCopy(m_failure.goodCopy, m_failure.storePath, QDateTime::currentDateTimeUtc());
    if (!replaced) {
        m_message->setText(L("La copie n'a pas pu être reprise (%1) ; rien n'a été modifié.").arg(message(replaced.error())));
        return;
    }
    offerRelaunch(L("La copie a été reprise. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.")
                      .arg(QFileInfo(*replaced).fileName()));
}

void DamagedStoreScreen::showRestored(const QString& keptAs)
{
    offerRelaunch(L("La sauvegarde a été restaurée. Le fichier endommagé est gardé sous le nom « %1 ». Relancez Tavolin pour ouvrir vos données.")
                      .arg(QFileInfo(keptAs).fileName()));
}

void DamagedStoreScreen::offerRelaunch(const QString& text)
{
    m_replaced = true;
    m_message->setText(text);
    if (m_action)
        m_action->setText(L("Relancer Tavolin"));
    else
        addAction(L("Relancer Tavolin"));
}

} // namespace tavolin
