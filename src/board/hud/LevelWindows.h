#pragma once

// Registers the templates of the level's own windows under their window keys: the gameplay window.
// Start-up calls it once, with the board's templates.

namespace Quillon {

void RegisterLevelWindowTemplates();

}  // namespace Quillon
