#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/TaskItem.h"
#include "Parties/views/ContactsView.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavolin;

TEST(ContactsScreen, AContactKeepsAJournalAndACallBecomesAFollowUpTask)
{
    auto context = StoreContext::inMemory();
    ContactsView view(*context);
    view.resize(1100, 800);
    view.show();

    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        static_cast<ContactEditor&>(sheet).closeForm(); // left blank: removed again
    };
    view.createContact();
    EXPECT_EQ(context->count<Contact>(), 0);

    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<ContactEditor&>(sheet);
        QTest::keyClicks(editor.field("name"), "Anne Martin");
        QTest::keyClicks(editor.field("organization"), "Banque du Nord");
        QTest::keyClicks(editor.field("category"), "Banque");
        QTest::keyClicks(editor.field("email"), "anne@banque.example");
        EXPECT_TRUE(editor.canSave());
        editor.save();
    };
    view.createContact();
    ASSERT_EQ(context->count<Contact>(), 1);
    view.addNote("Prêt accordé, rappeler pour signer", int(ContactNoteKind::call), QDateTime::currentDateTime());
    view.addNote("   ", int(ContactNoteKind::note), QDateTime::currentDateTime());
    EXPECT_EQ(context->count<ContactNote>(), 1);
    view.createFollowUpTask(0);
    ASSERT_EQ(context->count<TaskItem>(), 1);
    EXPECT_EQ(context->fetch<TaskItem>().first()->title(), "Relancer Anne Martin");

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    view.grab().save(folder + QStringLiteral("/contacts.png"));

    view.setSearch("signer");
    EXPECT_EQ(view.visibleContacts().size(), 1);
    view.setSearch("");
    view.deleteSelected();
    EXPECT_EQ(context->count<Contact>(), 0);
    EXPECT_EQ(context->count<ContactNote>(), 0);
    EXPECT_EQ(context->count<TaskItem>(), 1);
}
