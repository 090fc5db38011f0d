/*
 * Decides how hard a board is dealt: which gear applies, and the tile density and shuffle that go
 * with it. All methods share one working set of curves, built on first use from the loaded level
 * data. When remote configuration has been fetched, an event makes the manager pick its keys, read
 * the texts and write valid ones into that set. SetGearsUsingLevelNumberBeforeGeneratingTiles then
 * reads the set for a level key and leaves its result in the public fields, where other board code
 * picks it up.
 */
#include "board/difficulty/DifficultyCurvesManager.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "board/bridge/BoardServices.h"
#include "board/difficulty/GlobalDifficultyManager.h"
#include "board/difficulty/PlayerSegmentation.h"
#include "board/grid/GridManager.h"
#include "engine/storage/AtomicFile.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

namespace {

// Keeps a gear usable as an array index: -1 becomes 0 and 7 becomes 4.
std::int32_t ClampGear(std::int32_t gear) {
    return std::clamp(gear, 0, DifficultyCurveSet::GEAR_COUNT - 1);
}

// The entry of the level, or the curve's last one when the curve is too short for it.
const DifficultyCurve* EntryOrLast(const DifficultyCurveDataSO& curve, int index) {
    // Null tells the caller that there is nothing to fall back on. Otherwise an index outside the
    // curve is held to its ends: with 20 entries, index 25 gives the last one and -1 the first.
    if (curve.data.empty()) return nullptr;
    if (index < 0) return &curve.data.front();
    return index < static_cast<int>(curve.data.size()) ? &curve.data[index] : &curve.data.back();
}

}  // namespace

DifficultyCurvesManager::DifficultyCurvesManager() {
    instance = this;
}

DifficultyCurveSet& DifficultyCurvesManager::Curves() const {
    // The set is built once and then kept, so the level data should be loaded before the first
    // call; without it a default-built set is used from then on. Remote updates write into this
    // set and thus last as long as it does.
    if (!curves) {
        const auto grid = GridManager::instance;
        curves = grid && grid->levelData ? std::make_shared<DifficultyCurveSet>(grid->levelData->curves)
                                         : std::make_shared<DifficultyCurveSet>();
    }
    return *curves;
}

void DifficultyCurvesManager::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                   Callback(this, &DifficultyCurvesManager::CallBack_FetchData), 2);
}

void DifficultyCurvesManager::OnDisable() {
    // Names the same object and method as OnEnable, which is how the listener to remove is
    // identified.
    QuillEventHandler::RemoveListener(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG,
                                      Callback(this, &DifficultyCurvesManager::CallBack_FetchData));
}

// Holds the gear to the valid range, so -1, which stands for no gear, gives the curve of gear 0.
// The reference leads into the shared set, so writing through it changes later boards.
DifficultyCurveDataSO& DifficultyCurvesManager::difficultyCurveListForSubLevels(int gear) const {
    return Curves().difficultyCurveListForSubLevels[static_cast<std::size_t>(ClampGear(gear))];
}

// Chooses the gears, density and shuffle for a key. The gears of the previous board go in with it,
// because the choice may build on them. If the key has no entry of its own, the nearest end of the
// matching curve is used.
void DifficultyCurvesManager::SetGearsUsingLevelNumberBeforeGeneratingTiles(std::string_view levelKey) {
    const bool daily = GlobalVariables::SelectedGameType == GameType::DailyPuzzle;
    DifficultyChoice previous;
    previous.currentGear = currentGear;
    previous.modifiedGear = modifiedGear;
    // Gears outside 0 to 4 have no curve: they are held to that range before and after the dynamic rule.
    const auto dynamic = [](std::int32_t gear) {
        const auto manager = GlobalDifficultyManager::Instance;
        return ClampGear(manager ? manager->GetDynamicDifficultyValue(ClampGear(gear)) : ClampGear(gear));
    };
    const auto choice = Curves().Choose(levelKey, daily, dynamic, previous);
    level = choice.level;
    subLevel = choice.subLevel;
    levelIntoIndex = choice.levelIntoIndex;
    tileDensity = choice.tileDensity;
    shuffle = choice.shuffle;
    const bool levelMatchBoard = choice.subLevel != 0 && !daily;
    // A key with board number 0 has no current gear and gets -1, while a board within a normal
    // level gets its clamped gear. A daily key with a board number changes neither field, so the
    // gears of normal play survive a daily puzzle.
    if (choice.subLevel == 0 || levelMatchBoard) {
        currentGear = levelMatchBoard ? ClampGear(choice.currentGear) : -1;
        modifiedGear = choice.modifiedGear;
    }
    // Found values are already in the fields. Level 0 gets no fallback either.
    if (choice.found || choice.level == 0) return;
    // Must follow the gear update above, since the last case selects its curve by the new
    // modifiedGear.
    const DifficultyCurveDataSO& curve = choice.subLevel == 0 ? Curves().difficultyCurveForMainLevels
                                         : daily              ? Curves().dailyPuzzleDifficultyCurveSO
                                                              : difficultyCurveListForSubLevels(modifiedGear);
    if (const auto* entry = EntryOrLast(curve, levelIntoIndex)) {
        tileDensity = entry->T;
        shuffle = entry->S;
    } else {
        // With an empty curve, density and shuffle stay as the choice gave them.
        QuillonUtils::LogError("No difficulty curve entry for level key " + std::string(levelKey));
    }
}

