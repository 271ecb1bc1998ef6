/*
 * Shows the accounts proposed for each use of the books and writes the numbers typed over them
 * into the company's list of replacements. Each row reads that list afresh, changes only its own
 * key in it and signals the view, which then updates its reset button. The view builds rows
 * lazily: filter() decides which keys match the search and sizes the blanks, then queues
 * makeRowsInSight(), which makes the rows of the cards in view and calls filter() again for them.
 * Rows write to the company in memory; the store is saved by close() and resetAll().
 */
#include "Accounting/Export/views/AccountPlanView.h"

#include "Accounting/Books/ChartOfAccounts.h"
#include "Accounting/Export/AccountPlanSections.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Store/StoreContext.h"
#include "Store/StoreError.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavolin {

namespace {

// An account label can come from the company's own replacements, so the text is forced to plain: a
// label holding "<b>" shows those characters instead of being read as markup.
QLabel* wrappedLabel(const QString& text, qreal size, int weight, const QColor& color)
{
    QLabel* label = makeWrappedLabel(text, size, weight, color);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Style sheets read colours with their opacity as rgba().
QString css(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(css(withOpacity(Palette::secondary(), 0.25))));
    return line;
}

} // namespace

AccountRow::AccountRow(Company& company, AccountKey key, QWidget* parent)
    : QWidget(parent)
    , m_company(company)
    , m_key(key)
{
    const Account proposed = key.defaultAccount();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 7, 0, 7);
    column->setSpacing(4);

    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(wrappedLabel(key.label(), 13, QFont::DemiBold, Palette::primary()));
    QLabel* proposal = wrappedLabel(
        L("Proposé : %1 · %2").arg(proposed.number, proposed.label), 11, QFont::Normal, Palette::secondary());
    texts->addWidget(proposal);
    line->addLayout(texts, 1);
    line->addSpacing(8);

    m_pill = new StatusPill(L("Remplacé"), Palette::teal());
    line->addWidget(m_pill, 0, Qt::AlignVCenter);
    m_field = new QLineEdit;
    // The proposed number is only a placeholder. An empty field therefore means "not replaced",
    // and reload(), commit() and revert() all keep to that.
    m_field->setPlaceholderText(proposed.number);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont mono = styleFont(13, QFont::DemiBold);
    mono.setFamilies(
        {QStringLiteral("Noto Sans Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    mono.setStyleHint(QFont::Monospace);
    m_field->setFont(mono);
    m_field->setFixedWidth(120);
    m_field->setAccessibleName(L("Numéro de compte : %1").arg(key.label()));
    // Return and leaving the field both commit.
    connect(m_field, &QLineEdit::editingFinished, this, &AccountRow::commit);
    line->addWidget(m_field, 0, Qt::AlignVCenter);
    m_revert = new CircleIconButton(
        QStringLiteral("arrow.uturn.backward"), Palette::orange(), 24, L("Revenir au compte proposé"));
    connect(m_revert, &CircleIconButton::clicked, this, &AccountRow::revert);
    line->addWidget(m_revert, 0, Qt::AlignVCenter);
    column->addLayout(line);

    m_title = wrappedLabel(QString(), 11, QFont::Normal, Palette::secondary());
    column->addWidget(m_title);
    m_refusal = wrappedLabel(
        // clang-format off
        L("Numéro refusé : trois chiffres du plan comptable (classes 1 à 7) au début, puis chiffres ou lettres, sans espace ni ponctuation, 20 caractères au plus.")
        // clang-format on
        ,
        11, QFont::DemiBold, Palette::red());
    column->addWidget(m_refusal);

    // Comes last because it fills the field and then sets the pill, the revert button and both
    // lower labels, which must all exist by then.
    reload();
}

// Takes the company's list as the truth and drops whatever was typed. setText does not emit
// editingFinished, so filling the field here does not start a commit.
void AccountRow::reload()
{
    const QList<AccountOverride> overrides = m_company.accountOverrides();
    m_field->setText(
        AccountPlanSections::isReplaced(m_key, overrides) ? m_key.account(overrides).number : QString());
    m_rejected = false;
    refresh();
}

void AccountRow::commit()
{
    const QList<AccountOverride> overrides = m_company.accountOverrides();
    // The key's new list is worked out apart from the company's. No result means a refused number:
    // the typed text stays in the field for correction, the company keeps its list and changed()
    // is not emitted.
    const auto applied = AccountPlanSections::applying(m_field->text(), QString(), key(), overrides);
    if (!applied) {
        m_rejected = true;
        refresh();
        return;
    }
    m_rejected = false;
    // The same number can be committed twice, by Return and again when the sheet closes. An equal
    // list is not written to the company a second time.
    if (*applied != overrides) m_company.setAccountOverrides(*applied);
    // Shows what the new list holds rather than what was typed. When the key is not replaced in
    // that list, the field empties and the placeholder appears again.
    m_field->setText(
        AccountPlanSections::isReplaced(key(), *applied) ? key().account(*applied).number : QString());
    refresh();
    Q_EMIT changed();
}

// Drops this key's entries and keeps the others in their order. It also clears a refusal, so the
// row ends in the same state as one never edited, whatever the field held before.
void AccountRow::revert()
{
    QList<AccountOverride> kept;
    for (const AccountOverride& entry : m_company.accountOverrides())
        if (entry.key != key().id()) kept.append(entry);
    m_company.setAccountOverrides(kept);
    m_field->setText(QString());
    m_rejected = false;
    refresh();
    Q_EMIT changed();
}

// Draws the pill, button, labels and border from the company's list and m_rejected, so callers
// must update both before calling it. The field's text is left alone: setting it is the caller's
// part.
void AccountRow::refresh()
{
    const QList<AccountOverride> overrides = m_company.accountOverrides();
    const bool replaced = AccountPlanSections::isReplaced(key(), overrides);
    const Account current = key().account(overrides);
    const Account proposed = key().defaultAccount();
    m_pill->setVisible(replaced);
    m_revert->setEnabled(replaced);
    m_title->setText(L("Libellé : %1").arg(current.label));
    // The account's label gets its own line only when the replacement changed it; with the
    // proposed label it would repeat the proposal line above.
    m_title->setVisible(replaced && current.label != proposed.label);
    m_refusal->setVisible(m_rejected);
    // A refusal outranks a replacement. If a row already replaced is given a number that is
    // refused, its border turns red while the pill stays, since the earlier replacement still
    // holds.
    const QColor border = m_rejected ? Palette::red()
        : replaced                   ? withOpacity(Palette::teal(), 0.6)
                                     : withOpacity(Palette::primary(), 0.12);
    // m_border starts as an invalid colour, which equals none of the three above, so the first
    // call always sets the style sheet. Later calls skip that work unless the state changed.
    if (border == m_border) return;
    m_border = border;
    m_field->setStyleSheet(QStringLiteral(
        "QLineEdit { padding: 6px 10px; border-radius: 9px; border: 1px solid %1; background: %2; }")
                               .arg(css(border), css(withOpacity(Palette::primary(), 0.04))));
}

AccountPlanView::AccountPlanView(Company& company, StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_company(company)
    , m_context(context)
{
    QVBoxLayout* column = sheetColumn(this, sheetSize);
    m_reset = new CircleIconButton(QStringLiteral("arrow.uturn.backward"), Palette::orange(), 32,
        L("Revenir à tous les comptes proposés"));
    connect(m_reset, &CircleIconButton::clicked, this, [this] {
        // Counted at the press, not when the sheet is built, so the question gives the number of
        // replacements held at that moment.
        const qsizetype count = m_company.accountOverrides().size();
        premiumAlert(this, L("Revenir aux comptes proposés ?"),
            L("Les %1 compte(s) remplacé(s) reprennent le numéro du plan comptable général proposé par "
              "Tavolin.")
                .arg(count),
            L("Revenir aux comptes proposés"), false, QStringLiteral("arrow.uturn.backward.circle.fill"),
            true, [this] { resetAll(); })
            ->setPresented(true);
    });
    auto* closeButton = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(closeButton, &CircleIconButton::clicked, this, &AccountPlanView::close);
    column->addWidget(
        new PremiumHeader(L("Plan de comptes"), L("Comptes de l'export pour l'expert-comptable"),
            QStringLiteral("list.number"), Palette::teal(), {m_reset, closeButton}));

    auto* intro = new QWidget;
    auto* introLayout = new QVBoxLayout(intro);
    introLayout->setContentsMargins(22, 0, 22, 10);
    introLayout->setSpacing(10);
    introLayout->addWidget(wrappedLabel(

        // clang-format off
        L("Ces comptes servent à l'export pour l'expert-comptable (FEC) : Tavolin propose ceux du plan comptable général pour chaque usage. Remplacez un numéro par celui de votre cabinet si besoin ; laissez le champ vide pour garder le compte proposé. Numéros proposés à vérifier avec votre expert-comptable.")
        // clang-format on
        ,
        12, QFont::Normal, Palette::secondary()));
    m_search = plainField(QString(), L("Usage, numéro ou libellé"));
    connect(m_search, &QLineEdit::textChanged, this, &AccountPlanView::setQuery);
    introLayout->addWidget(
        new PremiumFieldBox(L("Rechercher"), QStringLiteral("magnifyingglass"), Palette::teal(), m_search));
    column->addWidget(intro);

    m_scroller = new QScrollArea;
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->viewport()->setAutoFillBackground(false);
    // The viewport, not the scroll area, is watched: its size is the visible part of the list,
    // against which the cards are tested.
    m_scroller->viewport()->installEventFilter(this);
    connect(
        m_scroller->verticalScrollBar(), &QScrollBar::valueChanged, this, &AccountPlanView::makeRowsInSight);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(22, 0, 22, 22);
    cards->setSpacing(14);
    for (const auto& section : AccountPlanSections::sections()) {
        // Only the id and the keys are given here; the other members keep their defaults until the
        // lines below, and the row lists stay empty until makeRows().
        Card made{section.id, section.keys};
        made.card = new PremiumCard(13);
        made.layout = new QVBoxLayout(made.card);
        made.layout->setContentsMargins(14, 14, 14, 14);
        made.layout->setSpacing(0);
        made.layout->addWidget(
            new SectionTitle(section.title, QStringLiteral("folder.fill"), Palette::teal()));
        made.layout->addSpacing(8);
        // A blank that exists is also the mark that the card's rows are not made yet. It has no
        // height of its own until filter() gives it one.
        made.blank = new QWidget;
        made.layout->addWidget(made.blank);
        cards->addWidget(made.card);
        m_sections.append(made);
    }
    // A search that finds no account says so, over the words typed.
    m_noResult = new NoResultView(QStringLiteral("list.number"), Palette::teal());
    m_noResult->hide();
    cards->addWidget(m_noResult);
    cards->addStretch(1);
    m_scroller->setWidget(content);
    column->addWidget(m_scroller, 1);
    // Sizes the blanks, sets the reset button and queues the first making of rows, which has to
    // wait until the cards have been laid out.
    filter();
}

AccountPlanView::~AccountPlanView()
{
    // The rows and the list go after this destructor, the window hiding first: the focused field's end
    // of editing and the list's scrolling would reach a sheet already gone, and change the company
    // unsaved. Only close() takes a number typed and left in its field.
    for (const Card& section : std::as_const(m_sections))
        for (AccountRow* row : section.rows)
            row->field()->blockSignals(true);
    m_scroller->verticalScrollBar()->disconnect(this);
}

// Replaces the blank by one row and one divider for each key, in key order, so that index i means
// the same account in keys, rows and dividers; filter() relies on this. The new rows have not been
// matched against the search, so the caller must run filter() afterwards.
void AccountPlanView::makeRows(Card& section)
{
    if (!section.blank) return;
    // Deleted at once rather than later: the layout lets go of a deleted child, and the blank's
    // height would otherwise add to that of the rows.
    delete section.blank;
    section.blank = nullptr;
    for (const AccountKey key : std::as_const(section.keys)) {
        auto* row = new AccountRow(m_company, key);
        connect(row, &AccountRow::changed, this, &AccountPlanView::refreshHeader);
        section.rows.append(row);
        section.layout->addWidget(row);
        section.dividers.append(divider());
        section.layout->addWidget(section.dividers.last());
    }
}

void AccountPlanView::makeAllRows()
{
    bool made = false;
    for (Card& section : m_sections) {
        // Read before makeRows(), which clears the blank. The other way round, no card would ever
        // count as newly made and the search would not be applied to its rows.
        made = made || section.blank;
        makeRows(section);
    }
    if (made) filter();
}

void AccountPlanView::makeRowsInSight()
{
    // What is in sight first; as much again below on a later turn, once the sheet has shown what is
    // in sight, so that scrolling finds the rows ready.
    const QWidget* viewport = m_scroller->viewport();
    const QRect sight(0, m_scroller->verticalScrollBar()->value(), viewport->width(), viewport->height());
    // filter() queues this method again. The next turn finds the cards in sight already made and
    // goes on to the part below, so the exchange ends once no blank is left in view.
    if (makeRowsWithin(sight)) return filter();
    if (!m_below.waiting()) m_below.later([this] { makeRowsBelowSight(); });
}

void AccountPlanView::makeRowsBelowSight()
{
    const QWidget* viewport = m_scroller->viewport();
    const int top = m_scroller->verticalScrollBar()->value();
    // The area starts at the same top but is twice as high. Scrolled to 300 in a viewport 500
    // high, it covers 300 to 1299, where the sight alone ends at 799.
    if (makeRowsWithin(QRect(0, top, viewport->width(), 2 * viewport->height()))) filter();
}

// Card positions are relative to the scrolled content, so `sight` must start at the scroll bar's
// value and not at zero. They are right only once the layout has run, which is why filter() and
// the event filter queue their calls. Hidden cards are passed over because their geometry is out
// of date.
bool AccountPlanView::makeRowsWithin(const QRect& sight)
{
    bool made = false;
    for (Card& section : m_sections) {
        if (!section.blank || section.card->isHidden() || !section.card->geometry().intersects(sight))
            continue;
        makeRows(section);
        made = true;
    }
    return made;
}

bool AccountPlanView::eventFilter(QObject* watched, QEvent* event)
{
    // Once the list is laid out at a new size, other cards may come into sight.
    if (watched == m_scroller->viewport()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(this, &AccountPlanView::makeRowsInSight, Qt::QueuedConnection);
    // The viewport's event is only observed; it still takes its normal course.
    return QDialog::eventFilter(watched, event);
}

void AccountPlanView::setQuery(const QString& query)
{
    if (query == m_query) return;
    // Stored before the field is set: setText emits textChanged, which calls this method again,
    // and that inner call must find the query unchanged and return. Otherwise the list would be
    // filtered twice.
    m_query = query;
    if (m_search->text() != query) m_search->setText(query);
    filter();
}

// Matches every key, made or not, against the search, then shows or hides rows, dividers and
// cards. A card still blank takes part through its keys alone, so its section can be listed in
// m_shownSections while none of its rows are in m_rows.
void AccountPlanView::filter()
{
    // A row's height before it is made, divider included.
    constexpr int rowEstimate = 52;
    m_rows.clear();
    m_shownSections.clear();
    const QList<AccountOverride> overrides = m_company.accountOverrides();
    const QWidget* focused = QApplication::focusWidget();
    QList<bool> shownKeys;
    for (const Card& section : std::as_const(m_sections)) {
        shownKeys.clear();
        bool changes = false;
        for (qsizetype i = 0; i < section.keys.size(); ++i) {
            const AccountKey key = section.keys.at(i);
            // The account matched is the one in force, replacement included, so a search is given
            // the accountant's number once it has been typed.
            shownKeys.append(AccountPlanSections::matches(key, key.account(overrides), m_query));
            // isHidden() equal to the wanted visibility means the row is in the wrong state.
            // isHidden() tells a row's own setting, whereas isVisible() would also be false
            // whenever the card or the sheet is not showing.
            changes = changes || (!section.blank && section.rows.at(i)->isHidden() == shownKeys.last());
        }
        // Qt lays a shown card and the list above it out again each time it shows one of the card's
        // rows: a search bringing rows back laid the whole list out once per row. The card is
        // hidden while its rows change, and laid out once as it shows again; not one that holds the
        // focus, which hiding it would move.
        if (changes && section.card->isVisible() && !(focused && section.card->isAncestorOf(focused)))
            section.card->hide();
        const qsizetype shownCount = shownKeys.count(true);
        QWidget* lastDivider = nullptr;
        for (qsizetype i = 0; i < section.keys.size() && !section.blank; ++i) {
            const bool shown = shownKeys.at(i);
            AccountRow* row = section.rows.at(i);
            row->setVisible(shown);
            section.dividers.at(i)->setVisible(shown);
            if (!shown) continue;
            m_rows.append(row);
            lastDivider = section.dividers.at(i);
        }
        // The divider closes a gap between two shown rows, so the last one goes. With three
        // accounts of which the first two match, only the first divider remains.
        if (lastDivider) lastDivider->hide();
        // Three matching accounts give a blank of 156 pixels, close to the rows' later height, so
        // the scroll range shifts little when they are made.
        if (section.blank) section.blank->setFixedHeight(int(shownCount) * rowEstimate);
        // Also brings back a card hidden above for the change of its rows, provided at least one
        // account matches.
        section.card->setVisible(shownCount > 0);
        if (shownCount > 0) m_shownSections.append(section.id);
    }
    m_noResult->setSearch(m_query);
    m_noResult->setVisible(m_shownSections.isEmpty());
    refreshHeader();
    // The cards shown now are laid out on the next turn: their rows are made then if in sight.
    QMetaObject::invokeMethod(this, &AccountPlanView::makeRowsInSight, Qt::QueuedConnection);
}

void AccountPlanView::refreshHeader()
{
    m_reset->setVisible(!m_company.accountOverrides().isEmpty());
}

void AccountPlanView::resetAll()
{
    m_company.setAccountOverrides({});
    if (const auto saved = m_context.save(); !saved)
        showFailure(this, L("Le plan de comptes n'a pas pu être enregistré"), message(saved.error()));
    // Rows are reloaded even when the save failed, because the company's list is already empty in
    // memory and the fields must agree with it.
    for (const Card& section : std::as_const(m_sections))
        for (AccountRow* row : section.rows)
            row->reload();
    // The search runs again because the accounts changed: a row found by its replaced number may
    // no longer match.
    filter();
}

// Closing by Escape arrives here too, through reject(). A button that took the focus has already
// made the field commit, so the loop matters when the field still has it, as with Escape.
void AccountPlanView::close()
{
    // The field is left as the sheet closes: its number counts before the save, not after it.
    for (const Card& section : std::as_const(m_sections))
        for (AccountRow* row : section.rows)
            if (focusWidget() == row->field()) row->commit();
    if (const auto saved = m_context.save(); !saved) {
        showFailure(this, L("Le plan de comptes n'a pas pu être enregistré"), message(saved.error()));
        return;
    }
    // Ends the dialog through accept(), since reject() is overridden to call close() and would
    // come straight back here.
    accept();
}

} // namespace tavolin
