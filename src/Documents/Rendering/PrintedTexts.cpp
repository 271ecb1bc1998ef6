#include "Documents/Rendering/PrintedTexts.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"

#include <array>

namespace tavolin {

QString documentTypeTitle(DocumentKind kind, InvoiceType invoiceType, AppLanguage language)
{
    switch (kind) {
    case DocumentKind::quote:
        return LD("Devis", language);
    case DocumentKind::creditNote:
        return LD("Avoir", language);
    case DocumentKind::invoice:
        break;
    }
    switch (invoiceType) {
    case InvoiceType::deposit:
        return LD("Facture d'acompte", language);
    case InvoiceType::final:
        return LD("Facture de solde", language);
    case InvoiceType::standard:
        break;
    }
    return LD("Facture", language);
}

QString projectNumberText(AppLanguage language)
{
    return LD("Projet", language);
}
QString draftText(AppLanguage language)
{
    return LD("Brouillon", language);
}
QString projectTitleText(AppLanguage language)
{
    return LD("Projet de facture", language);
}
QString projectBannerText(AppLanguage language)
{
    return LD("Projet – ne vaut pas facture", language);
}
QString supersededText(AppLanguage language)
{
    return LD("Remplacé", language);
}

QString versionNoteText(int version, const Instant& previousIssueDate, AppLanguage language)
{
    return LD("Version %1 — remplace la version %2 du %3", language)
        .arg(version)
        .arg(version - 1)
        .arg(documentDateText(previousIssueDate, language));
}

QString documentDateText(const Instant& date, AppLanguage language)
{
    const QDate day = Calendar::current().day(date);
    const QString pattern
        = language == AppLanguage::german ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd/MM/yyyy");
    return day.toString(pattern);
}

QString documentTimeText(const Instant& date, AppLanguage language)
{
    return language.locale().toString(Calendar::current().dateTime(date).time(), QLocale::ShortFormat);
}

QString moneyText(qint64 cents, const QString& currency, AppLanguage language)
{
    return NumberFormats::currencyText(cents, currency, language.locale());
}

QString percentText(qint64 basisPoints, AppLanguage language)
{
    return percentText(basisPoints, language.locale());
}

QString quantityText(qint64 milli, AppLanguage language)
{
    return quantityText(milli, language.locale());
}

namespace {

struct UnitWords {
    const char* singular;
    const char* plural;
};

// The French unit words the program knows; their printed forms live in the "Documents" table.
constexpr std::array knownUnits{
    UnitWords{"unité", "unités"},
    UnitWords{"heure", "heures"},
    UnitWords{"jour", "jours"},
    UnitWords{"demi-journée", "demi-journées"},
    UnitWords{"forfait", "forfaits"},
    UnitWords{"semaine", "semaines"},
};

} // namespace

QString localizedUnit(const QString& unit, qint64 quantityMilli, AppLanguage language)
{
    const QString typed = unit.trimmed();
    for (const UnitWords& words : knownUnits) {
        const QString singular = QString::fromUtf8(words.singular);
        const QString plural = QString::fromUtf8(words.plural);
        if (typed.compare(singular, Qt::CaseInsensitive) != 0
            && typed.compare(plural, Qt::CaseInsensitive) != 0)
            continue;
        const qint64 magnitude = quantityMilli < 0 ? -quantityMilli : quantityMilli;
        const bool single = language == AppLanguage::french ? magnitude < 2000 : magnitude == 1000;
        const QString word
            = localized(single ? singular : plural, QString::fromLatin1(documentsTable), language);
        return word.compare(typed, Qt::CaseInsensitive) == 0 ? unit : word;
    }
    return unit;
}

QString withTranslation(const QString& text, const QString& translation, AppLanguage language)
{
    if (language != AppLanguage::french && translation != text) return text + u'\n' + translation;
    return text;
}

std::optional<QString> standardMentionTranslation(const QString& text, AppLanguage language)
{
    if (text == QStringLiteral("TVA non applicable, art. 293 B du CGI"))
        return LD("TVA non applicable, art. 293 B du CGI", language);
    if (text == QStringLiteral("TVA non applicable, art. L. 233-3 du CIBS"))
        return LD("TVA non applicable, art. L. 233-3 du CIBS", language);
    if (text == QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal."))
        return LD("Pénalités de retard : trois fois le taux d'intérêt légal.", language);
    if (text == QStringLiteral("Pas d'escompte pour paiement anticipé.")
        || text == QStringLiteral("Escompte pour paiement anticipé : néant"))
        return LD("Escompte pour paiement anticipé : néant", language);
    if (text
        == QStringLiteral(
            "Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. "
            "217-3 et suivants du code de la consommation)."))
        // clang-format off
        return LD("Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. 217-3 et suivants du code de la consommation).", language);
    // clang-format on
    return std::nullopt;
}

QString mentionWithTranslation(
    const QString& mention, const std::optional<QString>& translation, AppLanguage language)
{
    if (!translation || translation->trimmed().isEmpty()) return mention;
    if (mention.trimmed().isEmpty()) return *translation;
    return withTranslation(mention, *translation, language);
}

QString operationCategoryText(OperationCategory category, AppLanguage language)
{
    switch (category) {
    case OperationCategory::goods:
        return withTranslation(QStringLiteral("Catégorie de l'opération : Livraison de biens"),
            LD("Catégorie de l'opération : Livraison de biens", language), language);
    case OperationCategory::mixed:
        return withTranslation(
            QStringLiteral("Catégorie de l'opération : Livraison de biens et prestations de services"),
            LD("Catégorie de l'opération : Livraison de biens et prestations de services", language),
            language);
    case OperationCategory::services:
        break;
    }
    return withTranslation(QStringLiteral("Catégorie de l'opération : Prestations de services"),
        LD("Catégorie de l'opération : Prestations de services", language), language);
}

QString vatOnDebitsText(AppLanguage language)
{
    return withTranslation(QStringLiteral("Option pour le paiement de la taxe d'après les débits"),
        LD("Option pour le paiement de la taxe d'après les débits", language), language);
}

QString recoveryIndemnityText(AppLanguage language)
{
    return withTranslation(
        QStringLiteral(
            "Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €."),
        LD("Indemnité forfaitaire pour frais de recouvrement en cas de retard de paiement : 40 €.", language),
        language);
}

QString insuranceMentionText(const QString& mention, AppLanguage language)
{
    if (language == AppLanguage::french) return QStringLiteral("Assurance professionnelle : ") + mention;
    return QStringLiteral("Assurance professionnelle / ") + LD("Assurance professionnelle", language)
        + QStringLiteral(": ") + mention;
}

QString legalWarrantyText(AppLanguage language)
{
    const QString warranty
        = QStringLiteral("Garantie légale de conformité : deux ans à compter de la délivrance du bien "
                         "(articles L. 217-3 et suivants du code de la consommation).");
    return withTranslation(
        warranty, standardMentionTranslation(warranty, language).value_or(warranty), language);
}

} // namespace tavolin

#include <QTextBoundaryFinder>

namespace tavolin {

int characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace tavolin
