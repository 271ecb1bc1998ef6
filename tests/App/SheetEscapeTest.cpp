// Escape over every sheet, with keys alone: a sheet holding only what it opened with closes at once,
// and one whose close would drop what was typed asks first, keeps the typing when the user goes on,
// and closes once the user says to drop it.
#include "Documents/views/SignatureSheet.h"
#include "DropTyping.h"
#include "Foundation/AppLanguage.h"
#include "Settings/views/LockPasswordSheet.h"
#include "SheetKinds.h"
#include "Shell/AppLock.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/KeyboardAccess.h"
#include "UI/PremiumAlert.h"
#include "UI/Sheets.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

const SheetKind* kindNamed(const char* name)
{
    for (const SheetKind& kind : sheetKinds())
        if (qstrcmp(kind.name, name) == 0) return &kind;
    return nullptr;
}

QString nameOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Tab from where the sheet opened until the control a screen reader names `name` has the focus.
bool tabTo(const QString& name)
{
    for (int press = 0; press < 40; ++press) {
        QWidget* focus = QApplication::focusWidget();
        if (focus
            && (nameOf(focus) == name || (focus->parentWidget() && nameOf(focus->parentWidget()) == name)))
            return true;
        pressKey(Qt::Key_Tab);
    }
    return false;
}

struct Opened {
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    QWidget window;
    std::unique_ptr<QDialog> sheet;

    explicit Opened(const SheetKind& kind)
    {
        context->create<Company>();
        window.resize(1366, 768);
        window.show();
        sheet.reset(kind.open(*context, &window));
        EXPECT_TRUE(showActive(*sheet));
        QApplication::processEvents();
    }
    ~Opened()
    {
        sheet.reset();
        context->rollback();
    }
};

} // namespace

TEST(SheetEscape, EscapeClosesEverySheetAtOnceWhileNothingWasTyped)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    for (const SheetKind& kind : sheetKinds()) {
        SCOPED_TRACE(kind.name);
        Opened opened(kind);
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(asking(*opened.sheet));
        EXPECT_FALSE(opened.sheet->isVisible());
    }
}

TEST(SheetEscape, ASheetWhoseCloseWouldDropWhatWasTypedAsksFirst)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    const struct {
        const char* sheet;
        const char* field; // as a screen reader names it
        const char* typed; // none: the switch is turned with Space
        bool leaves = false; // typed, the field is left with Tab (a date takes its typing so)
        int closedAs = QDialog::Rejected; // Accepted: the sheet saves the rest of its edits as it closes
    } cases[]{
        {"boutique", "Adresse de la boutique", "atelier-durand.fr"},
        {"paiement", "Référence (n° de chèque, de virement…)", "VIR-123"},
        {"signature", "Nom et qualité du signataire", "Marie Martin, gerante"},
        {"facture récurrente", "Prochaine facture le", "15", true},
        {"export chiffré", "Mot de passe (8 caractères au moins)", "cheval-correct"},
        {"export à ouvrir", "Mot de passe de l'export", "cheval-correct"},
        {"objets", "Nouvel objet", "Maintenance mensuelle", false, QDialog::Accepted},
        {"sauvegarde", "Protéger par un mot de passe", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const SheetKind* kind = kindNamed(c.sheet);
        ASSERT_TRUE(kind);
        Opened opened(*kind);
        ASSERT_TRUE(tabTo(QString::fromUtf8(c.field))) << c.field;
        if (c.typed)
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
        else
            pressKey(Qt::Key_Space);
        if (c.leaves) pressKey(Qt::Key_Tab);
        expectAskedBeforeDropping(*opened.sheet, c.closedAs);
    }

    // A signature drawn counts as typing; drawn and cleared again, nothing is left to lose.
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "a signature cleared" : "a signature drawn");
        Opened opened(*kindNamed("signature"));
        auto* sheet = static_cast<SignatureSheet*>(opened.sheet.get());
        QWidget* pad = sheet->pad();
        QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseMove(pad, QPoint(60, 40));
        QTest::mouseMove(pad, QPoint(90, 30));
        QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(90, 30));
        ASSERT_FALSE(sheet->pad()->strokes().strokes().isEmpty());
        if (!cleared) {
            expectAskedBeforeDropping(*sheet);
            continue;
        }
        ASSERT_TRUE(tabTo(QStringLiteral("Effacer")));
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(sheet->pad()->strokes().strokes().isEmpty());
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(asking(*sheet));
        EXPECT_FALSE(sheet->isVisible());
    }
}

TEST(SheetEscape, APasswordTypedToTurnTheLockOnAsksBeforeItGoes)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    MemoryDefaults defaults;
    AppLock lock(defaults, std::make_unique<FakeAuthenticator>());
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "nothing typed");
        QWidget window;
        window.resize(1366, 768);
        window.show();
        LockPasswordSheet sheet(lock, true, &window);
        ASSERT_TRUE(showActive(sheet));
        ASSERT_TRUE(tabTo(QStringLiteral("Mot de passe")));
        if (!typed) {
            pressKey(Qt::Key_Escape);
            EXPECT_FALSE(asking(sheet));
            EXPECT_FALSE(sheet.isVisible());
            continue;
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("secret"));
        expectAskedBeforeDropping(sheet);
        EXPECT_FALSE(lock.isEnabled());
    }
}
