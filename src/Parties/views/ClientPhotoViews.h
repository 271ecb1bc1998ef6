// A client's picture wherever a client is shown: framed (a circle for a person, a rounded square for a
// company), or a symbol placeholder; and the line chip of document lists with its badge.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

namespace tavolin {

class Client;

// The stored picture decoded, or a null image when there is none or the bytes are no image.
QImage decodedClientPhoto(const std::optional<QByteArray>& photo);

class ClientAvatar : public QWidget {
    Q_OBJECT
public:
    ClientAvatar(std::optional<QByteArray> photo, bool isCompany, qreal size, std::optional<QColor> tint = {},
        QWidget* parent = nullptr);
    ClientAvatar(const Client& client, std::optional<QColor> tint, qreal size, QWidget* parent = nullptr);

    void setClient(std::optional<QByteArray> photo, bool isCompany);
    qreal side() const { return m_size; }
    void setSide(qreal size);
    bool showsPhoto() const { return !m_image.isNull(); }
    // The placeholder's symbol and colour (teal for a company, violet for a person unless tinted).
    QString placeholderSymbol() const;
    QColor placeholderColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_isCompany;
    qreal m_size;
    std::optional<QColor> m_tint;
};

class ClientLineChip : public QWidget {
    Q_OBJECT
public:
    ClientLineChip(const Client* client, const QString& icon, const QColor& color, qreal size,
        QWidget* parent = nullptr);
    // From the client's picture and form alone (no picture: the symbol on its own).
    ClientLineChip(const std::optional<QByteArray>& photo, bool isCompany, const QString& icon,
        const QColor& color, qreal size, QWidget* parent = nullptr);
    bool showsPhoto() const { return !m_image.isNull(); }
    QSize sizeHint() const override;

    // The chip drawn without a widget (rows painted by a list): the side of its square for a chip of
    // `size` (a picture's badge reaches past it), and the drawing from the square's top left corner.
    static int sideFor(qreal size, bool showsPhoto);
    static void paint(QPainter& painter, const QPointF& origin, qreal size, const QImage& image,
        bool isCompany, const QString& icon, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_isCompany = true;
    QString m_icon;
    QColor m_color;
    qreal m_size;
};

// Draws the framed picture into a square of `size` at `origin`.
void paintClientPhoto(QPainter& painter, const QRectF& square, const QImage& image, bool isCompany);
// A client's avatar: the framed picture, or the placeholder symbol on its chip (teal for a company,
// violet for a person, unless tinted).
void paintClientAvatar(QPainter& painter, const QRectF& square, const QImage& image, bool isCompany,
    std::optional<QColor> tint = {});

} // namespace tavolin
