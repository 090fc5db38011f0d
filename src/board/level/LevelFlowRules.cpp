/*
 * Works only on the values handed in and keeps no state between calls; the two triple checks
 * change just the list the caller passes. The attempt record is text, taken apart by one parser
 * and written back whole. Prediction at the tap and counting at the landing run the same test on
 * separate lists, so each list follows its own moment.
 */
#include "board/level/LevelFlowRules.h"

#include <algorithm>

#include "framework/state/QuillonConfig.h"
#include "framework/utils/StringExtensions.h"

namespace Quillon::LevelFlowRules {

namespace {

struct Record {
    int level = 0;
    int count = 0;
};

// Text after a second underscore is dropped: "7_3_9" gives level 7 and count 3. Without any
// underscore the count part is empty.
Record Parse(std::string_view record) {
    auto cut = record.find('_');
    std::string_view first = record.substr(0, cut);
    std::string_view second = cut == std::string_view::npos ? std::string_view{} : record.substr(cut + 1);
    if (auto more = second.find('_'); more != std::string_view::npos) second = second.substr(0, more);
    return {StringExtensions::ToInt(first, 0), StringExtensions::ToInt(second, 0)};
}

std::string Text(int level, int count) {
    return std::to_string(level) + "_" + std::to_string(count);
}

}  // namespace

std::string AttemptRecordAfter(std::string_view record, int currentLevel, bool isQuittedInMatch) {
    Record parsed = Parse(record);
    // A quit adds one on top of the normal attempt: at level 5, "5_2" becomes "5_4" after a quit
    // and "5_3" without. A record of another level restarts at 1 either way.
    if (isQuittedInMatch) ++parsed.count;
    if (parsed.level == currentLevel) return Text(parsed.level, parsed.count + 1);
    return Text(currentLevel, 1);
}

int AttemptsIn(std::string_view record, int currentLevel) {
    Record parsed = Parse(record);
    return parsed.level == currentLevel ? parsed.count : 1;
}

int NextChestMarker(int marker, int period, int level) {
    if (period <= 0 || marker + period >= level) return marker;
    // From marker 0 with period 10, level 25 gives 20. Level 30 divides evenly, so one period less
    // is taken, 20 again, which keeps the marker below the level.
    int gap = level - marker;
    if (gap % period != 0) return marker + period * (gap / period);
    return level - period;
}

int InsertIndex(const std::vector<std::string>& tray, std::string_view tileImageId) {
    for (int i = static_cast<int>(tray.size()) - 1; i >= 0; --i)
        if (tray[i] == tileImageId) return i + 1;
    return static_cast<int>(tray.size());
}

namespace {

bool CountsThree(std::vector<std::string>& list, const std::vector<std::string>& tray, const std::string& id) {
    // Added before any test, so after a false answer the entry stays and counts toward a later
    // triple.
    list.push_back(id);
    if (list.size() < 3) return false;
    if (std::count(list.begin(), list.end(), id) < 3) return false;
    if (std::find(tray.begin(), tray.end(), id) == tray.end()) return false;
    std::erase(list, id);
    return true;
}

}  // namespace

bool PredictTriple(std::vector<std::string>& predicted, const std::vector<std::string>& tray,
                   const std::string& tileImageId) {
    return CountsThree(predicted, tray, tileImageId);
}

bool LandAndFindTriple(std::vector<std::string>& landed, const std::vector<std::string>& tray,
                       const std::string& tileImageId) {
    return CountsThree(landed, tray, tileImageId);
}

ButtonFace PowerupButtonFace(int balance, int coins, int price) {
    if (balance >= 1) return ButtonFace::Count;
    // Coins that exactly reach the price pay it, so the button shows the price then too.
    if (coins >= price) return ButtonFace::Price;
    return ButtonFace::Ad;
}

int PlayOnPrice(int continuesSoFar) {
    if (continuesSoFar <= 0) return QuillonConfig::PLAY_ON_COINS_FIRST_TIME;
    if (continuesSoFar == 1) return QuillonConfig::PLAY_ON_COINS_SECOND_TIME;
    return QuillonConfig::PLAY_ON_COINS_THIRD_TIME;
}

}  // namespace Quillon::LevelFlowRules
