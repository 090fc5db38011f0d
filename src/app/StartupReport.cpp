#include "app/StartupReport.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/loading/UiLoadingScreen.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon::app {

namespace {

// The overlay counts as hidden once its container is off, or when there is no overlay at all.
bool OverlayHidden() {
    auto overlay = UiLoadingScreen::Instance;
    return !overlay || !overlay->mainContainer || !overlay->mainContainer->ActiveSelf();
}

}  // namespace

double MillisecondsSinceProcessStart() {
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the command name (field 2)
    // may hold spaces, so counting starts after its closing parenthesis.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int index = 3; index < 22 && fields >> field; ++index) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0;
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1000 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

std::optional<StartupReport> StartupReport::FromEnvironment() {
    const char* file = std::getenv("LUMO_STARTUP_REPORT");
    if (!file || !*file) return std::nullopt;
    return StartupReport(file);
}

bool StartupReport::AfterFrame(bool drew) {
    if (drew && !firstFrameMs_) firstFrameMs_ = MillisecondsSinceProcessStart();
    auto manager = ScreenManager::Instance;
    if (!manager || manager->GetCurrentScreen() == Window::None || !manager->isReadyForNewScreen || !OverlayHidden() ||
        !firstFrameMs_)
        return false;
    std::ofstream out(file_);
    out << "first_frame_ms " << *firstFrameMs_ << "\nfirst_window_ms " << MillisecondsSinceProcessStart()
        << "\nfirst_window " << WindowName(manager->GetCurrentScreen()) << "\n";
    return true;
}

}  // namespace Quillon::app
