// Sort keys of names in a language's collation, the one QCollator uses (numbers by value, case and
// accents counted), as plain bytes: a list of thousands of names then compares bytes that lie together
// instead of going through a shared key for each comparison.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QStringView>

struct UCollator;

namespace tavolin {

class NameCollation {
public:
    explicit NameCollation(const QLocale& locale);
    ~NameCollation();
    NameCollation(const NameCollation&) = delete;
    NameCollation& operator=(const NameCollation&) = delete;

    // Two keys compare as their texts in the collation (QByteArray's order, which is memcmp's).
    QByteArray sortKey(QStringView text) const;

private:
    UCollator* m_collator = nullptr;
};

} // namespace tavolin
