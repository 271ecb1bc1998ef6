// A word-wrapped label that keeps the heights its text takes at the widths last asked: a screen being
// laid out asks a label's height again and again, and each answer would shape the whole text anew.
// Its text format, indent and margin are set once, before it is first laid out.
#pragma once

#include <QLabel>
#include <QVarLengthArray>

namespace tavolin {

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QString& text = {}, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Measured {
        int width;
        int height;
    };
    // Kept for this text only; a change of font, style or margins forgets them.
    mutable QString m_measuredText;
    static constexpr qsizetype kept = 4;
    mutable QVarLengthArray<Measured, kept> m_heights;
};

} // namespace tavolin
