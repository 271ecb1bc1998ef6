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
#include <QTemporaryDir>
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

    QAction* berger = nullptr;
    for (QAction* action : picker->menu()->actions())
        if (action->text() == QStringLiteral("Berger et fils")) berger = action;
    ASSERT_TRUE(berger);
    berger->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(quote->client());
    EXPECT_EQ(quote->client()->name(), QStringLiteral("Berger et fils"));
    PremiumPicker* again = clientPicker(*editor);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->label(), QStringLiteral("Berger et fils"));
}
