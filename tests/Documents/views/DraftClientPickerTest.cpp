// The client picker of a draft on a store file offers the clients' names kept with the store (read by a
// worker, and again only when the clients change), and the document's own client while they are read.
#include "Documents/views/DocumentEditor.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Settling.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/FormControls.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::HeldWorkers;
using tavolin::testing::workersSettle;

namespace {

// A store file with a draft quote for "Atelier Nord" among other clients, one of them archived.
struct DraftFile {
    DraftFile()
    {
        auto context = *StoreContext::open(path());
        context->create<Company>();
        Client* own = context->create<Client>(QStringLiteral("Atelier Nord"), true);
        context->create<Client>(QStringLiteral("Berger et fils"), true);
        context->create<Client>(QStringLiteral("Ancien client"), true)->setIsArchived(true);
        context->create<Client>(QStringLiteral("Zéphyr conseil"), false);
        context->create<Document>(QStringLiteral("quote"))->setClient(own);
        EXPECT_TRUE(context->save().has_value());
    }
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    QTemporaryDir folder;
};

// The picker whose first entry is "Choisir…", and the texts it offers after it.
PremiumPicker* clientPicker(QWidget& editor)
{
    for (PremiumPicker* picker : editor.findChildren<PremiumPicker*>())
        if (picker->isVisible() && picker->options().value(0).text == QStringLiteral("Choisir…"))
            return picker;
    return nullptr;
}

QStringList offered(PremiumPicker& picker)
{
    QStringList texts;
    for (const PremiumPicker::Option& option : picker.options().mid(1))
        texts.append(option.text);
    return texts;
}

// The entry of that text chosen in the picker's menu, as a click chooses it; false when it offers none.
bool choose(PremiumPicker& picker, const QString& text)
{
    for (QAction* action : picker.menu()->actions()) {
        if (action->text() != text) continue;
        action->trigger();
        QApplication::processEvents();
        return true;
    }
    return false;
}

// The draft of the file open in its editor, shown, the names read.
struct ShownDraft {
    ShownDraft()
    {
        SpringValue::setAnimationsEnabled(false);
        editor.resize(1100, 900);
        editor.show();
        EXPECT_TRUE(workersSettle([] { return false; }));
    }
    DraftFile file;
    std::unique_ptr<StoreContext> context = *StoreContext::open(file.path());
    Document* quote = context->fetch<Document>().first();
    DocumentEditor editor{quote, context.get()};
};

} // namespace

TEST(DraftClientPicker, OffersTheNamesKeptWithTheStoreAndTheOwnClientMeanwhile)
{
    SpringValue::setAnimationsEnabled(false);
    DraftFile file;
    auto context = *StoreContext::open(file.path());
    Document* quote = context->fetch<Document>().first();
    ASSERT_TRUE(quote->client());

    std::unique_ptr<DocumentEditor> editor;
    {
        // While a worker reads the names, the document's own client is offered and shown.
        HeldWorkers held;
        editor = std::make_unique<DocumentEditor>(quote, context.get());
        editor->resize(1100, 900);
        editor->show();
        QApplication::processEvents();
        PremiumPicker* picker = clientPicker(*editor);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->label(), QStringLiteral("Atelier Nord"));
        EXPECT_EQ(offered(*picker), QStringList{QStringLiteral("Atelier Nord")});
        editor->grab().save(tavolin::testing::galleryPath(QStringLiteral("draft-client-picker-reading.png")));
    }
    ASSERT_TRUE(workersSettle([] { return false; }));
    PremiumPicker* picker = clientPicker(*editor);
    ASSERT_TRUE(picker);
    EXPECT_EQ(offered(*picker),
        (QStringList{QStringLiteral("Atelier Nord"), QStringLiteral("Berger et fils"),
            QStringLiteral("Zéphyr conseil")}))
        << "the active clients by name, the archived one left out";
    editor->grab().save(tavolin::testing::galleryPath(QStringLiteral("draft-client-picker.png")));

    ASSERT_TRUE(choose(*picker, QStringLiteral("Berger et fils")));
    ASSERT_TRUE(quote->client());
    EXPECT_EQ(quote->client()->name(), QStringLiteral("Berger et fils"));
    PremiumPicker* again = clientPicker(*editor);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->label(), QStringLiteral("Berger et fils"));
}

