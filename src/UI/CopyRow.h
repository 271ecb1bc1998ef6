// A labelled value that copies itself: a click puts the value on the clipboard as plain text and the
// row says so for a moment. At rest only the label and the value show; under the pointer the row takes
// a wash of its tint and offers "Copier".
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QTimer;

namespace tavolin {

// Replaces the clipboard's contents with the text, as plain text.
void copyPlainText(const QString& text);

class CopyRow : public QWidget {
    Q_OBJECT
public:
    // How long the row shows that it was copied.
    static constexpr int copiedMilliseconds = 1200;
    // The width of the labels' column.
    static constexpr int labelWidth = 150;

    CopyRow(const QString& label, const QString& value, const QString& icon, const QColor& tint,
        QWidget* parent = nullptr);

    QString value() const { return m_value; }
    bool showsCopied() const { return m_copied; }
    bool showsHint() const { return m_copied || m_hovering; }
    QString hintText() const;
    // Replaces the clipboard's contents with the value and shows the copied state.
    void copy();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refresh();

    QString m_value;
    QString m_icon;
    QColor m_tint;
    QLabel* m_symbol;
    QLabel* m_hint;
    QTimer* m_reset;
    bool m_copied = false;
    bool m_hovering = false;
};

} // namespace tavolin
