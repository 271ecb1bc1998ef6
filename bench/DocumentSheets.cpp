// The sheets of the quotes and invoices sections: the editor of a draft in place, and the sheets a
// document's screen opens from its bar (signature, deposit, payment, mail, recurring invoice), and
// the list of recurring invoices.
#include "Accounting/Registers/RecurringTemplates.h"
#include "Documents/Lists/ListedDocument.h"
#include "Documents/views/DepositSheet.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentEditor.h"
#include "Documents/views/DocumentsView.h"
#include "Documents/views/LineEditorRow.h"
#include "Documents/views/PaymentSheet.h"
#include "Documents/views/RecurringSheet.h"
#include "Documents/views/SendMailSheet.h"
#include "Documents/views/SignatureSheet.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/Money.h"
#include "Model/Document.h"
#include "Model/RecurringInvoice.h"
#include "SectionSheets.h"
#include "UI/CircleIconButton.h"
#include "UI/FormControls.h"
#include "UI/NumberFields.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace tavolin::bench {

namespace {

using Action = DetailBar::Action;

// Up to `count` documents of the lists that `wanted` takes, by identifier: what the user clicks in a
// list already read. The documents stay unread as entities (a click reads them).
struct Listed {
    QUuid id;
    qint64 row = 0;
};
QList<Listed> listedRows(
    StoreContext& context, qsizetype count, const std::function<bool(const ListedDocument&)>& wanted)
{
    QList<Listed> found;
    for (const ListedDocument* document : ListedDocumentReader::of(context).read()) {
        if (wanted(*document)) found.append({document->id, document->row});
        if (found.size() == count) return found;
    }
    failSetUp(QStringLiteral("the store lists too few documents of the kind"));
}
QList<QUuid> listed(
    StoreContext& context, qsizetype count, const std::function<bool(const ListedDocument&)>& wanted)
{
    QList<QUuid> ids;
    for (const Listed& document : listedRows(context, count, wanted))
        ids.append(document.id);
    return ids;
}

bool isOpenQuote(const ListedDocument& document)
{
    return document.kind == DocumentKind::quote && document.number
        && (document.status == DocumentStatus::sent || document.status == DocumentStatus::accepted
            || document.status == DocumentStatus::issued || document.status == DocumentStatus::expired);
}

bool isIssuedInvoice(const ListedDocument& document)
{
    return document.kind == DocumentKind::invoice && document.number && document.inEuros
        && (document.status == DocumentStatus::issued || document.status == DocumentStatus::paid
            || document.status == DocumentStatus::partiallyPaid);
}

DocumentDetailView& detailOf(RunningProgram& program)
{
    return required(program.screen()->findChild<DocumentDetailView*>(), "the section shows no document");
}

// The document's screen in its section, as a click on its row in the list shows it, its preview drawn.
DocumentDetailView& showDocument(RunningProgram& program, AppSection section, const QUuid& id)
{
    AppNavigation& navigation = *program.app->navigation();
    if (navigation.section() != section) program.open(section);
    if (navigation.selectedDocumentID() != id) {
        navigation.setSelectedDocumentID(id);
        paintOnScreen(*program.app->window());
        settleScreen();
    }
    return detailOf(program);
}

// The action chosen in the document's bar, once the bar offers it.
void choose(DocumentDetailView& detail, Action action)
{
    const DetailBar::Bar& bar = detail.bar();
    bool offered = bar.primary && bar.primary->action == action;
    for (const DetailBar::Entry& entry : bar.entries)
        offered = offered || entry.action == action;
    require(offered, "the document's bar does not offer the action");
    detail.trigger(action);
}

// The sheet of type `Sheet` that the document's screen opens for `action`, handed to the bench.
template <typename Sheet> void openFromBar(RunningProgram& program, Action action, const WhileOpen& whileOpen)
{
    DocumentDetailView& detail = detailOf(program);
    choose(detail, action);
    auto* sheet = detail.findChild<Sheet*>();
    require(sheet && sheet->isVisible(), "the document's sheet never showed");
    whileShown(sheet, whileOpen);
}

// A line drawn across the pad with the mouse held down.
void drawSignature(SignaturePad& pad)
{
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(40, 60));
    for (int x = 60; x <= 240; x += 20) {
        const QPointF at(x, 60 + (x / 20) % 3 * 10);
        QMouseEvent move(
            QEvent::MouseMove, at, pad.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pad, &move);
    }
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(240, 70));
}

