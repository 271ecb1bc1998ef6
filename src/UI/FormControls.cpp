/*
 * Draws and drives the form controls: a captioned box around an input, a button that opens a menu
 * of choices, and a segmented choice that can stack into a column. The box takes over the widget
 * it is given and keeps the accessible names of the fields inside in step with its caption. The
 * picker and the segmented control hold a selection as a value matched against their options;
 * setting it from code is silent, while a user's choice stores the value first and then emits
 * selectionChanged. Measuring, painting and hit testing share the same metrics and insets, so
 * these must change together.
 */
#include "UI/FormControls.h"

#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/Palette.h"
#include "UI/SoftShadow.h"
#include "UI/SpringValue.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowProbe.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

namespace tavolin {

namespace {

// The box behind a field: rounded, white (or a faint white in the dark), with a hairline border.
class FieldBoxFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // From a picture kept per look, as the cards: a form of boxes strokes no rounded border at each
        // paint.
        QPainter painter(this);
        const bool dark = isDarkAppearance(this);
        SurfaceLook look;
        look.radius = 11;
        look.fill = dark ? QColor(255, 255, 255, 15) : QColor(Qt::white);
        look.border = withOpacity(Palette::primary(dark), 0.10 / 0.85);
        look.borderWidth = 1;
        paintSurfaceLook(painter, rect(), look);
    }
};

// Paints one symbol centred in the widget whatever size the layout gives it: 13 points in an
// 18-point square leave 2.5 on each side. Changing the name only repaints, since the size does not
// depend on it.
class SymbolLabel : public QWidget {
public:
    SymbolLabel(const QString& name, const QColor& color, qreal size, QWidget* parent)
        : QWidget(parent)
        , m_name(name)
        , m_color(color)
        , m_size(size)
    { }
    QString name() const { return m_name; }
    void setName(const QString& name)
    {
        m_name = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRectF box(QPointF((width() - m_size) / 2, (height() - m_size) / 2), QSizeF(m_size, m_size));
        paintSymbol(painter, box, m_name, m_color, true);
    }

private:
    QString m_name;
    QColor m_color;
    qreal m_size;
};

constexpr qreal segmentFontSize = 12.5;

} // namespace

// Builds the caption above the box and moves the content into the box, which owns it from then on.
// The fields to name are gathered once, here, so an input added to the content later is not among
// them.
PremiumFieldBox::PremiumFieldBox(const QString& label, std::optional<QString> icon, const QColor& iconTint,
    QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_caption = new QLabel(label, this);
    m_caption->setFont(styleFont(11.5, QFont::DemiBold));
    setTextColor(m_caption, Palette::secondary(isDarkAppearance(this)));
    column->addWidget(m_caption);

    m_box = new FieldBoxFrame(this);
    m_box->setObjectName(QStringLiteral("premiumFieldBoxFrame"));
    // Inputs inside the box draw no frame or background of their own.
    m_box->setStyleSheet(QStringLiteral("QLineEdit, QAbstractSpinBox, QPlainTextEdit, QComboBox"
                                        " { border: none; background: transparent; padding: 0px; }"));
    auto* row = new QHBoxLayout(m_box);
    row->setContentsMargins(12, 9, 12, 9);
    row->setSpacing(10);
    if (icon) {
        m_icon = new SymbolLabel(*icon, iconTint, 13, m_box);
        m_icon->setFixedSize(18, 18);
        row->addWidget(m_icon, 0, Qt::AlignVCenter);
    }
    // The style sheet set on the box reaches only its descendants, so the content has to be moved
    // under it.
    content->setParent(m_box);
    row->addWidget(content, 1);
    column->addWidget(m_box);
    // The ring goes round the box, and the caption names what the box holds.
    setFocusFrame(m_box, 11);
    // The content comes first in the list, before its descendants. The entries are guarded
    // pointers, so a field deleted later is skipped.
    m_named.append(content);
    for (QWidget* inner : content->findChildren<QWidget*>()) {
        // A button beside the field (a "+") says its own action; a bare check box is the field.
        const auto* button = qobject_cast<QAbstractButton*>(inner);
        const bool saysItsAction = button && (!button->text().isEmpty() || !button->toolTip().isEmpty());
        // A widget that hands its focus to a proxy is left out, as it does not hold the focus
        // itself.
        if (inner->focusPolicy() != Qt::NoFocus && !inner->focusProxy() && !saysItsAction)
            m_named.append(inner);
    }
    nameFields();
}

