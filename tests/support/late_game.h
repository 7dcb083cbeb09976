#pragma once

#include "profile/profile_store.h"
#include "profile/save_fields.h"
#include "profile/stage_mode.h"
#include "profile/unit_inventory.h"
#include "support/played_profile.h"

namespace kestrune {

/// A signed-in player who has finished the adventure and filled both inventories. Neighbouring values differ, so one
/// that is shifted or swapped shows.
inline void writeLateGame(ProfileStore& profile) {
    int turn = 0;
    for (const SaveField& field : kSaveFields) {
        const int blocks = kLastProgress / kFloorsPerBlock;
        const int last = field.isInventory() ? kInventorySlots : field.form == SaveForm::Floors ? blocks : field.last;
        for (int index = field.first; index <= std::max(last, field.first); ++index) {
            profile.SaveData_D(field.name, 1 + ++turn % 3, index);
        }
    }
    profile.SaveData(key::kProgress, kLastProgress + 1);
    profile.SaveData(key::kEventClaimed, 6, 13);
    profile.SaveData(key::kAccountLevel, 90);
    profile.Save_float_Data(key::kAccountExp, 123456);
    profile.SaveData(key::kGold, 999'999'999);
    profile.SaveData(key::kPlayTime, 3'000'000);
    profile.set(flag::kNickname, "O'Hara & 새=%41");
    writeStoryAndLessonsDone(profile);
    profile.set(flag::kMapOpen, 99);
    profile.set(flag::kSignedIn, 1);
}

}  // namespace kestrune