CircleIconButton& buttonNamed(QWidget& sheet, const QString& help)
{
    for (auto* button : sheet.findChildren<CircleIconButton*>())
        if (button->toolTip() == help && button->isVisible()) return *button;
    failSetUp(QStringLiteral("the sheet has no button \"%1\"").arg(help));
}

// The mail program as the benchmarks have it (nothing starts), counting the drafts handed to it.
struct CountingLauncher final : DesktopLauncher {
    int drafts = 0;
    bool run(const QString& program, const QStringList&) override
    {
        if (program == u"xdg-email") ++drafts;
        return true;
    }
};

qsizetype inactiveTemplates(StoreContext& context)
{
    return context.count<RecurringInvoice>(
        [](const RecurringInvoice& recurring) { return !recurring.isActive(); });
}

} // namespace

QList<NamedSheet> documentSheets()
{
    QList<NamedSheet> sheets;
    // A draft quote opened from the list, a line's price typed, saved a moment after the typing.
    {
        auto draft = std::make_shared<QUuid>();
        sheets << NamedSheet{QStringLiteral("quotes"), AppSection::quotes,
            SheetDriver{.prepare =
                            [draft](RunningProgram& program) {
                                *draft = listed(program.context(), 1, [](const ListedDocument& document) {
                                    return document.kind == DocumentKind::quote
                                        && document.status == DocumentStatus::draft;
                                }).first();
                            },
                .open =
                    [draft](RunningProgram& program, const WhileOpen& whileOpen) {
                        program.app->navigation()->setSelectedDocumentID(*draft);
                        paintOnScreen(*program.app->window());
                        whileShown(detailOf(program).editor(), whileOpen);
                        program.app->navigation()->setSelectedDocumentID(std::nullopt);
                        paintOnScreen(*program.app->window());
                    },
                .type =
                    [](QWidget& editor, int turn) {
                        const QList<LineEditorRow*> rows = sheetAs<DocumentEditor>(editor).lineRows();
                        require(!rows.isEmpty(), "the draft shows no line");
                        QLineEdit* price = rows.first()->priceField();
                        const QString before = price->text();
                        typeDigitInto(price, turn);
                        require(price->text() != before, "the price typed did not take");
                    },
                .save = [](QWidget&) { runEventsFor(autoSavePauseMs + 50); }}};
    }
    // A sent quote signed on the screen: a line drawn, the signer's name typed, "Signer"; each turn
    // signs another quote.
    {
        auto quotes = std::make_shared<QList<QUuid>>();
        sheets << NamedSheet{QStringLiteral("quotes-signature"), AppSection::quotes,
            SheetDriver{.prepare
                = [quotes](RunningProgram& program) { *quotes = listed(program.context(), 12, isOpenQuote); },
                .arrive =
                    [quotes](RunningProgram& program, int turn) {
                        showDocument(program, AppSection::quotes, quotes->at(turn % quotes->size()));
                    },
                .open =
                    [](RunningProgram& program, const WhileOpen& whileOpen) {
                        openFromBar<SignatureSheet>(program, Action::sign, whileOpen);
                    },
                .type =
                    [](QWidget& sheet, int) {
                        auto& signature = sheetAs<SignatureSheet>(sheet);
                        drawSignature(*signature.pad());
                        QTest::keyClicks(signature.signerField(), QStringLiteral("Marie Durand"));
                        require(signature.signButton()->isEnabled(), "the signature is not taken");
                    },
                .save = [](QWidget& sheet) { sheetAs<SignatureSheet>(sheet).signButton()->click(); },
                .landed = [](RunningProgram& program,
                              int) { return detailOf(program).document().signedAt().has_value(); }}};
    }
    // A deposit invoice of a share of a sent quote: the share raised or lowered by a point, "Créer";
    // the window then shows the new invoice in the invoices section.
    {
        auto quote = std::make_shared<QUuid>();
        sheets << NamedSheet{QStringLiteral("quotes-deposit"), AppSection::quotes,
            SheetDriver{.prepare =
                            [quote](RunningProgram& program) {
                                *quote = listed(program.context(), 1, isOpenQuote).first();
                            },
                .arrive = [quote](RunningProgram& program,
                              int) { showDocument(program, AppSection::quotes, *quote); },
                .open =
                    [](RunningProgram& program, const WhileOpen& whileOpen) {
                        openFromBar<DepositSheet>(program, Action::deposit, whileOpen);
                    },
                .type =
                    [](QWidget& sheet, int turn) {
                        auto& deposit = sheetAs<DepositSheet>(sheet);
                        (turn % 2 ? deposit.increaseButton() : deposit.decreaseButton())->click();
                    },
                .save = [](QWidget& sheet) { sheetAs<DepositSheet>(sheet).confirmButton()->click(); },
                .landed =
                    [quote](RunningProgram& program, int) {
                        const AppNavigation& navigation = *program.app->navigation();
                        return navigation.section() == AppSection::invoices && navigation.selectedDocumentID()
                            && *navigation.selectedDocumentID() != *quote;
                    }}};
    }
    // An invoice's screen, and a payment of a cent recorded from its payment sheet. The invoice is
    // found before the section opens: the user clicks it in a list already read.
    {
        auto invoice = std::make_shared<QUuid>();
        sheets << NamedSheet{QStringLiteral("invoices"), AppSection::invoices,
            SheetDriver{.prepare
                = [invoice](RunningProgram& program) { *invoice = invoiceToPay(program.context()).id(); },
                .open =
                    [invoice](RunningProgram& program, const WhileOpen& whileOpen) {
                        program.app->navigation()->setSelectedDocumentID(*invoice);
                        paintOnScreen(*program.app->window());
                        DocumentDetailView& detail = detailOf(program);
                        detail.trigger(DetailBar::Action::recordPayment);
                        whileShown(detail.findChild<PaymentSheet*>(), whileOpen);
                        program.app->navigation()->setSelectedDocumentID(std::nullopt);
                        paintOnScreen(*program.app->window());
                    },
                .type =
                    [](QWidget& sheet, int) {
                        // Typed over the balance the field offers, as a user types it (setting the
                        // field's value is no edit: the sheet would record the whole balance).
                        AmountField* amount = sheetAs<PaymentSheet>(sheet).amountField();
                        amount->setFocus();
                        amount->selectAll();
                        QTest::keyClicks(amount, plainAmountText(1, AppLanguage::current().locale()));
                    },
                .save = [](QWidget& sheet) { sheetAs<PaymentSheet>(sheet).confirm(); }}};
    }
    // An issued invoice e-mailed: the language chosen, "Écrire le message"; the PDF is written and the
    // mail handed to the mail program (which the benchmark never starts), and the invoice noted sent.
    {
        auto invoice = std::make_shared<QUuid>();
        auto launcher = std::make_shared<CountingLauncher>();
        auto handed = std::make_shared<int>(0);
        sheets << NamedSheet{QStringLiteral("invoices-mail"), AppSection::invoices,
            SheetDriver{.prepare =
                            [invoice](RunningProgram& program) {
                                *invoice = listed(program.context(), 1, isIssuedInvoice).first();
                            },
                .arrive =
                    [invoice, launcher](RunningProgram& program, int) {
                        DocumentDetailView& detail = showDocument(program, AppSection::invoices, *invoice);
                        detail.setLauncher(launcher);
                        detail.setTransferBase(program.folder.path());
                    },
                .open =
                    [](RunningProgram& program, const WhileOpen& whileOpen) {
                        openFromBar<SendMailSheet>(program, Action::sendMail, whileOpen);
                    },
                .type =
                    [](QWidget& sheet, int turn) {
                        sheetAs<SendMailSheet>(sheet).languagePicker()->select(
                            int(turn % 2 ? AppLanguage::english : AppLanguage::french));
                    },
                .save
                = [](QWidget& sheet) { buttonNamed(sheet, QStringLiteral("Écrire le message")).click(); },
                .landed =
                    [launcher, handed](RunningProgram&, int) {
                        const bool more = launcher->drafts > *handed;
                        *handed = launcher->drafts;
                        return more;
                    }}};
    }
    // An issued invoice made recurring: the next invoice's day typed, "Créer".
    {
        auto invoice = std::make_shared<QUuid>();
        auto templates = std::make_shared<qsizetype>(0);
        sheets << NamedSheet{QStringLiteral("invoices-recurring"), AppSection::invoices,
            SheetDriver{.prepare =
                            [invoice, templates](RunningProgram& program) {
                                *invoice = listed(program.context(), 1, isIssuedInvoice).first();
                                *templates = program.context().count<RecurringInvoice>();
                            },
                .arrive = [invoice](RunningProgram& program,
                              int) { showDocument(program, AppSection::invoices, *invoice); },
                .open =
                    [](RunningProgram& program, const WhileOpen& whileOpen) {
                        openFromBar<RecurringSheet>(program, Action::recurring, whileOpen);
                    },
                .type =
                    [](QWidget& sheet, int turn) {
                        typeDate(sheetAs<RecurringSheet>(sheet).dateField(),
                            QDate::currentDate().addMonths(1).addDays(turn));
                    },
                .save = [](QWidget& sheet) { sheetAs<RecurringSheet>(sheet).confirmButton()->click(); },
                .landed =
                    [templates](RunningProgram& program, int turn) {
                        return program.context().count<RecurringInvoice>() == *templates + turn;
                    }}};
    }
    // The list of recurring invoices opened from the invoices' header, a template paused on odd turns
    // and resumed on even ones by its switch (each saved at once).
    sheets << NamedSheet{QStringLiteral("invoices-recurring-list"), AppSection::invoices,
        SheetDriver{.prepare =
                        [](RunningProgram& program) {
                            StoreContext& context = program.context();
                            const qsizetype wanted = 3 - context.count<RecurringInvoice>();
                            if (wanted <= 0) return;
                            // The invoices are read one row each, as the templates' own.
                            for (const Listed& listed : listedRows(context, wanted, isIssuedInvoice)) {
                                auto* invoice = static_cast<Document*>(
                                    context.entity({QStringLiteral("Document"), listed.row}));
                                require(invoice
                                        && RecurringTemplates::makeTemplate(*invoice, 1,
                                            Instant::fromDateTime(
                                                QDateTime(QDate::currentDate().addMonths(1), QTime(9, 0))),
                                            context),
                                    "an invoice could not be made recurring");
                            }
                        },
            .open =
                [](RunningProgram& program, const WhileOpen& whileOpen) {
                    auto& view = screenOf<DocumentsView>(program);
                    Q_EMIT view.recurringRequested();
                    auto* sheet = program.app->window()->findChild<RecurringListSheet*>();
                    require(sheet && sheet->isVisible(), "the recurring invoices' list never showed");
                    whileShown(sheet, whileOpen);
                },
            .type = [](QWidget&, int) {},
            .save =
                [](QWidget& sheet) {
                    const auto& rows = sheetAs<RecurringListSheet>(sheet).rows();
                    require(!rows.isEmpty(), "the list shows no recurring invoice");
                    rows.first().active->click();
                },
            .landed = [](RunningProgram& program,
                          int turn) { return inactiveTemplates(program.context()) == qsizetype(turn % 2); }}};
    return sheets;
}

} // namespace tavolin::bench
