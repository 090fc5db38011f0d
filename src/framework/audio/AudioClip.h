#pragma once

// A loaded sound: the clip the audio device holds for one content address, with its name (the address)
// and its length. Voices are named after their clip's name, and stops find voices by it.

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

struct AudioClip {
    std::string name;
    engine::audio::ClipId id = 0;
    double length = 0;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
