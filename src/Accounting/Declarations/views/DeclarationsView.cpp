#include "Accounting/Declarations/views/DeclarationsView.h"

#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Declarations/DeclarationExports.h"
#include "Accounting/Declarations/NextDeadlines.h"
#include "Accounting/Declarations/OfficialSites.h"
#include "Accounting/Declarations/views/DeadlineRow.h"
#include "Accounting/Declarations/views/DeclarationCards.h"
#include "Accounting/Declarations/views/Form2035Card.h"
#include "Accounting/Declarations/views/IncomeTaxCard.h"
#include "Accounting/Export/views/AccountantExportCard.h"
#include "Accounting/views/ClosureCard.h"
#include "Documents/views/PDFExportSheet.h"
#include "Foundation/Localization.h"
#include "Foundation/ReleaseOffThread.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Settings/CompanySettings.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/DesktopOpening.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tavolin {

namespace {

QPushButton* headerButton(
    const QString& title, const QString& symbol, const QColor& color, const QString& help)
{
    auto* button = new QPushButton(QIcon(symbolPixmap(symbol, Qt::white, 14, 2)), title);
    PremiumButtonStyle::apply(button, color, true, false);
    button->setToolTip(help);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

struct Heading {
    QString title;
    QString subtitle;
};

// A card in a holder of its own casts its shadow on the holder: the column then gets no layer of
// shadows of its own when the card comes, which would paint the whole column again.
QWidget* held(QWidget* card)
{
    auto* holder = new QWidget;
    auto* frame = new QVBoxLayout(holder);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(card);
    return holder;
}

Heading heading(const Company& company)
{
    const LegalForm form = legalForm(company);
    if (form == LegalForm::ei)
        return {L("Déclarations"),
            label(declarationPeriod(company)) + QStringLiteral(" · ") + label(activityCategory(company))};
    if (isCompany(form)) return {L("TVA, CFE et export"), L("Export pour l'expert-comptable, TVA et CFE")};
    if (accountingBasis(company) == AccountingBasis::cash)
        return {L("Déclarations"), L("Déclaration 2035, TVA, CFE et export pour l'expert-comptable")};
    return {L("Déclarations"), L("Export pour l'expert-comptable, TVA et CFE")};
}

} // namespace

DeclarationsView::DeclarationsView(StoreContext& context, QWidget* parent, std::optional<Instant> now)
    : QWidget(parent)
    , m_context(context)
    , m_fixedNow(now)
{
    setObjectName(QStringLiteral("screen-declarations"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // Figures asked for and not yet worked out come later.
    connect(&DeclarationsReader::of(context), &DeclarationsReader::ready, this, &DeclarationsView::refresh);
    const Company* company = m_context.fetch<Company>().value(0);
    rebuild(company ? DeclarationsReader::of(m_context).figures(request(*company)) : nullptr);
    // The figures follow every change of the pieces they are made of (or of the company).
    connect(&context, &StoreContext::saved, this, [this](const QStringList& names) {
        static const QStringList watched{QStringLiteral("Company"), QStringLiteral("Payment"),
            QStringLiteral("Expense"), QStringLiteral("FixedAsset"), QStringLiteral("Document")};
        for (const QString& name : names)
            if (watched.contains(name)) return refresh();
    });
}

QString DeclarationsView::errorText() const
{
    return m_error ? m_error->text() : QString();
}

void DeclarationsView::showError(const QString& text)
{
    if (!m_error) return;
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

Instant DeclarationsView::now() const
{
    return m_fixedNow.value_or(Instant::now());
}

DeclarationRequest DeclarationsView::request(const Company& company) const
{
    return declarationRequest(company, now(), Calendar::current());
}

void DeclarationsView::refresh()
{
    const Company* company = m_context.fetch<Company>().value(0);
    if (!company) {
        if (m_content) rebuild(nullptr);
        return;
    }
    std::shared_ptr<const DeclarationFigures> figures
        = DeclarationsReader::of(m_context).figures(request(*company));
    if (!figures) {
        // Those shown stay until the store's come; a screen without any shows them once they do.
        m_current = false;
        if (!m_content) rebuild(nullptr);
        return;
    }
    if (figures == m_figures && m_current) return;
    if (!m_figures || !m_content || m_context.revision(EntityKind::company) != m_laidOutCompany
        || !updateInPlace(*figures)) {
        rebuild(figures);
    } else {
        // The cards hold the newer figures now: the older ones are let go of on a worker.
        if (std::shared_ptr<const DeclarationFigures> older = std::exchange(m_figures, figures);
            older != figures)
            releaseOffThread(std::move(older));
    }
    m_current = true;
    if (m_exporter) m_exporter->setEnabled(true);
    // An export asked meanwhile, unless the company is no longer one that declares its turnover.
    if (std::exchange(m_exportWhenCurrent, false) && m_exporter) exportDeclarationsPDF();
}

void DeclarationsView::rebuild(const std::shared_ptr<const DeclarationFigures>& figures)
{
    const QString keptError = m_error ? m_error->text() : QString();
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    m_header = nullptr;
    m_scroller = nullptr;
    m_exporter = nullptr;
    m_error = nullptr;
    m_content = nullptr;
    m_declarationCards.clear();
    m_waiting.clear();
    m_turns.drop();
    m_placedHeight = 0;
    m_form2035 = nullptr;
    m_vat = nullptr;
    m_incomeTax = nullptr;
    // The older figures go once the cards that hold them are deleted, on a worker.
    if (std::shared_ptr<const DeclarationFigures> older = std::exchange(m_figures, figures);
        older && older != figures) {
        QMetaObject::invokeMethod(
            this, [older = std::move(older)]() mutable { releaseOffThread(std::move(older)); },
            Qt::QueuedConnection);
    }
    m_current = figures != nullptr;
    Company* company = m_context.fetch<Company>().value(0);
    // Without a company there is nothing to declare: the screen stays empty.
    if (!company) return;
    m_laidOutCompany = m_context.revision(EntityKind::company);

    const Heading words = heading(*company);
    QList<QWidget*> actions;
    if (legalForm(*company) == LegalForm::ei) {
        m_exporter = headerButton(L("Exporter"), QStringLiteral("square.and.arrow.up.fill"), Palette::red(),
            L("Exporter les déclarations en PDF"));
        m_exporter->setObjectName(QStringLiteral("declarationsExport"));
        connect(m_exporter, &QPushButton::clicked, this, &DeclarationsView::exportDeclarationsPDF);
        m_exporter->setEnabled(m_figures != nullptr); // nothing to export before the declarations are known
        const QString site = OfficialSites::host(OfficialSite::selfEmployedContributions);
        auto* urssaf = headerButton(
            L("Autoentrepreneur"), QStringLiteral("safari.fill"), Palette::blue(), L("Ouvrir %1").arg(site));
        connect(urssaf, &QPushButton::clicked, this, [this] {
            openExternally(this, OfficialSites::address(OfficialSite::selfEmployedContributions));
        });
        actions << m_exporter << urssaf;
    } else {
        const QString site = OfficialSites::host(OfficialSite::taxProfessional);
        auto* taxes = headerButton(site, QStringLiteral("safari.fill"), Palette::blue(),
            L("Ouvrir l'espace professionnel d'%1").arg(site));
        connect(taxes, &QPushButton::clicked, this,
            [this] { openExternally(this, OfficialSites::address(OfficialSite::taxProfessional)); });
        actions << taxes;
    }
    m_header = new PremiumHeader(
        words.title, words.subtitle, QStringLiteral("calendar.badge.clock"), Palette::red(), actions);
    m_column->addWidget(m_header);

    m_error = makeWrappedLabel(keptError, 12, QFont::Medium, Palette::red(), this);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setContentsMargins(22, 4, 22, 4);
    m_error->setVisible(!keptError.isEmpty());
    m_error->setObjectName(QStringLiteral("declarationsError"));
    m_column->addWidget(m_error);

    auto* scroller = new QScrollArea;
    m_scroller = scroller;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    // The column grows downwards as cards come below the first screenful: what it shows stays.
    m_content->setAttribute(Qt::WA_StaticContents);
    m_stack = new QVBoxLayout(m_content);
    m_stack->setContentsMargins(22, 16, 22, 22);
    m_stack->setSpacing(14);
    m_stack->addStretch(1);
    // Given to the scroll area empty: filled, it would measure every text at its own width of the
    // moment, before the screen is laid out at its own.
    scroller->setWidget(m_content);
    m_column->addWidget(scroller, 1);
    if (m_figures)
        fillCards(*company);
    else
        showLoading();
}

void DeclarationsView::showFigureErrors(const DeclarationFigures& figures)
{
    // Receipts that cannot be read are said; the declarations then count none.
    if (!figures.receipts) showError(message(figures.receipts.error()));
    if (!figures.results) showError(message(figures.results.error()));
}

bool DeclarationsView::updateInPlace(const DeclarationFigures& figures)
{
    // Newer figures while cards still wait for their turn (a save right after the opening): those
    // are made first, then all follow the figures.
    placeAllCards();
    const Instant at = now();
    const QList<DeclarationResult> results = figures.results.value_or(QList<DeclarationResult>{});
    if (results.size() != m_declarationCards.size()) return false;
    for (qsizetype index = 0; index < results.size(); ++index)
        if (!m_declarationCards[index]->fits(results[results.size() - 1 - index], at)) return false;
    if ((m_vat != nullptr) != figures.vatCard.has_value()
        || (m_form2035 != nullptr) != figures.form2035Card.has_value()
        || (m_incomeTax != nullptr) != figures.incomeTax.has_value())
        return false;

    m_results = results;
    showFigureErrors(figures);
    for (qsizetype index = 0; index < results.size(); ++index)
        m_declarationCards[index]->setResult(results[results.size() - 1 - index], at);
    if (m_form2035) m_form2035->setFigures(figures.data, *figures.form2035Card);
    if (m_vat) m_vat->setFigures(figures.data, *figures.vatCard);
    if (m_incomeTax) m_incomeTax->setYears(*figures.incomeTax);
    return true;
}

void DeclarationsView::fillCards(Company& company)
{
    const Calendar calendar = Calendar::current();
    const Instant at = now();
    const LegalForm form = legalForm(company);
    const AccountingBasis basis = accountingBasis(company);
    const RegimeProfile profile = regimeProfile(company);
    const std::shared_ptr<const DeclarationFigures> figures = m_figures;
    m_results = figures->results.value_or(QList<DeclarationResult>{});
    showFigureErrors(*figures);
    // Each card is made when its turn comes (see placeCards); the company and the figures are those
    // of this laying out, which a change of either makes again.
    Company* shown = &company;

    if (form == LegalForm::ei) {
        m_waiting << [this] {
            return declarationNote(
                L("Montants à déclarer : recettes encaissées sur la période. Cotisations estimées avec les "
                  "barèmes intégrés ; le montant exact est calculé par l'URSSAF."),
                m_content);
        };
        for (auto it = m_results.crbegin(); it != m_results.crend(); ++it) {
            m_waiting << [this, result = *it, period = profile.period, at]() -> QWidget* {
                auto* card = new DeclarationCard(result, period, at, m_content);
                m_declarationCards << card;
                return card;
            };
        }
    }

    // The cards open on what the worker made with the figures; a request of another shape leaves
    // them to work it out.
    if (basis == AccountingBasis::cash) {
        m_waiting << [this, shown, figures]() -> QWidget* {
            m_form2035
                = new Form2035Card(*shown, figures->data, m_content, m_fixedNow, figures->form2035Card);
            connect(m_form2035, &Form2035Card::exportFailed, this, &DeclarationsView::showError);
            return m_form2035;
        };
    }
    if (basis == AccountingBasis::cash || basis == AccountingBasis::accrual) {
        // The books are closed here, before they go to the accountant.
        m_waiting << [this, shown, today = calendar.startOfDay(at)]() -> QWidget* {
            return new ClosureCard(*shown, today, m_context, m_content);
        };
        m_waiting << [this, shown]() -> QWidget* {
            return new AccountantExportCard(*shown, m_context, PackageScope::fiscalYear, m_content);
        };
    }

    if (!company.vatFranchise()) {
        m_waiting << [this, figures, period = vatReturnPeriod(company)]() -> QWidget* {
            m_vat = new VATReturnCard(figures->data, period, m_content, m_fixedNow, figures->vatCard);
            return m_vat;
        };
    } else if (form != LegalForm::ei) {
        m_waiting << [this] {
            return declarationNote(L("Franchise en base de TVA : vos factures ne portent pas de TVA, il n'y "
                                     "en a pas à déclarer. Le seuil est suivi au tableau de bord."),
                m_content);
        };
    }

    if (form == LegalForm::ei) {
        const IncomeTax::Years years = figures->incomeTax
            ? *figures->incomeTax
            : IncomeTax::around(figures->receipts.value_or(QList<ReceiptEntry>{}), at, calendar);
        m_waiting << [this, years, category = profile.category]() -> QWidget* {
            m_incomeTax = new IncomeTaxCard(years, category);
            return held(m_incomeTax);
        };
    }

    m_waiting << [this]() -> QWidget* {
        return new SectionTitle(L("CFE"), QStringLiteral("building.fill"), Palette::orange(), m_content);
    };
    const Instant horizon
        = Instant::fromDateTime(calendar.dateTime(at).addMonths(ContributionDeclarations::horizonMonths));
    for (const CFE::Reminder& reminder : CFE::reminders(company.activityStart(), horizon, calendar)) {
        m_waiting << [reminder, at]() -> QWidget* {
            auto* row = new DeadlineRow(
                reminder.date, reminder.title, reminder.details, Palette::orange(), nullptr, at);
            auto* card = new PremiumCard(14);
            auto* padding = new QVBoxLayout(card);
            padding->setContentsMargins(14, 12, 14, 12);
            padding->addWidget(row);
            return held(card);
        };
    }
    m_waiting << [this] { return declarationNote(CompanySettings::scalesCaption(), m_content, 11); };
    placeCards();
}

int DeclarationsView::firstScreenful() const
{
    // The screen shows in the window, which may not hold it yet, and no window is taller than its
    // screen unless the user made it so.
    int height = 0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        height = screen->availableGeometry().height();
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) height = std::max(height, top->height());
    return std::max(height, window()->height());
}

QWidget* DeclarationsView::makeNext()
{
    QWidget* piece = m_waiting.takeFirst()();
    if (piece->parentWidget() != m_content) piece->setParent(m_content);
    // Measured now, as the layout will ask: the turn that makes a card pays for its texts.
    m_placedHeight += piece->sizeHint().height() + m_stack->spacing();
    return piece;
}

void DeclarationsView::place(const QList<QWidget*>& pieces)
{
    // Into a column on screen, a card shows only at the next turn, and the column lays its cards
    // out again as each shows, in the height it had: shown first where the column does not reach,
    // they come in at once, laid out with the column's new height.
    if (m_content->isVisible()) {
        for (QWidget* piece : pieces) {
            piece->move(0, m_content->height());
            piece->show();
        }
    }
    // Before the stretch that keeps the column at the top.
    for (QWidget* piece : pieces)
        m_stack->insertWidget(m_stack->count() - 1, piece);
    if (!m_waiting.isEmpty() || !m_scroller || m_scroller->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
        return;
    // The column laid out whole: its scroll bar goes only if it has nothing to scroll (giving the
    // policy back otherwise would paint the whole column again).
    QTimer::singleShot(0, m_scroller, [scroller = m_scroller] {
        if (scroller->verticalScrollBar()->maximum() == 0)
            scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    });
}

void DeclarationsView::placeCards()
{
    // What the first screenful shows is made at once; the cards below it follow once it is painted,
    // one per turn of the event loop, so that opening the screen lays out and paints only what it
    // shows.
    const int wanted = firstScreenful();
    QList<QWidget*> first;
    while (!m_waiting.isEmpty() && m_placedHeight < wanted)
        first << makeNext();
    place(first);
    if (m_waiting.isEmpty()) return;
    m_content->installEventFilter(this);
    // The column runs past the first screenful: its scroll bar shows from the first paint, so that
    // the cards keep their width as the others come.
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool DeclarationsView::eventFilter(QObject* watched, QEvent* event)
{
    // The first screenful is painted: the cards below it may come.
    if (watched == m_content && event->type() == QEvent::Paint) {
        m_content->removeEventFilter(this);
        placeNextLater();
    }
    return QWidget::eventFilter(watched, event);
}

void DeclarationsView::placeNextLater()
{
    if (m_waiting.isEmpty() || m_turns.waiting()) return;
    m_turns.later([this] {
        if (m_waiting.isEmpty()) return;
        place({makeNext()});
        placeNextLater();
    });
}

void DeclarationsView::placeAllCards()
{
    if (m_waiting.isEmpty()) return;
    QList<QWidget*> made;
    while (!m_waiting.isEmpty())
        made << makeNext();
    place(made);
}

// The cards wait for their figures; a zero shown meanwhile would read as true.
void DeclarationsView::showLoading()
{
    m_results.clear();
    auto* card = new PremiumCard(14, std::nullopt, m_content);
    card->setObjectName(QStringLiteral("declarationsLoading"));
    auto* padding = new QVBoxLayout(card);
    padding->setContentsMargins(14, 14, 14, 14);
    padding->addWidget(declarationNote(L("Chargement des chiffres…"), card, 13));
    m_stack->insertWidget(0, card);
}

void DeclarationsView::exportDeclarationsPDF()
{
    Company* company = m_context.fetch<Company>().value(0);
    if (!company) return;
    // The declarations shown may not hold the latest save yet: the PDF waits for those that do.
    if (!showsFigures()) {
        m_exportWhenCurrent = true;
        refresh();
        return;
    }
    const auto made = DeclarationExports::declarationsPDF(*company, m_results);
    if (!made) {
        showError(message(made.error()));
        return;
    }
    PDFExportSheet::present(window(), made);
}

} // namespace tavolin
