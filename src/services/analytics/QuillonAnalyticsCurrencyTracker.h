#pragma once

// Books every change of a resource that the game reports (coins, lives, the lotus build currency and the
// three power-ups) as an analytics source or sink. For each resource it keeps a free and a paid bucket in
// the saved preferences: paid grants fill the paid bucket, and a spending names the bucket drawn from
// first, so that a sink splits into the part paid from free and the part paid from paid resources. The
// tracker mirrors what callers report and never touches the inventory. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "board/level/PowerUpType.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "framework/events/Callback.h"
#include "framework/prefs/PlayerPrefWrapper.h"

namespace Quillon {

enum class ResourceType : int { Coins = 0, Lives = 1, BuildCurrency = 2 };

class QuillonAnalyticsCurrencyTracker : public engine::Component {
public:
    static inline engine::Ref<QuillonAnalyticsCurrencyTracker> instance;
    static engine::Ref<QuillonAnalyticsCurrencyTracker> pInstance() { return instance; }

    // A positive amount is a source, a negative one a sink; 0 books nothing. For a source `isPaid` sends
    // it to the paid bucket; for a sink it draws from the paid bucket first.
    void UpdateCoins(std::string_view source, std::int32_t amount, bool isPaid);
    void UpdateLives(std::string_view source, std::int32_t amount, bool isPaid);
    void UpdateBuildCurrency(std::string_view source, std::int32_t amount, bool isPaid);
    void UpdatePowerups(std::string_view source, PowerUpType powerUpType, std::int32_t amount, bool isPaid);

    // Seeds the free buckets from the balances when no bucket key exists yet.
    void CheckAndInitFirstTime();
    // True when none of the ten tested bucket keys exists.
    static bool HasKeys();

    void Callback_On_Player_Won_The_Level(const EventSystem::Payload& args);

    // The two buckets of a resource.
    struct Buckets {
        PlayerPrefWrapper::PlayerPrefKeys paid;
        PlayerPrefWrapper::PlayerPrefKeys free;
    };
    static Buckets BucketsOf(ResourceType type);
    static Buckets BucketsOf(PowerUpType type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct SinkSplit {
        std::int64_t freeValue = 0;
        std::int64_t paidValue = 0;
    };
    // Moves the buckets by `amount` and answers how a sink splits (both 0 for a source).
    static SinkSplit Book(const Buckets& buckets, std::int32_t amount, bool isPaid);
    void Update(ResourceType type, std::string source, std::int32_t amount, bool isPaid);
    engine::Routine WaitAndSeed();
};

}  // namespace Quillon
