#include "Foundation/DocumentKind.h"

#include "Foundation/Localization.h"

namespace tavolin {

QString rawValue(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::quote:
        return QStringLiteral("quote");
    case DocumentKind::invoice:
        return QStringLiteral("invoice");
    case DocumentKind::creditNote:
        return QStringLiteral("creditNote");
    }
    return {};
}

QString label(DocumentKind kind, AppLanguage language)
{
    switch (kind) {
    case DocumentKind::quote:
        return LD("Devis", language);
    case DocumentKind::invoice:
        return LD("Facture", language);
    case DocumentKind::creditNote:
        return LD("Avoir", language);
    }
    return {};
}

template <> QList<DocumentKind> allCases<DocumentKind>()
{
    return {DocumentKind::quote, DocumentKind::invoice, DocumentKind::creditNote};
}

template <> std::optional<DocumentKind> fromRaw<DocumentKind>(const QString& raw)
{
    for (DocumentKind kind : allCases<DocumentKind>()) {
        if (rawValue(kind) == raw) return kind;
    }
    return std::nullopt;
}

} // namespace tavolin
