/*
 * An int payload names the first of three neighbouring slots, and a payload of another type is
 * ignored.
 */
#include "board/hud/TileMatchEffect.h"

#include "engine/ui/ParticleSystem.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

void TileMatchEffect::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_PLAY_MATCH3_EFFECTS,
                                   {this, &TileMatchEffect::Event_Play_Match3_Effects});
}

void TileMatchEffect::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_PLAY_MATCH3_EFFECTS,
                                      {this, &TileMatchEffect::Event_Play_Match3_Effects});
}

void TileMatchEffect::Event_Play_Match3_Effects(const EventSystem::Payload& arg) {
    if (const auto* index = std::any_cast<int>(&arg)) PlayParticleEffects(*index);
}

void TileMatchEffect::PlayParticleEffects(int index) {
    // The last of the three must exist: with 7 bursts, index 4 plays 4, 5 and 6, while index 5
    // would need 7 and plays nothing.
    if (index < 0 || index + 2 >= static_cast<int>(bursts.size())) return;
    for (int i = index; i <= index + 2; ++i)
        if (bursts[i]) bursts[i]->Play();
}

}  // namespace Quillon
