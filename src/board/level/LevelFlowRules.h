#pragma once

// The level flow's rules that need no scene: the attempt record, the chest markers, where a tapped tile
// goes in the tray, the tap-time triple prediction and the landing count, and the coin prices of the
// power-up buttons. GamePlayManager applies them; tests reach them directly.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::LevelFlowRules {

// The record "L_N" after one attempt at `currentLevel`; a quit in a match first counts one more.
// An unreadable part counts as 0.
std::string AttemptRecordAfter(std::string_view record, int currentLevel, bool isQuittedInMatch);
// N of the record when L is `currentLevel`, otherwise 1.
int AttemptsIn(std::string_view record, int currentLevel);

// The chest marker after a board start at `level`: the largest marker + k * period below `level`, or the
// marker itself while marker + period is at least `level`.
int NextChestMarker(int marker, int period, int level);

// Right after the last slot holding `tileImageId`, else the end of the tray.
int InsertIndex(const std::vector<std::string>& tray, std::string_view tileImageId);

// Adds `tileImageId` to the predicted list; true, with every entry of it removed, when it makes three and
// the tray holds it.
bool PredictTriple(std::vector<std::string>& predicted, const std::vector<std::string>& tray,
                   const std::string& tileImageId);
// Adds `tileImageId` to the landed list; when it makes three and the tray holds it, removes those entries
// and answers true.
bool LandAndFindTriple(std::vector<std::string>& landed, const std::vector<std::string>& tray,
                       const std::string& tileImageId);

// What a power-up button shows: its count, else its price when coins reach it, else "Ad".
enum class ButtonFace { Count, Price, Ad };
ButtonFace PowerupButtonFace(int balance, int coins, int price);

// The coin continue's price for the n-th full-tray continue of a level (n from 0): 60, 90, then 120.
int PlayOnPrice(int continuesSoFar);

}  // namespace Quillon::LevelFlowRules
