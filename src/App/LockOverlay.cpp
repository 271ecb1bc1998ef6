#include "App/LockOverlay.h"

#include "App/AppCommands.h"
#include "Foundation/Localization.h"
#include "Shell/AppLock.h"
#include "UI/ButtonStyles.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tavolin {

namespace {
constexpr int chipSize = 64;
constexpr int panelSpacing = 16;
constexpr int panelPadding = 30;
constexpr int passwordFieldWidth = 260;
// Below this height (a small dialog) the lock screen leaves its symbol out.
constexpr int compactHeight = 300;

QWidget* chip(const QString& symbol)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(new IconChip(symbol, Palette::indigo(), chipSize));
    layout->addStretch();
    return row;
}

// Whether the window was opened from the widget, or from a widget inside it.
bool opensFrom(const QWidget& window, const QWidget& widget)
{
    for (const QWidget* opener = window.parentWidget(); opener; opener = opener->parentWidget()) {
        if (opener == &widget) return true;
    }
    return false;
}
} // namespace

LockOverlay::LockOverlay(AppLock& lock, QWidget* parent, bool takesPassword)
    : QWidget(parent)
    , m_lock(lock)
    , m_takesPassword(takesPassword)
{
    setObjectName(QStringLiteral("lockOverlay"));
    setAttribute(Qt::WA_StyledBackground, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_lockPanel = new QWidget;
    auto* lockLayout = new QVBoxLayout(m_lockPanel);
    lockLayout->setSpacing(panelSpacing);
    lockLayout->setContentsMargins(panelPadding, panelPadding, panelPadding, panelPadding);
    m_chip = chip(QStringLiteral("lock.fill"));
    lockLayout->addWidget(m_chip);
    auto* heading = new QLabel(L("Tavolin est verrouillé"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(20);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    lockLayout->addWidget(heading);
    m_stackLine = new QLabel;
    m_stackLine->setObjectName(QStringLiteral("lockStackMessage"));
    m_stackLine->setAlignment(Qt::AlignCenter);
    m_stackLine->setWordWrap(true);
    m_stackLine->setFixedWidth(passwordFieldWidth);
    lockLayout->addWidget(m_stackLine, 0, Qt::AlignHCenter);
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("lockPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(L("Mot de passe de la session"));
    m_password->setFixedWidth(passwordFieldWidth);
    lockLayout->addWidget(m_password, 0, Qt::AlignHCenter);
    m_button = new QPushButton(L("Déverrouiller avec votre mot de passe"));
    m_button->setObjectName(QStringLiteral("unlockButton"));
    PremiumButtonStyle::apply(m_button, Palette::indigo(), true);
    m_button->setIcon(paletteSymbolImage(QStringLiteral("faceid"), Qt::white));
    lockLayout->addWidget(m_button, 0, Qt::AlignHCenter);
    m_cancel = new QPushButton(L("Annuler"));
    m_cancel->setObjectName(QStringLiteral("lockCancel"));
    m_cancel->setFlat(true);
    lockLayout->addWidget(m_cancel, 0, Qt::AlignHCenter);
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("lockError"));
    setTextColor(m_error, Palette::red());
    QFont errorFont = m_error->font();
    errorFont.setPixelSize(12);
    m_error->setFont(errorFont);
    m_error->setAlignment(Qt::AlignCenter);
    lockLayout->addWidget(m_error);
    m_elsewhere = new QLabel(L("Déverrouillez Tavolin depuis la fenêtre au premier plan."));
    m_elsewhere->setObjectName(QStringLiteral("lockElsewhere"));
    m_elsewhere->setAlignment(Qt::AlignCenter);
    m_elsewhere->setWordWrap(true);
    m_elsewhere->setFixedWidth(passwordFieldWidth);
    lockLayout->addWidget(m_elsewhere, 0, Qt::AlignHCenter);
    layout->addWidget(m_lockPanel, 0, Qt::AlignCenter);

    m_coverPanel = new QWidget;
    auto* coverLayout = new QVBoxLayout(m_coverPanel);
    coverLayout->addWidget(chip(QStringLiteral("lock.shield.fill")));
    layout->addWidget(m_coverPanel, 0, Qt::AlignCenter);

    connect(m_password, &QLineEdit::returnPressed, this, &LockOverlay::submit);
    connect(m_button, &QPushButton::clicked, this, &LockOverlay::submit);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_lock.cancelAuthentication(); });
    connect(&m_lock, &AppLock::stateChanged, this, &LockOverlay::refresh);
    parent->installEventFilter(this);
    place();
    refresh();
}

LockOverlay::~LockOverlay()
{
    disableCovered(false);
}

void LockOverlay::spanWindow(QWidget& window)
{
    if (parentWidget() == &window) return;
    disableCovered(false);
    parentWidget()->removeEventFilter(this);
    setParent(&window);
    window.installEventFilter(this);
    place();
    refresh();
}

void LockOverlay::place()
{
    QWidget* covered = parentWidget();
    QRect area = covered->rect();
    // The menu bar stays in reach: it offers quitting and help, and disables the rest while locked.
    for (QMenuBar* bar : covered->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isHidden() && !bar->isNativeMenuBar())
            area.setTop(std::max(area.top(), bar->geometry().bottom() + 1));
    }
    setGeometry(area);
}

