/*
 * Drives the document editor, its signature and subjects sheets and the categories card as a user
 * would, with keys, clicks and menu entries, then compares what is on screen with what the models
 * hold. The fixture supplies an in-memory store with a company, a client, two catalogue items and
 * a quote. Changes typed into the form reach the document on their own, whereas lines set on the
 * document directly need a reload of the lines model. Many tests let the event loop run before
 * measuring, because layouts, repaints and some rows come later. Pictures are saved along the way
 * but not compared.
 */
#include "DateFieldClicks.h"
#include "Documents/Editor/EditorLinesModel.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/views/CatalogCategoriesCard.h"
#include "Documents/views/DocumentEditor.h"
#include "Documents/views/DocumentSubjects.h"
#include "Documents/views/LineEditorRow.h"
#include "Documents/views/SignatureSheet.h"
#include "Foundation/OperationCategory.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Shell/BrandPicker.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/GrowingTextField.h"
#include "UI/LayoutHelpers.h"
#include "UI/NumberFields.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// The store is a member of the fixture and the editors are locals of the tests, so an editor is
// destroyed before the models it points to.
struct EditorScreen : ::testing::Test {
    void SetUp() override
    {
        // Several tests compare widths of text with widths of fields, which means little unless
        // the application's own fonts are loaded.
        registerApplicationFonts();
        // Without this, sizes and colours could be read halfway through an animation.
        SpringValue::setAnimationsEnabled(false);
        context = StoreContext::inMemory();
        Company* company = context->create<Company>();
        // Lines added by the editor take this 20 %, on which the totals expected below are based.
        company->setDefaultVATRateBP(2000);
        client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
        CatalogItem* audit = context->create<CatalogItem>(
            QStringLiteral("Audit de sécurité"), 95000, QStringLiteral("jour"));
        // The two items are in different categories, so the catalogue menu has something left
        // until both categories are hidden.
        audit->setCategory(QStringLiteral("consulting"));
        CatalogItem* licence = context->create<CatalogItem>(QStringLiteral("Licence annuelle"), 24000);
        licence->setCategory(QStringLiteral("sales"));
        quote = context->create<Document>(QStringLiteral("quote"));
        quote->setVatEnabled(true);
        quote->setTitle(QStringLiteral("Refonte du site"));
        quote->setClient(client);
    }

    // The picture is for people to look at; no check depends on it.
    void grab(QWidget& widget, const QString& name)
    {
        widget.grab().save(tavolin::testing::galleryPath(name));
    }

    std::unique_ptr<StoreContext> context;
    Client* client = nullptr;
    Document* quote = nullptr;
};

// The picker on screen whose menu offers an entry with that text.
PremiumPicker* pickerOffering(QWidget& parent, const QString& text)
{
    for (PremiumPicker* picker : parent.findChildren<PremiumPicker*>()) {
        // Asks whether the picker itself was hidden, not whether its parents are on screen, so
        // pickers of a window not yet shown are found too.
        if (picker->isHidden()) continue;
        for (const auto& option : picker->options())
            if (option.text == text) return picker;
    }
    return nullptr;
}

// Goes through the menu entry, so that everything connected to a user's choice runs, instead of
// setting the model's value directly.
void choose(PremiumPicker* picker, const QVariant& value)
{
    // Separators are skipped because they carry an empty QVariant as data, which would match when
    // the entry without a value, such as "Aucune", is asked for.
    for (QAction* action : picker->menu()->actions())
        if (!action->isSeparator() && action->data() == value) return action->trigger();
    ADD_FAILURE() << "no such entry";
}

// A widget counts when it and all its parents are shown. Replaced rows may remain children until
// the event loop deletes them, so counting children alone would give too many.
int visibleCount(const QList<QWidget*>& widgets)
{
    return int(std::count_if(widgets.begin(), widgets.end(), [](QWidget* w) { return w->isVisible(); }));
}

// Whether a field's frame, as its row paints it, is red: its left edge halfway down the field.
bool framedInRed(QWidget& row, QWidget& field)
{
    // Lets a pending change of state reach the painted picture before it is grabbed.
    QApplication::processEvents();
    // Grabs the row and not the field, since the row paints the frame around it.
    const QImage picture = row.grab().toImage();
    const QPoint at = field.mapTo(&row, QPoint(0, field.height() / 2));
    // The position is in logical points and the picture in device pixels, so it is scaled by the
    // pixel ratio. One pixel to the right lands on the frame's line.
    const QColor edge = picture.pixelColor(at * picture.devicePixelRatio() + QPoint(1, 0));
    // A grey or white edge has about as much green as red, so a clear difference between the two
    // means red.
    return edge.red() - edge.green() > 60;
}

// Clears the field and sends one key at a time, so the handlers also see each text on the way:
// "150" passes through "1" and "15".
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

