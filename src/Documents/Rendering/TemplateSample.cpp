#include "Documents/Rendering/TemplateSample.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Rendering/DocumentPageView.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"

#include <QPainter>

namespace tavolin::TemplateSample {

namespace {

DocumentLine sampleLine(
    const QString& label, qint64 quantityMilli, const QString& unit, qint64 unitPriceCents)
{
    DocumentLine line;
    line.id = QUuid::createUuid();
    line.label = label;
    line.quantityMilli = quantityMilli;
    line.unit = unit;
    line.unitPriceCents = unitPriceCents;
    line.discountBP = 0;
    line.vatRateBP = 0;
    return line;
}

} // namespace

PrintModel samplePrintModel(DocumentTemplate look, const Company& company)
{
    // Never inserted in a store: it has no brand and no earlier version, and the live company
    // supplies the seller, its logo and its texts.
    Document sample(QStringLiteral("invoice"));
    setPrintLanguage(sample, AppLanguage::current());
    sample.setNumber(QStringLiteral("F-2026-0042"));
    sample.setTitle(L("Exemple de facture"));
    sample.setLines({sampleLine(L("Développement d'application"), 3000, L("jours"), 45000),
        sampleLine(L("Maintenance mensuelle"), 1000, L("mois"), 9000)});
    PartySnapshot client;
    client.name = L("Client exemple SAS");
    client.isCompany = true;
    client.addressLines = {QStringLiteral("12 rue des Lilas"), QStringLiteral("69001 Lyon")};
    sample.setClientSnapshot(client);
    sample.setVatMention(company.vatMention());
    sample.setLatePenaltyText(company.latePenaltyText());
    sample.setDiscountText(company.discountText());

    PrintModel model = PrintModel::of(sample, company);
    model.documentTemplate = look;
    return model;
}

QImage thumbnail(const PrintModel& model, qreal devicePixelRatio)
{
    const qreal scale = thumbnailWidth / 595;
    QImage image(QSize(qRound(thumbnailWidth * devicePixelRatio), qRound(thumbnailHeight * devicePixelRatio)),
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    QList<int> indices;
    for (int i = 0; i < model.lines.size(); ++i)
        indices.append(i);
    DocumentPageView(model, indices, 0, 1).draw(painter);
    return image;
}

} // namespace tavolin::TemplateSample
