/*
 * Chooses each face at the moment of the tap and keeps its own record of the bar: the ids held, a
 * count for each picture and the pictures already matched. GetTileImageIndex picks by random draw
 * or from the most held picture, records the pick, and hands a third copy to OnMatchFound. Reset
 * clears that record for a new attempt but leaves Tries, which belongs to the rung.
 */
#include "features/lucky_bonus/LuckyBonusProbabilityController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

void LuckyBonusProbabilityController::Start() {
    Reset();
}

int LuckyBonusProbabilityController::Draw(int low, int high) {
    if (random) return random(low, high);
    return engine::Random::Shared().Range(low, high + 1);
}

std::string LuckyBonusProbabilityController::GetProbability(int tries) {
    switch (tries) {
        case 1: return "100%";
        case 2: return "75%";
        case 3: return "50%";
        case 4: return "25%";
        case 5: return "0%";
        default: return "null";
    }
}

void LuckyBonusProbabilityController::NewLuckyReward() {
    Tries = Draw(1, 5);
    QuillonUtils::Log("Lucky Bonus Reward Probability : " + GetProbability(Tries));
}

void LuckyBonusProbabilityController::OnTryAgain() {
    // The floor of 1 holds however many attempts are lost: 3, 2, 1, 1.
    Tries = std::max(Tries - 1, 1);
    Reset();
    QuillonUtils::LogError("Lucky Bonus Reward Probability reduced to : " + GetProbability(Tries));
}

void LuckyBonusProbabilityController::Reset() {
    for (int id = 0; id < static_cast<int>(tileImages.size()); ++id)
        selectedTileImagesCountDict[id] = 0;
    bottomTileImagesIds.clear();
    matchFoundTileImageIds.clear();
}

std::string LuckyBonusProbabilityController::GetImageSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(tileImages.size())) return {};
    return tileImages[static_cast<std::size_t>(index)];
}

int LuckyBonusProbabilityController::GetRandomTileImage() {
    const int n = static_cast<int>(tileImages.size());
    if (n <= 0) return 0;
    auto allowed = [this](int id) {
        return std::find(matchFoundTileImageIds.begin(), matchFoundTileImageIds.end(), id) ==
               matchFoundTileImageIds.end();
    };
    int drawn = 0;
    for (int i = 0; i < kMaxDraws; ++i) {
        drawn = Draw(0, n - 1);
        if (allowed(drawn)) return drawn;
    }
    // Unlucky draws, or every picture matched already: the next allowed picture after the last draw.
    for (int step = 1; step <= n; ++step)
        if (allowed((drawn + step) % n)) return (drawn + step) % n;
    // Reached when every picture has matched; the last draw is then used again.
    return drawn;
}

std::pair<int, int> LuckyBonusProbabilityController::GetImageIdMaxSelected() const {
    std::pair<int, int> best{0, 0};
    bool first = true;
    for (const auto& [id, count] : selectedTileImagesCountDict) {
        // The strict comparison lets the lowest id win a tie: counts 0:1, 1:2, 2:2 give (1, 2).
        if (first || count > best.second) best = {id, count};
        first = false;
    }
    return best;
}

int LuckyBonusProbabilityController::OpenDeficit() const {
    int deficit = 0;
    for (const auto& [id, count] : selectedTileImagesCountDict)
        if (count > 0) deficit += 3 - count;
    return deficit;
}

int LuckyBonusProbabilityController::GetTileImageIndex() {
    const int n = static_cast<int>(tileImages.size());
    int id = 0;
    if (Tries == 1) {
        // Two random picks, say 4 and 2, leave a tie that picture 2 wins; the next two picks are 2
        // as well, the triple leaves, and with one id held the draw is random again.
        id = bottomTileImagesIds.size() <= 1 ? GetRandomTileImage() : GetImageIdMaxSelected().first;
        // The board must still hold enough tiles for every picture in the bar to finish its triple; a face
        // that would ask for more than are left is replaced by the picture closest to its triple.
        if (tilesLeftToPick) {
            const int leftAfter = tilesLeftToPick() - 1;
            const auto counted = selectedTileImagesCountDict.find(id);
            const int count = counted == selectedTileImagesCountDict.end() ? 0 : counted->second;
            // A new picture needs two more copies, a held one needs one fewer. With one picture
            // held once and 5 tiles left, a new face gives 4 against 4 and stays; with 2 left it
            // gives 4 against 1 and the held picture is used.
            const int deficitAfter = OpenDeficit() + (count == 0 ? 2 : -1);
            if (deficitAfter > leftAfter && OpenDeficit() > 0) id = GetImageIdMaxSelected().first;
        }
    } else {
        const int r = GetRandomTileImage();
        const auto [k, c] = GetImageIdMaxSelected();
        // A draw that would complete the held pair moves to the next id, wrapping at the end: with
        // five pictures, 4 becomes 0.
        id = (c == 2 && r == k && n > 0) ? (r + 1) % n : r;
    }
    bottomTileImagesIds.push_back(id);
    if (++selectedTileImagesCountDict[id] == 3) OnMatchFound(id);
    return id;
}

void LuckyBonusProbabilityController::OnMatchFound(int tileImageId) {
    // This record drops the triple at the tap, before the window's own lists do so on landing.
    std::erase(bottomTileImagesIds, tileImageId);
    selectedTileImagesCountDict[tileImageId] = 0;
    matchFoundTileImageIds.push_back(tileImageId);
}

}  // namespace Quillon