void PremiumFieldBox::setCaption(const QString& caption)
{
    // Read before the label changes, because the old caption is how names given by the box are
    // recognised. When "Nom" becomes "Client", a field named "Nom" is emptied and goes through
    // nameFields again; one named after its own placeholder is recognised by secondName.
    const QString before = m_caption->text();
    m_caption->setText(caption);
    // The names the box gave follow it; a name given otherwise stays.
    for (const QPointer<QWidget>& field : std::as_const(m_named)) {
        if (field
            && (field->accessibleName() == before || field->accessibleName() == secondName(field, before)))
            field->setAccessibleName(QString());
    }
    nameFields();
}

// Gives the placeholder of a line edit as its name, and falls back to the caption when the field
// is of another type, has no placeholder or repeats the caption there.
QString PremiumFieldBox::secondName(const QWidget* field, const QString& caption)
{
    // A second line of the box (an address's) says what it is: its own hint, as it shows it.
    const auto* line = qobject_cast<const QLineEdit*>(field);
    const QString hint = line ? line->placeholderText().trimmed() : QString();
    return hint.isEmpty() || hint == caption ? caption : hint;
}

void PremiumFieldBox::nameFields()
{
    const QString caption = m_caption->text();
    // The first field is the caption's, with what lies inside it (a date's line); another one beside
    // it says what it is.
    const QWidget* first = nullptr;
    for (const QPointer<QWidget>& field : std::as_const(m_named)) {
        if (!field) continue;
        // A plain container that takes no focus cannot be the first field. It gets the caption,
        // and the search goes on to the input inside it.
        if (!first && field->focusPolicy() != Qt::NoFocus) first = field;
        const bool another = first && first != field && !first->isAncestorOf(field);
        nameField(field, another ? secondName(field, caption) : caption);
    }
}

QString PremiumFieldBox::iconName() const
{
    // The cast holds because the constructor makes m_icon as a SymbolLabel; a box built without an
    // icon answers with an empty name.
    return m_icon ? static_cast<SymbolLabel*>(m_icon)->name() : QString();
}

void PremiumFieldBox::setIcon(const QString& icon)
{
    // A box built without an icon stays without one.
    if (m_icon) static_cast<SymbolLabel*>(m_icon)->setName(icon);
}

