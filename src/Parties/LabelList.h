// Ordered lists of unique labels (the saved document subjects): add, rename and move, with labels
// that differ only in letter case counting as the same.
#pragma once

#include <QStringList>

namespace tavolin {

bool isNewUniqueLabel(const QString& text, const QStringList& labels);
QStringList addingLabel(const QString& text, const QStringList& labels);
QStringList replacingLabel(qsizetype index, const QString& text, const QStringList& labels);
QStringList movingLabel(qsizetype index, qsizetype offset, const QStringList& labels);

} // namespace tavolin
