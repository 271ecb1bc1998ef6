// The Factur-X step added to a rendered invoice, and reading a supplier's Factur-X PDF of about 2 MB.
#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Documents/EInvoicing/FacturX.h"
#include "SetUp.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

// Makes its input in memory, then times three separate steps: drawing a text PDF, turning such a
// PDF and a set of invoice fields into a Factur-X file, and reading such a file back.
// renderedPDF() supplies the pages for all three, thirtyLineInvoice() the fields for the last two,
// which draw their PDF before the loop to keep its cost out of the figures.
FacturXXML::Input thirtyLineInvoice()
{
    FacturXXML::Input input;
    input.number = QStringLiteral("F-2025-0420");
    input.issueDate = QDate(2025, 3, 14);
    input.dueDate = QDate(2025, 4, 13);
    input.seller.name = QStringLiteral("Atelier Lumière");
    input.seller.siren = QStringLiteral("123456782");
    input.seller.postcode = QStringLiteral("69001");
    input.seller.city = QStringLiteral("Lyon");
    input.seller.lines = {QStringLiteral("10 place de la Gare")};
    input.seller.vatNumber = QStringLiteral("FR32123456782");
    input.buyer.name = QStringLiteral("Boulangerie Dupont");
    input.buyer.postcode = QStringLiteral("75011");
    input.buyer.city = QStringLiteral("Paris");
    input.iban = QStringLiteral("FR76 3000 6000 0112 3456 7890 189");
    for (int i = 0; i < 30; ++i) {
        DocumentLine line;
        line.label = QStringLiteral("Prestation n° %1 : développement et recette").arg(i + 1);
        line.details = QStringLiteral("Détail de la ligne %1").arg(i + 1);
        // From 1000 to 1000 + 250 × 29 = 8250 thousandths, so most quantities are fractional: the
        // second line has 1.25.
        line.quantityMilli = 1000 + 250 * i;
        line.unitPriceCents = 4500 + i;
        // Ten lines at 550 and twenty at 2000, so the invoice mixes two VAT rates.
        line.vatRateBP = i % 3 == 0 ? 550 : 2000;
        input.lines.append(line);
    }
    return input;
}

// Random pixels barely compress, which keeps the image heavy inside the PDF; a flat colour would
// shrink to almost nothing. The pixels differ from one run to the next.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    auto* random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = random->generate() | 0xFF000000u;
    }
    return image;
}

// Pages of text as the document renderer draws them, each with a photo-like image when asked.
QByteArray renderedPDF(int pages, QSize imageSize = {})
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point: the 26 baselines below run from 120 to 120 + 25 ×
    // 26 = 770, within the 842 points of an A4 page.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Sans"), 9));
    for (int page = 0; page < pages; ++page) {
        // The writer starts with a page already open, so two pages take one newPage().
        if (page > 0) writer.newPage();
        for (int row = 0; row < 26; ++row) {
            painter.drawText(QPointF(44, 120 + row * 26),
                QStringLiteral("Ligne %1 — développement et recette, 1,5 jour × 450,00 €").arg(row));
        }
        // The default QSize is -1 × -1, which counts as empty: no image. The rectangle sets the
        // drawn size only; imageSize decides how many pixels there are.
        if (!imageSize.isEmpty())
            painter.drawImage(QRectF(44, 40, 507, 60), noise(imageSize.width(), imageSize.height()));
    }
    // Ending the painter completes the PDF. The return value is copied before the destructors run,
    // so without this call the buffer would still lack the end of the file.
    painter.end();
    return buffer.data();
}

} // namespace

// Rendering a two-page invoice, for scale: the Factur-X step below comes on top of it.
static void RenderTwoPageInvoice(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(renderedPDF(2));
}
TAVOLIN_BENCHMARK(RenderTwoPageInvoice)->Unit(benchmark::kMillisecond);

// The CII XML of a 30-line invoice and the incremental update that embeds it (target: under 20 ms).
static void FacturXStepOnTwoPageInvoice(benchmark::State& state)
{
    const QByteArray pdf = renderedPDF(2);
    const FacturXXML::Input input = thirtyLineInvoice();
    const QDateTime date = QDateTime::currentDateTimeUtc();
    for (auto _ : state) {
        const auto facturX = FacturX::makePDF(
            input, pdf, QStringLiteral("Facture F-2025-0420"), QStringLiteral("Atelier Lumière"), date);
        bench::require(facturX, "Factur-X assembly failed");
        benchmark::DoNotOptimize(facturX);
    }
    // The size of the PDF handed in, not of the result.
    state.counters["pdfBytes"] = double(pdf.size());
}
TAVOLIN_BENCHMARK(FacturXStepOnTwoPageInvoice)->Unit(benchmark::kMillisecond);

// Reading a supplier's Factur-X PDF of about 2 MB (target: under 50 ms).
static void ReadTwoMegabyteFacturX(benchmark::State& state)
{
    const QByteArray base = renderedPDF(4, QSize(860, 500));
    const auto pdf = FacturX::makePDF(thirtyLineInvoice(), base, QStringLiteral("Facture"),
        QStringLiteral("A"), QDateTime::currentDateTimeUtc());
    // Return here, since the loop and the counter dereference pdf.
    if (!pdf) {
        state.SkipWithError("Factur-X assembly failed");
        return;
    }
    for (auto _ : state) {
        const auto invoice = EInvoiceReader::read(*pdf);
        bench::require(invoice, "reading failed");
        benchmark::DoNotOptimize(invoice);
    }
    state.counters["pdfBytes"] = double(pdf->size());
}
TAVOLIN_BENCHMARK(ReadTwoMegabyteFacturX)->Unit(benchmark::kMillisecond);
