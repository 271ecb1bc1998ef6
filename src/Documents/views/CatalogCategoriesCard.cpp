/*
 * Shows a list of catalogue categories, each with a tick and its number of items, and lets a click
 * change whether the category is offered. The card keeps no copy of the choice: refresh() and
 * toggle() both ask CatalogCategoriesChoice for the rows from the same items and context, so an
 * index means the same category in both. A click goes to toggle(), which stores the opposite
 * state, shows or clears the error, then has refresh() rebuild the rows.
 */
#include "Documents/views/CatalogCategoriesCard.h"

#include "Documents/Editor/CatalogCategoriesChoice.h"
#include "Foundation/Localization.h"
#include "UI/AppearanceFollower.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr qreal cardRadius = 16;
constexpr int cardPadding = 16;

QLabel* text(const QString& content, qreal size, const QColor& color = {})
{
    auto* label = new QLabel(content);
    label->setFont(styleFont(size));
    if (color.isValid()) {
        setTextColor(label, color);
    }
    return label;
}

} // namespace

CatalogCategoriesCard::CatalogCategoriesCard(
    StoreContext* context, QList<CatalogItem*> items, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_items(std::move(items))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    column->setSpacing(10);
    column->addWidget(new SectionTitle(L("Catégories du menu des devis et factures"),
        QStringLiteral("square.grid.2x2.fill"), Palette::pink()));
    auto* rows = new QWidget;
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(2);
    column->addWidget(rows);
    // clang-format off
    auto* explanation = text(L("Seules les catégories cochées apparaissent dans « Depuis les prestations » des devis et factures, avec leurs prestations en sous-menu."), 11.5, Palette::secondary());
    // clang-format on
    explanation->setWordWrap(true);
    column->addWidget(explanation);
    m_error = text({}, 11.5, Palette::red());
    m_error->setWordWrap(true);
    m_error->hide();
    column->addWidget(m_error);
    outer->addWidget(premiumCard(content, cardRadius));
    // Comes last, since it fills m_rows, which must exist by then.
    refresh();
}

void CatalogCategoriesCard::setItems(QList<CatalogItem*> items)
{
    m_items = std::move(items);
    refresh();
}

void CatalogCategoriesCard::toggle(int index)
{
    const auto rows = CatalogCategoriesChoice::rows(m_items, *m_context);
    // The rows are computed afresh, so an index from an earlier list may no longer exist; it is
    // then ignored.
    if (index < 0 || index >= rows.size()) return;
    const auto saved
        = CatalogCategoriesChoice::setCategory(*m_context, rows[index].category, !rows[index].visible);
    // error() may be read only when saving failed. A success empties and hides the message of an
    // earlier failure.
    m_error->setText(saved ? QString() : message(saved.error()));
    m_error->setVisible(!saved);
    // Needed after a failure too: the checkable button has already flipped itself on the click,
    // and rebuilding the rows brings back the state that is really stored.
    refresh();
}

void CatalogCategoriesCard::refresh()
{
    // The old rows leave the layout and the screen at once; deleted later only, since a click on one
    // of them is what asked for this refresh.
    for (QWidget* row : std::as_const(m_rowWidgets)) {
        m_rows->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    m_rowWidgets.clear();
    const auto rows = CatalogCategoriesChoice::rows(m_items, *m_context);
    for (int index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        auto* button = new QPushButton;
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        button->setChecked(row.visible);
        // The button has no text of its own, only labels laid out inside it, so assistive tools
        // need the name given here.
        button->setAccessibleName(label(row.category));
        button->setStyleSheet(
            QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(0, 5, 0, 5);
        line->setSpacing(10);
        auto* mark = new QLabel;
        setSymbolPixmap(mark,
            row.visible ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
            row.visible ? Palette::pink() : Palette::secondary(), 16);
        line->addWidget(mark);
        line->addWidget(text(label(row.category), 13.5));
        line->addStretch(1);
        line->addSpacing(8);
        line->addWidget(text(catalogItemCountText(row.count), 12, Palette::secondary()));
        // Lets a click on the mark, the name or the count reach the button underneath instead of
        // stopping at the label.
        for (QLabel* label : button->findChildren<QLabel*>())
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A QPushButton computes its size from its own text and icon, not from a layout placed
        // inside it, so the height has to be given.
        button->setMinimumHeight(line->sizeHint().height());
        connect(button, &QPushButton::clicked, this, [this, index] { toggle(index); });
        m_rows->addWidget(button);
        // Follows addWidget(), which gives the button its parent; shown before that, it would open
        // as a window of its own.
        button->show();
        m_rowWidgets.append(button);
    }
}

} // namespace tavolin
