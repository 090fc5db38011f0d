#pragma once

// Starts and ends the SDL libraries the back end uses: video and events, images, fonts and game
// controllers (for rumble). One instance lives for the whole program. Without a display it throws a
// DisplayError whose text is one line naming the display that could not be opened.

#include <stdexcept>
#include <string>

struct SDL_Renderer;

namespace engine::sdl {

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlSystem {
public:
    enum class Video { Window, Offscreen };

    // Offscreen uses SDL's offscreen driver (unless SDL_VIDEODRIVER names another), for a program
    // that draws without a display (the test driver's shots, benchmarks).
    explicit SdlSystem(Video video = Video::Window);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    // The display the program tries to reach, as the user would name it: "X display :0", "Wayland
    // display wayland-0", "the offscreen driver".
    static std::string DisplayName();
};

// Glibc gives memory back to the system too eagerly for Mesa's software OpenGL, which then spends most of
// a frame in page faults; for an OpenGL renderer this raises the trim and mmap thresholds, which keeps its
// frames fast. Any other renderer keeps glibc's own, which give freed memory back: raised, the software
// renderer's peak grows by all it ever freed. Called once a renderer is made; once raised, they stay.
void TuneAllocator(SDL_Renderer* renderer);

}  // namespace engine::sdl
