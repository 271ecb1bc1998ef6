// The EPC payment text of a SEPA credit transfer (version 002) and QR images of any text.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace tavolin {

// The eleven-line text a banking application reads to pre-fill a transfer; nothing for an IBAN
// shorter than 15 characters or an amount outside 1 cent to 999 999 999.99 euros.
std::optional<QString> epcPaymentPayload(
    const QString& name, const QString& iban, const QString& bic, qint64 amountCents, const QString& text);

// The modules of the QR code of the UTF-8 bytes of a text (byte mode, level M).
struct QRModules {
    int side = 0;
    std::vector<bool> dark; // row by row

    bool isDark(int x, int y) const { return dark[std::size_t(y) * std::size_t(side) + std::size_t(x)]; }
    // The dark modules as rectangles, one per run of dark modules in a row (they never overlap),
    // `moduleSize` points a module, after a one-module margin. A PDF writes each as one short operator.
    QList<QRectF> runs(qreal moduleSize) const;
};

std::optional<QRModules> qrModules(const QString& text);

// The QR code of the UTF-8 bytes of a text (byte mode, level M), `scale` pixels a module, with a
// one-module white margin; nothing when the text cannot be encoded.
std::optional<QImage> qrCodeImage(const QString& text, int scale);

} // namespace tavolin
