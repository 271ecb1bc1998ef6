// Read-only view of an issued document: the live PDF preview beside the summary card and, for
// invoices, the payments card. Redraws itself when the context saves Document or Payment changes.
#pragma once

#include "Documents/Rendering/RenderError.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"

#include <QByteArray>
#include <QWidget>
#include <expected>
#include <functional>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tavolin {

class ColumnScroller;
class Company;
class Document;
class DocumentSummaryCard;
class PDFPreview;
class PremiumCard;
class StoreContext;

class IssuedContent : public QWidget {
    Q_OBJECT
public:
    // `narrow`: the layout the content is built in, that of the width it is about to get.
    IssuedContent(Document& document, Company& company, DocumentStatus status, StoreContext& context,
        bool narrow = false, QWidget* parent = nullptr);

    void setStatus(DocumentStatus status); // the detail screen recomputes the displayed status
    void setNarrow(bool narrow); // the detail screen says so below 780 px of width
    bool isNarrow() const { return m_narrow; }

    // Reads the document, its payments and its PDF again.
    void refresh();
    // For tests and pictures: the moment and calendar the dates are counted in.
    void setClock(std::function<Instant()> now, Calendar calendar);

    DocumentSummaryCard* summaryCard() const { return m_summary; }
    PDFPreview* preview() const { return m_preview; }
    // While the PDF is drawn on a worker (`rendered` follows), or the preview reads and draws its pages.
    bool isRendering() const { return m_rendering; }
    bool isPreviewLoading() const;
    // The render failure shown in place of the preview; hidden while the PDF renders.
    QLabel* renderFailure() const { return m_renderFailure; }
    // Null for a quote or a credit note.
    PremiumCard* paymentsCard() const { return m_paymentsCard; }
    QWidget* previewCard() const;

Q_SIGNALS:
    // The PDF of the document as it is now is drawn, or failed; the render cache holds a success.
    void rendered();

private:
    void refreshPreview();
    void showRendered(const std::expected<QByteArray, RenderError>& rendered);
    void refreshPayments();
    void arrange();

    Document& m_document;
    Company& m_company;
    bool m_narrow = false;
    std::function<Instant()> m_now;
    Calendar m_calendar = Calendar::current();
    QVBoxLayout* m_outer;
    QScrollArea* m_scroller = nullptr;
    QWidget* m_stack;
    QBoxLayout* m_stackLayout;
    PremiumCard* m_previewCard;
    PDFPreview* m_preview;
    QLabel* m_renderFailure;
    quint64 m_previewRequest = 0; // the render asked last; an older one that ends is dropped
    bool m_rendering = false;
    DocumentSummaryCard* m_summary;
    ColumnScroller* m_columnScroller;
    PremiumCard* m_paymentsCard = nullptr;
    QVBoxLayout* m_paymentsLayout = nullptr;
};

} // namespace tavolin
