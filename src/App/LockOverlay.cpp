#include "App/LockOverlay.h"

#include "App/AppLock.h"
#include "App/ShellLook.h"
#include "Foundation/Localization.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int chipSize = 64;
constexpr int panelSpacing = 16;
constexpr int panelPadding = 30;
constexpr int passwordFieldWidth = 260;

QLabel* chip(const QString& symbol)
{
    auto* label = new QLabel;
    label->setPixmap(ShellLook::symbolIcon(symbol, ShellLook::indigo()).pixmap(chipSize, chipSize));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

LockOverlay::LockOverlay(AppLock& lock, QWidget* parent)
    : QWidget(parent)
    , m_lock(lock)
{
    setObjectName(QStringLiteral("lockOverlay"));
    setAttribute(Qt::WA_StyledBackground, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_lockPanel = new QWidget;
    auto* lockLayout = new QVBoxLayout(m_lockPanel);
    lockLayout->setSpacing(panelSpacing);
    lockLayout->setContentsMargins(panelPadding, panelPadding, panelPadding, panelPadding);
    lockLayout->addStretch();
    lockLayout->addWidget(chip(QStringLiteral("lock.fill")));
    auto* heading = new QLabel(L("Tavolin est verrouillé"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(20);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    lockLayout->addWidget(heading);
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("lockPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(L("Mot de passe de la session"));
    m_password->setFixedWidth(passwordFieldWidth);
    lockLayout->addWidget(m_password, 0, Qt::AlignHCenter);
    m_button = new QPushButton(L("Déverrouiller avec votre mot de passe"));
    m_button->setObjectName(QStringLiteral("unlockButton"));
    m_button->setDefault(true);
    lockLayout->addWidget(m_button, 0, Qt::AlignHCenter);
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("lockError"));
    m_error->setStyleSheet(QStringLiteral("color: %1; font-size: 12pt;").arg(ShellLook::red().name()));
    m_error->setAlignment(Qt::AlignCenter);
    lockLayout->addWidget(m_error);
    lockLayout->addStretch();
    layout->addWidget(m_lockPanel);

    m_coverPanel = new QWidget;
    auto* coverLayout = new QVBoxLayout(m_coverPanel);
    coverLayout->addStretch();
    coverLayout->addWidget(chip(QStringLiteral("lock.shield.fill")));
    coverLayout->addStretch();
    layout->addWidget(m_coverPanel);

    connect(m_password, &QLineEdit::returnPressed, this, &LockOverlay::submit);
    connect(m_button, &QPushButton::clicked, this, &LockOverlay::submit);
    connect(&m_lock, &AppLock::stateChanged, this, &LockOverlay::refresh);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    refresh();
}

bool LockOverlay::showsLockScreen() const
{
    return isVisible() && m_lockPanel->isVisibleTo(this);
}
bool LockOverlay::showsCover() const
{
    return isVisible() && m_coverPanel->isVisibleTo(this);
}

bool LockOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void LockOverlay::paintEvent(QPaintEvent*)
{
    // An opaque layer: nothing of the window shows through it.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void LockOverlay::refresh()
{
    const bool locked = m_lock.isLocked();
    const bool covered = !locked && m_lock.isCovered();
    m_lockPanel->setVisible(locked);
    m_coverPanel->setVisible(covered);
    const std::optional<QString> error = m_lock.lastError();
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    m_password->setEnabled(!m_lock.isAuthenticating());
    m_button->setEnabled(!m_lock.isAuthenticating());
    const bool wasVisible = isVisible();
    setVisible(locked || covered);
    if (locked || covered) {
        raise();
        if (locked && (!wasVisible || !m_password->hasFocus())) m_password->setFocus();
    }
}

void LockOverlay::submit()
{
    QByteArray password = m_password->text().toUtf8();
    // The field forgets the text at once; only the buffer handed to the lock holds it, and the lock
    // wipes it.
    m_password->clear();
    m_lock.unlock(password);
}

} // namespace tavolin
