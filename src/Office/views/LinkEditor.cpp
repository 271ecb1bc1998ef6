/*
 * Builds two forms that edit a stored record directly: one for a link, one for a labelled piece of
 * information. Each field's signal writes its text into the record at once, then refreshes what
 * depends on it. Texts picked from a menu take the same path, because they are put into the field
 * and its signal does the writing. The overrides at the end of each class read the record, not the
 * widgets, to give OfficeEditor the snapshot, the validity, the blankness and the title.
 */
#include "Office/views/LinkEditor.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/InfoField.h"
#include "Model/ServiceLink.h"
#include "Office/DefaultLinks.h"
#include "Office/LinkDirectory.h"
#include "Store/StoreContext.h"
#include "UI/ColorChoice.h"
#include "UI/Drawing.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/MenuButton.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {
const QSize linkSheetSize(660, 470);
const QSize infoSheetSize(520, 400);
// Serves as the least column width of the grid and as the side of the square painted in each cell.
constexpr int symbolCell = 26;
constexpr int symbolCellMaximum = 30;
constexpr int categoryWidth = 210;

// A text field followed by the menu of the texts already in use, which the menu fills when it opens.
QWidget* fieldWithMenu(
    QLineEdit* field, QToolButton*& button, const QString& name, const std::function<void(QMenu*)>& fill)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(field, 1);
    button = menuButton(QStringLiteral("choiceMenu"), QStringLiteral("chevron.down.circle.fill"),
        Palette::orange(), 16, name);
    // The button does not take ownership through setMenu, so the menu is made its child and goes
    // with it.
    auto* menu = new QMenu(button);
    // Filled at each opening, so texts added since the last one appear. The callback is copied
    // because it runs long after this function has returned.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, fill] { fill(menu); });
    button->setMenu(menu);
    row->addWidget(button);
    return content;
}

// Fills the menu with the texts, each shown as stored; choosing one runs `choose`.
void fillChoices(QMenu* menu, const QStringList& choices, const std::function<void(const QString&)>& choose)
{
    // Removes the actions of the previous opening, which would otherwise pile up.
    menu->clear();
    for (const QString& choice : choices) {
        QString shown = choice;
        shown.replace(u'&', QStringLiteral("&&")); // never a keyboard accelerator
        QAction* action = menu->addAction(shown);
        // Hands on the stored text, not the shown one: for "A & B" the action reads "A && B" but
        // `choose` receives "A & B".
        QObject::connect(action, &QAction::triggered, menu, [choose, choice] { choose(choice); });
    }
}

// One symbol of the grid: white on the link's colour when chosen, in the colour on a pale wash otherwise.
class SymbolCell : public QAbstractButton {
public:
    // The chosen symbol and the colour come as functions because both can change while the cell
    // exists. They are read at each painting, so a change shows only once the cell is repainted.
    SymbolCell(const QString& symbol, std::function<QString()> chosen, std::function<QColor()> color)
        : m_symbol(symbol)
        , m_chosen(std::move(chosen))
        , m_color(std::move(color))
    {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(symbol);
        setFixedHeight(symbolCell);
        setMinimumWidth(symbolCell);
    }
    QSize sizeHint() const override { return QSize(symbolCell, symbolCell); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Centres the square when the grid makes the cell wider: at a width of 30 it starts 2
        // pixels from the left.
        const QRectF cell(QPointF((width() - symbolCell) / 2.0, 0), QSizeF(symbolCell, symbolCell));
        // Compared by name, so a link whose symbol is not among the choices leaves every cell
        // unchosen.
        const bool chosen = m_chosen() == m_symbol;
        const QColor color = m_color();
        painter.setPen(Qt::NoPen);
        painter.setBrush(chosen ? color : withOpacity(color, 0.10));
        painter.drawPath(roundedPath(cell, 7));
        const qreal side = 13;
        paintSymbol(painter, QRectF(cell.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
            m_symbol, chosen ? QColor(Qt::white) : color, true);
    }

private:
    QString m_symbol;
    std::function<QString()> m_chosen;
    std::function<QColor()> m_color;
};
} // namespace

QStringList LinkEditor::symbolChoices()
{
    return {QStringLiteral("link"), QStringLiteral("building.columns.fill"), QStringLiteral("doc.text.fill"),
        QStringLiteral("eurosign.circle.fill"), QStringLiteral("creditcard.fill"),
        QStringLiteral("banknote.fill"), QStringLiteral("apple.logo"), QStringLiteral("cart.fill"),
        QStringLiteral("globe"), QStringLiteral("envelope.fill"), QStringLiteral("phone.fill"),
        QStringLiteral("person.text.rectangle.fill"), QStringLiteral("building.2.fill"),
        QStringLiteral("chart.bar.fill"), QStringLiteral("lock.shield.fill"),
        QStringLiteral("graduationcap.fill"), QStringLiteral("airplane"), QStringLiteral("bag.fill"),
        QStringLiteral("server.rack"), QStringLiteral("book.fill")};
}

