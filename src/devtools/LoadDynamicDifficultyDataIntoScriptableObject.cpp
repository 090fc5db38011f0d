/*
 * Copies authored difficulty data into the level data's assets, one separate action per method.
 * The two JSON loaders parse into local records first and then clear and refill their targets,
 * while the other two methods both walk the built-in table held in defaultData. A missing target
 * makes LoadDataAll throw, but the other actions return without a word.
 */
#include "devtools/LoadDynamicDifficultyDataIntoScriptableObject.h"

#include <fmt/format.h>

#include "board/rules/DifficultyCurve.h"
#include "board/rules/DifficultyCurveSet.h"

namespace Quillon {

LoadDynamicDifficultyDataIntoScriptableObject::LoadDynamicDifficultyDataIntoScriptableObject()
    : defaultData(ReccuringLevelDataMapping::DefaultPairs()) {}

void LoadDynamicDifficultyDataIntoScriptableObject::LoadDataAll() {
    // Files beyond the number of curves are ignored; too few would send the index below past the
    // end of the list.
    if (jsonFileList.size() < difficultyCurveList.size())
        throw DifficultyDataError(
            fmt::format("{} curves but only {} curve files", difficultyCurveList.size(), jsonFileList.size()));
    // All files first: one bad file must not leave some curves new and the rest old.
    std::vector<DifficultyCurveData> parsed;
    for (std::size_t i = 0; i < difficultyCurveList.size(); ++i) {
        const auto& file = jsonFileList[i];
        if (!difficultyCurveList[i]) throw DifficultyDataError(fmt::format("curve {} has no target", i));
        auto record = DifficultyCurveData::FromJson(file.text);
        if (!record)
            throw DifficultyDataError(
                file.name + ": not a curve: a JSON object whose \"data\" holds {\"T\": 0-255, \"S\": 0-255} points");
        // A file with an empty list still parses, so it needs its own test; without it the curve
        // would be cleared and left with nothing.
        if (record->data.empty()) throw DifficultyDataError(file.name + ": the curve has no points");
        parsed.push_back(std::move(*record));
    }
    // The first loop pushed exactly one record per curve, so parsed[i] belongs to
    // difficultyCurveList[i].
    for (std::size_t i = 0; i < difficultyCurveList.size(); ++i) {
        auto& curve = *difficultyCurveList[i];
        curve.ClearData();
        int counter = 0;
        for (const auto& point : parsed[i].data) {
            const DifficultyCurve value(point.T, point.S);
            log.Detail(fmt::format("{}  {}", counter++, value.ToString()));
            curve.AddValue(value);
        }
        log.Info(fmt::format("{}: {} points", jsonFileList[i].name, curve.Count()));
    }
}

void LoadDynamicDifficultyDataIntoScriptableObject::LoadLevelMappingFromJson() {
    if (!difficultyCurveMapperSO || !mappingJsonFile) return;
    const auto record = LevelToDifficultyCurveMapper::FromJson(mappingJsonFile->text);
    // A record can exist without its data list, so both are tested before the list is
    // dereferenced.
    if (!record || !record->data)
        throw DifficultyDataError(mappingJsonFile->name +
                                  ": not a level-to-gear list: a JSON object whose \"data\" "
                                  "holds one gear a level");
    for (std::size_t level = 0; level < record->data->size(); ++level) {
        // The index starts at 0 and the message counts levels from 1: a bad gear at index 24 is
        // reported as level 25.
        if ((*record->data)[level] >= DifficultyCurveSet::GEAR_COUNT)
            throw DifficultyDataError(fmt::format("{}: level {} has gear {}; the gears are 0 to {}",
                                                  mappingJsonFile->name, level + 1, (*record->data)[level],
                                                  DifficultyCurveSet::GEAR_COUNT - 1));
    }
    auto& mapper = *difficultyCurveMapperSO;
    mapper.ClearData();
    log.Info(fmt::format("{}: {} levels", mappingJsonFile->name, record->data->size()));
    int counter = 0;
    // Position in the list is what ties a gear to its level, so the order must be kept. The logged
    // counter starts at 0, which makes level 1 appear as 0.
    for (const auto gear : *record->data) {
        log.Detail(fmt::format("{}  {}", counter++, gear));
        mapper.AddValue(gear);
    }
}

void LoadDynamicDifficultyDataIntoScriptableObject::RemoveData() {
    if (!normalLevelData) return;
    log.Info(fmt::format("Count  Before: {}", normalLevelData->LevelCount()));
    // Only the key of each pair is used here. Since absent keys are skipped, a second run removes
    // nothing and logs the same count twice.
    for (const auto& [key, replayed] : defaultData) {
        if (normalLevelData->IsKeyExist(key)) normalLevelData->RemoveKey(key);
    }
    log.Info(fmt::format("Count  After: {}", normalLevelData->LevelCount()));
}

void LoadDynamicDifficultyDataIntoScriptableObject::LoadReccuringLevelData() {
    if (!reccuringLevelData) return;
    // Cleared first, so that pairs which are not in the built-in table do not survive the reload.
    reccuringLevelData->ClearDictionary();
    for (const auto& [key, replayed] : defaultData)
        reccuringLevelData->AddKeyAndValues(key, replayed);
    log.Info(fmt::format("Recurring levels: {} pairs", reccuringLevelData->LevelCount()));
}

}  // namespace Quillon