TEST_F(EditorScreen, TypingInALineMovesTheTotalsAndARefusedDiscountIsShownNotStored)
{
    AppLanguage::Override french(AppLanguage::french);
    DocumentEditor editor(quote, context.get());
    editor.resize(1000, 900);
    editor.show();
    // Focus in and out events need an active window, and leaving a field is part of what is tested
    // here.
    QApplication::setActiveWindow(&editor);
    editor.addLine();
    editor.addLine();
    ASSERT_EQ(editor.lineRows().size(), 2);

    LineEditorRow* first = editor.lineRows()[0];
    type(first->designationField(), QStringLiteral("Maquettes"));
    auto* price = first->priceField();
    type(price, QStringLiteral("1000"));
    EXPECT_EQ(quote->lines().at(0).label, QStringLiteral("Maquettes"));
    EXPECT_EQ(quote->lines().at(0).unitPriceCents, 100000);
    // One unit at 1,000 euros plus 20 % of VAT makes 120000 cents; the second line is still at
    // zero.
    EXPECT_EQ(editor.linesModel()->totals().totalCents, 120000);

    // Checks the normal state first, so that the red found later is known to come from the
    // refusal.
    EXPECT_FALSE(framedInRed(*first, *first->discountField()));
    type(first->discountField(), QStringLiteral("10 %"));
    QTest::keyClick(first->discountField(), Qt::Key_Return);
    EXPECT_EQ(quote->lines().at(0).discountBP, 1000);
    EXPECT_EQ(first->amountLabel()->text(), QStringLiteral("900,00\u00A0€"));

    type(first->discountField(), QStringLiteral("150"));
    EXPECT_EQ(quote->lines().at(0).discountBP, 1000); // refused: "15" on the way is not kept either
    EXPECT_TRUE(first->discountRefused());
    EXPECT_TRUE(framedInRed(*first, *first->discountField()));
    EXPECT_TRUE(editor.discountMessageLabel()->isVisibleTo(&editor));
    EXPECT_TRUE(editor.discountMessageLabel()->text().contains(QStringLiteral("100")));
    editor.lineRows()[1]->designationField()->setFocus(); // leaving the field shows what is stored
    QApplication::processEvents();
    EXPECT_EQ(first->discountField()->text(), QStringLiteral("10"));
    EXPECT_FALSE(framedInRed(*first, *first->discountField()));
    EXPECT_FALSE(editor.discountMessageLabel()->isVisibleTo(&editor));

    LineEditorRow* second = editor.lineRows()[1];
    type(second->designationField(), QStringLiteral("Livres"));
    type(second->priceField(), QStringLiteral("100"));
    // Sets a rate on the document without the form. The editor shows it only after the reload
    // below.
    QList<DocumentLine> lines = quote->lines();
    lines[1].vatRateBP = 550;
    quote->setLines(lines);
    editor.linesModel()->reload();
    QStringList texts;
    // The net is 900 + 100 = 1,000 euros. VAT is 180 on the first line and 5.50 on the second,
    // which brings the total to 1,185.50.
    for (QLabel* label : editor.totalLabels())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Total HT 1\u202F000,00\u00A0€")))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("TVA 5,5\u00A0% 5,50\u00A0€")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1\u202F185,50\u00A0€")));
    QApplication::processEvents();
    grab(editor, QStringLiteral("document-editor.png"));

    // Switching off sets the lines' rates to 0 and leaves a single total, made of two labels: the
    // word and the amount.
    editor.setVATEnabled(false);
    EXPECT_EQ(quote->lines().at(1).vatRateBP, 0);
    EXPECT_EQ(editor.totalLabels().size(), 2);
    EXPECT_EQ(editor.totalLabels()[0]->text(), QStringLiteral("Total"));
}

// Under an English interface, a German document's editor shows every figure as the German page prints
// it (the lines, their fields and the totals), its unit words too, with the interface's words around
// them; another language chosen for the document changes them all.
TEST_F(EditorScreen, EveryFigureAndUnitReadsAsTheDocumentPrintsItInItsLanguage)
{
    AppLanguage::Override english(AppLanguage::english);
    // The interface stays English while the document is German; the checks below tell the two
    // apart.
    setPrintLanguage(*quote, AppLanguage::german);
    DocumentLine line;
    line.label = QStringLiteral("Beratung");
    line.quantityMilli = 2000;
    line.unit = QStringLiteral("unité");
    line.unitPriceCents = 123450;
    line.discountBP = 1250;
    line.vatRateBP = 2000;
    quote->setLines({line});
    DocumentEditor editor(quote, context.get());
    editor.resize(1100, 900);
    editor.show();
    QApplication::setActiveWindow(&editor);
    QApplication::processEvents();
    // Reads the labels anew at each call, since a change to the document may replace them.
    const auto shownTexts = [&editor] {
        QStringList texts;
        for (QLabel* label : editor.totalLabels())
            texts << label->text();
        return texts;
    };

    ASSERT_EQ(editor.lineRows().size(), 1);
    LineEditorRow* row = editor.lineRows().first();
    EXPECT_EQ(row->quantityField()->text(), QStringLiteral("2"));
    EXPECT_EQ(row->unitField()->text(), QStringLiteral("Stk."));
    // The field leaves out the thousands separator that the printed amounts have, so "1234,50" can
    // be edited as it stands.
    EXPECT_EQ(row->priceField()->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(row->discountField()->text(), QStringLiteral("12,5"));
    // 2 × 1 234,50 = 2 469,00, less 12,5 % (308,625, rounded to 308,63), then 20 % of VAT.
    EXPECT_EQ(row->amountLabel()->text(), QStringLiteral("2.160,37\u00A0€"));
    // VAT is 20 % of 2.160,37, which is 432,074 and rounds to 432,07. The labels come in pairs;
    // apart from the total, a row's first label holds the whole text and the second is empty.
    EXPECT_EQ(shownTexts(),
        QStringList({QStringLiteral("Total excl. VAT 2.160,37\u00A0€"), QString(),
            QStringLiteral("VAT 20\u00A0% 432,07\u00A0€"), QString(), QStringLiteral("Total incl. VAT"),
            QStringLiteral("2.592,44\u00A0€")}));
    // Typed as shown: a German price.
    type(row->priceField(), QStringLiteral("99,5"));
    EXPECT_EQ(quote->lines().at(0).unitPriceCents, 9950);
    type(row->discountField(), QStringLiteral("7,5"));
    EXPECT_EQ(quote->lines().at(0).discountBP, 750);
    // What the user typed as the unit stays as typed in the line, and shows as printed once left.
    type(row->unitField(), QStringLiteral("heures"));
    // The translated unit appears only when the field is left, so the focus has to move before the
    // text is read.
    row->designationField()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(quote->lines().at(0).unit, QStringLiteral("heures"));
    EXPECT_EQ(row->unitField()->text(), QStringLiteral("Std."));
    grab(editor, QStringLiteral("document-editor-german-document.png"));

    PremiumPicker* language = editor.languagePicker();
    ASSERT_TRUE(language);
    choose(language, QVariant(QStringLiteral("en")));
    QApplication::processEvents();
    // Fetched again because a new language may rebuild the rows, and the earlier pointer could
    // then be dangling.
    row = editor.lineRows().first();
    EXPECT_EQ(row->priceField()->text(), QStringLiteral("99.50"));
    EXPECT_EQ(row->unitField()->text(), QStringLiteral("hours"));
    // 2 × 99.50 = 199.00, less 7.5 % (14.925, rounded to 14.93).
    EXPECT_EQ(row->amountLabel()->text(), QStringLiteral("€184.07"));
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("Total excl. VAT €184.07")))
        << shownTexts().join(u'|').toStdString();
}

