// lumo-drive: the game headless on a virtual clock, driven by a script (see docs/driver.md).

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/ContentFolder.h"
#include "app/Launch.h"
#include "driver/BoardProbes.h"
#include "driver/Driver.h"
#include "driver/FeatureProbes.h"
#include "driver/GameProbes.h"
#include "driver/HeadlessScreen.h"
#include "driver/LevelSeed.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Random.h"
#include "engine/device/FrameHost.h"
#include "engine/storage/Clock.h"
#include "engine/storage/DateTime.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "lumo-drive: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir, now, script;
    std::vector<std::string> settings;
    std::optional<std::uint64_t> seed;
    std::optional<int> level;
    bool dev = false;
    CLI::App cli{"Drives Lumo Puzzle headless from a script of commands, one JSON answer a line.", "lumo-drive"};
    cli.add_option("--data-dir", dataDir, "Folder for saves and preferences")->required();
    cli.add_option("--seed", seed, "Seed of the game's random source (default: from the system)");
    cli.add_option("--now", now, "Device clock at launch, as 2026-03-05T10:00:00Z (default: the system's)");
    cli.add_option("--level", level, "Give an empty data folder a returning player whose highest level is N")
        ->check(CLI::PositiveNumber);
    cli.add_option("--settings", settings, "JSON file laid over content/settings.json; may be repeated")
        ->check(CLI::ExistingFile);
    cli.add_flag("--dev", dev, "Development build: developer tools and the log");
    cli.add_option("SCRIPT", script, "Commands, one a line (default: standard input)")->check(CLI::ExistingFile);
    // The macro returns from main itself on a bad option or `--help`, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);

    auto executable = Quillon::app::ExecutablePath();
    auto content = Quillon::app::FindContentFolder(executable);
    if (!content) return Fail("no content folder at " + Quillon::app::ContentFolderPlaces(executable));

    // Each launch is a new boot of a machine whose clock moves only with the frames.
    std::int64_t epoch =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (!now.empty()) {
        auto parsed = engine::DateTime::Parse(now);
        if (!parsed) return Fail("--now: not a date and time like 2026-03-05T10:00:00Z: " + now);
        epoch = parsed->ToEpoch(0);
    }
    // Set ahead of the seeding and the launch, so that code there which reads the device clock
    // gets this time. Driver::Frame advances the clock only while it is manual.
    engine::Clock::UseManual(epoch, 0);
    // Without a seed the shared source is left as it is, and two runs of one script may differ.
    if (seed) engine::Random::Shared() = engine::Random(*seed);

    if (level) {
        // The player has to be in the data folder before Launch starts the game on it. An
        // exception ends the program here with status 1.
        try {
            Quillon::driver::SeedReturningPlayer(dataDir, *level);
        } catch (const std::exception& error) {
            return Fail(std::string("--level: ") + error.what());
        }
    }

    // Declared outside the branch because Run reads from it further down; it stays unopened when
    // the commands come from standard input.
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) return Fail("cannot read " + script);
    }

    using engine::content::ContentSystem;
    // Locals are destroyed in reverse order, so the driver goes before the host it holds by
    // reference, and the host before the painter, sound and device it was built from. Keep the
    // declarations in this order.
    Quillon::driver::HeadlessScreenPainter painter(
        ContentSystem::Locator(engine::LocateIn(*content, {".svg", ".png"})));
    engine::audio::HeadlessAudioDevice sound(ContentSystem::Locator(engine::audio::ClipsIn(*content)));
    Quillon::driver::HeadlessScreenDevice device;
    engine::device::FrameHost host(painter, sound, device, {.draws = false});
    Quillon::driver::Driver driver(host, {.contentDir = *content});
    // The host needs the device and the driver needs the host, so the device can be given its
    // driver only once all three exist.
    device.driver = &driver;
    Quillon::driver::AddGameProbes(driver);
    // AddStateField replaces the provider of a name it already has, so this call has to follow
    // AddGameProbes for the board's `level` to be the one that answers.
    Quillon::driver::AddBoardProbes(driver);
    Quillon::driver::AddFeatureProbes(driver);

    Quillon::app::LaunchOptions options{*content, dataDir, {settings.begin(), settings.end()}, dev};
    try {
        Quillon::app::Launch(options);
    } catch (const Quillon::app::LaunchError& error) {
        return Fail(error.what());
    }
    // The status is kept in a variable because Shutdown has to wait for the last command. After
    // `kill`, Run leaves the process itself and Shutdown is not reached.
    int status = driver.Run(script.empty() ? std::cin : file, std::cout);
    Quillon::app::Shutdown();
    return status;
}
