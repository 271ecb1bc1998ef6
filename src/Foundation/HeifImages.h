// HEIC and HEIF pictures (the photos phones take) read as any other image: an image format of our own
// behind QImageReader, decoded by libheif, which is opened when the first such file is read.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavolin::HeifImages {

// Lets every QImageReader read "heic" and "heif" (the size from the header, the primary image with
// its rotation and mirroring applied); once per program, before the first picture is read.
void install();
// The file's first box names a HEIF brand.
bool looksLikeHeif(const QByteArray& head);
// The library could be opened and has what the reader calls.
bool available();
// Begins as HEIF but its boxes do not give a primary image (cut short, overwritten), or its coded
// picture is not the size its header gives, while the library is there to read it. Decodes the picture
// for the latter: asked once a read failed.
bool isDamaged(const QByteArray& bytes);
// Said for such a file.
QString damagedMessage();

} // namespace tavolin::HeifImages
