// The photo card's state: the framing run under way, the last image framed (so the other framing can
// be applied without importing again) and the note under the controls. Only the latest run may touch
// the client's picture.
#pragma once

#include "Parties/ClientPhotoFraming.h"

#include <QUuid>
#include <optional>

namespace tavolin {

class ClientPhotoCardState {
public:
    struct Run {
        QUuid id;
        QByteArray bytes;
        bool isCompany = true;
        std::optional<ClientPhotoFraming> framing; // forced, or chosen from the picture when absent
    };

    bool isRunning() const { return m_requestID.has_value(); }
    const std::optional<QByteArray>& original() const { return m_original; }
    ClientPhotoFraming framing() const { return m_framing; }
    const std::optional<QString>& note() const { return m_note; }
    // The framing choice shows for an image framed in this card while the client has a picture.
    bool showsFramingChoice(bool clientHasPhoto) const { return m_original && clientHasPhoto; }

    // A new run supersedes any run under way; the kind is read now, not when the run ends.
    Run start(
        const QByteArray& bytes, bool isCompany, std::optional<ClientPhotoFraming> framing = std::nullopt);
    // A run on the last image with the other framing forced, or nothing when there is nothing to redo.
    std::optional<Run> reframe(ClientPhotoFraming choice, bool isCompany);
    void removePhoto();

    enum class Outcome { dropped, failed, applied };
    // Takes a run's result: dropped when another run or a removal came since, failed (the note says why)
    // when the picture could not be framed, applied otherwise (the caller then stores the PNG).
    Outcome finish(const Run& run, const std::optional<FramedPhoto>& result);

private:
    std::optional<QUuid> m_requestID;
    std::optional<QByteArray> m_original;
    ClientPhotoFraming m_framing = ClientPhotoFraming::wholeLogo;
    std::optional<QString> m_note;
};

} // namespace tavolin
