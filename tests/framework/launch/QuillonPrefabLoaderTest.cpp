/*
 * Registers three manager templates, puts two of the managers in the world beforehand, and checks
 * that the loader creates just the absent one.
 */
#include "framework/launch/QuillonPrefabLoader.h"

#include <gtest/gtest.h>

#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace {

TEST(QuillonPrefabLoaderTest, MakesEachManagerWhoseObjectIsNotAliveYet) {
    engine::World::Reset();
    engine::Templates::Clear();
    int made = 0;
    for (const char* name : {"AudioManager", "PoolHandler", "Analytics"})
        engine::Templates::Register(std::string("managers/") + name, [&made, name](engine::Ref<engine::Object> parent) {
            ++made;
            return engine::Object::Create(name, parent);
        });
    engine::Object::Create("PoolHandler");
    // The "(Clone)" suffix must not hide a living manager: this object still counts as Analytics.
    engine::Object::Create("Analytics(Clone)");

    auto loader = engine::Object::Create("Loader")->Add<QuillonPrefabLoader>();
    loader->managerPrefabs = {"managers/AudioManager", "managers/PoolHandler", "managers/Analytics"};
    // The flag is static and may still be true from earlier use, so it is lowered to make its rise
    // during the frame observable.
    QuillonPrefabLoader::finishedLoadingPrefabs = false;
    engine::World::RunFrames(1);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(QuillonPrefabLoader::finishedLoadingPrefabs);
    engine::World::Reset();
    engine::Templates::Clear();
}

}  // namespace
