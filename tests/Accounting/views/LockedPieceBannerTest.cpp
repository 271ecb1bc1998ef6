/*
 * Checks what the banner of a locked piece says and holds. A fixed closure gives the exact French
 * title and detail, then banners are built without and with an explanation and a button, and their
 * labels are read back. The expected label texts come from the banner's own static functions,
 * whose wording is checked first.
 */
#include "Shell/LockedPieceBanner.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"
#include "UI/LayoutHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

// Closed on 15 March 2025, at a quarter past ten, through 31 December 2024.
PeriodClosure closure()
{
    return {paris.startOfDay(QDate(2024, 12, 31)),
        paris.startOfDay(QDate(2025, 3, 15)).addingSeconds(10.25 * 3600)};
}

// Hidden labels count too, since the banners are read without ever being shown.
QStringList texts(const QWidget& widget)
{
    QStringList found;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (!label->text().isEmpty()) found.append(label->text());
    return found;
}

} // namespace

TEST(LockedPieceBanner, SaysSinceWhenAndHowToCorrectWithTheEditorsButtons)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(LockedPieceBanner::title(closure(), paris),
        QStringLiteral("Période close le 15/03/2025 : cette pièce ne se modifie plus"));
    EXPECT_EQ(LockedPieceBanner::defaultDetail(closure(), paris),
        QStringLiteral(
            "Comptes clos jusqu'au 31/12/2024. Une erreur se corrige par une écriture inverse, qui annule "
            "cette pièce à la date d'aujourd'hui."));

    LockedPieceBanner plain(closure(), std::nullopt, {});
    // No calendar is passed here, as none was given to the banner: both sides use the default one.
    // Only the checks above are tied to Paris.
    EXPECT_EQ(texts(plain),
        (QStringList{LockedPieceBanner::title(closure()), LockedPieceBanner::defaultDetail(closure())}));
    EXPECT_TRUE(plain.findChildren<AdaptiveStack*>().isEmpty());

    // The editor's explanation replaces the standard one; the title stays.
    const QString detail = QStringLiteral("Cet achat est immobilisé.");
    // Made without a parent; the banner must take it in among its own widgets, as isAncestorOf()
    // confirms.
    auto* correct = new QPushButton(QStringLiteral("Corriger par une écriture inverse"));
    LockedPieceBanner withActions(closure(), detail, {correct});
    EXPECT_EQ(texts(withActions), (QStringList{LockedPieceBanner::title(closure()), detail}));
    EXPECT_TRUE(withActions.isAncestorOf(correct));
    withActions.resize(520, withActions.sizeHint().height());
    withActions.grab().save(galleryPath(QStringLiteral("locked-piece-banner.png")));
}