// The link is held by reference, here and in the two functions of the frame, so it must outlive
// the editor. Those functions read the symbol and the colour when called, not as they were at
// opening.
LinkEditor::LinkEditor(StoreContext& context, ServiceLink& link, bool createdHere, QWidget* parent)
    : OfficeEditor(context, link, createdHere,
        Frame{linkSheetSize, QStringLiteral("link"), Palette::indigo(), std::nullopt, QString(),
            [&link] { return link.symbol(); }, [&link] { return displayColor(link.colorRaw()); }},
        parent)
    , m_link(link)
{
    auto* pair = new AdaptiveStack(12, Qt::AlignVCenter);
    m_name = plainField(link.name(), L("Ex. : Compte Pro"));
    // textEdited reports typing only, which is enough because nothing here sets the name from
    // code.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_link.setName(text);
        changed();
    });
    pair->addWidget(new PremiumFieldBox(L("Nom"), QStringLiteral("textformat"), Palette::teal(), m_name));
    m_category = plainField(link.category(), L("Ex. : Banque"));
    // textChanged, unlike textEdited, also fires on setText, which chooseCategory relies on to
    // reach the record.
    connect(m_category, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Nothing is written or refreshed when the field merely holds what the link already has.
        if (text == m_link.category()) return;
        m_link.setCategory(text);
        changed();
    });
    QWidget* categoryContent = fieldWithMenu(m_category, m_categoryMenu, L("Catégorie"), [this](QMenu* menu) {
        fillChoices(menu, categories(), [this](const QString& category) { chooseCategory(category); });
    });
    pair->addWidget(new RegularWidth(categoryWidth,
        new PremiumFieldBox(
            L("Catégorie"), QStringLiteral("folder.fill"), Palette::orange(), categoryContent)));
    form()->addWidget(pair);

    auto* addressContent = new QWidget;
    auto* addressRow = new QHBoxLayout(addressContent);
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressRow->setSpacing(6);
    m_url = plainField(link.url(), QStringLiteral("https://…"));
    connect(m_url, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_link.setUrl(text); // as typed: the normalised form is never written back
        changed();
    });
    addressRow->addWidget(m_url, 1);
    m_warning = symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), Palette::orange(), 14);
    m_warning->setToolTip(L("Adresse non reconnue"));
    addressRow->addWidget(m_warning);
    form()->addWidget(
        new PremiumFieldBox(L("Adresse"), QStringLiteral("globe"), Palette::blue(), addressContent));

    m_details = new GrowingTextField(link.details(), L("Facultatif"), 1, 3, false);
    connect(m_details, &GrowingTextField::edited, this, [this](const QString& text) {
        m_link.setDetails(text);
        changed();
    });
    form()->addWidget(new PremiumFieldBox(
        L("À quoi ça sert"), QStringLiteral("text.alignleft"), Palette::violet(), m_details));

    m_symbolGrid = new QWidget;
    auto* grid = new AdaptiveGrid(symbolCell, symbolCellMaximum, 6, m_symbolGrid);
    for (const QString& symbol : symbolChoices()) {
        // The cell asks the link itself, so choosing a symbol or a colour needs no call to each
        // cell beyond a repaint.
        auto* cell = new SymbolCell(
            symbol, [this] { return m_link.symbol(); }, [this] { return displayColor(m_link.colorRaw()); });
        cell->setToolTip(symbol);
        connect(cell, &QAbstractButton::clicked, this, [this, symbol] { chooseSymbol(symbol); });
        grid->addWidget(cell);
    }
    form()->addWidget(m_symbolGrid);

    m_colors = new ColorChoice(link.colorRaw());
    connect(m_colors, &ColorChoice::selectionChanged, this, [this](const QString& colorRaw) {
        m_link.setColorRaw(colorRaw);
        changed();
    });
    form()->addWidget(m_colors, 0, Qt::AlignLeft);
    m_favorite = new QCheckBox(L("Favori (affiché sur le tableau de bord)"));
    // Set before the signal is connected, so opening the sheet does not count as a change by the
    // user.
    m_favorite->setChecked(link.isFavorite());
    connect(m_favorite, &QCheckBox::toggled, this, [this](bool on) {
        m_link.setIsFavorite(on);
        changed();
    });
    form()->addWidget(m_favorite);
    form()->addStretch(1);
    // Comes last because it uses the warning and the symbol grid, which must exist by then. It
    // also hides the warning at opening when the address needs none.
    changed();
}

// Runs after each edit of the link: it updates the warning, repaints the symbols in the current
// colour and lets the base class refresh.
void LinkEditor::changed()
{
    m_warning->setVisible(showsAddressWarning());
    m_symbolGrid->update();
    // The cast holds because the constructor gives this widget an AdaptiveGrid as its layout;
    // another layout type there would make it undefined behaviour.
    for (QWidget* cell : static_cast<AdaptiveGrid*>(m_symbolGrid->layout())->items())
        cell->update();
    refresh();
}

QStringList LinkEditor::categories() const
{
    QStringList texts;
    // Takes in the edited link too, since the fetch has no filter. The list has one text per link,
    // and menuChoices makes the menu's list from it.
    for (const ServiceLink* link : context().fetch<ServiceLink>())
        texts.append(link->category());
    return LinkDirectory::menuChoices(texts);
}

