// The pages of a PDF in one scrolling column, each scaled to the width offered.
#pragma once

#include <QByteArray>
#include <QScrollArea>
#include <memory>

namespace Poppler {
class Document;
}
class QVBoxLayout;

namespace tavolin {

class PDFPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit PDFPreview(QWidget* parent = nullptr);
    ~PDFPreview() override;

    // Shows the document; the same bytes as the ones shown change nothing.
    void setData(const QByteArray& data);
    QByteArray data() const { return m_data; }
    // 0 when the bytes are not a readable PDF.
    int pageCount() const;

private:
    void showFirstPage();

    QByteArray m_data;
    std::shared_ptr<Poppler::Document> m_document;
    QWidget* m_column;
    QVBoxLayout* m_pages;
    bool m_shown = false;
};

} // namespace tavolin
