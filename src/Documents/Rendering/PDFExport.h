// A PDF made in memory and handed to the preview sheet: its identity, bytes and file name.
#pragma once

#include "Documents/Rendering/RenderError.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <expected>

namespace tavolin {

struct PDFExport {
    QUuid id; // new for each PDF shown; also names its sharing folder
    QByteArray data;
    QString fileName; // extension included

    // The export of a render's result: a failed render, or one that gave no bytes, stays an error, so
    // that nothing empty is ever shown, saved or shared as a PDF.
    static std::expected<PDFExport, RenderError> make(
        const std::expected<QByteArray, RenderError>& rendered, const QString& fileName);

    // The folder name of its sharing copy: "partage-" and the upper-case identifier.
    QString sharingFolderName() const;
};

} // namespace tavolin
