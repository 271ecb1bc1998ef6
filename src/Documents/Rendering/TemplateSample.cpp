#include "Documents/Rendering/TemplateSample.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Rendering/DocumentPageView.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"

#include <QMutex>
#include <QPainter>

namespace tavolin::TemplateSample {

namespace {

DocumentLine sampleLine(
    int index, const QString& label, qint64 quantityMilli, const QString& unit, qint64 unitPriceCents)
{
    DocumentLine line;
    // Fixed, so that the same company and template give the same model (the miniatures are kept by it).
    line.id = QUuid(uint(index + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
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
    // Dated today, to the day: the dates print as days, and a model made again today is the same.
    const Calendar calendar = Calendar::current();
    const Instant today = calendar.startOfDay(calendar.day(Instant::now()));
    sample.setIssueDate(today);
    sample.setDueDate(today);
    sample.setLines({sampleLine(0, L("Développement d'application"), 3000, L("jours"), 45000),
        sampleLine(1, L("Maintenance mensuelle"), 1000, L("mois"), 9000)});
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

namespace {

QImage drawnThumbnail(const PrintModel& model, qreal devicePixelRatio)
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

struct KeptThumbnail {
    PrintModel model;
    qreal devicePixelRatio;
    QImage image;
};

} // namespace

QImage thumbnail(const PrintModel& model, qreal devicePixelRatio)
{
    // The chooser shows every template at each opening of its section and again after each edit of the
    // company: a miniature is drawn again only when something printed on it changed.
    static QMutex lock;
    static QList<KeptThumbnail> kept;
    static const qsizetype keptCount = 2 * allCases<DocumentTemplate>().size();
    {
        const QMutexLocker locker(&lock);
        for (qsizetype index = 0; index < kept.size(); ++index) {
            if (kept[index].devicePixelRatio != devicePixelRatio || !(kept[index].model == model)) continue;
            kept.move(index, 0);
            return kept.first().image;
        }
    }
    QImage image = drawnThumbnail(model, devicePixelRatio);
    const QMutexLocker locker(&lock);
    kept.prepend({model, devicePixelRatio, image});
    if (kept.size() > keptCount) kept.resize(keptCount);
    return image;
}

} // namespace tavolin::TemplateSample