void LinkEditor::chooseCategory(const QString& category)
{
    // Only the field is set; its textChanged handler writes the category and calls changed().
    // Choosing the text already shown emits no signal and so does nothing.
    m_category->setText(category);
}

void LinkEditor::chooseSymbol(const QString& symbol)
{
    m_link.setSymbol(symbol);
    changed();
}

bool LinkEditor::showsAddressWarning() const
{
    // An empty address gives no warning, so a new link does not open with one.
    return !m_link.url().isEmpty() && !DefaultLinks::normalizedURL(m_link.url());
}

QVariantList LinkEditor::snapshot() const
{
    // Holds the seven values this form can edit. A value added to the form belongs here as well,
    // or its changes would be missing from the snapshot.
    return {m_link.name(), m_link.url(), m_link.details(), m_link.category(), m_link.symbol(),
        m_link.colorRaw(), m_link.isFavorite()};
}

bool LinkEditor::isValid() const
{
    // A name made only of spaces and tabs does not count, and the address must have a normalised
    // form.
    return !trimmedSpacesAndTabs(m_link.name()).isEmpty()
        && DefaultLinks::normalizedURL(m_link.url()).has_value();
}

bool LinkEditor::isBlank() const
{
    // Looks at name and address alone: a new link with just a category or a symbol chosen is still
    // blank. The texts are not trimmed, so a single space in the name makes it not blank.
    return m_link.name().isEmpty() && m_link.url().isEmpty();
}

QString LinkEditor::headerTitle() const
{
    return m_link.name().isEmpty() ? L("Nouveau lien") : m_link.name();
}

// The info is held by reference and must outlive the editor. It has no symbol or colour of its
// own, so the two functions of the frame stay empty and the fixed icon and tint are given instead.
InfoEditor::InfoEditor(StoreContext& context, InfoField& info, bool createdHere, QWidget* parent)
    : OfficeEditor(context, info, createdHere,
        Frame{infoSheetSize, QStringLiteral("info.circle.fill"), Palette::indigo(), std::nullopt, QString(),
            {}, {}},
        parent)
    , m_info(info)
{
    m_label = plainField(info.label(), L("Ex. : N° de formalité"));
    connect(m_label, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_info.setLabel(text);
        refresh();
    });
    form()->addWidget(
        new PremiumFieldBox(L("Libellé"), QStringLiteral("textformat"), Palette::indigo(), m_label));
    m_value = new GrowingTextField(info.value(), L("Ex. : J01234567890"), 1, 4, false);
    connect(m_value, &GrowingTextField::edited, this, [this](const QString& text) {
        m_info.setValue(text);
        refresh();
    });
    form()->addWidget(
        new PremiumFieldBox(L("Valeur"), QStringLiteral("doc.on.doc"), Palette::teal(), m_value));
    m_group = plainField(info.group(), L("Ex. : Impôts"));
    // As with a link's category, textChanged is needed so that a group set by chooseGroup is
    // written too.
    connect(m_group, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text == m_info.group()) return;
        m_info.setGroup(text);
        refresh();
    });
    // Needed only to receive the button from fieldWithMenu; the button itself belongs to the
    // returned widget.
    QToolButton* groupMenu = nullptr;
    QWidget* groupContent = fieldWithMenu(m_group, groupMenu, L("Groupe"), [this](QMenu* menu) {
        fillChoices(menu, groups(), [this](const QString& group) { chooseGroup(group); });
    });
    form()->addWidget(
        new PremiumFieldBox(L("Groupe"), QStringLiteral("folder.fill"), Palette::orange(), groupContent));
    form()->addWidget(makeLabel(L("Pas de mot de passe ici : utilisez votre gestionnaire de mots de passe."),
        11, QFont::Normal, Palette::secondary()));
    form()->addStretch(1);
    // Called once the fields exist. This form has no warning or symbol grid, so the base refresh
    // is enough after each edit.
    refresh();
}

QStringList InfoEditor::groups() const
{
    QStringList texts;
    // Reads every stored info, the edited one included, each time the menu opens.
    for (const InfoField* info : context().fetch<InfoField>())
        texts.append(info->group());
    return LinkDirectory::menuChoices(texts);
}

void InfoEditor::chooseGroup(const QString& group)
{
    // The field's handler stores the group and refreshes; the record is not touched here.
    m_group->setText(group);
}

QVariantList InfoEditor::snapshot() const
{
    return {m_info.label(), m_info.value(), m_info.group()};
}

bool InfoEditor::isValid() const
{
    // The group may stay empty; label and value may not.
    return !m_info.label().isEmpty() && !m_info.value().isEmpty();
}

bool InfoEditor::isBlank() const
{
    // Both texts must be empty. With a label typed and no value, the info is neither blank nor
    // valid.
    return m_info.label().isEmpty() && m_info.value().isEmpty();
}

QString InfoEditor::headerTitle() const
{
    // Reads the record, so the title follows the label as it is typed and falls back when it is
    // emptied.
    return m_info.label().isEmpty() ? L("Nouvelle info") : m_info.label();
}

} // namespace tavolin
