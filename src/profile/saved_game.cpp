#include "profile/saved_game.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "profile/profile_store.h"
#include "profile/save_fields.h"
#include "profile/stage_mode.h"
#include "profile/unit_inventory.h"

namespace kestrune {
namespace {

constexpr std::string_view kNickname = "Nickname";

/// The account levels from which a restored player goes on with a lesson, from `kFirstLesson` up.
constexpr std::array kLessonLevels{5, 7, 9, 12, 16, 20, 21, 24, 26, 27, 28, 32, 33, 35};
constexpr int kFirstLesson = 2;

/// A record's values, each of them one that the game can hold.
struct Contents {
    int blocked = 0;
    std::string nickname;
    int story = 0;
    float accountExp = 0;
    /// By the field of `kSaveFields`: one value for a number, and a list's from its first index. The float has none.
    std::vector<std::vector<int>> values;
};

bool holds(const SaveField& field, long long value) {
    return value >= field.least && value <= field.most;
}

std::optional<int> wholeNumber(const Json::Value& value, const SaveField& field) {
    if (!value.isInt() || !holds(field, value.asInt())) return std::nullopt;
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
    if (!holds(field, value)) return std::nullopt;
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

std::optional<Contents> readContents(const Json::Value& fields) {
    const Json::Value& blocked = jsonMember(fields, flag::kBlocked.name);
    const Json::Value& nickname = jsonMember(fields, kNickname);
    const std::optional<int> story = wholeNumber(jsonMember(fields, flag::kStory.name), {.name = flag::kStory.name});
    const Json::Value& progress = jsonMember(fields, key::kProgress);
    if (!blocked.isInt() || !nickname.isString() || !story || !progress.isInt()) return std::nullopt;

    Contents contents{.blocked = blocked.asInt(), .nickname = nickname.asString(), .story = *story};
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
    const auto beyond = std::ranges::upper_bound(kLessonLevels, profile.LoadData(key::kAccountLevel));
    if (beyond == kLessonLevels.begin()) return;
    profile.set(flag::kTutorial, kFirstLesson + static_cast<int>(beyond - kLessonLevels.begin()) - 1);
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
    // The record knows no year, and the date that this device kept belongs to the game that it replaces.
    profile.SaveData_D(key::kSaveDate, 0);
    profile.flush();
    profile.set(flag::kStory, contents->story);
    profile.set(flag::kGameLoad, 0);
    profile.set(flag::kSignedIn, 1);
    resumeLesson(profile);
}

}  // namespace kestrune
