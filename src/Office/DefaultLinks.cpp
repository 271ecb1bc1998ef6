#include "Office/DefaultLinks.h"

#include "Accounting/Declarations/OfficialSites.h"
#include "Foundation/Localization.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/Trimming.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/ServiceLink.h"
#include "Parties/ContactLinks.h"
#include "Store/StoreContext.h"

namespace tavolin::DefaultLinks {

namespace {
constexpr int sirenLength = 9;

// The public company directory: its home page, and a company's own page under "/entreprise/".
const QString directoryHome = QStringLiteral("https://annuaire-entreprises.data.gouv.fr");

// A public site's address as a link stores it: the scheme and the host, without a trailing slash.
QString homeOf(OfficialSite site)
{
    return QStringLiteral("https://") + OfficialSites::host(site);
}

// Digits of any script, written as ASCII digits so that the address stays plain.
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        if (character.isDigit()) digits.append(QChar(u'0' + character.digitValue()));
    }
    return digits;
}
} // namespace

QList<Entry> entries(const QString& siren)
{
    const QString digits = digitsOf(siren);
    const QString directory = digits.size() == sirenLength
        ? directoryHome + QStringLiteral("/entreprise/") + digits
        : directoryHome;
    const QString administration = L("Administration");
    const QString tools = L("Outils");
    return {
        {QStringLiteral("URSSAF auto-entrepreneur"), homeOf(OfficialSite::selfEmployedContributions),
            L("Déclaration du chiffre d'affaires et paiement des cotisations"),
            QStringLiteral("building.columns.fill"), NamedColor::red, administration, true},
        {QStringLiteral("Impôts — espace professionnel"), QStringLiteral("https://cfspro.impots.gouv.fr"),
            L("CFE, messagerie avec le SIE, compte fiscal"), QStringLiteral("doc.text.fill"),
            NamedColor::blue, administration, true},
        {QStringLiteral("Impôts — espace particulier"), QStringLiteral("https://cfspart.impots.gouv.fr"),
            L("Déclaration de revenus (2042-C-PRO) chaque printemps"),
            QStringLiteral("person.text.rectangle.fill"), NamedColor::blue, administration, false},
        {QStringLiteral("Guichet unique (INPI)"), QStringLiteral("https://procedures.inpi.fr"),
            L("Modification (déménagement), mise en sommeil, cessation"), QStringLiteral("building.2.fill"),
            NamedColor::indigo, administration, false},
        {L("Fiche publique de l'entreprise"), directory,
            L("Annuaire des entreprises : SIREN, SIRET, état administratif"),
            QStringLiteral("magnifyingglass.circle.fill"), NamedColor::teal, administration, false},
        {QStringLiteral("Entreprendre.service-public.fr"), homeOf(OfficialSite::publicServiceInformation),
            L("Fiches officielles : CFE, déclarations, fermeture"), QStringLiteral("book.fill"),
            NamedColor::gray, administration, false},
        {QStringLiteral("App Store Connect"), QStringLiteral("https://appstoreconnect.apple.com"),
            L("Ventes d'apps, paiements, rapports financiers"), QStringLiteral("apple.logo"),
            NamedColor::pink, tools, false},
        {QStringLiteral("Stripe"), QStringLiteral("https://dashboard.stripe.com"),
            L("Paiements en ligne, versements, rapports"), QStringLiteral("creditcard.fill"),
            NamedColor::violet, tools, false},
    };
}

std::expected<void, StoreError> seedIfNeeded(StoreContext& context, UserDefaults* defaults)
{
    if (defaults) {
        if (SettingKeys::defaultLinksSeeded.read(*defaults)) return {};
        // Set at the first seeding attempt, before the store is read: a store restored or synced with
        // links of its own never gets these, and links the user deleted never come back.
        SettingKeys::defaultLinksSeeded.write(*defaults, true);
    }
    if (context.count<ServiceLink>() > 0) return {};
    const QList<Company*> companies = context.fetch<Company>();
    const QString siren = companies.isEmpty() ? QString() : companies.first()->siren();

    StoreContext::ChangeScope scope(context);
    const QList<Entry> builtIn = entries(siren);
    for (qsizetype i = 0; i < builtIn.size(); ++i) {
        const Entry& entry = builtIn[i];
        context.create<ServiceLink>(entry.name, entry.url, entry.details, entry.symbol, rawValue(entry.color),
            entry.category, qint64(i), entry.favorite);
    }
    if (auto saved = context.save(); !saved) {
        if (defaults) SettingKeys::defaultLinksSeeded.write(*defaults, false);
        return std::unexpected(saved.error());
    }
    scope.commit();
    return {};
}

std::optional<QUrl> normalizedURL(const QString& text)
{
    // The scheme must be typed as it is written: "HTTPS://" or "Https://" is not taken for a web address.
    const QString trimmed = trimmedWhitespace(text);
    const qsizetype separator = trimmed.indexOf(QStringLiteral("://"));
    if (separator >= 0) {
        const QStringView scheme = QStringView(trimmed).left(separator);
        if (scheme != u"https" && scheme != u"http") return std::nullopt;
    }
    return ContactLinks::websiteURL(trimmed);
}

QString displayAddress(const QString& text)
{
    const std::optional<QUrl> url = normalizedURL(text);
    if (!url || url->host().isEmpty()) return text;
    return url->host(QUrl::FullyEncoded).remove(QStringLiteral("www."));
}

} // namespace tavolin::DefaultLinks