std::string DifficultyCurvesManager::GetCurrentAndModifiedGears() const {
    // NA appears only when both gears are -1. Gears 2 and 3 read "2->3", and a main board with
    // modified gear 2 reads "-1->2".
    if (currentGear == -1 && modifiedGear == -1) return "NA -> NA";
    return std::to_string(currentGear) + "->" + std::to_string(modifiedGear);
}

std::string DifficultyCurvesManager::GetTileandShuffleDifficulty() const {
    return "TileDensity: " + std::to_string(tileDensity) + " Shuffle: " + std::to_string(shuffle);
}

bool DifficultyCurvesManager::UpdateDifficultyCurveData(int difficultyLevel, std::string_view text) {
    if (difficultyLevel < 0 || difficultyLevel >= DifficultyCurveSet::GEAR_COUNT) return false;
    // Empty text, which is what the services answer for a key without a value, becomes a curve
    // with no entries. It is then refused as missing data rather than as invalid text.
    const auto remote =
        text.empty() ? std::optional<DifficultyCurveData>(DifficultyCurveData{}) : DifficultyCurveData::FromJson(text);
    if (!remote) {
        QuillonUtils::LogError(fmt::format(
            "DifficultyCurve_{0}: the remote text is not valid; the curve stays as it was", difficultyLevel));
        return false;
    }
    if (remote->data.empty()) {
        QuillonUtils::LogError(fmt::format("There is no data to add DifficultyCurve_{0}", difficultyLevel));
        return false;
    }
    auto& curve = Curves().difficultyCurveListForSubLevels[static_cast<std::size_t>(difficultyLevel)];
    // Only entries that the curve already has are overwritten, and its length stays the same. Five
    // remote entries for a curve of 20 replace the first five and leave the other 15; surplus
    // remote entries are ignored.
    const auto n = std::min({remote->data.size(), static_cast<std::size_t>(REMOTE_ENTRY_LIMIT), curve.data.size()});
    for (std::size_t i = 0; i < n; ++i)
        curve.data[i] = DifficultyCurve(remote->data[i].T, remote->data[i].S);
    return true;
}

bool DifficultyCurvesManager::UpdateLevelToDifficultyCurveMapperData(std::string_view text) {
    const auto remote = text.empty() ? std::optional<LevelToDifficultyCurveMapper>(LevelToDifficultyCurveMapper{})
                                     : LevelToDifficultyCurveMapper::FromJson(text);
    if (!remote) {
        QuillonUtils::LogError("LevelToDifficultyCurveMapper: the remote text is not valid; the list stays as it was");
        return false;
    }
    // A missing list and an empty one are treated alike, and both leave the current gears in
    // place.
    if (!remote->data || remote->data->empty()) {
        QuillonUtils::LogError("There is no data to add LevelToDifficultyCurveMapper");
        return false;
    }
    auto& gears = Curves().levelToDifficultyCurveMapperSO.data;
    // Overwrites the front of the list in the same way as the gear curves, so levels beyond the
    // remote entries keep their gear.
    const auto n = std::min({remote->data->size(), static_cast<std::size_t>(REMOTE_ENTRY_LIMIT), gears.size()});
    std::copy_n(remote->data->begin(), n, gears.begin());
    return true;
}

bool DifficultyCurvesManager::UpdateDailyPuzzleTuningData(std::string_view text) {
    const auto remote =
        text.empty() ? std::optional<DifficultyCurveData>(DifficultyCurveData{}) : DifficultyCurveData::FromJson(text);
    if (!remote) {
        QuillonUtils::LogError("DifficultyCurve_DailyPuzzle: the remote text is not valid; the curve stays as it was");
        return false;
    }
    if (remote->data.empty()) {
        QuillonUtils::LogError("There is no data to add DifficultyCurve_DailyPuzzle");
        return false;
    }
    auto& curve = Curves().dailyPuzzleDifficultyCurveSO;
    // Unlike the gear curves, this one is replaced as a whole and takes the length of the remote
    // list. Clearing waits until the text has passed both checks, so a failed fetch keeps the old
    // curve.
    curve.ClearData();
    for (const auto& entry : remote->data)
        curve.AddValue(entry);
    return true;
}

