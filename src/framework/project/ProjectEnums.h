#pragma once

// The build branch, the game edition and how a server is reached.

namespace Quillon {

enum class ProjectBranch : int { DEVELOPMENT_BUILD = 0, UPLOAD_BUILD = 1 };
enum class Project : int { Lumo_Puzzle = 0, TESKAR = 1, Vossel_Match = 2 };
enum class AccesServerBy : int { DOMAIN_NAME = 0, IP_PORT = 1 };

}  // namespace Quillon
