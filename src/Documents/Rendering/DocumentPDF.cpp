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
#include <future>
#include <mutex>

namespace tavolin::DocumentPDF {

namespace {

constexpr double firstPageRowLimit = 17;
constexpr double laterPageRows = 26;
constexpr double minimumTotalsRows = 6;
constexpr double detailCharactersPerLine = 90;
constexpr double maximumDetailLines = 3;

std::atomic<int> renders{0};

using Rendered = std::expected<QByteArray, RenderError>;

struct RenderCache {
    std::mutex lock;
    std::optional<std::pair<PrintModel, QByteArray>> last;
    // The render under way: a request for the same model (the preview of a screen being replaced and
    // that of its successor) waits for it rather than drawing the pages a second time beside it.
    std::optional<std::pair<PrintModel, std::shared_future<Rendered>>> underWay;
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

QList<QList<int>> flowPieces(
    const QList<double>& heights, const QList<bool>& isGap, double firstRoom, double laterRoom)
{
    QList<QList<int>> pages{QList<int>{}};
    double room = firstRoom;
    for (qsizetype i = 0; i < heights.size(); ++i) {
        if (heights[i] > room && !pages.last().isEmpty()) {
            pages.append(QList<int>{});
            room = laterRoom;
        }
        if (pages.last().isEmpty() && pages.size() > 1 && isGap[i]) continue;
        pages.last().append(int(i));
        room -= heights[i];
    }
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
        || !DocumentFields::openCents(
            *totalInclVATCents(model.lines, model.vatEnabled), model.creditedCents, model.paidCents))
        return std::unexpected(RenderError::amountOverflow);
    for (const DocumentLine& line : model.lines) {
        if (!line.netCents()) return std::unexpected(RenderError::amountOverflow);
    }

    // One view measures every part once; the pages take its header, lower pieces, logo and figure
    // columns rather than building them again.
    const DocumentPageView measuring(model, {}, 0, 2);
    using PageGeometry::contentWidth;
    const std::vector<DocumentPageView::LowerPiece> pieces = measuring.lowerPieces();
    const double totalsRows = totalsRowCount(measured(measuring.lowerPart()));
    QList<QList<int>> pages = paginate(model.lines,
        firstPageCapacity(measured(measuring.measuringHeader()), measured(measuring.footer())), totalsRows);
    // A lower part taller than a page is cut anyway: it starts under the lines rather than on a page of
    // its own.
    if (pages.size() > 1 && pages.last().isEmpty() && totalsRows > laterPageRows) pages.removeLast();
    // The lower part starts under the table of the last page and goes on over as many pages as its
    // texts need; the footer's height depends on whether page numbers show, so the flow is made for
    // the page count it leads to.
    QList<double> heights;
    QList<bool> gaps;
    for (const DocumentPageView::LowerPiece& piece : pieces) {
        heights.append(piece.node->height(std::min(piece.node->idealWidth(), contentWidth)));
        gaps.append(piece.isGap);
    }
    const int lastLinePage = int(pages.size()) - 1;
    std::vector<DocumentPageView> views;
    QList<QList<int>> slices;
    auto flowFor = [&](int count) {
        views.clear();
        for (int page = 0; page <= lastLinePage; ++page)
            views.push_back(measuring.page(pages[page], page, count));
        const DocumentPageView later = measuring.page({}, lastLinePage + 1, count);
        const double top = PageGeometry::topInset;
        slices = flowPieces(heights, gaps,
            views.back().contentBottom() - top - views.back().upperPart()->height(contentWidth),
            later.contentBottom() - top - later.upperPart()->height(contentWidth));
    };
    // The footer is taller once page numbers show: the flow is made again for the count it leads to,
    // which then stays (every count above one has the same footer).
    int pageCount = int(pages.size());
    for (int count = 0; count != pageCount;) {
        count = pageCount;
        flowFor(count);
        pageCount = lastLinePage + int(slices.size());
    }
    for (int page = lastLinePage + 1; page < pageCount; ++page)
        views.push_back(measuring.page(QList<int>{}, page, pageCount));
    for (int page = lastLinePage; page < pageCount; ++page) {
        PrintLayout::Nodes slice;
        for (int index : slices[page - lastLinePage])
            slice.push_back(pieces[std::size_t(index)].node);
        views[std::size_t(page)].setLowerSlice(std::move(slice));
    }
    PdfInformation information;
    information.entries = {{QStringLiteral("Title"), model.typeTitle + u' ' + model.number},
        {QStringLiteral("Author"), model.seller.name},
        {QStringLiteral("Creator"), QStringLiteral("Tavolin")}};
    return drawPdf(
        QSizeF(PageGeometry::pageWidth, PageGeometry::pageHeight), pageCount,
        [&](QPainter& painter, int page) { views[std::size_t(page)].draw(painter); }, information);
}

std::expected<QByteArray, RenderError> data(const PrintModel& model)
{
    RenderCache& cache = renderCache();
    std::promise<Rendered> promise;
    std::shared_future<Rendered> result;
    {
        std::lock_guard guard(cache.lock);
        if (cache.last && cache.last->first == model) return cache.last->second;
        if (cache.underWay && cache.underWay->first == model)
            result = cache.underWay->second;
        else
            cache.underWay.emplace(model, promise.get_future().share());
    }
    if (result.valid()) return result.get();
    Rendered bytes = render(model);
    {
        std::lock_guard guard(cache.lock);
        if (bytes) cache.last.emplace(model, *bytes);
        if (cache.underWay && cache.underWay->first == model) cache.underWay.reset();
    }
    promise.set_value(bytes);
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
