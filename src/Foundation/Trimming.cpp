#include "Foundation/Trimming.h"

namespace tavolin {

namespace {

template <typename Blank> QString trimmedWhere(const QString& text, Blank isBlank)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

QString trimmedSpacesAndTabs(const QString& text)
{
    return trimmedWhere(text, [](QChar c) { return c == u' ' || c == u'\t'; });
}

QString trimmedBlanks(const QString& text)
{
    return trimmedWhere(text, [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; });
}

// Qt's own trims are these white spaces exactly; every other file goes through these four, so that what
// they remove is decided here.
QString trimmedWhitespace(const QString& text)
{
    return text.trimmed();
}

QString simplifiedWhitespace(const QString& text)
{
    return text.simplified();
}

QByteArray trimmedAsciiWhitespace(const QByteArray& bytes)
{
    return bytes.trimmed();
}

QByteArray simplifiedAsciiWhitespace(const QByteArray& bytes)
{
    return bytes.simplified();
}

} // namespace tavolin