// A button whose click, by mouse or keyboard, opens a menu of options. The menu object exists from
// the start but its entries are made only when first asked for, and the text on the button is the
// label given by the caller, not the text of the chosen option.
PremiumPicker::PremiumPicker(const QVariant& selection, const QString& label, bool boxed,
    std::optional<QString> icon, const QList<Option>& options, QWidget* parent)
    : QAbstractButton(parent)
    , m_selection(selection)
    , m_label(label)
    , m_boxed(boxed)
    , m_icon(std::move(icon))
    , m_options(options)
    , m_menu(new QMenu(this))
{
    setAttribute(Qt::WA_Hover);
    setFont(labelFont());
    setAccessibleDescription(label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setOptions(options);
    connect(this, &QAbstractButton::clicked, this, &PremiumPicker::openMenu);
    refresh();
}

// Only marks the menu as out of date; its entries are rebuilt at the next call of menu(). The
// maker is dropped so that it cannot overwrite this list later.
void PremiumPicker::setOptions(const QList<Option>& options)
{
    m_options = options;
    m_maker.reset();
    m_menuFilled = false;
}

// Puts off making the list until options() or menu() needs it, so a picker that is never opened or
// asked does not pay for it.
void PremiumPicker::setOptions(std::shared_ptr<const OptionMaker> maker)
{
    m_options.clear();
    m_maker = std::move(maker);
    m_menuFilled = false;
}

QList<PremiumPicker::Option> PremiumPicker::options() const
{
    makeOptions();
    return m_options;
}

void PremiumPicker::makeOptions() const
{
    // Covers both a plain list and a maker that has already run: moving from the shared pointer
    // leaves it null. A nested call therefore stops here and sees the list still empty, while the
    // local copy keeps the maker alive until it returns.
    if (!m_maker) return;
    // Taken first: what the maker reads may ask for the options again.
    const std::shared_ptr<const OptionMaker> maker = std::move(m_maker);
    m_options = maker->make();
}

QMenu* PremiumPicker::menu() const
{
    if (!m_menuFilled) fillMenu();
    return m_menu;
}

void PremiumPicker::fillMenu() const
{
    // Set before the options are made, so that a maker asking for this menu does not start filling
    // it again.
    m_menuFilled = true;
    // Filling happens behind a const getter, yet a choice has to change the picker.
    auto* self = const_cast<PremiumPicker*>(this);
    // The old entries go later: a choice may replace the options from within its own signal.
    for (QAction* old : m_menu->actions()) {
        m_menu->removeAction(old);
        old->deleteLater();
    }
    for (QActionGroup* old : m_menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)) {
        // Detached at once, so that the next filling does not find it among the menu's children
        // before its deletion comes round.
        old->setParent(nullptr);
        old->deleteLater();
    }
    makeOptions();
    auto* group = new QActionGroup(m_menu);
    for (const Option& option : std::as_const(m_options)) {
        if (option.divider) {
            m_menu->addSeparator();
            continue;
        }
        // Options are data (brand names, clients...): an "&" in them is text, not a shortcut mark.
        QAction* action = m_menu->addAction(QString(option.text).replace(u'&', QStringLiteral("&&")));
        action->setCheckable(true);
        // The value travels with the entry, which lets setSelection mark it without knowing its
        // position; separators have no place in that match.
        action->setData(option.value);
        action->setChecked(option.value == m_selection);
        // The group is exclusive by default: checking one entry unchecks the one before.
        group->addAction(action);
        // The value is captured by copy because a listener may replace m_options. It is stored
        // before the signal, so a listener that reads the selection finds the new one. Picking the
        // entry already checked emits too.
        connect(action, &QAction::triggered, self, [self, value = option.value] {
            self->setSelection(value);
            Q_EMIT self->selectionChanged(value);
        });
    }
}

// Changes the stored value and the check marks without emitting. The label stays as it was: the
// caller sets it with setLabel.
void PremiumPicker::setSelection(const QVariant& value)
{
    m_selection = value;
    if (!m_menuFilled) return; // marked when the entries are made
    for (QAction* action : m_menu->actions()) {
        if (!action->isSeparator()) action->setChecked(action->data() == value);
    }
}

// Caps the label's share of the size hint. The label itself is kept whole and is cut only when
// painted, if its rectangle is too narrow.
void PremiumPicker::setLabelRoom(std::optional<int> points)
{
    m_labelRoom = points;
    updateGeometry();
}

void PremiumPicker::setLabel(const QString& label)
{
    m_label = label;
    setAccessibleDescription(label);
    updateGeometry();
    update();
}

QFont PremiumPicker::labelFont() const
{
    return m_boxed ? styleFont(12.5, QFont::Medium) : styleFont(13);
}

QColor PremiumPicker::iconColor() const
{
    return isEnabled() ? Palette::indigo() : Palette::secondary(isDarkAppearance(this));
}
QColor PremiumPicker::textColor() const
{
    return isEnabled() ? Palette::primary(isDarkAppearance(this))
                       : Palette::secondary(isDarkAppearance(this));
}
QColor PremiumPicker::chevronColor() const
{
    return m_hovering && isEnabled() ? Palette::indigo() : Palette::secondary(isDarkAppearance(this));
}
QColor PremiumPicker::borderColor() const
{
    return m_hovering && isEnabled() ? withOpacity(Palette::indigo(), 0.45)
                                     : QColor::fromRgbF(0, 0, 0, 0.10f);
}

// Adds up the same parts that labelRect takes away, plus 8 points to spare. A boxed label 100 wide
// without an icon asks for 100 + 22 + 22 = 144, and labelRect then leaves 144 - 22 - 14 = 108 for
// it.
QSize PremiumPicker::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    int width = metrics.horizontalAdvance(m_label);
    if (m_labelRoom) width = std::min(width, *m_labelRoom);
    width += 8 + 4 + 10;
    if (m_icon) width += metrics.height() + 8;
    int height = metrics.height();
    if (m_boxed) {
        width += 22;
        height += 14;
    }
    return QSize(width, height);
}

