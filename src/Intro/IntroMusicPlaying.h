// What the intro screen asks of its music player.
#pragma once

#include "Intro/IntroStep.h"

#include <functional>

class QObject;

namespace tavolin {

class IntroMusicPlaying {
public:
    virtual ~IntroMusicPlaying() = default;
    // Makes the player ready, then calls `ready` (on this thread) unless `context` is gone by then.
    virtual void prepare(QObject* context, std::function<void()> ready) = 0;
    // Plays from where the music should be now for `step`, begun at `stepStart` (clock seconds).
    virtual void sync(IntroStep step, double stepStart) = 0;
    virtual void fadeOut() = 0;
};

} // namespace tavolin
