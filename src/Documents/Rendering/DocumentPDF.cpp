#include "Documents/Rendering/DocumentPDF.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Rendering/DocumentPageView.h"
#include "Documents/Rendering/PdfOutput.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

#include <QPainter>
#include <atomic>
#include <cmath>
#include <mutex>

namespace tavolin::DocumentPDF {

namespace {

constexpr double firstPageRowLimit = 17;
constexpr double laterPageRows = 26;
constexpr double minimumTotalsRows = 6;
constexpr double detailCharactersPerLine = 90;
constexpr double maximumDetailLines = 3;

std::atomic<int> renders{0};

struct RenderCache {
    std::mutex lock;
    std::optional<std::pair<PrintModel, QByteArray>> last;
};

RenderCache& renderCache()
{
    static RenderCache cache;
    return cache;
}

double measured(const PrintLayout::NodePtr& part)
{
    return part->height(PageGeometry::contentWidth);
}

} // namespace

double firstPageCapacity(double headerHeight, double footerHeight)
{
    const double insets = PageGeometry::topInset + PageGeometry::bottomInset;
    const double rows = std::floor((PageGeometry::pageHeight - (footerHeight + (headerHeight + insets)))
                            / PageGeometry::rowUnit * 2)
        * 0.5;
    return std::min(firstPageRowLimit, rows);
}

double totalsRowCount(double lowerPartHeight)
{
    return std::max(minimumTotalsRows, std::ceil(lowerPartHeight / PageGeometry::rowUnit * 10) / 10);
}

double lineWeight(const DocumentLine& line)
{
    double detailLines = 0;
    if (!line.details.isEmpty()) {
        const double pieces = double(line.details.split(u'\n', Qt::SkipEmptyParts).size());
        const double byLength = std::floor(double(characterCount(line.details)) / detailCharactersPerLine);
        detailLines = std::min(pieces + byLength, maximumDetailLines);
    }
    return (detailLines + (line.discountBP > 0 ? 1 : 0)) * 0.5 + 1;
}

QList<QList<int>> paginate(const QList<DocumentLine>& lines, double firstCapacity, double totalsRows)
{
    QList<QList<int>> pages{QList<int>{}};
    double capacity = firstCapacity;
    double used = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double weight = lineWeight(lines[i]);
        if (used + weight > capacity && !pages.last().isEmpty()) {
            pages.append(QList<int>{});
            capacity = laterPageRows;
            used = 0;
        }
        pages.last().append(int(i));
        used += weight;
    }
    if (used + totalsRows > capacity) pages.append(QList<int>{});
    return pages;
}

double measureUpperPart(const PrintModel& model)
{
    return measured(DocumentPageView(model, {}, 0, 2).measuringHeader());
}

double measureFooter(const PrintModel& model)
{
    return measured(DocumentPageView(model, {}, 0, 2).footer());
}

double measureLowerPart(const PrintModel& model)
{
    return measured(DocumentPageView(model, {}, 0, 1).lowerPart());
}

double firstPageCapacity(const PrintModel& model)
{
    return firstPageCapacity(measureUpperPart(model), measureFooter(model));
}

double totalsRowCount(const PrintModel& model)
{
    return totalsRowCount(measureLowerPart(model));
}

std::expected<QByteArray, RenderError> render(const PrintModel& model)
{
    ++renders;
    // Every amount on the pages comes from these sums; a model they cannot be computed for is refused
    // rather than printed with wrong figures.
    if (!totalInclVATCents(model.lines, model.vatEnabled) || !discountTotalCents(model.lines)
        || !checkedSubtract(*totalInclVATCents(model.lines, model.vatEnabled), model.paidCents))
        return std::unexpected(RenderError::amountOverflow);
    for (const DocumentLine& line : model.lines) {
        if (!line.netCents()) return std::unexpected(RenderError::amountOverflow);
    }

    const QList<QList<int>> pages = paginate(model.lines, firstPageCapacity(model), totalsRowCount(model));
    const int pageCount = int(pages.size());
    PdfInformation information;
    information.entries = {{QStringLiteral("Title"), model.typeTitle + u' ' + model.number},
        {QStringLiteral("Author"), model.seller.name},
        {QStringLiteral("Creator"), QStringLiteral("Tavolin")}};
    return drawPdf(
        QSizeF(PageGeometry::pageWidth, PageGeometry::pageHeight), pageCount,
        [&](QPainter& painter, int page) {
            DocumentPageView(model, pages[page], page, pageCount).draw(painter);
        },
        information);
}

std::expected<QByteArray, RenderError> data(const PrintModel& model)
{
    RenderCache& cache = renderCache();
    {
        std::lock_guard guard(cache.lock);
        if (cache.last && cache.last->first == model) return cache.last->second;
    }
    std::expected<QByteArray, RenderError> bytes = render(model);
    if (bytes) {
        std::lock_guard guard(cache.lock);
        cache.last.emplace(model, *bytes);
    }
    return bytes;
}

std::expected<QByteArray, RenderError> data(
    const Document& document, const Company& company, std::optional<AppLanguage> language)
{
    return data(PrintModel::of(document, company, language));
}

QString fileName(const Document& document, std::optional<AppLanguage> language)
{
    const AppLanguage printed = language.value_or(printLanguage(document));
    const bool project = isProject(document);
    PrintModelRules::FileNameInput input;
    if (const auto buyer = buyerSnapshot(document)) input.buyerName = buyer->name;
    input.isProject = project;
    input.typeTitleOfStandardKind = documentTypeTitle(kind(document), InvoiceType::standard, printed);
    input.projectTitle = projectTitleText(printed);
    input.numberOrDraftWord = document.number().value_or(draftText(printed));
    if (StoreContext* context = document.context()) input.versionNumber = versionNumber(document, *context);
    return PrintModelRules::fileName(input);
}

int renderCount()
{
    return renders.load();
}

} // namespace tavolin::DocumentPDF
