/*
 * Exercises the memo page on an in-memory store: writing in place, the order of the list, the
 * search, automatic saving and the removal of memos left empty. The list and the editor work on
 * the same stored memos, so the tests act through the editor or the page and then read the rows,
 * the store or the clipboard. Rows are refreshed through the event loop, which must run before
 * they are read. Requests for a new memo from elsewhere arrive through a flag in the shared
 * navigation object.
 */
#include "Office/views/MemosView.h"

#include "Foundation/UserDefaults.h"
#include "Model/Memo.h"
#include "OfficeTestSupport.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/AutoSave.h"
#include "UI/CircleIconButton.h"
#include "UI/ClampedText.h"
#include "UI/ColorChoice.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::at;
using tavolin::testing::galleryPath;

namespace {
class MemosScreen : public ::testing::Test {
protected:
    void SetUp() override { SpringValue::setAnimationsEnabled(false); }
    // Creates a memo with a fixed date, so that its place in the list is known. It does not save;
    // callers do that once their memos are in place.
    Memo* memo(const QString& title, const QString& body, Instant updated, bool pinned = false)
    {
        auto* created = context->create<Memo>(title, body);
        created->setUpdatedAt(updated);
        created->setIsPinned(pinned);
        return created;
    }
    QStringList rowTitles(MemosView& view)
    {
        // Lets pending refreshes of the list run first; otherwise the titles could come from the
        // rows before the last change.
        QCoreApplication::processEvents();
        QStringList titles;
        for (MemoRow* row : view.rows())
            titles.append(row->titleText()->text());
        return titles;
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    MemoryDefaults defaults;
    // Declared after the defaults because it is built from them, and members are initialised in
    // the order of their declaration.
    AppNavigation navigation{{}, defaults};
};
} // namespace

TEST_F(MemosScreen, AMemoIsWrittenInPlaceAndListedPinnedFirstThenByLastChange)
{
    tavolin::testing::ShellLikeWindow shell(QSize(1100, 700));
    auto* view = new MemosView(*context, &navigation);
    shell.place(view);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("0 mémo(s)"));
    EXPECT_EQ(view->editor(), nullptr);

    // These memos are added while the page is already showing, so the list has to notice changes
    // made outside its own editor.
    memo(QStringLiteral("Numéros utiles"), QStringLiteral("SIE : 03 44 00 00 00"), at(2024, 1, 10), true);
    memo(QStringLiteral("Appel banque"), QStringLiteral("Prêt accordé, signer jeudi"), at(2025, 3, 1));
    ASSERT_TRUE(context->save());

    // As a user: "+", a title and a body.
    view->newMemo();
    ASSERT_NE(view->editor(), nullptr);
    view->editor()->titleField()->insert(QStringLiteral("Idées"));
    QTest::keyClicks(view->editor()->bodyField(), QStringLiteral("Proposer un forfait annuel"));
    ColorChoice* colors = view->editor()->colorChoice();
    QTest::mouseClick(colors, Qt::LeftButton, {}, colors->swatchRect(NamedColor::green).center());
    // The colour is on the memo at once, before any save; saving comes later, after a pause.
    EXPECT_EQ(view->editor()->memo().colorRaw(), QStringLiteral("green"));
    // The pinned memo is the oldest, from 2024, and still comes first. The one just written
    // follows, ahead of the one from March 2025.
    EXPECT_EQ(rowTitles(*view),
        (QStringList{
            QStringLiteral("Numéros utiles"), QStringLiteral("Idées"), QStringLiteral("Appel banque")}));
    EXPECT_TRUE(view->editor()->footer()->text().startsWith(QStringLiteral("Modifié le ")));
    // Saved a moment after the typing stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context->hasChanges(); }, AutoSave::defaultPauseMs * 3));
    QCoreApplication::processEvents(); // the list redrawn after the save is laid out
    shell.window.grab().save(galleryPath(QStringLiteral("memos.png")));

    // Pinning leaves the date alone and moves the memo up.
    const Instant stamped = view->editor()->memo().updatedAt();
    // Both this memo and the one from 2024 are now pinned, so the date decides between them and
    // the new one takes the top row.
    view->editor()->pinButton()->click();
    EXPECT_EQ(view->editor()->memo().updatedAt(), stamped);
    EXPECT_EQ(view->editor()->pinButton()->toolTip(), QStringLiteral("Désépingler"));
    EXPECT_EQ(rowTitles(*view).first(), QStringLiteral("Idées"));

