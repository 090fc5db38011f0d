/*
 * Puts the project settings in place through a public Initialize that the end-of-frame routine
 * calls.
 */
#include "framework/launch/QuillonAppStart.h"

#include "framework/project/ProjectSetting.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void QuillonAppStart::Start() {
    StartRoutine(InitializeAtEndOfFrame());
}

engine::Routine QuillonAppStart::InitializeAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    Initialize();
}

void QuillonAppStart::Initialize() {
    // The guard stands here and not in the routine, so a direct call cannot apply the settings a
    // second time either.
    if (ProjectSetting::IsProjectSettingInitialized()) return;
    if (ProjectAssetManager) ProjectSetting::InitializeProjectSetting(*ProjectAssetManager);
    QuillonUtils::Log("QuillonAppStart,Initialize");
}

}  // namespace Quillon
