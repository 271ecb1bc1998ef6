// The sample invoice that the template chooser prints in each template with the company's own
// identity, and its miniature drawn by the same page painter as real documents.
#pragma once

#include "Documents/Rendering/PrintModel.h"

#include <QImage>

namespace tavolin {

class Company;

namespace TemplateSample {

// The miniature's size in logical pixels: the page scaled to 167 wide.
inline constexpr qreal thumbnailWidth = 167;
inline constexpr qreal thumbnailHeight = 236;

// The sample invoice F-2026-0042 in the interface language, printed for the company in `look`.
PrintModel samplePrintModel(DocumentTemplate look, const Company& company);

// The first page of the model laid out at full size and scaled down to the miniature; drawn at
// `devicePixelRatio` for sharp screens.
QImage thumbnail(const PrintModel& model, qreal devicePixelRatio = 1);

} // namespace TemplateSample

} // namespace tavolin
