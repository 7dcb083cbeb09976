/*
 * Writes the profile as one line of name=value pairs joined by "&". The player id and nickname
 * come first, then one pair for each row of kSaveFields, as a bare number or a quoted list by the
 * row's form, and last the story, the save time and the install id. The profile is only read.
 */
#include "profile/save_record.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/net/percent_encoding.h"
#include "profile/profile_store.h"
#include "profile/save_fields.h"
#include "profile/unit_inventory.h"

namespace kestrune {
namespace {

// Searches down from the top slot, so gaps between units stay in the list as 0. An empty inventory
// gives 1, not 0.
int lastOccupiedSlot(const ProfileStore& profile, key::Name ids) {
    int slot = kInventorySlots;
    while (slot > 1 && profile.LoadData(ids, slot) == 0) --slot;
    return slot;
}

// The lists of an inventory all take their length from its ids, so they stay parallel even where
// the last unit has a 0 in some field.
int lastIndex(const ProfileStore& profile, const SaveField& field) {
    switch (field.form) {
        case SaveForm::Servants: return lastOccupiedSlot(profile, key::kServantId);
        case SaveForm::Artifacts: return lastOccupiedSlot(profile, key::kArtifactId);
        default: return field.lastIndexAt(profile.LoadData(key::kProgress));
    }
}

/// It holds one value at the least.
std::string listOf(const ProfileStore& profile, const SaveField& field) {
    std::string list = std::to_string(profile.LoadData(field.name, field.first));
    // With progress 7 and floorsEach 10 the last index is 0 and the loop adds nothing, but the
    // value at index 1 is already written: a restore refuses an empty list.
    for (int index = field.first + 1, last = lastIndex(profile, field); index <= last; ++index) {
        list += kListSeparator + std::to_string(profile.LoadData(field.name, index));
    }
    return list;
}

std::string valueOf(const ProfileStore& profile, const SaveField& field) {
    switch (field.form) {
        case SaveForm::Integer: return std::to_string(profile.LoadData(field.name));
        case SaveForm::Float: return fmt::format("{:.0f}", profile.Load_float_Data(field.name));
        default: return fmt::format("'{}'", listOf(profile, field));
    }
}

}  // namespace

std::string buildSaveRecord(const ProfileStore& profile, std::string_view playerId, int saveTime) {
    const std::string nickname = profile.get(flag::kNickname);
    std::string record = fmt::format("DB_ID={}&Nickname='{}'", percentEncode(playerId),
                                     nickname.empty() ? "a" : percentEncode(nickname));
    for (const SaveField& field : kSaveFields) record += fmt::format("&{}={}", field.name, valueOf(profile, field));
    return record + fmt::format("&STORY={}&SAVE_TIME={}&UUID='{}'", profile.get(flag::kStory), saveTime,
                                percentEncode(profile.get(flag::kInstallId)));
}

}  // namespace kestrune