// The rows below the first screenful come one per turn after the form shows: one asked for before its
// turn is made at once and takes typing, rows come in the lines' order, and a form closed before they
// came leaves nothing planned behind.
TEST_F(EditorScreen, RowsBelowTheFirstScreenfulComeLaterAndAtOnceWhenAskedFor)
{
    AppLanguage::Override french(AppLanguage::french);
    QList<DocumentLine> lines;
    // Twelve lines are more than a form 700 points high shows at first.
    for (int index = 0; index < 12; ++index) {
        DocumentLine line;
        line.label = QStringLiteral("Ligne %1").arg(index + 1);
        lines << line;
    }
    quote->setLines(lines);
    {
        // Held by pointer so that it can be destroyed at a chosen moment, before the later rows
        // are made.
        auto editor = std::make_unique<DocumentEditor>(quote, context.get());
        editor->resize(1000, 700);
        editor->show();
        // Counts the existing children instead of calling lineRows(), which would make the waiting
        // rows at once and defeat the check.
        const auto shown = editor->findChildren<LineEditorRow*>();
        EXPECT_GE(shown.size(), 1);
        EXPECT_LT(shown.size(), 12); // the later ones wait for their turn
        // Delivers the layout requests alone. A full turn of the event loop would also start
        // making the later rows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (qEnvironmentVariableIsSet("TAVOLIN_GRAB"))
            editor->grab().save(qEnvironmentVariable("TAVOLIN_GRAB"));
        editor.reset(); // closed before the rows came
        // Gives any row still planned a chance to run: it would now reach an editor that no longer
        // exists.
        QApplication::processEvents();
    }
    DocumentEditor editor(quote, context.get());
    editor.resize(1000, 700);
    editor.show();
    QApplication::setActiveWindow(&editor);
    // Asking for the rows makes all twelve at once, in the order of the lines.
    const QList<LineEditorRow*> rows = editor.lineRows();
    ASSERT_EQ(rows.size(), 12);
    for (qsizetype index = 0; index < rows.size(); ++index)
        EXPECT_EQ(rows[index]->designationField()->text(), lines[index].label);
    type(rows.last()->designationField(), QStringLiteral("Reliure"));
    EXPECT_EQ(quote->lines().at(11).label, QStringLiteral("Reliure"));
    // More turns than there are lines, so each row planned earlier has had its turn and would show
    // up as a duplicate.
    for (int turn = 0; turn < 20; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(editor.findChildren<LineEditorRow*>().size(), 12); // none made twice
}

TEST_F(EditorScreen, LeavingTheEditorSavesWhatWasTyped)
{
    {
        // The inner block hides the editor and then destroys it, so the save has to happen on one
        // of these two steps.
        DocumentEditor editor(quote, context.get());
        editor.show();
        editor.addLine();
        editor.hide();
    }
    // Drops whatever was not saved. The fixture itself saves nothing, so the quote and its line
    // are found below only if the editor wrote them.
    context->rollback();
    EXPECT_EQ(context->fetch<Document>().first()->lines().size(), 1);
}

TEST_F(EditorScreen, TheSignatureSheetSignsOnlyWithANameAndAStroke)
{
    AppLanguage::Override french(AppLanguage::french);
    quote->setNumber(QStringLiteral("D-2026-0001"));
    QByteArray png;
    QString signer;
    // The callback writes into the two locals above, which are declared before the sheet and so
    // outlive it.
    SignatureSheet sheet(*quote, [&](const QByteArray& image, const QString& name) {
        png = image;
        signer = name;
    });
    sheet.show();
    EXPECT_FALSE(sheet.signButton()->isEnabled());
    QTest::mouseClick(sheet.pad(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_FALSE(sheet.clearButton()->isEnabled()); // a click draws nothing
    QTest::mousePress(sheet.pad(), Qt::LeftButton, {}, QPoint(40, 100));
    // The event is built by hand because it must say that the left button is held, which
    // QTest::mouseMove has no argument for. The points alternate between a height of 75 and 100,
    // giving a zigzag that is easy to see in the picture.
    for (int x = 50; x <= 300; x += 25) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 100 + (x % 50) - 25),
            sheet.pad()->mapToGlobal(QPointF(x, 100)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sheet.pad(), &move);
    }
    QTest::mouseRelease(sheet.pad(), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_TRUE(sheet.clearButton()->isEnabled());
    // A stroke alone is not enough; the button waits for the name too.
    EXPECT_FALSE(sheet.signButton()->isEnabled());
    sheet.signerField()->setText(QStringLiteral(" Marie Martin, gérante "));
    EXPECT_TRUE(sheet.signButton()->isEnabled());
    grab(sheet, QStringLiteral("signature-sheet.png"));
    sheet.confirm();
    EXPECT_FALSE(png.isEmpty());
    // The sheet passes the name on exactly as typed, spaces included. Trimming is left to whoever
    // receives it.
    EXPECT_EQ(signer, QStringLiteral(" Marie Martin, gérante "));
}

TEST_F(EditorScreen, SubjectsSheetAndCategoriesCardWriteTheCompanysLists)
{
    AppLanguage::Override french(AppLanguage::french);
    DocumentSubjectsSheet sheet(context.get());
    sheet.show();
    QTest::keyClicks(sheet.newSubjectField(), QStringLiteral("Maintenance mensuelle"));
    // Return adds the subject and empties the field. If the text stayed, the next one would be
    // appended to it and would no longer count as a duplicate.
    QTest::keyClick(sheet.newSubjectField(), Qt::Key_Return);
    QTest::keyClicks(sheet.newSubjectField(), QStringLiteral("MAINTENANCE mensuelle"));
    // The same subject in other capitals is a duplicate, so the button is off. The field is then
    // cleared by hand, as nothing was added.
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    sheet.newSubjectField()->clear();
    QTest::keyClicks(sheet.newSubjectField(), QStringLiteral("Audit"));
    QTest::keyClick(sheet.newSubjectField(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(context->fetch<Company>().first()->documentSubjects(),
        QStringList({QStringLiteral("Maintenance mensuelle"), QStringLiteral("Audit")}));
    grab(sheet, QStringLiteral("subjects-sheet.png"));

    CatalogCategoriesCard card(context.get(), context->fetch<CatalogItem>());
    card.resize(480, 420);
    card.show();
    ASSERT_EQ(card.rows().size(), 6);
    // Row 4 stands for sales in the fixed order of the six categories, and a visible row becomes
    // hidden when toggled.
    card.toggle(4);
    EXPECT_EQ(
        context->fetch<Company>().first()->hiddenCatalogCategories(), QStringList({QStringLiteral("sales")}));
    QApplication::processEvents();
    grab(card, QStringLiteral("catalog-categories.png"));
}

TEST_F(EditorScreen, AQuoteWrittenInTheEditorIsIssuedAndSignedAndARefusalShowsTheEnginesMessage)
{
    AppLanguage::Override french(AppLanguage::french);
    // Left without client or lines so that the engine has a reason to refuse; the refusal must
    // leave it without a number.
    Document* empty = context->create<Document>(QStringLiteral("quote"));
    {
        DocumentEditor editor(empty, context.get());
        editor.show();
        EXPECT_FALSE(editor.issue()); // no client, no line: the engine refuses
        EXPECT_TRUE(editor.errorLabel()->isVisibleTo(&editor));
        EXPECT_FALSE(editor.errorLabel()->text().isEmpty());
        EXPECT_FALSE(empty->number());
    }

    // The seller's details are filled in after the refusal and before the quote that must pass.
    Company* company = context->fetch<Company>().first();
    company->setName(QStringLiteral("Studio Lune"));
    company->setSiren(QStringLiteral("123456789"));
    company->setSiret(QStringLiteral("12345678900012"));
    company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company->setPostalCode(QStringLiteral("69001"));
    company->setCity(QStringLiteral("Lyon"));
    company->setVatNumber(QStringLiteral("FR12123456789"));
    DocumentEditor editor(quote, context.get());
    editor.show();
    editor.addLine();
    editor.addLine();
    QList<DocumentLine> lines = quote->lines();
    lines[0].label = QStringLiteral("Développement");
    lines[0].unitPriceCents = 50000;
    lines[0].discountBP = 1000;
    lines[1].label = QStringLiteral("Livre");
    lines[1].unitPriceCents = 2000;
    lines[1].vatRateBP = 550;
    quote->setLines(lines);
    // The lines were set on the document itself, so the form has to read them again before
    // issuing.
    editor.linesModel()->reload();
    const bool issued = editor.issue();
    EXPECT_TRUE(issued) << editor.errorLabel()->text().toStdString();
    // The steps below sign an issued quote. The message of the refusal has already been printed by
    // the check above.
    if (!issued) return;
    EXPECT_TRUE(quote->number());

    SignatureSheet sheet(*quote, [&](const QByteArray& png, const QString& signer) {
        // Here the sheet's callback calls the engine, as opposed to the signature test above,
        // which only records what it receives.
        EXPECT_TRUE(DocumentWorkflow::acceptWithSignature(*quote, png, signer, Instant::now(), *context));
    });
    sheet.show();
    QTest::mousePress(sheet.pad(), Qt::LeftButton, {}, QPoint(40, 60));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 90), sheet.pad()->mapToGlobal(QPointF(200, 90)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sheet.pad(), &move);
    QTest::mouseRelease(sheet.pad(), Qt::LeftButton, {}, QPoint(200, 90));
    sheet.signerField()->setText(QStringLiteral("  Paul Roux, gérant "));
    sheet.confirm();
    // The engine trims the name that the sheet passed on with its spaces.
    EXPECT_EQ(quote->signerName(), QStringLiteral("Paul Roux, gérant"));
    EXPECT_TRUE(quote->signatureData());
}

TEST_F(EditorScreen, TheHeadsStandOverTheirFieldsAndANarrowFormStacksTheLinesWithoutHeads)
{
    AppLanguage::Override french(AppLanguage::french);
    // Created with new and placed inside the region, which as its parent widget also deletes it.
    // Creating it on the stack would risk a second deletion.
    auto* editor = new DocumentEditor(quote, context.get());
    NarrowBelow region(780, editor);
    region.resize(1100, 900);
    region.show();
    editor->addLine();
    editor->addLine();
    QList<DocumentLine> lines = quote->lines();
    lines[0].label = QStringLiteral("Maquettes de la page d'accueil");
    lines[0].details = QStringLiteral("Trois propositions\nDeux allers-retours");
    lines[0].unitPriceCents = 120000;
    lines[0].discountBP = 1000;
    quote->setLines(lines);
    editor->linesModel()->reload();
    QApplication::processEvents();

    // Left and right edges in the region's coordinates. The heads and the fields have different
    // parents, so their own positions could not be compared.
    auto span = [&](QWidget* widget) {
        const QPoint left = widget->mapTo(&region, QPoint(0, 0));
        return std::pair(left.x(), left.x() + widget->width());
    };
    LineEditorRow* row = editor->lineRows().first();
    ASSERT_FALSE(row->isStacked());
    EXPECT_TRUE(editor->columnHeads()->isVisible());
    // The argument asks for the columns with VAT, which matches the quote of the fixture.
    for (const auto& column : EditorLineLayout::columns(true)) {
        SCOPED_TRACE(column.head.toStdString());
        ASSERT_TRUE(editor->columnHead(column.slot));
        EXPECT_EQ(span(editor->columnHead(column.slot)), span(row->slotWidget(column.slot)));
    }
    // The field grows with its text: the details hold one line break, so two lines.
    EXPECT_EQ(row->detailsField()->shownLines(), 2);
    grab(region, QStringLiteral("document-editor-wide.png"));

    // Below the 780 given to the region, so the form goes narrow. The greater height makes room
    // for the stacked lines.
    region.resize(640, 1400);
    // Several passes, because the resize changes the arrangement, which in turn asks for new
    // layouts.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    EXPECT_FALSE(editor->columnHeads()->isVisible());
    for (LineEditorRow* each : editor->lineRows()) {
        ASSERT_TRUE(each->isStacked());
        auto top
            = [&](EditorLineLayout::Slot slot) { return each->slotWidget(slot)->mapTo(each, QPoint()).y(); };
        using EditorLineLayout::Slot;
        // The designation comes first, then the quantity and the price side by side, and the
        // discount further down.
        EXPECT_LT(top(Slot::designation), top(Slot::quantity));
        EXPECT_EQ(top(Slot::quantity), top(Slot::price));
        EXPECT_LT(top(Slot::quantity), top(Slot::discount));
        EXPECT_GT(each->slotWidget(Slot::quantity)->width(), 60); // the fields share the row
        // Every field still writes into its line.
        EXPECT_TRUE(each->slotWidget(Slot::discount)->isVisible());
    }
    QStringList captions;
    // With the heads hidden, each stacked line has to name its fields itself; these are the
    // captions it shows.
    for (QLabel* label : editor->lineRows().first()->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Prix unitaire"))) << captions.join(u'|').toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("TVA")));
    // The fields still write into the line after the rearrangement, not just before it.
    type(editor->lineRows().first()->discountField(), QStringLiteral("20"));
    EXPECT_EQ(quote->lines().at(0).discountBP, 2000);
    grab(region, QStringLiteral("document-editor-narrow.png"));

    region.resize(1100, 900);
    QApplication::processEvents();
    EXPECT_TRUE(editor->columnHeads()->isVisible());
    EXPECT_FALSE(editor->lineRows().first()->isStacked());
}

TEST_F(EditorScreen, EveryHeadIsReadWholeInEveryLanguageAndALongClientLeavesTheSubjectItsRoom)
{
    client->setName(QStringLiteral("Établissements de menuiserie, d'ébénisterie et d'agencement intérieur "
                                   "Marchand-Duval et fils, successeurs de la maison Lefebvre depuis 1921"));
    for (AppLanguage language : AppLanguage::allCases()) {
        // Bound before the editor is built, so that its texts are made in this language.
        AppLanguage::Override bound(language);
        SCOPED_TRACE(language.rawValue().toStdString());
        auto* editor = new DocumentEditor(quote, context.get());
        NarrowBelow region(780, editor);
        region.resize(1000, 900);
        region.show();
        QApplication::processEvents();
        for (const auto& column : LineEditorRow::columns(true)) {
            QLabel* head = editor->columnHead(column.slot);
            ASSERT_TRUE(head);
            // The text's width plus the label's indent must fit in the label, otherwise the head
            // would be cut.
            EXPECT_LE(head->fontMetrics().horizontalAdvance(head->text()) + head->indent(), head->width())
                << head->text().toStdString();
        }
        // The client's whole name is cut, not the subject field beside it.
        QLineEdit* subject = nullptr;
        // Found by the title the fixture gave the quote.
        for (QLineEdit* field : editor->findChildren<QLineEdit*>())
            if (field->text() == QStringLiteral("Refonte du site")) subject = field;
        ASSERT_NE(subject, nullptr);
        EXPECT_GE(subject->width(), 160);
        if (language == AppLanguage::english)
            grab(region, QStringLiteral("document-editor-long-client-en.png"));
    }
}

TEST_F(EditorScreen, ALineKeepsRoomForItsDesignationOrStacksAtEveryWidth)
{
    for (AppLanguage language : {AppLanguage::french, AppLanguage::german}) {
        AppLanguage::Override bound(language);
        for (bool vat : {true, false}) {
            SCOPED_TRACE(language.rawValue().toStdString() + (vat ? " with VAT" : " without VAT"));
            // Set again on each round, since the end of the previous one leaves VAT on. The lines
            // added earlier also stay on the quote, but the checks look at the first row alone.
            quote->setVatEnabled(vat);
            auto* editor = new DocumentEditor(quote, context.get());
            NarrowBelow region(780, editor);
            region.show();
            editor->addLine();
            bool sawRow = false;
            bool sawStack = false;
            // Goes through the widths on both sides of the threshold in steps of 30, because the
            // fault to catch is a narrow range in which a single row squeezes the designation.
            for (int width = 640; width <= 1300; width += 30) {
                region.resize(width, 1400);
                for (int pass = 0; pass < 3; ++pass)
                    QApplication::processEvents();
                LineEditorRow* row = editor->lineRows().first();
                // The heads belong to the single-row form: they must disappear at the very width
                // where the rows stack.
                EXPECT_EQ(editor->columnHeads()->isVisible(), !row->isStacked()) << width;
                if (row->isStacked()) {
                    sawStack = true;
                    continue;
                }
                sawRow = true;
                EXPECT_GE(row->slotWidget(EditorLineLayout::Slot::designation)->width(),
                    EditorLineLayout::designationMinimumWidth)
                    << width;
                if (vat && width == 960 && language == AppLanguage::french)
                    grab(region, QStringLiteral("document-editor-vat-960.png"));
            }
            // Makes sure that both arrangements occurred; otherwise the width check above might
            // not have run at all.
            EXPECT_TRUE(sawRow);
            EXPECT_TRUE(sawStack);
            // Turning VAT on or off moves the threshold at once, without a resize.
            region.resize(EditorLineLayout::singleRowWidth(LineEditorRow::columns(false)) + 100, 1400);
            QApplication::processEvents();
            // Adds the VAT column at a width chosen for the columns without it. Either outcome is
            // accepted: the row stacks, or it keeps the designation's minimum width.
            editor->setVATEnabled(true);
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            LineEditorRow* row = editor->lineRows().first();
            if (!row->isStacked()) {
                EXPECT_GE(row->slotWidget(EditorLineLayout::Slot::designation)->width(),
                    EditorLineLayout::designationMinimumWidth);
            }
        }
    }
}

TEST_F(EditorScreen, HeaderHintsAndTheCategoryShowWholeInEveryLanguage)
{
    // An invoice rather than the fixture's quote, because the operation category checked below
    // belongs to the fields shown for invoices.
    Document* invoice = context->create<Document>(QStringLiteral("invoice"));
    invoice->setVatEnabled(true);
    invoice->setClient(client);
    for (AppLanguage language : AppLanguage::allCases()) {
        AppLanguage::Override bound(language);
        for (int width : {640, 1000, 1400}) {
            SCOPED_TRACE(language.rawValue().toStdString() + " " + std::to_string(width));
            auto* editor = new DocumentEditor(invoice, context.get());
            NarrowBelow region(780, editor);
            region.resize(width, 1400);
            region.show();
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            int hints = 0;
            for (QLineEdit* field : editor->findChildren<QLineEdit*>()) {
                if (!field->isVisible() || field->placeholderText().isEmpty()) continue;
                // The fields of the lines are left out; this test is about the header.
                if (field->parentWidget() && qobject_cast<LineEditorRow*>(field->parentWidget())) continue;
                ++hints;
                // QLineEdit keeps 2 points on each side of its text.
                EXPECT_LE(
                    field->fontMetrics().horizontalAdvance(field->placeholderText()), field->width() - 4)
                    << field->placeholderText().toStdString();
            }
            EXPECT_GE(hints, 3); // the subject, the order reference and the payment link
            // Found by one of its options, since the chosen entry and the language vary.
            PremiumPicker* category = pickerOffering(*editor, label(OperationCategory::goods));
            ASSERT_NE(category, nullptr);
            // A picker narrower than its size hint would cut its text.
            EXPECT_GE(category->width(), category->sizeHint().width()) << category->label().toStdString();
            if (width == 1000 && (language == AppLanguage::french || language == AppLanguage::german))
                grab(region, QStringLiteral("document-editor-hints-%1.png").arg(language.rawValue()));
        }
    }
}

TEST_F(EditorScreen, HeaderPickersFollowTheDocumentAndTheServicePeriodSwitchClearsItsDates)
{
    AppLanguage::Override french(AppLanguage::french);
    Brand* studio = context->create<Brand>(QStringLiteral("Studio Lune"));
    studio->setCreatedAt(Instant{10});
    Brand* old = context->create<Brand>(QStringLiteral("Ancienne"));
    old->setCreatedAt(Instant{20});
    old->setIsArchived(true);
    Client* regular = context->create<Client>(QStringLiteral("Berger et fils"), true);
    // The regular client's one earlier document, with a language and an active brand for the quote
    // to take over when this client is chosen.
    Document* earlier = context->create<Document>(QStringLiteral("invoice"));
    earlier->setClient(regular);
    earlier->setCreatedAt(Instant{100});
    setPrintLanguage(*earlier, AppLanguage::english);
    earlier->setBrandID(studio->id());
    // The quote begins with an archived brand. The picker must still show its name, although it
    // would not offer it for a new choice.
    quote->setBrandID(old->id());
    quote->setCreatedAt(Instant{200});

    DocumentEditor editor(quote, context.get());
    editor.resize(1100, 900);
    editor.show();
    QApplication::processEvents();
    ASSERT_TRUE(editor.brandPicker());
    EXPECT_EQ(editor.brandPicker()->label(), QStringLiteral("Ancienne"));

    PremiumPicker* clients = pickerOffering(editor, QStringLiteral("Berger et fils"));
    ASSERT_TRUE(clients);
    choose(clients, QVariant(regular->id()));
    QApplication::processEvents();
    EXPECT_EQ(quote->brandID(), studio->id());
    EXPECT_EQ(editor.brandPicker()->label(), QStringLiteral("Studio Lune"));
    QList<QWidget*> clientPickers; // the picker made anew replaces the old one on screen at once
    // The client pickers are recognised by their first entry, so the replaced one is collected too
    // if it has not been deleted yet.
    for (PremiumPicker* picker : editor.findChildren<PremiumPicker*>())
        if (picker->options().first().text == QStringLiteral("Choisir…")) clientPickers << picker;
    EXPECT_EQ(visibleCount(clientPickers), 1);
    EXPECT_EQ(editor.languagePicker()->label(), AppLanguage(AppLanguage::english).flagLabel());
    // Once the quote no longer uses the archived brand, the list stops offering it.
    QStringList brands;
    for (const auto& option : editor.brandPicker()->options())
        brands << option.text;
    EXPECT_EQ(brands, QStringList({QStringLiteral("Aucune"), QStringLiteral("Studio Lune")}));

    grab(editor, QStringLiteral("document-editor-brand.png"));
    // The empty value belongs to the entry "Aucune" and clears the brand.
    choose(editor.brandPicker(), QVariant());
    EXPECT_EQ(quote->brandID(), std::nullopt);
    EXPECT_EQ(editor.brandPicker()->label(), QStringLiteral("Aucune"));

    // The operation category's default stands apart from the three categories.
    PremiumPicker* category = pickerOffering(editor, QStringLiteral("Prestations de services"));
    ASSERT_TRUE(category);
    // The default, a separator and three categories make at least five entries.
    ASSERT_GE(category->menu()->actions().size(), 5);
    EXPECT_FALSE(category->menu()->actions()[0]->isSeparator());
    EXPECT_TRUE(category->menu()->actions()[1]->isSeparator());

    // The period's row stores what it shows: both days from the switch on, an end that a start chosen
    // alone leaves where it stands, and never a period that ends before it starts.
    QCheckBox* period = editor.servicePeriodSwitch();
    QDateEdit* start = editor.servicePeriodStartPicker();
    QDateEdit* end = editor.servicePeriodEndPicker();
    ASSERT_TRUE(period && start && end);
    // Checking the box stores the issue day at both ends at once, before either picker is touched.
    period->setChecked(true);
    EXPECT_EQ(quote->serviceStart(), quote->issueDate());
    EXPECT_EQ(quote->serviceEnd(), quote->issueDate());
    const auto stored
        = [](const std::optional<Instant>& day) { return day ? Calendar::current().day(*day) : QDate(); };
    const QDate issueDay = Calendar::current().day(quote->issueDate());
    // Sixteen days back gives a period from −16 to 0, and the end does not move.
    start->setDate(issueDay.addDays(-16));
    EXPECT_EQ(end->date(), issueDay);
    EXPECT_EQ(stored(quote->serviceStart()), start->date());
    EXPECT_EQ(stored(quote->serviceEnd()), end->date());
    // Day −20 lies before the start at −16, so the start is pulled back to −20 as well.
    end->setDate(issueDay.addDays(-20));
    EXPECT_EQ(start->date(), issueDay.addDays(-20));
    EXPECT_EQ(stored(quote->serviceStart()), start->date());
    EXPECT_EQ(stored(quote->serviceEnd()), end->date());
    // Day 3 lies after the end at −20 and takes the end along to 3. The next line then moves the
    // end alone to 10.
    start->setDate(issueDay.addDays(3));
    end->setDate(issueDay.addDays(10));
    EXPECT_EQ(stored(quote->serviceStart()), issueDay.addDays(3));
    EXPECT_EQ(stored(quote->serviceEnd()), issueDay.addDays(10));
    QApplication::processEvents();
    grab(editor, QStringLiteral("document-editor-service-period.png"));
    period->setChecked(false);
    EXPECT_EQ(quote->serviceStart(), std::nullopt);
    EXPECT_EQ(quote->serviceEnd(), std::nullopt);
}

// Issuing refuses a future day, so the picker offers none. A seller registered for VAT who turns VAT
// off chooses why, beside the switch, and the choice is the mention the document prints.
TEST_F(EditorScreen, TheIssueDateStopsAtTodayAndVATOffAsksWhy)
{
    // The reason is asked only of a seller who is not under the franchise, so this has to be set
    // before the editor is built.
    context->fetch<Company>().first()->setVatFranchise(false);
    DocumentEditor editor(quote, context.get());
    editor.resize(900, 1400);
    editor.show();
    ASSERT_TRUE(editor.issueDatePicker());
    // The latest day offered is today in the current calendar.
    EXPECT_EQ(editor.issueDatePicker()->maximumDate(), Calendar::current().day(Instant::now()));

    EXPECT_FALSE(editor.vatExemptionRow()->isVisible());
    editor.vatSwitch()->setChecked(false);
    ASSERT_TRUE(editor.vatExemptionRow()->isVisible());
    PremiumPicker* reasons = editor.vatExemptionPicker();
    ASSERT_EQ(reasons->menu()->actions().size(), 3);
    // The second reason has a fixed wording, so the mention is stored at once and no text field is
    // shown.
    reasons->menu()->actions()[1]->trigger();
    EXPECT_EQ(quote->vatMention(), QStringLiteral("Autoliquidation"));
    EXPECT_FALSE(editor.vatExemptionText()->isVisible());
    // The third reason opens a text field, and whatever is written there becomes the mention.
    reasons->menu()->actions()[2]->trigger();
    ASSERT_TRUE(editor.vatExemptionText()->isVisible());
    editor.vatExemptionText()->setPlainText(QStringLiteral("Exonération de TVA, article 261 C du CGI"));
    EXPECT_EQ(quote->vatMention(), QStringLiteral("Exonération de TVA, article 261 C du CGI"));
    QApplication::processEvents();
    grab(editor, QStringLiteral("document-editor-vat-exemption.png"));

    editor.vatSwitch()->setChecked(true);
    EXPECT_FALSE(editor.vatExemptionRow()->isVisible());
    // Switching VAT on again also clears the mention, so no exemption is left on a document that
    // charges VAT.
    EXPECT_EQ(quote->vatMention(), QString());

    // A seller under the franchise is not asked: its mention is the company's.
    context->fetch<Company>().first()->setVatFranchise(true);
    // A second editor, built after the company has changed, so that it starts from the franchise.
    DocumentEditor franchise(quote, context.get());
    franchise.show();
    franchise.vatSwitch()->setChecked(false);
    EXPECT_FALSE(franchise.vatExemptionRow()->isVisible());
}

TEST_F(EditorScreen, TheCatalogueMenuFollowsChangesSavedElsewhere)
{
    DocumentEditor editor(quote, context.get());
    editor.show();
    ASSERT_TRUE(editor.catalogMenuButton());
    Company* company = context->fetch<Company>().first();
    // The fixture's items belong to these two categories. With both hidden the menu would be
    // empty, so its button goes away.
    company->setHiddenCatalogCategories({QStringLiteral("consulting"), QStringLiteral("sales")});
    // Saving is the step that tells the editor. The next check runs without the event loop, so the
    // menu must react during the save itself.
    ASSERT_TRUE(context->save());
    EXPECT_FALSE(editor.catalogMenuButton());
    company->setHiddenCatalogCategories({});
    ASSERT_TRUE(context->save());
    ASSERT_TRUE(editor.catalogMenuButton());
    // Checked apart from its existence: in Qt, a child added to a window already on screen stays
    // hidden until it is shown.
    EXPECT_TRUE(editor.catalogMenuButton()->isVisible());
}

TEST_F(EditorScreen, TheClientPickerFollowsClientsSavedElsewhere)
{
    DocumentEditor editor(quote, context.get());
    editor.show();
    Client* added = context->create<Client>(QStringLiteral("Zéphyr conseil"), true);
    ASSERT_TRUE(context->save());
    // Unlike the catalogue menu, the client picker is given a turn of the event loop to be
    // rebuilt.
    QApplication::processEvents();
    ASSERT_TRUE(pickerOffering(editor, QStringLiteral("Zéphyr conseil")));
    context->remove(added);
    ASSERT_TRUE(context->save());
    QApplication::processEvents();
    EXPECT_FALSE(pickerOffering(editor, QStringLiteral("Zéphyr conseil")));
    // Rebuilding the picker must not change the quote's own client.
    EXPECT_EQ(quote->client(), client);
}

TEST_F(EditorScreen, ReplacedRowsOfTheSubjectsSheetAndCategoriesCardLeaveTheScreenAtOnce)
{
    AppLanguage::Override french(AppLanguage::french);
    context->fetch<Company>().first()->setDocumentSubjects(
        {QStringLiteral("Audit"), QStringLiteral("Conseil")});
    DocumentSubjectsSheet sheet(context.get());
    sheet.show();
    QTest::keyClicks(sheet.newSubjectField(), QStringLiteral("Formation"));
    QTest::keyClick(sheet.newSubjectField(), Qt::Key_Return);
    // Before the event loop runs: only the new rows are on screen.
    QList<QWidget*> fields;
    // The field for a new subject is not a row of the list. Two stored subjects and the added one
    // make three.
    for (QLineEdit* field : sheet.findChildren<QLineEdit*>())
        if (field != sheet.newSubjectField()) fields << field;
    EXPECT_EQ(visibleCount(fields), 3);

    CatalogCategoriesCard card(context.get(), context->fetch<CatalogItem>());
    card.show();
    card.toggle(0);
    // Each row holds one button, so six visible buttons mean that the rows replaced by the toggle
    // are already off screen.
    QList<QWidget*> rows;
    for (QPushButton* button : card.findChildren<QPushButton*>())
        rows << button;
    EXPECT_EQ(visibleCount(rows), 6);
}

TEST_F(EditorScreen, AFailedSaveOfTheCurrentSubjectIsShownInAnAlert)
{
    AppLanguage::Override french(AppLanguage::french);
    Client stranger(QStringLiteral("Hors du magasin"));
    context->create<Document>()->setClient(&stranger); // the store refuses to write this reference
    QWidget window;
    // Installs the alert host in the window before the menu is created; the menu's alert is later
    // looked up through it.
    premiumAlertHost(&window);
    // The first function supplies the current subject, the one that the entry searched for below
    // will try to save.
    auto* menu = new DocumentSubjectsMenu(
        context.get(), [] { return QStringLiteral("Maintenance"); }, [](const QString&) {}, [] {}, &window);
    window.show();
    // Fills the menu without opening it, so no popup has to be handled.
    menu->fillMenu();
    QAction* save = nullptr;
    // Found by its French wording, which is why the language is bound at the top.
    for (QAction* action : menu->menu()->actions())
        if (action->text() == QStringLiteral("Enregistrer l'objet actuel")) save = action;
    ASSERT_TRUE(save);
    // Saving the subject writes the whole store, so the unrelated document with the foreign client
    // makes it fail.
    save->trigger();
    const auto& shown = PremiumAlertHost::find(menu)->center().current();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, QStringLiteral("L'objet n'a pas pu être enregistré"));
    EXPECT_TRUE(shown->message && !shown->message->isEmpty());
}

// "Période de prestation": one click on either day where a user's click lands (the field's line, on
// any part), then the day typed with any separator; a day typed in part is taken on leaving.
TEST_F(EditorScreen, TheServicePeriodTakesTheDaysTypedAfterOneClick)
{
    Document* invoice = context->create<Document>(QStringLiteral("invoice"));
    invoice->setClient(client);
    DocumentEditor editor(invoice, context.get());
    editor.resize(900, 1400);
    editor.show();
    editor.activateWindow();
    // Waits until the window is really active, because the clicks and the leaving of a field
    // depend on focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    editor.servicePeriodSwitch()->setChecked(true);
    QApplication::processEvents();
    QDateEdit* start = editor.servicePeriodStartPicker();
    QDateEdit* end = editor.servicePeriodEndPicker();
    ASSERT_TRUE(start && end);
    const auto stored
        = [](const std::optional<Instant>& day) { return day ? Calendar::current().day(*day) : QDate(); };

    // The number chooses which part of the date is clicked. The whole date is typed from there,
    // with a different separator in each of the three complete entries.
    tavolin::testing::clickAndTypeDate(*start, 2, QStringLiteral("01/11/2026"));
    tavolin::testing::clickAndTypeDate(*end, 1, QStringLiteral("30.11.2026"));
    EXPECT_EQ(stored(invoice->serviceStart()), QDate(2026, 11, 1));
    EXPECT_EQ(stored(invoice->serviceEnd()), QDate(2026, 11, 30));

    tavolin::testing::clickAndTypeDate(*start, 0, QStringLiteral("15-11-2026"));
    EXPECT_EQ(stored(invoice->serviceStart()), QDate(2026, 11, 15));
    // Only the day and the month are typed, so the stored start stays on the 15th while the field
    // is being edited.
    tavolin::testing::clickAndTypeDate(*start, 1, QStringLiteral("3 11"));
    EXPECT_EQ(stored(invoice->serviceStart()), QDate(2026, 11, 15));
    // Clicking the other field leaves the first one, and only then is "3 11" taken, with 2026 kept
    // as the year. The click alone must not change the end.
    tavolin::testing::clickOnField(*end, tavolin::testing::datePartPoints(*end).value(0));
    EXPECT_EQ(stored(invoice->serviceStart()), QDate(2026, 11, 3));
    EXPECT_EQ(stored(invoice->serviceEnd()), QDate(2026, 11, 30));
    EXPECT_EQ(start->date(), QDate(2026, 11, 3));
}
