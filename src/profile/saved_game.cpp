#include "profile/saved_game.h"

#include <algorithm>
#include <array>

#include "engine/core/json.h"
#include "profile/profile_store.h"
#include "profile/save_fields.h"
#include "profile/stage_mode.h"
#include "profile/unit_inventory.h"

namespace kestrune {
namespace {

constexpr std::string_view kNickname = "Nickname";

/// The account levels at which a restored player goes on with a lesson, from `kFirstLesson` up.
constexpr std::array kLessonLevels{5, 7, 9, 12, 16, 20, 21, 24, 26, 27, 28, 32, 33, 35};
constexpr int kFirstLesson = 2;

bool isTextOrAbsent(const Json::Value& fields, std::string_view name) {
    return jsonMember(fields, name).isString() || !fields.isMember(std::string(name));
}

bool isSound(const Json::Value& fields, const SaveField& field) {
    if (field.isNumber()) return jsonMember(fields, field.name).isNumeric();
    if (field.isInventory()) return jsonMember(fields, field.name).isString();
    return isTextOrAbsent(fields, field.name);
}

/// A list whose length varies may be shorter than what the profile holds, and the rest must not show through.
void clearVaryingList(ProfileStore& profile, const SaveField& field) {
    if (!field.isInventory() && field.form != SaveForm::Floors) return;
    const int last = field.isInventory() ? kInventorySlots : kLastProgress;
    for (int index = field.first; index <= last; ++index) {
        if (profile.LoadData(field.name, index) != 0) profile.SaveData_D(field.name, 0, index);
    }
}

void write(ProfileStore& profile, const SaveField& field, const Json::Value& value) {
    if (field.form == SaveForm::Integer) return profile.SaveData(field.name, jsonInt(value));
    if (field.form == SaveForm::Float) return profile.Save_float_Data(field.name, jsonFloat(value));
    if (field.first == 0) return profile.LOAD_GAME_DATA_0(jsonText(value), field.name);
    profile.LOAD_GAME_DATA_1(jsonText(value), field.name);
}

void resumeLesson(ProfileStore& profile) {
    // What this device's game owed is not the restored game's: its lesson is prompted by its level.
    profile.set(flag::kLessonOwed, 0);
    const auto level = std::ranges::find(kLessonLevels, profile.LoadData(key::kAccountLevel));
    if (level == kLessonLevels.end()) return;
    profile.set(flag::kTutorial, kFirstLesson + static_cast<int>(level - kLessonLevels.begin()));
}

}  // namespace

bool SavedGame::isWhole(const Json::Value& fields) {
    return jsonMember(fields, flag::kBlocked.name).isNumeric() && jsonMember(fields, flag::kStory.name).isNumeric() &&
           isTextOrAbsent(fields, kNickname) &&
           std::ranges::all_of(kSaveFields, [&](const SaveField& field) { return isSound(fields, field); });
}

void SavedGame::restore(ProfileStore& profile) const {
    if (jsonInt(jsonMember(fields_, flag::kBlocked.name)) > 0) profile.set(flag::kBlocked, 1);
    profile.set(flag::kNickname, jsonText(jsonMember(fields_, kNickname)));
    for (const SaveField& field : kSaveFields) {
        clearVaryingList(profile, field);
        write(profile, field, jsonMember(fields_, field.name));
    }
    profile.set(flag::kStory, jsonInt(jsonMember(fields_, flag::kStory.name)));
    profile.set(flag::kGameLoad, 0);
    profile.set(flag::kSignedIn, 1);
    resumeLesson(profile);
}

}  // namespace kestrune
