/*
 * Explains how online sales enter the books, imports Stripe exports and lists the online receipts
 * already recorded. The list comes from m_sales, which reads the store's file on a worker when it
 * can and otherwise takes the payments from the context. rebuildList() is the one place that fills
 * it: it runs at construction, after a save touching payments, after a rollback and when a read
 * comes in. The file query and the context filter select the same payments and have to be changed
 * together.
 */
#include "Accounting/Bank/views/SalesImportView.h"

#include "Accounting/Bank/BankMovementListing.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Accounting/Bank/StripeImport.h"
#include "Foundation/Localization.h"
#include "Foundation/PaymentMethod.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"
#include "UI/ButtonStyles.h"
#include "UI/ClampedText.h"
#include "UI/FileChoosers.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int inset = 22;

// Builds a card without a parent; the layout it is added to takes it over. The final stretch keeps
// title and text at the top when the card is given more height than it needs.
QWidget* explanationCard(
    const QString& symbol, const QColor& color, const QString& title, const QString& text)
{
    auto* card = new PremiumCard(16);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(new IconChip(symbol, color, 32));
    titleRow->addWidget(makeLabel(title, 15, QFont::Bold, Palette::primary()), 1);
    layout->addLayout(titleRow);
    QLabel* body = makeWrappedLabel(text, 12, QFont::Normal, Palette::secondary());
    layout->addWidget(body);
    layout->addStretch(1);
    return card;
}

QWidget* paymentRow(const OnlineSale& payment)
{
    auto* card = new PremiumCard(12);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    // The shop source is tested before the method, so a shop sale paid through Stripe shows the
    // storefront and not the card. Whatever matches neither test keeps the Apple symbol, which
    // suits the list because it otherwise holds App Store receipts.
    QString symbol = QStringLiteral("apple.logo");
    if (PaymentFields::source(payment.sourceRaw) == PaymentSource::shopImport)
        symbol = QStringLiteral("storefront.fill");
    else if (payment.methodRaw == u"stripe")
        symbol = QStringLiteral("creditcard.fill");
    row->addWidget(symbolLabel(symbol, Palette::pink(), 18));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new ClampedText(payment.label, styleFont(12.5, QFont::DemiBold), Palette::primary(), 1));
    QString meta = formattedDate(payment.date.toDateTime(), DateStyle::medium);
    // Notes are joined to the date only when there are some, so no separator is left hanging. The
    // line is cut after two lines of text.
    if (!payment.notes.isEmpty()) meta += QStringLiteral(" · ") + payment.notes;
    texts->addWidget(new ClampedText(meta, styleFont(11), Palette::secondary(), 2));
    row->addLayout(texts, 1);
    row->addWidget(makeLabel(BankListing::euros(payment.amountCents), 13, QFont::Bold, Palette::primary()));
    return card;
}

} // namespace

SalesImportView::SalesImportView(StoreContext& context, QWidget* shopSection, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_shopSection(shopSection)
    , m_sales(*this,
          {[&context] { return context.revision(Payment::staticKind); },
              [&context] {
                  // A save is in the file when it returns: only a payment changed and not saved yet
                  // keeps the list to the context's payments (every payment of the store, on the
                  // window's thread).
                  return !context.hasChanges(Payment::staticKind);
              },
              [path = context.path()] { return readSales(path); },
              [&context] { return listedSales(context); }},
          [this] { rebuildList(); })
{
    // Read at click time, so a replacement set after construction is the one used.
    pickStripeFile = [this] {
        return FileChoosers::chooseFileToOpen(this, FileKind::salesExport, L("Importer un export Stripe…"),
            L("Exports (*.csv *.txt);;Tous les fichiers (*)"));
    };
    QVBoxLayout* column = screenColumn(this);
    QWidget* background = column->parentWidget();
    auto* importButton = new QPushButton(L("Importer un export Stripe…"));
    importButton->setObjectName(QStringLiteral("importStripe"));
    PremiumButtonStyle::apply(importButton, Palette::indigo(), true);
    connect(importButton, &QPushButton::clicked, this, [this] {
        const QString path = pickStripeFile();
        if (!path.isEmpty()) importStripeFile(path);
    });
    m_header = new PremiumHeader(L("Ventes en ligne"), L("App Store, Stripe et boutiques"),
        QStringLiteral("bag.fill"), Palette::pink(), {importButton});
    column->addWidget(m_header);

    // makeScrollColumn() sets this pointer to the layout inside the scroll area; the widgets below
    // are added to it, not to the fixed column.
    QBoxLayout* page = nullptr;
    column->addWidget(makeScrollColumn(background, page, inset, 0, inset, inset, 14), 1);
    m_messageLabel = makeWrappedLabel(QString(), 12.5, QFont::DemiBold, Palette::indigo());
    m_messageLabel->setObjectName(QStringLiteral("message"));
    m_messageLabel->hide();
    page->addWidget(m_messageLabel);

    auto* cards = new AdaptiveStack(14, Qt::AlignTop);
    cards->addWidget(explanationCard(QStringLiteral("apple.logo"), Palette::pink(), L("App Store"),
        L("Apple vend vos apps et vous reverse chaque mois le produit de vos ventes. Votre recette est le "
          "montant reçu sur votre compte : importez votre relevé dans Banque, puis choisissez « Recette "
          "Ventes App Store » sur le virement d'Apple. Le détail par app reste dans App Store Connect "
          "(Paiements et rapports financiers).")));
    cards->addWidget(explanationCard(QStringLiteral("creditcard.fill"), Palette::indigo(),
        QStringLiteral("Stripe"),
        L("Vous vendez directement à vos clients : le chiffre d'affaires est le montant brut payé, les frais "
          "Stripe sont une dépense. Dans Stripe : Rapports › Rapprochement des versements › Télécharger "
          "(colonnes gross, fee, net). À défaut, l'export des versements donne le seul montant net.")));
    page->addWidget(cards);
    page->addWidget(m_shopSection);
    page->addWidget(new SectionTitle(
        L("Recettes en ligne enregistrées"), QStringLiteral("list.bullet"), Palette::pink()));
    // The rows have a layout of their own, so rebuildList() can empty it without touching the
    // cards, the shops or the title above.
    auto* listHolder = new QWidget;
    m_list = new QVBoxLayout(listHolder);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(8);
    page->addWidget(listHolder);
    page->addStretch(1);

    connect(&m_context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (names.contains(QStringLiteral("Payment"))) rebuildList();
    });
    connect(&m_context, &StoreContext::rolledBack, this, &SalesImportView::rebuildList);
    // Comes last because it needs m_list to exist.
    rebuildList();
}

