#include "Documents/Rendering/PrintModel.h"

#include "Documents/Rendering/PaymentQR.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Foundation/Money.h"

namespace tavolin::PrintModelRules {

namespace {

bool isBlankBesidesLineBreaks(QChar character)
{
    return character.isSpace() && character != u'\n' && character != u'\r' && character != QChar(0x2028)
        && character != QChar(0x2029);
}

} // namespace

QString currentDiscountWording(const QString& text)
{
    if (text == QStringLiteral("Pas d'escompte pour paiement anticipé."))
        return QStringLiteral("Escompte pour paiement anticipé : néant");
    return text;
}

QString trimmedKeepingLineBreaks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlankBesidesLineBreaks(text[start]))
        ++start;
    while (end > start && isBlankBesidesLineBreaks(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QString footerNote(const QString& companyFooter, const QString& translatedFooter)
{
    QStringList kept;
    for (const QString& part : {companyFooter, translatedFooter}) {
        if (!trimmedKeepingLineBreaks(part).isEmpty()) kept.append(part);
    }
    return kept.join(QStringLiteral(" / "));
}

DocumentTemplate resolvedTemplate(
    const std::optional<QString>& brandTemplateRaw, const QString& companyTemplateRaw)
{
    if (brandTemplateRaw) {
        if (const auto chosen = fromRaw<DocumentTemplate>(*brandTemplateRaw)) return *chosen;
    }
    return fromRawOr(companyTemplateRaw, DocumentTemplate::classic);
}

NamedColor resolvedAccent(const std::optional<QString>& brandColorRaw)
{
    return brandColorRaw ? fromRawOr(*brandColorRaw, NamedColor::indigo) : NamedColor::indigo;
}

QString vatExemptionMention(const QString& mention, const Instant& date)
{
    if (mention == QStringLiteral("TVA non applicable, art. 293 B du CGI")
        && Calendar::current().day(date) >= QDate(2027, 1, 1))
        return QStringLiteral("TVA non applicable, art. L. 233-3 du CIBS");
    return mention;
}

QString vatMention(const VATMentionInput& input)
{
    if (input.vatEnabled) return {};
    if (!input.editable) return input.frozenMention;
    return input.companyVATFranchise ? vatExemptionMention(input.companyMention, input.issueDate) : QString();
}

std::optional<QString> mentionTranslation(bool frozenTranslationsApply,
    const std::optional<QString>& storedTranslation, const QString& frenchMention,
    const std::optional<QString>& companyText, AppLanguage language)
{
    if (!frozenTranslationsApply) return language == AppLanguage::french ? std::nullopt : companyText;
    if (storedTranslation && !storedTranslation->isEmpty()) return storedTranslation;
    return standardMentionTranslation(frenchMention, language);
}

std::optional<QString> paymentQR(const PaymentQRInput& input)
{
    if (input.kind != DocumentKind::invoice || input.isProject || !input.showPaymentQR
        || input.currencyCode != QStringLiteral("EUR"))
        return std::nullopt;
    const MoneyResult due = checkedSubtract(input.totalCents, input.paidCents);
    if (!due) return std::nullopt;
    return epcPaymentPayload(input.seller.name, input.seller.iban, input.seller.bic, *due, input.number);
}

QString fileName(const FileNameInput& input)
{
    QString customer = input.buyerName;
    customer.replace(u'/', u'-');
    QString base;
    if (input.isProject) {
        base = input.projectTitle;
    } else {
        base = input.typeTitleOfStandardKind + u' ' + input.numberOrDraftWord;
        if (input.versionNumber >= 2) base += QStringLiteral(" v%1").arg(input.versionNumber);
    }
    if (!customer.isEmpty()) base += QStringLiteral(" - ") + customer;
    // The number comes from the store, so no part of the name may reach another folder.
    base.replace(u'/', u'-');
    base.replace(u'\\', u'-');
    return base + QStringLiteral(".pdf");
}

} // namespace tavolin::PrintModelRules
