/*
 * Follows one framing run at a time by its identifier. start hands out a run, the caller processes
 * it, and finish accepts the result if that identifier is still the current one. The image is kept
 * for reframe once its run has succeeded.
 */
#include "Parties/ClientPhotoCardState.h"

#include "Foundation/HeifImages.h"

namespace tavolin {

ClientPhotoCardState::Run ClientPhotoCardState::start(
    const QByteArray& bytes, bool isCompany, std::optional<ClientPhotoFraming> framing)
{
    Run run{QUuid::createUuid(), bytes, isCompany, framing};
    m_requestID = run.id;
    m_note.reset();
    return run;
}

std::optional<ClientPhotoCardState::Run> ClientPhotoCardState::reframe(
    ClientPhotoFraming choice, bool isCompany)
{
    if (choice == m_framing || !m_original) return std::nullopt;
    // Set before the run ends, so the control shows the choice at once; a failed run leaves it in
    // place.
    m_framing = choice;
    return start(*m_original, isCompany, choice);
}

void ClientPhotoCardState::removePhoto()
{
    m_requestID.reset();
    m_original.reset();
    m_note.reset();
}

ClientPhotoCardState::Outcome ClientPhotoCardState::finish(
    const Run& run, const std::optional<FramedPhoto>& result)
{
    // After a removal no identifier is set, so a late result is dropped here too, with the note
    // and the kept image untouched.
    if (m_requestID != run.id) return Outcome::dropped;
    m_requestID.reset();
    if (!result) {
        m_note = HeifImages::isDamaged(run.bytes) ? HeifImages::damagedMessage()
                                                  : ClientPhotoFraming::unreadableImageMessage();
        return Outcome::failed;
    }
    m_original = run.bytes;
    m_framing = result->framing;
    if (result->withoutFaceDetection) m_note = ClientPhotoFraming::withoutFaceDetectionMessage();
    return Outcome::applied;
}

} // namespace tavolin
