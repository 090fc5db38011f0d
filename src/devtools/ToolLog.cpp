#include "devtools/ToolLog.h"

#include <cstdio>

namespace Quillon {

ToolLog ToolLog::Console() {
    return {[](const std::string& line) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);  // progress lines show as they come, even through a pipe
            },
            [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }};
}

}  // namespace Quillon
