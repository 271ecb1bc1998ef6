// The card of the client form that imports a picture, has it framed in the background, offers the
// other framing of the last imported image, and removes the picture.
#pragma once

#include "Parties/ClientPhotoCardState.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class Client;
class ClientAvatar;
class PremiumSegmented;

// The small turning wheel shown on a white disc while a picture is being framed.
class ProgressSpinner : public QWidget {
    Q_OBJECT
public:
    explicit ProgressSpinner(qreal wheelSize, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    qreal m_wheel;
    int m_angle = 0;
    int m_timer = 0;
};

class ClientPhotoCard : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal wideAvatar = 72;
    static constexpr qreal narrowAvatar = 60;

    explicit ClientPhotoCard(Client& client, QWidget* parent = nullptr);

    const ClientPhotoCardState& state() const { return m_state; }
    // Frames these bytes as a new import (what the file importer does once the file is read).
    void importBytes(const QByteArray& bytes);
    void importFile(const QString& path);
    void reframe(ClientPhotoFraming framing);
    void removePhoto();
    // The client's kind changed in the form: titles and placeholder follow.
    void refresh();
    bool isStacked() const { return m_stacked; }
    ClientAvatar* avatar() const { return m_avatar; }
    ProgressSpinner* spinner() const { return m_spinner; }

Q_SIGNALS:
    void photoChanged();
    // A framing run ended (applied, failed or dropped).
    void runFinished();

protected:
    bool event(QEvent* event) override;

private:
    void start(const ClientPhotoCardState::Run& run);
    // Asks for an image file, starting in `folder` (the last one used when empty).
    void chooseFile(const QString& folder);
    void arrange(bool stacked);

    Client& m_client;
    ClientPhotoCardState m_state;
    QVBoxLayout* m_cardLayout;
    QWidget* m_avatarHolder;
    ClientAvatar* m_avatar;
    ProgressSpinner* m_spinner;
    QWidget* m_titles;
    QWidget* m_controls;
    QLabel* m_title;
    QPushButton* m_remove;
    PremiumSegmented* m_framing;
    QLabel* m_note;
    bool m_stacked = false;
    bool m_arranged = false;
};

} // namespace tavolin