// Takes payments by method or by source: a shop sale is kept whatever its method. The test mirrors
// the WHERE clause of readSales(); if they differed, the list would change with the place it was
// read from.
QList<Payment*> SalesImportView::onlinePayments(StoreContext& context)
{
    return context.fetch<Payment>(
        [](const Payment& payment) {
            return payment.methodRaw() == u"stripe" || payment.methodRaw() == u"appStore"
                || payment.sourceRaw() == u"shopImport";
        },
        descending(&Payment::date));
}

// Opens its own reader from the path and uses no context, which is what lets it run on a worker.
// No value means the file could not be read, while an empty list means it was read and holds no
// online sale.
std::optional<QList<OnlineSale>> SalesImportView::readSales(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    QList<OnlineSale> sales;
    // The column order is tied to the indexes used below and to the field order of OnlineSale. The
    // primary key settles equal dates, so two reads of the same file give the same order.
    StoredRows rows(reader,
        "SELECT label, date, notes, amountCents, methodRaw, sourceRaw FROM \"Payment\" "
        "WHERE methodRaw IN ('stripe', 'appStore') OR sourceRaw = 'shopImport' ORDER BY date DESC, pk");
    while (rows.next()) {
        sales.append(
            {rows.text(0), Instant{rows.real(1)}, rows.text(2), rows.integer(3), rows.text(4), rows.text(5)});
    }
    // The loop ends in the same way on the last row and on an error, so this check is what keeps a
    // partial list from passing for a full one.
    if (rows.failed()) return std::nullopt;
    return sales;
}

// Prefers the file while the context's payment revision is 0. An unreadable file falls through to
// the context's payments, so the caller gets a list in either case.
QList<OnlineSale> SalesImportView::listedSales(StoreContext& context)
{
    // Nothing of the payments was read or made in the context: the file holds them as they are.
    if (context.revision(Payment::staticKind) == 0) {
        if (std::optional<QList<OnlineSale>> read = readSales(context.path())) return *read;
    }
    QList<OnlineSale> sales;
    for (const Payment* payment : onlinePayments(context)) {
        sales.append({payment->label(), payment->date(), payment->notes(), payment->amountCents(),
            payment->methodRaw(), payment->sourceRaw()});
    }
    return sales;
}

// A null read means the result is still awaited, and the callback given to m_sales calls here
// again once it is in. Returning before the old rows are retired avoids a blank list in the
// meantime.
void SalesImportView::rebuildList()
{
    // The store's payments are read from its file on a worker, off the window's thread: until they
    // are in, the list shows what it showed (nothing at the first opening).
    const QList<OnlineSale>* read = m_sales.get();
    if (!read) return;
    retireItems(m_list);
    const QList<OnlineSale>& sales = *read;
    // Set before the empty case returns, so listedRows() is 0 there and does not count the
    // placeholder label.
    m_listedRows = int(sales.size());
    if (sales.isEmpty()) {
        m_list->addWidget(makeLabel(L("Aucune pour l'instant."), 12, QFont::Normal, Palette::secondary()));
        return;
    }
    for (const OnlineSale& sale : sales)
        m_list->addWidget(paymentRow(sale));
    showRebuilt(m_list);
}

// Reads and imports the file directly on the calling thread. Nothing here touches the list: it
// follows the context's saved signal when payments were written. Both branches set m_message,
// which makes the dereference below valid, and a failure shows on the same line as a success.
void SalesImportView::importStripeFile(const QString& path)
{
    const auto text = BankStatementImport::readText(path);
    if (!text) {
        m_message = text.error().message();
    } else {
        const auto result = StripeImport::importText(text->text, m_context);
        m_message = result ? *result : result.error().message();
    }
    m_messageLabel->setText(*m_message);
    m_messageLabel->show();
}

} // namespace tavolin
