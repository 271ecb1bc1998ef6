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
    // Whether the brand has a logo that decodes (decoded now if it was not yet).
    bool showsImage() const;
    QString initial() const { return m_initial; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Decodes the logo the first time it is needed: rows out of view cost nothing.
    const QImage& image() const;

    qreal m_size;
    QColor m_color;
    QString m_initial;
    QByteArray m_logo;
    mutable bool m_decoded = false;
    mutable QImage m_image; // m_logo decoded and brought to the badge's pixels, kept between redraws
};

// The brand's first character upper-cased (accents kept); nothing for an empty name.
QString brandInitial(const QString& name);

} // namespace tavolin
