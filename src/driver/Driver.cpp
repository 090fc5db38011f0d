#include "driver/Driver.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "driver/UiQueries.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/ContentFiles.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/storage/Clock.h"
#include "engine/ui/DrawPass.h"
#include "framework/save/DataSerializer.h"

namespace Quillon::driver {

namespace {

// The process's resident memory in KiB, from the kernel's page counts, with or without the pages of mapped
// files (code, libraries), which are shared and which the kernel drops and reads again as it needs the
// room; nothing where it has none.
engine::JsonValue ResidentKilobytes(bool withFiles) {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0, shared = 0;
    if (!(statm >> pages >> resident >> shared)) return {};
    const long counted = withFiles ? resident : resident - shared;
    return engine::JsonValue(static_cast<std::int64_t>(counted) * (::sysconf(_SC_PAGESIZE) / 1024));
}

}  // namespace

// The offscreen renderer, made on the first shot: most runs never draw.
struct Driver::Drawing {
    engine::sdl::FontLibrary libraries;
    std::map<std::pair<int, int>, std::unique_ptr<engine::sdl::OffscreenCanvas>> canvases;
};

Driver::Driver(engine::device::FrameHost& host, Options options)
    : host_(host), options_(std::move(options)), life_(host.WorldHooks()) {
    AddAllCommands(commands_);
    AddStateField("objects", [] { return engine::JsonValue(LiveObjectCount()); });
    AddStateField("errors", [] { return engine::JsonValue(engine::World::ErrorCount()); });
    AddStateField("memory", [] { return ResidentKilobytes(true); });
    AddStateField("privateMemory", [] { return ResidentKilobytes(false); });
    // The slowest frame since the last read, in wall-clock milliseconds: what the player would wait for.
    AddStateField("longestFrameMs", [this] {
        auto longest = engine::JsonValue(std::ceil(longestFrameMs_));
        longestFrameMs_ = 0;
        return longest;
    });
}

Driver::~Driver() = default;

void Driver::Frame() {
    // The device clock follows the frames, a whole millisecond at a time.
    clockCarry_ += FrameSeconds * 1000;
    auto whole = static_cast<std::int64_t>(std::floor(clockCarry_));
    clockCarry_ -= static_cast<double>(whole);
    if (engine::Clock::IsManual()) engine::Clock::Advance(whole);
    if (life_.Paused()) return;  // a minimised game runs no frames; time still passes
    const auto began = std::chrono::steady_clock::now();
    host_.RunFrame(FrameSeconds);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    longestFrameMs_ = std::max(longestFrameMs_, took.count());
    ++frames_;
}

void Driver::RunFor(double seconds) {
    auto count = static_cast<std::int64_t>(std::llround(seconds / FrameSeconds));
    for (std::int64_t i = 0; i < count && !finished_; ++i)
        Frame();
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    auto limit = static_cast<std::int64_t>(std::llround(seconds / FrameSeconds));
    for (std::int64_t i = 0; i <= limit; ++i) {
        if (done()) return true;
        if (i < limit) Frame();
    }
    return false;
}

void Driver::AddStateField(std::string name, std::function<engine::JsonValue()> provider) {
    for (auto& field : fields_)
        if (field.first == name) {
            field.second = std::move(provider);
            return;
        }
    fields_.emplace_back(std::move(name), std::move(provider));
}

bool Driver::HasStateField(std::string_view name) const {
    for (auto& field : fields_)
        if (field.first == name) return true;
    return false;
}

engine::JsonValue Driver::State() const {
    auto state = engine::JsonValue::Object();
    for (auto& [name, provider] : fields_) {
        engine::JsonValue value;
        if (!engine::World::Guard("driver state", [&] { value = provider(); })) continue;
        if (!value.Ref().IsNull()) state.Set(name, std::move(value));
    }
    return state;
}

std::optional<engine::device::Image> Driver::Capture(int width, int height) {
    if (!drawing_) drawing_ = std::make_unique<Drawing>();
    auto& canvas = drawing_->canvases[{width, height}];
    if (!canvas)
        canvas = std::make_unique<engine::sdl::OffscreenCanvas>(
            width, height,
            engine::content::ContentSystem::Locator(engine::LocateIn(options_.contentDir, {".svg", ".png"})));
    engine::render::DrawList frame;
    engine::ui::DrawPass::Record(frame, engine::render::Painter::Current());
    return canvas->Draw(frame);
}

void Driver::Shot(const std::filesystem::path& file, int width, int height) {
    std::optional<engine::device::Image> image;
    try {
        image = Capture(width, height);
    } catch (const std::exception& error) {
        throw CommandError(std::string("shot: ") + error.what());
    }
    if (!image) throw CommandError("shot: the frame could not be drawn");
    if (!engine::sdl::SavePng(*image, file)) throw CommandError("shot: cannot write " + file.string());
}

std::optional<engine::JsonValue> Driver::Execute(const std::string& line) {
    auto command = CommandLine::Parse(line);
    if (!command) return std::nullopt;
    auto answer = engine::JsonValue::Object();
    answer.Set("ok", true);
    const CommandHandler* handler = commands_.Find(command->name);
    try {
        if (!handler) throw CommandError("unknown command \"" + command->name + "\"");
        engine::JsonValue fields = (*handler)(*this, *command);
        if (fields.GetType() == engine::JsonRef::Type::Object)
            fields.Ref().ForEachMember(
                [&](std::string_view key, engine::JsonRef value) { answer.Set(key, value.Copy()); });
    } catch (const CommandError& error) {
        answer = engine::JsonValue::Object();
        answer.Set("ok", false);
        answer.Set("error", error.what());
    } catch (const std::exception& error) {
        answer = engine::JsonValue::Object();
        answer.Set("ok", false);
        answer.Set("error", engine::JsonValue(command->name + ": " + error.what()));
    }
    return answer;
}

int Driver::Run(std::istream& in, std::ostream& out) {
    bool failed = false;
    std::string line;
    while (!finished_ && std::getline(in, line)) {
        auto answer = Execute(line);
        if (!answer) continue;
        if (auto ok = answer->Ref().Find("ok"); ok && !ok->AsBool()) failed = true;
        // The saves are on disk before the answer, so a kill or a restart after it finds the state it showed.
        DataSerializer::Flush();
        out << answer->Dump() << std::endl;  // flushed: a reader may wait for each answer
        if (killed_) std::_Exit(failed || engine::World::ErrorCount() > 0 ? 1 : 0);
    }
    // The end of input is `quit`.
    if (!finished_) {
        auto answer = Execute("quit");
        if (auto ok = answer->Ref().Find("ok"); ok && !ok->AsBool()) failed = true;
    }
    return failed || engine::World::ErrorCount() > 0 ? 1 : 0;
}

}  // namespace Quillon::driver
