// The stored-text form of enumerations: each enumeration specialises these for its cases.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

// The case whose raw value is exactly `raw` (case-sensitive), or nothing.
template <typename Enumeration> std::optional<Enumeration> fromRaw(const QString& raw);

// Every case, in declaration order (the order of pickers).
template <typename Enumeration> QList<Enumeration> allCases();

// The case read from a stored text, or the fallback when it names no case.
template <typename Enumeration> Enumeration fromRawOr(const QString& raw, Enumeration fallback)
{
    return fromRaw<Enumeration>(raw).value_or(fallback);
}

// The case whose rawValue() equals `raw`, found among allCases(): the usual body of fromRaw.
template <typename Enumeration> std::optional<Enumeration> caseWithRawValue(const QString& raw)
{
    for (Enumeration value : allCases<Enumeration>()) {
        if (rawValue(value) == raw) return value;
    }
    return std::nullopt;
}

} // namespace tavolin
