// The card of the client form that imports a picture, has it framed in the background, offers the
// other framing of the last imported image, and removes the picture.
#pragma once

#include "Parties/ClientPhotoCardState.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class Client;
class ClientAvatar;
class PremiumSegmented;

class ClientPhotoCard : public QWidget {
    Q_OBJECT
public:
    explicit ClientPhotoCard(Client& client, QWidget* parent = nullptr);

    const ClientPhotoCardState& state() const { return m_state; }
    // Frames these bytes as a new import (what the file importer does once the file is read).
    void importBytes(const QByteArray& bytes);
    void importFile(const QString& path);
    void reframe(ClientPhotoFraming framing);
    void removePhoto();
    // The client's kind changed in the form: titles and placeholder follow.
    void refresh();

Q_SIGNALS:
    void photoChanged();
    // A framing run ended (applied, failed or dropped).
    void runFinished();

private:
    void start(const ClientPhotoCardState::Run& run);
    void chooseFile();

    Client& m_client;
    ClientPhotoCardState m_state;
    ClientAvatar* m_avatar;
    QLabel* m_progress;
    QLabel* m_title;
    QPushButton* m_remove;
    PremiumSegmented* m_framing;
    QLabel* m_note;
};

} // namespace tavolin
