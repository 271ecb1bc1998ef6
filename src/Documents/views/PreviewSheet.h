// The sheet that shows a document as it prints now, the latest edits of a draft included.
#pragma once

#include <QDialog>

namespace tavolin {

class Company;
class Document;
class PDFPreview;

class PreviewSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 680;
    static constexpr int sheetHeight = 860;

    PreviewSheet(const Document& document, const Company& company, QWidget* parent = nullptr);

    PDFPreview* preview() const { return m_preview; }
    // Why the pages could not be drawn; empty when they were.
    QString failure() const { return m_failure; }

private:
    PDFPreview* m_preview;
    QString m_failure;
};

} // namespace tavolin
