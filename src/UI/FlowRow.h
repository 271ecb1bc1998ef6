// A wrapping row: items at their ideal sizes from left to right, a new line when the next one would
// not fit, each centred vertically in its line.
#pragma once

#include <QLayout>
#include <QList>
#include <QSize>

namespace tavolin {

class FlowRow : public QLayout {
public:
    explicit FlowRow(qreal spacing, QWidget* parent = nullptr);
    ~FlowRow() override;

    // One line of a pass: the positions of its items, its width and its height.
    struct Row {
        QList<int> indices;
        qreal width = 0;
        qreal height = 0;
    };
    // The line breaking of ideal sizes in a width: an item wider than the width has a line of its own.
    static QList<Row> rows(const QList<QSizeF>& idealSizes, qreal spacing, qreal maxWidth);
    // The size of the lines in a width (none: unbounded), the width capped at the one offered.
    static QSizeF sizeThatFits(const QList<QSizeF>& idealSizes, qreal spacing, std::optional<qreal> width);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    QList<QLayoutItem*> visibleItems() const;
    QList<QSizeF> idealSizes(const QList<QLayoutItem*>& items) const;

    QList<QLayoutItem*> m_items;
    qreal m_spacing;
};

} // namespace tavolin