    view->editor()->copyText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Idées\n\nProposer un forfait annuel"));

    // The count ignores the search; a search matching only a body keeps its memo.
    view->setSearch(QStringLiteral("JEUDI"));
    // The word stands in lower case in the body and not in the title, so the search ignores case
    // and reads bodies.
    EXPECT_EQ(rowTitles(*view), QStringList{QStringLiteral("Appel banque")});
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("3 mémo(s)"));
    EXPECT_NE(view->editor(), nullptr) << "the open memo stays open though its row is hidden";
    view->setSearch(QString());
}

TEST_F(MemosScreen, LeavingAMemoRemovesOnlyOneThisScreenCreatedAndLeftEmpty)
{
    Memo* existing = memo(QStringLiteral("Ancien"), QStringLiteral("texte"), at(2025, 1, 1));
    ASSERT_TRUE(context->save());
    MemosView view(*context, &navigation);
    view.resize(1000, 600);
    view.show();
    QCoreApplication::processEvents();
    // The page opens with a memo already selected, so the editor used below exists.
    ASSERT_EQ(view.selectedID(), existing->id());

    // An existing memo emptied by the user is kept when the user moves on.
    view.editor()->titleField()->selectAll();
    QTest::keyClick(view.editor()->titleField(), Qt::Key_Delete);
    view.editor()->bodyField()->selectAll();
    QTest::keyClick(view.editor()->bodyField(), Qt::Key_Delete);
    // Starting a new memo is also a way of leaving the open one. The count of 2 is the emptied
    // memo plus the new one.
    view.newMemo();
    EXPECT_EQ(context->count<Memo>(), 2);
    EXPECT_FALSE(existing->isDeleted());

    // A new memo left empty goes away; one with a single space stays.
    const QUuid fresh = *view.selectedID();
    // Selecting another memo is what triggers the clean-up: the new one is still blank, so the
    // count falls back to 1.
    view.select(existing->id());
    EXPECT_EQ(context->count<Memo>(), 1);
    view.newMemo();
    // Text is not trimmed before the check for emptiness, so one space is enough to keep the memo.
    QTest::keyClicks(view.editor()->titleField(), QStringLiteral(" "));
    view.select(existing->id());
    EXPECT_EQ(context->count<Memo>(), 2);
    EXPECT_NE(*view.selectedID(), fresh);
    // Leaving a memo saves at once; there is no wait for the pause after typing.
    EXPECT_FALSE(context->hasChanges());

    // Deleting asks first; confirmed, nothing is selected any more.
    view.editor()->requestDelete();
    PremiumAlertModifier* alert = nullptr;
    for (PremiumAlertModifier* candidate : view.findChildren<PremiumAlertModifier*>())
        if (candidate->isPresented()) alert = candidate;
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->request().title, QStringLiteral("Supprimer ce mémo ?"));
    // Runs the action behind the alert's confirming button. The memo with the single space is the
    // one left, and it is not selected in place of the deleted one.
    alert->request().confirm();
    QCoreApplication::processEvents();
    EXPECT_EQ(context->count<Memo>(), 1);
    EXPECT_FALSE(view.selectedID());
    EXPECT_EQ(view.editor(), nullptr);
}

TEST_F(MemosScreen, ANewMemoRequestCreatesExactlyOneMemo)
{
    // Set before the page exists, so the page must look at the flag when it appears and not rely
    // on a change signal alone. It then clears the flag, which keeps one request from creating two
    // memos.
    navigation.setPendingNewMemo(true);
    MemosView view(*context, &navigation);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(navigation.pendingNewMemo());
    EXPECT_EQ(context->count<Memo>(), 1);
    // The text matters: the second request leaves this memo, and a blank one would be removed,
    // making the count 1 instead of 2.
    QTest::keyClicks(view.editor()->bodyField(), QStringLiteral("Compte rendu"));
    navigation.setPendingNewMemo(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(context->count<Memo>(), 2);
    EXPECT_FALSE(navigation.pendingNewMemo());
}
