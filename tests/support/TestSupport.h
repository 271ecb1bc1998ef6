// Small helpers shared by the test programs.
#pragma once

#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tavolin::testing {

inline QString fixturePath(const QString& name) { return QStringLiteral(TAVOLIN_FIXTURES_DIR "/") + name; }
inline QString sharedPath(const QString& name) { return QStringLiteral(TAVOLIN_SHARED_DIR "/") + name; }

} // namespace tavolin::testing
