// A brand drawn as a square badge: its logo on white, else its initial on its colour.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QWidget>

namespace tavolin {

class Brand;

class BrandLogo : public QWidget {
    Q_OBJECT
public:
    BrandLogo(const Brand& brand, qreal size, QWidget* parent = nullptr);
    // Follows the brand after an edit.
    void setBrand(const Brand& brand);
    bool showsImage() const { return !m_image.isNull(); }
    QString initial() const { return m_initial; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_size;
    QColor m_color;
    QString m_initial;
    QByteArray m_logo; // what m_image was decoded from, so that a redraw decodes nothing
    QImage m_image;
};

// The brand's first character upper-cased (accents kept); nothing for an empty name.
QString brandInitial(const QString& name);

} // namespace tavolin
