/*
 * Ties the player data file to the component's life: Awake picks the single instance and sets the
 * data path, Start loads and saves, and Update waits for analytics before it reports the welcome
 * bonus once.
 */
#include "framework/save/PlayerDataManager.h"

#include "framework/save/DataSerializer.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void PlayerDataManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(GetObjectRef());
        return;
    }
    instance = engine::Ref<PlayerDataManager>(this);
    DataSerializer::SetDataPath();
    QuillonUtils::Log("Path: " + DataSerializer::saveLocation.string());
}

void PlayerDataManager::OnEnable() {
    OnDataInitialized = &PlayerDataManager::IsPlayerDataLoaded;
}

void PlayerDataManager::OnDisable() {
    OnDataInitialized = nullptr;
}

void PlayerDataManager::Start() {
    if (instance.Get() != this) return;
    // The hold spans the load, the callback and the final SaveData, so whatever they ask to save
    // is written once, by ReleaseSaves.
    file_.HoldSaves();
    welcomeBonusPending_ = file_.LoadOrCreate(sessionNumber ? sessionNumber() : 1);
    m_isPlayerDataLoaded = true;
    if (OnDataInitialized) OnDataInitialized();
    file_.SaveData();
    file_.ReleaseSaves();
}

void PlayerDataManager::Update() {
    if (!welcomeBonusPending_) return;
    if (waitUntilAnalyticsInitialized && !waitUntilAnalyticsInitialized()) return;
    // Cleared before the report, so that the bonus is reported at most once.
    welcomeBonusPending_ = false;
    if (reportWelcomeBonus) reportWelcomeBonus(WelcomeBonus{});
}

void PlayerDataManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

}  // namespace Quillon
