// Pictures whose data stops before their own end. The JPEG, GIF and BMP decoders fill what is missing
// (grey, or nothing) and report no error, so that a picture cut short by a download or a copy decodes
// all the same: those formats are walked to their end here.
#pragma once

#include <QByteArrayView>

namespace tavolin::CutPictures {

// Whether `bytes` are a JPEG whose data ends before its end-of-image marker, a GIF whose data ends
// inside one of its blocks or before its first image, or a BMP whose data ends before its last row of
// pixels. Any other bytes are no concern of this: their decoder fails on a cut.
bool endsEarly(QByteArrayView bytes);

} // namespace tavolin::CutPictures
