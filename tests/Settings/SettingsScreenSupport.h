// What the settings screen tests share: letting queued layout work run, typing into a control, and
// watching the cards of a screen come in as it opens.
#pragma once

#include "Settings/views/SettingsCard.h"
#include "Settling.h"
#include "TestSupport.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace tavolin::testing {

// Cards laid out again after an edit are in place once the queued work has run, and what the workers
// read of the store file (a brand's count of documents) is shown.
inline void settle()
{
    EXPECT_TRUE(workersSettle());
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// The screen a moment after it opened, as the user sees it: the cards below the first screenful,
// made one per turn of the event loop, have come.
inline void settleWhole(SettingsScreen& screen)
{
    EXPECT_TRUE(QTest::qWaitFor([&screen] { return !screen.cardsWaiting(); }, 5000));
    settle();
}

inline void type(QWidget* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClicks(field, text);
    settle();
}

// The window on screen with another screen in it, which then goes as when the window changes section:
// its going asks for a repaint at once, before the next screen is placed.
inline void showAScreenThatGoes(ShellLikeWindow& window)
{
    auto* before = new QLabel(QStringLiteral("Tableau de bord"));
    window.place(before);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.window));
    settle();
    before->hide();
    before->deleteLater();
}

// The cards of the screen's column where they stand in it: a card, or for a widget that holds cards
// of its own (the company form), the cards it holds.
inline QHash<const QWidget*, QRect> cardPlaces(SettingsScreen& screen)
{
    QHash<const QWidget*, QRect> places;
    QWidget* column = screen.scrollArea()->widget();
    const auto place = [&](QWidget* card) {
        if (card && !card->isHidden())
            places.insert(card, QRect(card->mapTo(column, QPoint()), card->size()));
    };
    for (int index = 0; index < screen.column()->count(); ++index) {
        QWidget* item = screen.column()->itemAt(index)->widget();
        if (!item || item->isHidden()) continue;
        if (qobject_cast<SettingsCard*>(item) || !item->layout()) {
            place(item);
            continue;
        }
        for (int inner = 0; inner < item->layout()->count(); ++inner)
            place(item->layout()->itemAt(inner)->widget());
    }
    return places;
}

// The same places from the top of the column, to compare two screens.
inline QList<QRect> cardPlacesInOrder(SettingsScreen& screen)
{
    QList<QRect> places = cardPlaces(screen).values();
    std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    return places;
}

// The cards' places at every frame painted of `screen` while it lives, and how far the first frame's
// cards reach down its column.
struct CardFrames : QObject {
    explicit CardFrames(SettingsScreen& watched)
        : screen(watched)
    {
        qApp->installEventFilter(this);
    }
    ~CardFrames() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (watched != &screen && !screen.isAncestorOf(static_cast<QWidget*>(watched))) return false;
        const QHash<const QWidget*, QRect> places = cardPlaces(screen);
        if (frames.isEmpty() || frames.last() != places) frames.append(places);
        return false;
    }
    // Every card shown in a frame stood where it stands now; the first frame filled the screen's height.
    void expectEveryFrameInPlace()
    {
        ASSERT_FALSE(frames.isEmpty()) << "no frame was painted";
        const QHash<const QWidget*, QRect> now = cardPlaces(screen);
        for (qsizetype frame = 0; frame < frames.size(); ++frame)
            for (auto card = frames[frame].cbegin(); card != frames[frame].cend(); ++card)
                EXPECT_EQ(card.value(), now.value(card.key()))
                    << "frame " << frame << ": " << card.key()->objectName().toStdString() << " "
                    << card.key()->metaObject()->className();
        int reach = 0;
        for (const QRect& place : std::as_const(frames.first()))
            reach = std::max(reach, place.bottom());
        EXPECT_GT(reach, screen.scrollArea()->viewport()->height())
            << "the first frame left room below its cards";
    }
    SettingsScreen& screen;
    QList<QHash<const QWidget*, QRect>> frames;
};

// Lets the cards of `screen` come, turn by turn, keeping the window's picture and the whole column's
// at each frame that showed more cards (`<name>-<n>.png`, `<name>-<n>-column.png` in the gallery).
inline void keepPicturesAsCardsCome(
    QWidget& window, SettingsScreen& screen, const CardFrames& frames, const QString& name)
{
    int pictures = 0;
    qsizetype shown = -1;
    for (int turn = 0; turn < 400 && (screen.cardsWaiting() || shown < 0); ++turn) {
        QApplication::processEvents();
        if (frames.frames.isEmpty() || frames.frames.last().size() == shown) continue;
        shown = frames.frames.last().size();
        ++pictures;
        window.grab().save(galleryPath(QStringLiteral("%1-%2.png").arg(name).arg(pictures)));
        screen.scrollArea()->widget()->grab().save(
            galleryPath(QStringLiteral("%1-%2-column.png").arg(name).arg(pictures)));
    }
}

} // namespace tavolin::testing
