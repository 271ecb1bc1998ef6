// French amounts and percents hold (narrow) no-break spaces: tests compare them as plain spaces.
#pragma once

#include <QString>
#include <QStringList>

namespace tavolin::testing {

inline QString plain(QString text)
{
    return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
}

inline QStringList plain(const QStringList& cells)
{
    QStringList out;
    for (const QString& cell : cells)
        out << plain(cell);
    return out;
}

} // namespace tavolin::testing