std::string DifficultyCurvesManager::GetDifficultyCurveData(int difficultyLevel) const {
    DifficultyCurveData data;
    // Goes through the clamping accessor, so a number outside the range gives the text of the
    // nearest gear.
    data.data = difficultyCurveListForSubLevels(difficultyLevel).data;
    return data.ToJson();
}

std::string DifficultyCurvesManager::GetLevelToDifficultyMapperData() const {
    LevelToDifficultyCurveMapper mapper;
    mapper.data = Curves().levelToDifficultyCurveMapperSO.data;
    return mapper.ToJson();
}

// Writes the working set, so remote changes made so far are included: one file for the
// level-to-gear list and one for each gear.
void DifficultyCurvesManager::WriteLevelDataToFile(const std::string& folder) const {
    const std::filesystem::path base(folder);
    engine::AtomicFile::Write(base / "levelToDifficultyCurveData.txt", GetLevelToDifficultyMapperData() + "\n");
    for (int i = 0; i < DifficultyCurveSet::GEAR_COUNT; ++i) {
        engine::AtomicFile::Write(base / ("DifficultyCurve" + std::to_string(i) + ".txt"), GetDifficultyCurveData(i));
    }
}

// Player types other than ANDROID_PAYER get the non-payer keys, while the daily puzzle key is the
// same for both groups. Position in the gears array is the gear number, so the order of these
// names matters.
void DifficultyCurvesManager::SetFetchKeys() {
    struct SegmentKeys {
        const char* levelToGear;
        std::array<const char*, DifficultyCurveSet::GEAR_COUNT> gears;
    };
    static constexpr SegmentKeys kPayer{
        "Android_Payer_LevelToDifficultyCurveMapper_Release_1_0_5",
        {"Android_Payer_DifficultyLevel_0_Release_1_0_5", "Android_Payer_DifficultyLevel_1_Release_1_0_5",
         "Android_Payer_DifficultyLevel_2_Release_1_0_5", "Android_Payer_DifficultyLevel_3_Release_1_0_5",
         "Android_Payer_DifficultyLevel_4_Release_1_0_5"}};
    static constexpr SegmentKeys kNonPayer{
        "Android_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5",
        {"Android_NON_Payer_DifficultyLevel_0_Release_1_0_5", "Android_NON_Payer_DifficultyLevel_1_Release_1_0_5",
         "Android_NON_Payer_DifficultyLevel_2_Release_1_0_5", "Android_NON_Payer_DifficultyLevel_3_Release_1_0_5",
         "Android_NON_Payer_DifficultyLevel_4_Release_1_0_5"}};
    const bool payer = PlayerSegmentation::CurrentPlayerType() == PlayerSegmentation::PlayerType::ANDROID_PAYER;
    const auto& keys = payer ? kPayer : kNonPayer;
    levelToDifficultyCurveMapperFetchKey = keys.levelToGear;
    dailyPuzzleTuningFetchKey = "Release_DailyPuzzle_DynamicDifficulty_1_0_5";
    difficultyLevelFetchKeys.assign(keys.gears.begin(), keys.gears.end());
}

void DifficultyCurvesManager::GetLevelToDifficultyCurveMapperFromBackend() {
    UpdateLevelToDifficultyCurveMapperData(BoardServices::GetDataUsingFetchKey(levelToDifficultyCurveMapperFetchKey));
}

void DifficultyCurvesManager::GetDifficultyCurveDataFromBackend() {
    // The position of a key is passed on as its gear. Each gear is updated on its own, so one
    // refused text does not hold back the others. Before SetFetchKeys has run the list holds no
    // keys from it.
    for (int i = 0; i < static_cast<int>(difficultyLevelFetchKeys.size()); ++i) {
        const auto& key = difficultyLevelFetchKeys[static_cast<std::size_t>(i)];
        const auto text = BoardServices::GetDataUsingFetchKey(key);
        QuillonUtils::Log("Fetched Key: " + key + fmt::format("++ DifficultyLevel_{0}_Data : {1} ", i, text));
        UpdateDifficultyCurveData(i, text);
    }
}

void DifficultyCurvesManager::GetDailyPuzzleTuningDataFromBackend() {
    UpdateDailyPuzzleTuningData(BoardServices::GetDataUsingFetchKey(dailyPuzzleTuningFetchKey));
}

void DifficultyCurvesManager::CallBack_FetchData(const EventSystem::Payload& /*arg*/) {
    // The keys come first because the three reads below use them. They are chosen again at every
    // fetch, so a player whose segment has changed gets the right set.
    SetFetchKeys();
    GetLevelToDifficultyCurveMapperFromBackend();
    GetDifficultyCurveDataFromBackend();
    GetDailyPuzzleTuningDataFromBackend();
}

}  // namespace Quillon