TEST(DraftClientPicker, IsMadeAgainOnlyWhenTheClientsOrTheDocumentsOwnClientChange)
{
    ShownDraft draft;
    auto& context = draft.context;
    Document* quote = draft.quote;
    DocumentEditor& editor = draft.editor;
    const QPointer<PremiumPicker> picker = clientPicker(editor);
    ASSERT_TRUE(picker);

    // The draft's own saves, at each pause in the typing, keep the picker of every name.
    quote->setTitle(QStringLiteral("Refonte du site"));
    ASSERT_TRUE(context->save());
    QApplication::processEvents();
    EXPECT_EQ(clientPicker(editor), picker.data());

    // A client renamed and saved elsewhere is offered under its new name.
    Client* berger = nullptr;
    for (Client* client : context->fetch<Client>())
        if (client->name() == QStringLiteral("Berger et fils")) berger = client;
    ASSERT_TRUE(berger);
    berger->setName(QStringLiteral("Berger & fils"));
    ASSERT_TRUE(context->save());
    ASSERT_TRUE(workersSettle([] { return false; }));
    PremiumPicker* renamed = clientPicker(editor);
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(offered(*renamed).contains(QStringLiteral("Berger & fils")))
        << offered(*renamed).join(u", ").toStdString();

    // Another client chosen and then taken back: the picker shows the document's own client again.
    ASSERT_TRUE(choose(*renamed, QStringLiteral("Zéphyr conseil")));
    ASSERT_EQ(clientPicker(editor)->label(), QStringLiteral("Zéphyr conseil"));
    context->rollback();
    QApplication::processEvents();
    ASSERT_TRUE(clientPicker(editor));
    EXPECT_EQ(clientPicker(editor)->label(), QStringLiteral("Atelier Nord"));
}

// The menu a click on the picker opens holds every active client by name, one saved after the draft
// was shown among them, and an entry clicked becomes the draft's client.
TEST(DraftClientPicker, ItsMenuHoldsEveryClientInOrderAndAClickedOneIsChosen)
{
    ShownDraft draft;
    auto& context = draft.context;
    Document* quote = draft.quote;
    DocumentEditor& editor = draft.editor;
    editor.grab().save(tavolin::testing::galleryPath(QStringLiteral("draft-client-picker-shown.png")));

    context->create<Client>(QStringLiteral("Boulangerie du Port"), true);
    ASSERT_TRUE(context->save());
    ASSERT_TRUE(workersSettle([] { return false; }));
    PremiumPicker* picker = clientPicker(editor);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->label(), QStringLiteral("Atelier Nord"));

    QTest::mouseClick(picker, Qt::LeftButton);
    QMenu* menu = picker->menu();
    ASSERT_TRUE(menu->isVisible());
    QStringList entries;
    QString marked;
    for (const QAction* action : menu->actions()) {
        entries << action->text();
        if (action->isChecked()) marked = action->text();
    }
    EXPECT_EQ(entries,
        (QStringList{QStringLiteral("Choisir…"), QStringLiteral("Atelier Nord"),
            QStringLiteral("Berger et fils"), QStringLiteral("Boulangerie du Port"),
            QStringLiteral("Zéphyr conseil")}));
    EXPECT_EQ(marked, QStringLiteral("Atelier Nord"));
    menu->grab().save(tavolin::testing::galleryPath(QStringLiteral("draft-client-picker-menu.png")));

    QAction* port = menu->actions().at(3);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(port).center());
    QApplication::processEvents();
    ASSERT_TRUE(quote->client());
    EXPECT_EQ(quote->client()->name(), QStringLiteral("Boulangerie du Port"));
    ASSERT_TRUE(clientPicker(editor));
    EXPECT_EQ(clientPicker(editor)->label(), QStringLiteral("Boulangerie du Port"));
}
