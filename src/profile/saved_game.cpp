#include "profile/saved_game.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "profile/profile_store.h"
#include "profile/save_fields.h"
#include "profile/save_stamp.h"
#include "profile/stage_mode.h"
#include "profile/unit_inventory.h"

namespace kestrune {
namespace {

constexpr std::string_view kNickname = "Nickname";
constexpr SaveField kStoryField{.name = flag::kStory.name, .bounds = kStoryLine};

/// From an account level on, the lesson that a restored player goes on with: "Tutorial", every lesson before it learnt.
struct LessonFrom {
    int level;
    int lesson;
};
/// Every lesson is owed from its level, so each level at which one is owed has its row, the arena's 29 among them.
constexpr LessonFrom kLessonLevels[]{{5, 2},  {7, 3},   {9, 4},   {12, 5},  {16, 6},  {20, 7},  {21, 8},
                                     {24, 9}, {26, 10}, {27, 11}, {28, 12}, {29, 13}, {33, 14}, {35, 15}};

/// A record's values, each of them one that the game can hold.
struct Contents {
    int blocked = 0;
    std::string nickname;
    int story = 0;
    int saveTime = 0;  ///< YYMMDDHH; 0 where the record carries none that can be read.
    float accountExp = 0;
    /// By the field of `kSaveFields`: one value for a number, and a list's from its first index. The float has none.
    std::vector<std::vector<int>> values;
};

std::optional<int> wholeNumber(const Json::Value& value, const SaveField& field) {
    if (!value.isInt() || !field.bounds.holds(value.asInt())) return std::nullopt;
    return value.asInt();
}

/// Read as the list loaders read a piece: its leading number after blanks and a sign, 0 where there is none.
std::optional<int> pieceValue(std::string_view piece, const SaveField& field) {
    const auto blank = [](char letter) { return std::isspace(static_cast<unsigned char>(letter)) != 0; };
    while (!piece.empty() && blank(piece.front())) piece.remove_prefix(1);
    const bool negative = !piece.empty() && piece.front() == '-';
    if (!piece.empty() && (piece.front() == '-' || piece.front() == '+')) piece.remove_prefix(1);
    long long magnitude = 0;
    for (; !piece.empty() && std::isdigit(static_cast<unsigned char>(piece.front())); piece.remove_prefix(1)) {
        magnitude = magnitude * 10 + (piece.front() - '0');
        if (magnitude > std::numeric_limits<int>::max() + 1LL) return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (!field.bounds.holds(value)) return std::nullopt;
    return static_cast<int>(value);
}

/// The list's values, split where the list loaders split them. Nothing when they are more than `most` or one of them
/// is out of the field's range: the rest of the text is not read.
std::optional<std::vector<int>> listValues(std::string_view list, const SaveField& field, int most) {
    std::vector<int> values;
    while (!list.empty()) {
        if (std::ssize(values) == most) return std::nullopt;
        const std::size_t end = std::min(list.find(kListSeparator), list.size());
        const std::optional<int> value = pieceValue(list.substr(0, end), field);
        if (!value) return std::nullopt;
        values.push_back(*value);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return values;
}

std::optional<std::vector<int>> fieldValues(const Json::Value& fields, const SaveField& field, int progress) {
    const Json::Value& value = jsonMember(fields, field.name);
    if (field.form == SaveForm::Integer) {
        const std::optional<int> number = wholeNumber(value, field);
        return number ? std::optional(std::vector{*number}) : std::nullopt;
    }
    if (!value.isString()) return std::nullopt;
    const int most = std::max(field.lastIndexAt(progress), field.first) - field.first + 1;
    std::optional<std::vector<int>> values = listValues(value.asString(), field, most);
    // A list that stops short would leave the values of this device's game beside those of the record.
    const bool isShort = values && (values->empty() || (field.isFixedList() && std::ssize(*values) < most));
    return isShort ? std::nullopt : values;
}

std::optional<float> accountExperience(const Json::Value& value) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.asDouble();
    if (!std::isfinite(number) || number < 0 || number > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

/// The record's own time, which the lobby sent with it.
constexpr std::string_view kRecordTime = "SAVE_TIME";

std::optional<Contents> readContents(const Json::Value& fields) {
    const Json::Value& blocked = jsonMember(fields, flag::kBlocked.name);
    const Json::Value& nickname = jsonMember(fields, kNickname);
    const std::optional<int> story = wholeNumber(jsonMember(fields, flag::kStory.name), kStoryField);
    const Json::Value& progress = jsonMember(fields, key::kProgress);
    if (!blocked.isInt() || !nickname.isString() || !story || !progress.isInt()) return std::nullopt;

    const Json::Value& saveTime = jsonMember(fields, kRecordTime);
    Contents contents{.blocked = blocked.asInt(),
                      .nickname = nickname.asString(),
                      .story = *story,
                      .saveTime = saveTime.isInt() ? saveTime.asInt() : 0};
    for (const SaveField& field : kSaveFields) {
        if (field.form == SaveForm::Float) {
            const std::optional<float> experience = accountExperience(jsonMember(fields, field.name));
            if (!experience) return std::nullopt;
            contents.accountExp = *experience;
            contents.values.emplace_back();
            continue;
        }
        std::optional<std::vector<int>> values = fieldValues(fields, field, progress.asInt());
        if (!values) return std::nullopt;
        contents.values.push_back(std::move(*values));
    }
    return contents;
}

/// A list whose length varies may be shorter than what the profile holds, and the rest must not show through.
void clearVaryingList(ProfileStore& profile, const SaveField& field) {
    if (!field.isInventory() && field.form != SaveForm::Floors) return;
    const int last = field.isInventory() ? kInventorySlots : kLastProgress;
    for (int index = field.first; index <= last; ++index) {
        if (profile.LoadData(field.name, index) != 0) profile.SaveData_D(field.name, 0, index);
    }
}

void resumeLesson(ProfileStore& profile) {
    // The restored game has the lessons of the levels it has reached behind it: every lesson is owed from its level
    // until it is paid, so a game restored past them would be taught them all again.
    const auto beyond =
        std::ranges::upper_bound(kLessonLevels, profile.LoadData(key::kAccountLevel), {}, &LessonFrom::level);
    if (beyond == std::begin(kLessonLevels)) return;
    profile.set(flag::kTutorial, std::prev(beyond)->lesson);
}

}  // namespace

bool SavedGame::isWhole(const Json::Value& fields) {
    return readContents(fields).has_value();
}

void SavedGame::restore(ProfileStore& profile) const {
    const std::optional<Contents> contents = readContents(fields_);
    if (!contents) return;
    if (contents->blocked > 0) profile.set(flag::kBlocked, 1);
    profile.set(flag::kNickname, contents->nickname);
    for (std::size_t row = 0; row < std::size(kSaveFields); ++row) {
        const SaveField& field = kSaveFields[row];
        if (field.form == SaveForm::Float) {
            profile.Save_float_Data(field.name, contents->accountExp);
            continue;
        }
        clearVaryingList(profile, field);
        const std::vector<int>& values = contents->values[row];
        const int first = field.form == SaveForm::Integer ? 0 : field.first;
        for (std::size_t at = 0; at < values.size(); ++at) {
            profile.SaveData_D(field.name, values[at], first + static_cast<int>(at));
        }
    }
    // The record's own time dates its latest time, which comes back as the latest that the lobby has seen.
    profile.SaveData_D(key::kSaveDate, saveStampDate(contents->saveTime));
    profile.flush();
    profile.set(flag::kStory, contents->story);
    profile.set(flag::kGameLoad, 0);
    profile.set(flag::kSignedIn, 1);
    resumeLesson(profile);
}

}  // namespace kestrune