QSize PremiumPicker::minimumSizeHint() const
{
    // A picker can shrink to 80 points with its label cut, but one whose hint is already smaller
    // keeps that.
    return QSize(qMin(80, sizeHint().width()), sizeHint().height());
}

// The room for the text between the icon and the chevron. paintEvent cuts the label to this width
// and the tooltip tests against it, so both agree on whether the label is cut.
QRectF PremiumPicker::labelRect() const
{
    QRectF area = rect();
    if (m_boxed) area.adjust(11, 7, -11, -7);
    const QFontMetricsF metrics(labelFont());
    const qreal x = area.left() + (m_icon ? metrics.height() + 8 : 0);
    constexpr qreal chevron = 10;
    return QRectF(x, area.top(), area.right() - chevron - 4 - x, area.height());
}

bool PremiumPicker::event(QEvent* event)
{
    // A label cut to fit is shown whole in the tooltip.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // Half a point of slack keeps a rounding difference from counting as a cut. A tooltip set
        // on the picker takes precedence, as the outer test then fails.
        if (QFontMetricsF(labelFont()).horizontalAdvance(m_label) > labelRect().width() + 0.5)
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_label, this);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        m_hovering = event->type() == QEvent::HoverEnter;
        update();
    }
    return QAbstractButton::event(event);
}

void PremiumPicker::changeEvent(QEvent* event)
{
    // The cursor depends on the enabled state, and the colours are worked out at each paint.
    if (event->type() == QEvent::EnabledChange) refresh();
    QAbstractButton::changeEvent(event);
}

void PremiumPicker::refresh()
{
    pointingHandCursor(this, isEnabled());
    // An unboxed picker gets a transparent shadow in place of the visible one.
    setDropShadow(this, m_boxed ? QColor::fromRgbF(0, 0, 0, 0.05f) : QColor(Qt::transparent), 3, 1, 9);
    update();
}

void PremiumPicker::openMenu()
{
    if (!isEnabled()) return;
    QMenu* choices = menu();
    // popup returns at once, unlike exec, so the loop below runs with the menu already showing.
    choices->popup(mapToGlobal(QPoint(0, height())));
    // The choice made is the current entry: Return keeps it, the arrows move from it.
    for (QAction* action : choices->actions())
        if (action->isChecked()) {
            choices->setActiveAction(action);
            break;
        }
}

void PremiumPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF area = rect();
    if (m_boxed) {
        const bool dark = isDarkAppearance(this);
        painter.fillPath(roundedPath(area, 9), dark ? QColor(255, 255, 255, 20) : QColor(Qt::white));
        strokeInside(painter, area, 9, borderColor());
        // The same insets as in labelRect: 11 at the sides, 7 above and below.
        area.adjust(11, 7, -11, -7);
    }
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    qreal x = area.left();
    if (m_icon) {
        const qreal side = metrics.height() * 0.9;
        paintSymbol(painter, QRectF(x, area.center().y() - side / 2, side, side), *m_icon, iconColor());
        // The text starts a full text height plus 8 further on, though the symbol is only 0.9 of
        // that height: with a height of 20, an 18-point symbol and text at 28. sizeHint and
        // labelRect count the same step.
        x += metrics.height() + 8;
    }
    const qreal chevron = 10;
    const QRectF textRect = labelRect();
    painter.setFont(font);
    painter.setPen(textColor());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
        metrics.elidedText(m_label, Qt::ElideRight, textRect.width()));
    paintSymbol(painter, QRectF(area.right() - chevron, area.center().y() - chevron / 2, chevron, chevron),
        QStringLiteral("chevron.up.chevron.down"), chevronColor(), true);
}

