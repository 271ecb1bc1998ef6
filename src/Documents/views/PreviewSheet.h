// The sheet that shows a document as it prints now, the latest edits of a draft included, and saves
// exactly those pages where the user chooses.
#pragma once

#include "Documents/views/PDFExportSheet.h"

namespace tavolin {

class Company;
class Document;

class PreviewSheet : public PDFExportSheet {
    Q_OBJECT
public:
    PreviewSheet(const Document& document, const Company& company, QWidget* parent = nullptr);

    // Why the pages could not be drawn; empty when they were.
    QString failure() const { return m_failure; }

private:
    PreviewSheet(
        const std::expected<QByteArray, RenderError>& data, const Document& document, QWidget* parent);
    QString m_failure;
};

} // namespace tavolin
