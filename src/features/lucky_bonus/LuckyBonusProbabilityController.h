#pragma once

// The lucky bonus's face picker. A tapped tile's picture is chosen as it is tapped, following the rung's
// luck value Tries (1 to 5): at 1 the faces are steered into triples, and so that the bar clears when the
// board runs out; at any other value no triple can form, so the attempt is lost and Tries drops by one.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace Quillon {

class LuckyBonusProbabilityController : public engine::Component {
public:
    // Picture addresses; a picture's id is its index here.
    std::vector<std::string> tileImages;
    int Tries = 5;
    std::vector<int> bottomTileImagesIds;
    std::vector<int> matchFoundTileImageIds;
    std::map<int, int> selectedTileImagesCountDict;

    // A uniform integer from `low` to `high`, both included; the game's generator unless a test sets one.
    std::function<int(int low, int high)> random;
    // The board tiles not yet picked, the one being tapped included; the steering at Tries 1 uses it.
    // Unset, the faces follow the triples alone.
    std::function<int()> tilesLeftToPick;

    void NewLuckyReward();
    void OnTryAgain();
    void Reset();
    int GetTileImageIndex();
    std::string GetImageSprite(int index) const;
    static std::string GetProbability(int tries);

    int GetRandomTileImage();
    std::pair<int, int> GetImageIdMaxSelected() const;
    void OnMatchFound(int tileImageId);

    // Draws before the random pick falls back to the first picture still allowed.
    static constexpr int kMaxDraws = 64;

protected:
    void Start() override;

private:
    int Draw(int low, int high);
    // What the pictures in the bar still need to form their triples.
    int OpenDeficit() const;
};

}  // namespace Quillon