// A row of segments with a coloured pastille that slides to the chosen one. m_slide is the
// progress of that slide from m_from to the selection, and its starting value of 1 means at rest.
// With stacking on, the height depends on the width and the row becomes a column when it no longer
// fits; otherwise both sizes are fixed.
PremiumSegmented::PremiumSegmented(const QVariant& selection, const QList<Option>& options,
    const QColor& color, bool stacksWhenTooWide, QWidget* parent)
    : QWidget(parent)
    , m_selection(selection)
    , m_options(options)
    , m_color(color)
    , m_stacks(stacksWhenTooWide)
    , m_slide(new SpringValue(1, 0.32, 0.82, this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // One stop in the Tab order; the arrows move the choice.
    setFocusPolicy(Qt::StrongFocus);
    setFocusRingRadius(this, 16);
    describeSelection();
    QSizePolicy policy(m_stacks ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(m_stacks);
    setSizePolicy(policy);
    connect(m_slide, &SpringValue::changed, this, [this] { update(); });
}

QFont PremiumSegmented::segmentFont(bool selected) const
{
    return styleFont(segmentFontSize, selected ? QFont::DemiBold : QFont::Medium);
}

// Finds the first option whose value equals the selection; none when the value is not among the
// options, and then no pastille is drawn.
std::optional<int> PremiumSegmented::selectedIndex() const
{
    for (int index = 0; index < m_options.size(); ++index)
        if (m_options[index].value == m_selection) return index;
    return std::nullopt;
}

void PremiumSegmented::describeSelection()
{
    const std::optional<int> index = selectedIndex();
    setAccessibleDescription(index ? m_options[*index].label : QString());
}

// The arrows stop at the ends instead of going round. With three options and the last one chosen,
// Right gives min(3, 2) = 2, the same index, and nothing is emitted. With no valid selection an
// arrow takes the first option.
void PremiumSegmented::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> index = selectedIndex();
    const int count = int(m_options.size());
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        next = index ? std::max(*index - 1, 0) : 0;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        next = index ? std::min(*index + 1, count - 1) : 0;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // The range test also covers an empty list, where End gives -1 and the other keys give 0 with
    // a count of 0.
    if (next >= 0 && next < count && (!index || next != *index)) select(m_options[next].value);
}

// For changes made in code: no signal and no slide, as the progress goes straight to 1. The cursor
// returns to the arrow because the segment under it may now be the chosen one; the next mouse move
// decides afresh.
void PremiumSegmented::setSelection(const QVariant& value)
{
    m_selection = value;
    describeSelection();
    m_slide->settle(1);
    setCursor(Qt::ArrowCursor);
    update();
}

// For choices made by the user. A click on the segment already chosen also comes here and emits
// again without a slide, whereas keyPressEvent filters that case out beforehand.
void PremiumSegmented::select(const QVariant& value)
{
    const std::optional<int> previous = selectedIndex();
    // Taken before the selection changes, as it is the place the pastille leaves from. Without an
    // earlier selection it is null and the pastille appears in place.
    m_from = previous ? segmentRect(*previous) : QRectF();
    m_selection = value;
    describeSelection();
    if (previous && selectedIndex() && *previous != *selectedIndex()) {
        m_slide->settle(0);
        m_slide->setTarget(1);
    }
    update();
    Q_EMIT selectionChanged(value);
}

int PremiumSegmented::rowWidth() const
{
    if (m_rowWidth < 0) {
        const QFontMetrics metrics(segmentFont(true));
        // Must add up like rowRects: 3 at each end, 2 between segments, and 28 of padding per
        // label. Labels 40 and 60 wide give 6 + 2 + 68 + 88 = 164. Measured once and kept until a
        // font or style change sets it back to -1.
        int width = 6 + 2 * qMax<int>(0, int(m_options.size()) - 1);
        for (const Option& option : m_options)
            width += metrics.horizontalAdvance(option.label) + 28;
        m_rowWidth = width;
    }
    return m_rowWidth;
}

QList<QRectF> PremiumSegmented::rowRects() const
{
    // The kept rectangles serve as long as there is one for each option.
    if (m_rowRects.size() == m_options.size()) return m_rowRects;
    const QFontMetricsF metrics(segmentFont(true));
    const qreal height = metrics.height() + 12;
    QList<QRectF> rects;
    qreal x = 3;
    for (const Option& option : m_options) {
        // Each segment keeps the width of its bold text so that selecting does not shift the row.
        const qreal width = metrics.horizontalAdvance(option.label) + 28;
        rects.append(QRectF(x, 3, width, height));
        x += width + 2;
    }
    m_rowRects = rects;
    return rects;
}

// Stacks the segments for a given width, each as tall as its wrapped label. Only the last width
// asked for is kept, so a call with another width measures again.
QList<QRectF> PremiumSegmented::columnRects(int width) const
{
    if (width == m_columnWidth) return m_columnRects;
    QList<QRectF> rects;
    const QFontMetricsF metrics(segmentFont(true));
    // Takes off what paintEvent leaves around the text: 6 outside the segment, 28 at its sides,
    // and 8 + 12 for the checkmark. A width of 200 leaves 146, and the text is never measured in
    // less than 20.
    const qreal textWidth = qMax<qreal>(20, width - 6 - 28 - 8 - 12);
    qreal y = 3;
    for (const Option& option : m_options) {
        const QRectF bounds
            = metrics.boundingRect(QRectF(0, 0, textWidth, 10000), Qt::TextWordWrap, option.label);
        // The 14 are the 7 points above and below the text; an empty label still gets one line's
        // height.
        const qreal height = qMax(bounds.height(), metrics.height()) + 14;
        rects.append(QRectF(3, y, width - 6, height));
        y += height + 2;
    }
    m_columnWidth = width;
    m_columnRects = rects;
    return rects;
}

void PremiumSegmented::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
        // All four kept measures depend on the font. The widths go to -1, which no real width
        // equals, so the next use measures again.
        m_rowRects.clear();
        m_rowWidth = -1;
        m_columnWidth = -1;
        m_columnRects.clear();
        updateGeometry();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

bool PremiumSegmented::isColumn() const
{
    // Sizing and painting must share this comparison with rowWidth, or the widget would be given
    // the height of one arrangement and draw the other.
    return m_stacks && width() < rowWidth();
}

QRectF PremiumSegmented::segmentRect(int index) const
{
    const QList<QRectF> rects = isColumn() ? columnRects(width()) : rowRects();
    return index >= 0 && index < rects.size() ? rects[index] : QRectF();
}

// Gives -1 in the margins and in the 2-point gaps between segments, where neither the hand cursor
// nor a click applies.
int PremiumSegmented::segmentAt(const QPointF& point) const
{
    const QList<QRectF> rects = isColumn() ? columnRects(width()) : rowRects();
    for (int index = 0; index < rects.size(); ++index)
        if (rects[index].contains(point)) return index;
    return -1;
}

QSize PremiumSegmented::sizeHint() const
{
    // The hint follows the present width once the control is stacked. heightForWidth takes its
    // column branch for that same width, so the two do not call each other endlessly.
    if (m_stacks && width() > 0 && width() < rowWidth()) return QSize(width(), heightForWidth(width()));
    const QList<QRectF> rects = rowRects();
    return QSize(rowWidth(), rects.isEmpty() ? 6 : qCeil(rects.first().height()) + 6);
}

QSize PremiumSegmented::minimumSizeHint() const
{
    if (!m_stacks) return sizeHint();
    // Stacking needs the layout to be free to go below the row's width; 120 is as far as it may.
    return QSize(120, sizeHint().height());
}

int PremiumSegmented::heightForWidth(int width) const
{
    if (width >= rowWidth()) return sizeHint().height();
    const QList<QRectF> rects = columnRects(width);
    // The last segment's bottom plus the 3-point margin: two labels 17 high make segments of 31,
    // so 3 + 31 + 2 + 31 + 3 = 70.
    return rects.isEmpty() ? 6 : qCeil(rects.last().bottom()) + 3;
}

void PremiumSegmented::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // sizeHint depends on the present width when stacking, so the layout has to ask for it again.
    if (m_stacks) updateGeometry();
}

