// Why a document or a report could not be turned into a PDF.
#pragma once

#include <QString>

namespace tavolin {

enum class RenderError { pdfWriterUnavailable, drawingFailed, finishingFailed, amountOverflow };

QString message(RenderError error);

} // namespace tavolin
