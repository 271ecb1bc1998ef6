// A store holding every property of every class, the plain backup form by hand, and store comparisons,
// for the backup tests.
#pragma once

#include "Model/Schema.h"
#include "RawDeflate.h"

#include <QByteArray>
#include <QJsonObject>
#include <QVariant>
#include <memory>

namespace tavolin {
class ChosenBackup;
class StoreContext;
} // namespace tavolin

namespace tavolin::testing {

// A value of every property that differs from the constructor's default.
QVariant sampleValue(const PropertyDescription& property, int seed);
bool sameValue(const PropertyDescription& property, const QVariant& a, const QVariant& b);
// Two entities of each class, the second linked to what the first of each class is; saved.
void fillStore(StoreContext& context);
// Compares two stores class by class: the same records in the same order, every property to the bit.
void expectSameStores(StoreContext& expected, StoreContext& actual);

// A store file in `folder` of every property of every class, then rows as other versions, programs or
// hands may have left them; returns its path.
QString unusualStore(const QString& folder);

// The JSON text of a plain backup file; empty when it does not inflate whole.
QByteArray inflatedText(const QByteArray& file);
// The header line and the JSON text deflated, without a content digest (as older versions wrote).
QByteArray plainFile(const QByteArray& json);
// The smallest document the reader takes.
QJsonObject minimalDocument();
QByteArray fileOf(const QJsonObject& root);

// A chosen file holding `bytes`, as the file chooser's choice gives it (kept open; its folder is gone).
std::shared_ptr<const ChosenBackup> chosenFile(const QByteArray& bytes);

} // namespace tavolin::testing