void PremiumSegmented::mouseMoveEvent(QMouseEvent* event)
{
    const int index = segmentAt(event->position());
    // The pointing hand only over segments that a click would change.
    const bool pointing = index >= 0 && m_options[index].value != m_selection;
    setCursor(pointing ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PremiumSegmented::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

// The segment under the pointer at release is the one that counts, wherever the button went down;
// releasing outside the segments changes nothing.
void PremiumSegmented::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const int index = segmentAt(event->position());
    if (index >= 0) select(m_options[index].value);
}

void PremiumSegmented::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDarkAppearance(this);
    const bool column = isColumn();
    const QList<QRectF> rects = column ? columnRects(width()) : rowRects();
    if (rects.isEmpty()) return;

    // Track, with its faint shadow drawn as a one-point offset band.
    const QRectF track = column ? QRectF(0, 0, width(), rects.last().bottom() + 3)
                                : QRectF(0, 0, rects.last().right() + 3, rects.first().bottom() + 3);
    const qreal trackRadius = column ? 15 : track.height() / 2;
    // Leaves 2 points below the body, where the offset band shows. In a row, segments are
    // shortened by the same 2 so that they stay centred: segments 28 high give a track of 34 and a
    // body ending at 32, with the pastille from 3 to 29.
    const QRectF trackBody = track.adjusted(1, 0, -1, -2);
    painter.fillPath(roundedPath(trackBody.translated(0, 1), trackRadius), QColor::fromRgbF(0, 0, 0, 0.05f));
    painter.fillPath(
        roundedPath(trackBody, trackRadius), dark ? QColor(255, 255, 255, 20) : QColor(Qt::white));
    strokeInside(painter, trackBody, trackRadius, QColor::fromRgbF(0, 0, 0, 0.10f));

    const std::optional<int> selected = selectedIndex();
    if (selected) {
        QRectF pastille = rects[*selected].adjusted(0, 0, 0, column ? 0 : -2);
        const qreal progress = m_slide->value();
        // Position and size are interpolated together, since segments differ in width: halfway
        // from x 3 to x 73 the pastille is at 38. From 1 upwards it lies exactly on the selection.
        if (progress < 1 && !m_from.isNull()) {
            const QRectF from = m_from.adjusted(0, 0, 0, column ? 0 : -2);
            pastille = QRectF(from.x() + (pastille.x() - from.x()) * progress,
                from.y() + (pastille.y() - from.y()) * progress,
                from.width() + (pastille.width() - from.width()) * progress,
                from.height() + (pastille.height() - from.height()) * progress);
        }
        const qreal radius = column ? 12 : pastille.height() / 2;
        // A soft glow made of three faint layers, the largest first; where they overlap, near the
        // pastille, the colour is denser.
        for (int step = 3; step >= 1; --step)
            painter.fillPath(
                roundedPath(pastille.translated(0, 2).adjusted(-step, -step + 1, step, step), radius + step),
                withOpacity(m_color, 0.35 / 4));
        painter.fillPath(
            roundedPath(pastille, radius), diagonalGradient(pastille, fillUnderWhiteText(m_color, 0.72)));
    }

    // The labels come last, over the pastille.
    for (int index = 0; index < rects.size(); ++index) {
        const bool isSelected = selected && *selected == index;
        painter.setFont(segmentFont(isSelected));
        painter.setPen(isSelected ? QColor(Qt::white) : withOpacity(Palette::primary(dark), 0.75));
        const QRectF area = rects[index].adjusted(0, 0, 0, column ? 0 : -2);
        if (column) {
            // The room for the checkmark is left free in every segment, chosen or not, so that the
            // text does not wrap differently when the choice moves.
            const QRectF text = area.adjusted(14, 7, -14 - 8 - 12, -7);
            painter.drawText(
                text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_options[index].label);
            if (isSelected)
                paintSymbol(painter, QRectF(area.right() - 14 - 11, area.center().y() - 5.5, 11, 11),
                    QStringLiteral("checkmark"), Qt::white, true);
        } else {
            painter.drawText(area, Qt::AlignCenter, m_options[index].label);
        }
    }
}

// Makes a bare line edit without a parent: the caller has to place it, for example as the content
// of a PremiumFieldBox, whose constructor adopts it. The placeholder can then also serve as the
// accessible name through secondName.
QLineEdit* plainField(const QString& text, const QString& placeholder)
{
    auto* field = new QLineEdit(text);
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    return field;
}

} // namespace tavolin
