// A text box of several lines that grows with its text between a smallest and a largest number of
// lines, then scrolls; drawn with its own rounded frame or without one (inside a field box).
#pragma once

#include <QPlainTextEdit>

namespace tavolin {

namespace GrowingText {

// The lines the box shows for a text that takes `contentLines` lines at the box's width.
int shownLines(int contentLines, int minimumLines, int maximumLines);
// The box's height for that many lines, given the font's line spacing and the height taken by the
// frame and margins.
int height(int lines, int lineSpacing, int chrome);

} // namespace GrowingText

class GrowingTextField : public QPlainTextEdit {
    Q_OBJECT
public:
    GrowingTextField(const QString& text, const QString& placeholder, int minimumLines, int maximumLines,
        bool framed, QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    // Shows a text from the program; no `edited` follows.
    void setText(const QString& text);
    int shownLines() const { return m_shownLines; }
    int minimumLines() const { return m_minimumLines; }
    int maximumLines() const { return m_maximumLines; }
    void setTextColor(const QColor& color);

Q_SIGNALS:
    // The text after each change the user made.
    void edited(const QString& text);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();

    int m_minimumLines;
    int m_maximumLines;
    int m_shownLines = 0;
    bool m_framed;
    bool m_settingText = false;
    QColor m_textColor; // as given: a text colour is drawn in the appearance's own
    void applyTextColor(const QColor& color);
};

} // namespace tavolin
