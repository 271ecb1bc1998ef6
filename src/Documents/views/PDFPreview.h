// The pages of a PDF in one scrolling column, each scaled to the width offered. The document is read
// and its pages drawn on workers: the window never waits for Poppler.
#pragma once

#include <QByteArray>
#include <QScrollArea>
#include <memory>

class QVBoxLayout;
template <typename T> class QFutureWatcher;

namespace tavolin {

struct ReadPDF;

class PDFPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit PDFPreview(QWidget* parent = nullptr);
    ~PDFPreview() override;

    // Shows the document once a worker has read it; until then the pages shown before stay. The
    // same bytes as the ones shown change nothing.
    void setData(const QByteArray& data);
    // The same, read on this thread before it returns, for a caller that needs the page count at once.
    void setDataNow(const QByteArray& data);
    QByteArray data() const { return m_data; }
    // 0 when the bytes are not a readable PDF, and while they are being read.
    int pageCount() const;
    // From setData until the document is read and every page on screen is drawn at its width.
    bool isLoading() const;

private:
    void documentRead();
    void showDocument(std::shared_ptr<ReadPDF> read);
    void showFirstPage();

    QByteArray m_data;
    std::shared_ptr<ReadPDF> m_document;
    QFutureWatcher<std::shared_ptr<ReadPDF>>* m_reading = nullptr;
    QWidget* m_column;
    QVBoxLayout* m_pages;
    bool m_shown = false;
};

} // namespace tavolin
