// The on-screen signature of a quote: the acceptance wording, the signer's name and role, and the
// handwritten signature drawn with the mouse.
#pragma once

#include "Documents/Editor/SignatureDrawing.h"

#include <QDialog>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace tavolin {

class CircleIconButton;
class Document;
class TypingGuard;

class SignaturePad : public QWidget {
    Q_OBJECT
public:
    explicit SignaturePad(QWidget* parent = nullptr);
    const SignatureStrokes& strokes() const { return m_strokes; }
    void clear();

Q_SIGNALS:
    void strokesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SignatureStrokes m_strokes;
};

class SignatureSheet : public QDialog {
    Q_OBJECT
public:
    using Sign = std::function<void(const QByteArray& png, const QString& signer)>;
    SignatureSheet(const Document& quote, Sign sign, QWidget* parent = nullptr);

    SignaturePad* pad() const { return m_pad; }
    QLineEdit* signerField() const { return m_signer; }
    CircleIconButton* signButton() const { return m_signButton; }
    QPushButton* clearButton() const { return m_clear; }
    void confirm();
    // Closes, asking first when a name typed or a signature drawn would be lost.
    void reject() override;

private:
    void refresh();

    Sign m_sign;
    TypingGuard* m_typing;
    SignaturePad* m_pad;
    QLineEdit* m_signer;
    CircleIconButton* m_signButton;
    QPushButton* m_clear;
};

} // namespace tavolin
