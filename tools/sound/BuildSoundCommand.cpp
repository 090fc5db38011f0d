/*
 * Registers the command that hands a source and an output content folder to the sound builder.
 */
#include "ToolCommand.h"
#include "sound/SoundBuilder.h"

namespace {

struct Arguments {
    std::string source;
    std::string out;
};

const tools::RegisterTool registered{{
    .name = "build-sound",
    .description = "Synthesise every sound clip of the game from the recipes in SRC_CONTENT_DIR/sound",
    .setUp =
        [](CLI::App& app) {
            auto arguments = std::make_shared<Arguments>();
            app.add_option("SRC_CONTENT_DIR", arguments->source, "the content folder with sound/ recipes")->required();
            app.add_option("OUT_CONTENT_DIR", arguments->out, "the content folder the game loads")->required();
            // The action owns a share of the arguments, which are filled by parsing after set-up
            // ends. An exception from BuildSound is not caught here.
            return std::function<int()>([arguments] {
                tools::sound::BuildSound(arguments->source, arguments->out);
                return 0;
            });
        },
}};

}  // namespace
