#include <iostream>

#include "ToolCommand.h"
#include "art/ArtBuilder.h"
#include "economy/tables/GameTables.h"
#include "features/rooms/RoomTable.h"

namespace {

struct Arguments {
    std::string source;
    std::string out;
};

// Part of every build: a reward or pack table that breaks a rule stops the build with its file, key and rule.
// The pictures that the art builder makes count as present, so the sources alone can be checked.
const tools::RegisterTool registered{{
    .name = "check-tables",
    .description = "Check every reward and pack table in SRC_CONTENT_DIR/tables against its rules",
    .setUp =
        [](CLI::App& app) {
            auto arguments = std::make_shared<Arguments>();
            app.add_option("SRC_CONTENT_DIR", arguments->source, "the content folder with tables/ and art/")
                ->required();
            app.add_option("OUT_CONTENT_DIR", arguments->out, "the content folder the game loads (not written)");
            return std::function<int()>([arguments] {
                try {
                    auto built = tools::art::DerivedArt(arguments->source);
                    Quillon::GameTables::Load(arguments->source,
                                              [&built](const std::string& picture) { return built.contains(picture); });
                    Quillon::RoomTable::Load(arguments->source,
                                             [&built](const std::string& picture) { return built.contains(picture); });
                } catch (const Quillon::TableError& error) {
                    std::cerr << "content/" << error.what() << "\n";
                    return 1;
                }
                return 0;
            });
        },
}};

}  // namespace
