// The rows of the quotes and invoices lists: the documents shown, as a model, each drawn on its card by
// a delegate from what the list read, without the document's entity and without a widget per row.
#pragma once

#include "Documents/Lists/ListedDocument.h"
#include "Foundation/AppLanguage.h"
#include "Parties/views/CardList.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <optional>

namespace tavolin {

class Brand;

// What a row shows of its document.
struct RowLook {
    QUuid id;
    DocumentKind kind = DocumentKind::invoice;
    std::optional<QByteArray> photo;
    bool isCompany = true;
    QString clientName;
    QString amount;
    QString details; // the number, the date and the brand
    AppLanguage::Case language = AppLanguage::french;
    QString title;
    DocumentStatus status = DocumentStatus::draft;

    bool operator==(const RowLook& other) const;
};
RowLook lookOf(const ListedDocument& document, ListedDocumentReader& reader, const QList<Brand*>& brands);

// Where each part of a card's content stands inside its padding, and its text as drawn: three lines
// beside the chip, the client and the amount; the flag of the print language, the number, the date and
// the brand; the subject and the status pill. A text too long for its place is cut with "…"; a pill as
// wide as "Payée en partie" takes room from the subject only, never from the client, the number or the
// amount.
struct DocumentCard {
    struct Text {
        QRectF rect;
        QString shown;
        QString full;
        bool cut() const { return shown != full; }
    };
    QRectF chip; // its square, the picture's badge reaching past it
    Text client;
    Text amount;
    QRectF flag;
    Text details;
    Text title;
    QRectF pill;
    QString pillText;

    // The card's height, its padding included.
    static int height();
    static DocumentCard arranged(const RowLook& look, bool showsPhoto, const QRectF& content);
};

// The rows shown, in the list's order, with the selected document's highlighted.
class DocumentRowsModel final : public QAbstractListModel {
public:
    DocumentRowsModel(ListedDocumentReader& reader, QObject* parent = nullptr);

    // The same documents in the same places keep their rows (a selection, the list's place), and only
    // those drawn that show something else now are drawn again; other documents make a new list.
    void setRows(ListedDocuments rows, QList<Brand*> brands);
    const ListedDocuments& rows() const { return m_rows; }
    void setSelected(const std::optional<QUuid>& id);
    bool isSelected(int row) const;
    // What the row shows, read when first asked for (the rows drawn) and kept until the rows change.
    RowLook look(int row) const;
    std::optional<int> rowOf(const QUuid& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ListedDocumentReader& m_reader;
    ListedDocuments m_rows;
    QList<Brand*> m_brands;
    std::optional<QUuid> m_selected;
    mutable QHash<int, RowLook> m_looks; // of the rows drawn, by row
};

// One document on its card: the client's picture or the kind's symbol, and the card's three lines.
class DocumentRowDelegate final : public CardDelegate {
public:
    DocumentRowDelegate(CardListView& list, const DocumentRowsModel& model);

    int cardHeight(const QModelIndex&) const override;
    QColor tint(const QModelIndex& index) const override;
    std::optional<QColor> highlight(const QModelIndex& index) const override;
    void paintContent(QPainter& painter, const QRectF& rect, const QModelIndex& index) const override;
    // The whole text of a cut one under the pointer.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    // The card of the row as drawn in the list at its present width.
    DocumentCard cardOf(const QModelIndex& index) const;

private:
    // Pictures decoded for the rows drawn only, at the size drawn, and kept while the same bytes
    // come back (a reload reads them again).
    QImage picture(const RowLook& look) const;

    const DocumentRowsModel& m_model;
    mutable QHash<QByteArray, QImage> m_pictures;
};

} // namespace tavolin
