/*
 * Keeps two kinds of per-level list, one of T/S pairs and one of gears, and edits both the same
 * way. Edits go through the public vector and then bring count back in line with its size, so code
 * that changes the vector directly must call UpdataLevelCount itself. Reads check the index first
 * and never change the list.
 */
#include "board/rules/DifficultyCurveDataSO.h"

#include "engine/core/Log.h"

namespace Quillon {

namespace {

const std::string kRule(63, '-');

}  // namespace

// The pointer refers into the vector, so adding, removing or clearing entries can leave it
// dangling; use it before the next edit.
const DifficultyCurve* DifficultyCurveDataSO::GetValueAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(data.size())) return nullptr;
    return &data[index];
}

void DifficultyCurveDataSO::AddValue(DifficultyCurve difficultyData) {
    data.push_back(difficultyData);
    UpdataLevelCount();
}

// An index outside the list changes no entry and adds none. The count is refreshed either way.
void DifficultyCurveDataSO::UpdateValueAtIndex(int index, DifficultyCurve difficultyData) {
    if (index >= 0 && index < static_cast<int>(data.size())) data[index] = difficultyData;
    UpdataLevelCount();
}

// Entries behind the removed one move down a place, so each of them then belongs to one level
// lower.
void DifficultyCurveDataSO::RemoveAtIndex(int index) {
    if (index >= 0 && index < static_cast<int>(data.size())) data.erase(data.begin() + index);
    UpdataLevelCount();
}

void DifficultyCurveDataSO::ClearData() {
    data.clear();
    count = 0;
}

void DifficultyCurveDataSO::DisplayData() const {
    engine::Log::Info(kRule);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The number shown is the zero-based position: the line for 0 describes level 1.
        engine::Log::Info(" <color=cyan>" + std::to_string(i) + " :  " + data[i].ToString() + " </color>");
    }
    engine::Log::Info(kRule);
}

// The fallback 0 is also a real gear, so a caller cannot tell a missing level from one set to gear
// 0.
std::uint8_t LevelToDifficultyCurveMapperSO::GetValueAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(data.size())) return 0;
    return data[index];
}

void LevelToDifficultyCurveMapperSO::AddValue(std::uint8_t gear) {
    data.push_back(gear);
    UpdataLevelCount();
}

void LevelToDifficultyCurveMapperSO::UpdateValueAtIndex(int index, std::uint8_t gear) {
    if (index >= 0 && index < static_cast<int>(data.size())) data[index] = gear;
    UpdataLevelCount();
}

void LevelToDifficultyCurveMapperSO::RemoveAtIndex(int index) {
    if (index >= 0 && index < static_cast<int>(data.size())) data.erase(data.begin() + index);
    UpdataLevelCount();
}

void LevelToDifficultyCurveMapperSO::ClearData() {
    data.clear();
    count = 0;
}

void LevelToDifficultyCurveMapperSO::DisplayData() const {
    engine::Log::Info(kRule);
    for (std::size_t i = 0; i < data.size(); ++i) {
        engine::Log::Info(" <color=cyan>" + std::to_string(i) + " :  " + std::to_string(data[i]) + " </color>");
    }
    engine::Log::Info(kRule);
}

}  // namespace Quillon