void LockOverlay::disableCovered(bool disable)
{
    if (!disable) {
        for (const QPointer<QWidget>& widget : std::exchange(m_disabled, {})) {
            if (widget) widget->setEnabled(true);
        }
        return;
    }
    QWidget* covered = parentWidget();
    if (!covered) return;
    // A window opened from a widget disabled here (a sheet over its screen) would be disabled with it:
    // it has a lock screen of its own, so it stays live, its focus where it was.
    struct Opened {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    QList<Opened> opened;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isEnabled() && opensFrom(*window, *covered))
            opened.append(Opened{window, window->focusWidget()});
    }
    for (QObject* child : covered->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Windows of their own (sheets) get an overlay of their own; the menu bar stays.
        if (!widget || widget == this || widget->isWindow() || qobject_cast<QMenuBar*>(widget)) continue;
        if (widget->testAttribute(Qt::WA_Disabled) || m_disabled.contains(widget)) continue;
        widget->setEnabled(false);
        m_disabled.append(widget);
    }
    // All enabled first: enabling a window enables those opened from it too (a message over the sheet).
    for (const Opened& window : std::as_const(opened)) {
        if (window.window && !window.window->isEnabled()) window.window->setEnabled(true);
    }
    for (const Opened& window : std::as_const(opened)) {
        if (window.window && window.focus && window.focus->isEnabled()
            && window.window->focusWidget() != window.focus)
            window.focus->setFocus(Qt::OtherFocusReason);
    }
}

void LockOverlay::setTakesPassword(bool takes)
{
    if (m_takesPassword == takes) return;
    m_takesPassword = takes;
    if (!takes) {
        m_password->clear();
        giveRoomBack();
    }
    refresh();
}

void LockOverlay::makeRoom()
{
    // A small window (a message box) is made big enough for the password and its button while it
    // takes them, and given back its size after.
    QWidget* window = parentWidget();
    if (!window->isWindow()) return;
    layout()->activate();
    const QSize needed = sizeHint() + QSize(0, geometry().top());
    const QSize size = window->size();
    if (size.width() >= needed.width() && size.height() >= needed.height()) return;
    if (!m_roomBefore) m_roomBefore = Room{size, window->minimumSize(), window->maximumSize()};
    const QSize grown = size.expandedTo(needed);
    window->setMaximumSize(window->maximumSize().expandedTo(grown));
    window->setMinimumSize(window->minimumSize().expandedTo(grown));
    window->resize(grown);
}

void LockOverlay::giveRoomBack()
{
    if (!m_roomBefore) return;
    const Room room = *std::exchange(m_roomBefore, std::nullopt);
    QWidget* window = parentWidget();
    window->setMinimumSize(room.minimum);
    window->setMaximumSize(room.maximum);
    window->resize(room.size);
    // The window lays itself out again, as it would have meanwhile.
    QCoreApplication::postEvent(window, new QEvent(QEvent::LayoutRequest));
}

void LockOverlay::keyPressEvent(QKeyEvent* event)
{
    // Quitting stays in reach, as in the main window's menu.
    if (m_quit && m_lock.isLocked() && QKeySequence(event->keyCombination()) == AppCommands::quitShortcut())
        m_quit();
    event->accept();
}

void LockOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_chip->setVisible(height() >= compactHeight);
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
    // A window made bigger for the lock screen keeps that size: a message box would go back to its
    // own at its next layout.
    if (watched == parentWidget() && event->type() == QEvent::LayoutRequest && m_roomBefore) return true;
    if (watched == parentWidget()
        && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    // A child added to the covered widget (the window's bar made later) goes below the overlay, and
    // is disabled as it comes while locked.
    if (watched == parentWidget() && event->type() == QEvent::ChildPolished && isVisible()) {
        raise();
        if (m_lock.isLocked()) disableCovered(true);
    }
    return QWidget::eventFilter(watched, event);
}

void LockOverlay::paintEvent(QPaintEvent*)
{
    // An opaque layer: nothing of the window shows through it.
    QPainter painter(this);
    painter.fillRect(rect(), PremiumBackground::color(isDarkAppearance(this)));
}

void LockOverlay::refresh()
{
    const bool locked = m_lock.isLocked();
    const bool covered = !locked && m_lock.isCovered();
    const bool takes = locked && m_takesPassword;
    m_lockPanel->setVisible(locked);
    m_coverPanel->setVisible(covered);
    const std::optional<QString> error = m_lock.lastError();
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(m_takesPassword && error.has_value());
    const std::optional<PamMessage> said = m_lock.stackMessage();
    m_stackLine->setText(said ? said->text : QString());
    setTextColor(m_stackLine,
        said && said->style == PamMessage::Style::errorMessage ? Palette::red()
                                                               : Palette::secondary(isDarkAppearance(this)));
    m_stackLine->setVisible(m_takesPassword && said.has_value());
    m_cancel->setVisible(m_takesPassword && m_lock.canCancelAuthentication());
    m_password->setVisible(m_takesPassword);
    m_button->setVisible(m_takesPassword);
    m_elsewhere->setVisible(!m_takesPassword);
    m_password->setEnabled(!m_lock.isAuthenticating());
    m_button->setEnabled(!m_lock.isAuthenticating());
    const bool wasVisible = isVisible();
    if (locked && !m_engaged) {
        m_engaged = true;
        QWidget* focus = window()->focusWidget();
        m_focusBefore = focus && !isAncestorOf(focus) ? focus : nullptr;
    }
    disableCovered(locked);
    if (!locked && m_engaged) {
        m_engaged = false;
        giveRoomBack();
        // Back where the user was, before the lock screen goes (its field has the focus).
        if (QWidget* focus = std::exchange(m_focusBefore, nullptr); focus && focus->isEnabled())
            focus->setFocus(Qt::OtherFocusReason);
    }
    setVisible(locked || covered);
    if (locked || covered) {
        // Laid out at once, so that nothing of a half-placed panel shows in the first frame.
        layout()->activate();
        raise();
    }
    if (takes) {
        makeRoom();
        if (!wasVisible || !m_password->hasFocus()) m_password->setFocus();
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
