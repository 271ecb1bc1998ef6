// How a bank account is drawn: its logo on a white tile, its monogram on a tile of its colour, or a
// placeholder tile.
#pragma once

#include "Accounting/Bank/BankAccounts.h"

#include <QWidget>

namespace tavolin {

class BankBadgeView : public QWidget {
    Q_OBJECT
public:
    BankBadgeView(const BankBadge& badge, qreal size, QWidget* parent = nullptr);
    const BankBadge& badge() const { return m_badge; }
    void setBadge(const BankBadge& badge);
    qreal side() const { return m_size; }
    // The room around the tile that its shadow takes.
    static int shadowMargin(qreal size);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Paints the badge into the square `tile` (its shadow falls outside it).
    static void paint(QPainter& painter, const QRectF& tile, const BankBadge& badge);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BankBadge m_badge;
    qreal m_size;
};

} // namespace tavolin
