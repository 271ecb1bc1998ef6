#include "UI/WindowSearchField.h"

#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/SymbolIcon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace tavolin {

namespace {
const QString lightFieldStyle
    = QStringLiteral("QLineEdit { border: 1px solid rgba(0, 0, 0, 28); border-radius: "
                     "9px; padding: 5px 8px; background: white; }"
                     "QLineEdit:focus { border: 1px solid rgba(51, 133, 245, 150); }");
const QString darkFieldStyle = QStringLiteral(
    "QLineEdit { border: 1px solid rgba(255, 255, 255, 46); border-radius: 9px; padding: 5px "
    "8px; background: rgba(255, 255, 255, 20); color: rgba(255, 255, 255, 217); }"
    "QLineEdit:focus { border: 1px solid rgba(51, 133, 245, 200); }");

// Gives the field the look of its appearance again whenever the palette around it changes. The field's
// own palette, fixed by its style sheet, hears of no change of the desktop's: the appearance is read
// from its parent's, which does, once the widgets around it have their new palette.
class RoundedFieldLook : public QObject {
public:
    explicit RoundedFieldLook(QLineEdit* field)
        : QObject(field)
        , m_field(field)
    {
        setObjectName(QStringLiteral("tavolin-rounded-field"));
        field->installEventFilter(this);
        watchParent();
    }

    static void apply(QLineEdit* field)
    {
        const QWidget* around = field->parentWidget();
        const bool dark = around ? isDarkAppearance(around) : isDarkAppearance(nullptr);
        const QString& style = dark ? darkFieldStyle : lightFieldStyle;
        if (field->styleSheet() != style) field->setStyleSheet(style);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_field) {
            if (type == QEvent::ParentChange) watchParent();
            if (type == QEvent::ParentChange || type == QEvent::Polish || type == QEvent::PaletteChange)
                apply(m_field);
        } else if (watched == m_parent && type == QEvent::PaletteChange) {
            QMetaObject::invokeMethod(
                this, [this] { apply(m_field); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void watchParent()
    {
        if (m_parent) m_parent->removeEventFilter(this);
        m_parent = m_field->parentWidget();
        if (m_parent) m_parent->installEventFilter(this);
    }

    QLineEdit* m_field;
    QPointer<QWidget> m_parent;
};
} // namespace

// Escape empties the field it watches.
class EscapeEmpties : public QObject {
public:
    explicit EscapeEmpties(QLineEdit* field)
        : QObject(field)
        , m_field(field)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_field
            || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || m_field->text().isEmpty())
            return false;
        // Before anything else (a sheet, the window) may take it.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return false;
        }
        m_field->clear();
        return true;
    }

private:
    QLineEdit* m_field;
};

void styleRoundedField(QLineEdit* field)
{
    if (!field->findChild<QObject*>(QStringLiteral("tavolin-rounded-field"), Qt::FindDirectChildrenOnly))
        new RoundedFieldLook(field);
    RoundedFieldLook::apply(field);
}

void addSearchKeys(QLineEdit* field)
{
    new EscapeEmpties(field);
    // The shortcut hangs on the field itself, which is shown wherever it is placed.
    auto* find = new QShortcut(QKeySequence::Find, field);
    find->setContext(Qt::WindowShortcut);
    QObject::connect(find, &QShortcut::activated, field, [field] {
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
}

WindowSearchField::WindowSearchField(const QString& prompt, QMargins margins, QWidget* parent)
    : QWidget(parent)
    , m_margins(margins)
{
    setObjectName(QStringLiteral("windowSearchField"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margins);
    m_edit = new QLineEdit(this);
    m_edit->setPlaceholderText(prompt);
    m_edit->setAccessibleName(prompt);
    m_edit->setClearButtonEnabled(true);
    m_edit->setFont(styleFont(13, QFont::Normal));
    styleRoundedField(m_edit);
    m_edit->addAction(paletteSymbolImage(QStringLiteral("magnifyingglass"), Palette::secondary()),
        QLineEdit::LeadingPosition);
    layout->addWidget(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, &WindowSearchField::textChanged);
    addSearchKeys(m_edit);
}

WindowSearchField::~WindowSearchField()
{
    // The toolbar outlives the screen: the field leaves it with its screen.
    leaveToolbar();
}

QString WindowSearchField::text() const
{
    return m_edit->text();
}

void WindowSearchField::setText(const QString& text)
{
    if (m_edit->text() != text) m_edit->setText(text);
}

bool WindowSearchField::event(QEvent* event)
{
    if (event->type() == Environment::changeEventType() || event->type() == QEvent::ParentChange)
        applyPlacement();
    else if (event->type() == QEvent::Show)
        // The screen reaches its window after it is built: look again once it is shown there.
        QTimer::singleShot(0, this, &WindowSearchField::applyPlacement);
    return QWidget::event(event);
}

void WindowSearchField::leaveToolbar()
{
    if (!m_toolbarAction) return;
    // The bar itself stays, at its height, for the next section.
    delete m_toolbarAction.data();
}

void WindowSearchField::applyPlacement()
{
    auto* mainWindow = qobject_cast<QMainWindow*>(window());
    const bool inBar = mainWindow && Environment::headerInNavigationBar(this);
    if (inBar == m_inToolbar) return;
    m_inToolbar = inBar;
    if (inBar) {
        QToolBar* toolbar = sectionToolbar(*mainWindow);
        // The section's header in the bar takes the free width, so its actions end beside the field.
        auto* holder = new QWidget;
        holder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto* holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(6, 0, 6, 0);
        layout()->removeWidget(m_edit);
        m_edit->setFixedWidth(toolbarWidth);
        holderLayout->addWidget(m_edit);
        m_toolbarAction = new QWidgetAction(toolbar);
        m_toolbarAction->setDefaultWidget(holder);
        toolbar->addAction(m_toolbarAction);
        m_edit->show();
        layout()->setContentsMargins(0, 0, 0, 0);
        setFixedHeight(0);
    } else {
        m_edit->setParent(this);
        m_edit->setMinimumWidth(0);
        m_edit->setMaximumWidth(QWIDGETSIZE_MAX);
        layout()->setContentsMargins(m_margins);
        layout()->addWidget(m_edit);
        m_edit->show();
        leaveToolbar();
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

} // namespace tavolin
