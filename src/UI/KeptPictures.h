// Small antialiased shapes a list draws at every row (a card, a chip, a round button), copied from a
// picture kept per look rather than drawn again: Qt rasterizes a shape tall enough in pieces handed to
// its shared threads, which the window's thread then waits for, where a kept picture is copied at once.
#pragma once

#include <QString>
#include <functional>

class QPainter;
class QRectF;

namespace tavolin {

// What `paint` draws into `rect`, from the picture kept under `key` (the rect's size and the device's
// pixel ratio added) where the rect lands on whole pixels untransformed, as `paint` draws it there;
// elsewhere drawn in place. `key` names everything the drawing depends on but the size.
void paintKept(QPainter& painter, const QRectF& rect, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint);

} // namespace tavolin
