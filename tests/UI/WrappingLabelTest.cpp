// A wrapped label that keeps its heights must answer as a plain word-wrapped label does, also after its
// text, font or margins changed: a height kept from before would cut the text or leave a gap.
#include "UI/WrappingLabel.h"

#include "UI/Fonts.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(WrappingLabel, AnswersAsAPlainWrappedLabelAfterEachChange)
{
    const QString text = QStringLiteral("À envoyer par courrier au service des impôts des entreprises avant "
                                        "le 31 décembre de l'année de création.");
    const struct {
        const char* name;
        std::function<void(QLabel&)> change;
    } steps[]{
        {"as made", [](QLabel&) {}},
        {"a longer text", [&text](QLabel& label) { label.setText(text + QLatin1Char(' ') + text); }},
        {"a shorter text", [](QLabel& label) { label.setText(QStringLiteral("Passée")); }},
        {"back to the first text", [&text](QLabel& label) { label.setText(text); }},
        {"a larger font", [](QLabel& label) { label.setFont(styleFont(17, QFont::Bold)); }},
        {"wider margins", [](QLabel& label) { label.setContentsMargins(30, 4, 30, 4); }},
    };
    WrappingLabel kept(text);
    QLabel plain(text);
    plain.setWordWrap(true);
    for (QLabel* label : {static_cast<QLabel*>(&kept), &plain})
        label->setFont(styleFont(12));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(kept);
        step.change(plain);
        // Each width asked twice: the second answer is the kept one.
        for (const int width : {120, 260, 900, 120, 260, 900})
            EXPECT_EQ(kept.heightForWidth(width), plain.heightForWidth(width)) << width;
    }
}
