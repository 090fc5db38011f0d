/*
 * Registers the build-art command when the program's static objects are constructed, before main
 * reads the list; its action passes both folders to BuildArt.
 */
#include "ToolCommand.h"
#include "art/ArtBuilder.h"

namespace {

struct Arguments {
    std::string source;
    std::string out;
};

const tools::RegisterTool registered{{
    .name = "build-art",
    .description = "Make the derived pictures (theme thumbnails, locked plants, golden tiles, room pictures) from "
                   "SRC_CONTENT_DIR/art and its tables",
    .setUp =
        [](CLI::App& app) {
            // Shared because parsing fills these strings after setUp has returned; the action's
            // copy of the pointer keeps them alive until it runs.
            auto arguments = std::make_shared<Arguments>();
            app.add_option("SRC_CONTENT_DIR", arguments->source, "the content folder with art/ and tables/")
                ->required();
            app.add_option("OUT_CONTENT_DIR", arguments->out, "the content folder the game loads")->required();
            return std::function<int()>([arguments] {
                tools::art::BuildArt(arguments->source, arguments->out);
                return 0;
            });
        },
}};

}  // namespace
