/*
 * Runs the dungeon map: choosing an entrance and difficulty, then fighting or sweeping for keys.
 * An empty entrance_ means the bare map, and a set one means the popup is open; handle reads the
 * same tags differently in the two states. Progress lives in the profile, where 1 marks an open
 * difficulty and larger values mark progress in it. Difficulties are opened in a separate pass,
 * when the map opens and when a day starts.
 */
#include "lobby/world/dungeon_map.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/overlays.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

DungeonProgress progressIn(const ProfileStore& profile, Dungeon dungeon) {
    DungeonProgress progress;
    for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
        // Stored difficulties count from 1, the array from 0.
        progress.floors[difficulty - 1] = profile.LoadData(dungeon.progressKey(), difficulty);
    }
    return progress;
}

namespace {

using Unlock = DungeonMap::Unlock;

/// Opens the difficulty after each one that is cleared, and returns the last of them.
std::optional<Unlock> unlockDifficulties(ProfileStore& profile) {
    std::optional<Unlock> last;
    for (Dungeon dungeon; dungeon.row < std::ssize(key::kDungeons); ++dungeon.row) {
        const DungeonProgress progress = progressIn(profile, dungeon);
        for (int next = 2; next <= kDifficultyCount; ++next) {
            // Clearing difficulty 1 writes 1 to difficulty 2 if that is still locked. Once written
            // it is no longer locked, so the same unlock is not reported twice.
            if (!progress.isCleared(next - 1) || !progress.isLocked(next)) continue;
            profile.SaveData(dungeon.progressKey(), 1, next);
            last = {dungeon, next};
        }
    }
    return last;
}

}  // namespace

DungeonMap::DungeonMap(GameTitle& lobby)
    : map(lobby.ui(depth::kPopup), lobby.accountLevel()),
      popup(lobby.ui(depth::kPopup).in(map.worldMapLayer)),
      lobby_(lobby) {}

void DungeonMap::open() {
    map.slideIn([this] {
        // The screens are hidden only when the map has slid over them, so no gap shows during the
        // motion.
        for (Layer* screen : lobby_.screens.screenLayer) screen->hide();
        MapOpen();
    });
}

void DungeonMap::MapOpen() {
    lobby_.guide->mapOpened();
    std::optional<Unlock> unlock = unlockDifficulties(lobby_.profile);
    // A fresh unlock goes before one kept by startDay. The kept one is dropped either way, so at
    // most one notice appears.
    if (!unlock) unlock = unannounced_;
    unannounced_.reset();
    if (!unlock) return;
    const char* icon = unlock->dungeon.isWeekly() ? "Map_IconDungeon_Out.png" : "Map_IconBattle_Out.png";
    lobby_.overlays->announce(icon, lobby_.texts[unlock->dungeon.noticeKey(unlock->difficulty)], 1, 1.2f);
    showPopup();
}

void DungeonMap::handle(MapTag tag) {
    if (tag == MapTag::Close) {
        playEffect(sfx::kClose);
        map.slideOut();
        lobby_.returnHome();
    } else if (tag == MapTag::ClosePopup) {
        playEffect(sfx::kClose);
        // The info covers the popup, so the first close takes away the info and the next one the
        // popup itself.
        if (popup.isInfoShown()) {
            playEffect(sfx::kConfirm);
            return popup.hideInfo();
        }
        LayerInOutCallback(popup.dungeonPopup, Popup::Out);
        entrance_.reset();
    } else if (!entrance_) {
        // Without an entrance only entrance tags are heard. The branches below may therefore rely
        // on entrance_ being set.
        for (int entrance = 0; entrance < kDungeonEntrances; ++entrance) {
            if (tag == entranceTag(entrance)) visit(entrance);
        }
    } else if (tag == MapTag::ShowInfo) {
        playEffect(sfx::kOpen);
        popup.showInfo(dungeon());
    } else if (tag == MapTag::Enter) {
        enter();
    } else if (tag == MapTag::Sweep) {
        sweep();
    } else if (const MapTag first = firstDifficultyTag(*entrance_); isInRow(tag, first, kDifficultyCount)) {
        chooseDifficulty(placeOf(tag, first) + 1);
    }
}

void DungeonMap::visit(int entrance) {
    // The weekly entrance stays shut until showWeekGroup has named a group.
    if (entrance == kWeeklyEntrance && !gi_weekGroup) return;
    playEffect(sfx::kOpen);
    if (cooldown(entrance) > 0) return offerToSkipCooldown(entrance);
    // Set before chooseDifficulty, whose showPopup draws nothing without an entrance.
    entrance_ = entrance;
    LayerInOutCallback(popup.dungeonPopup, Popup::In);
    chooseDifficulty(1);
    lobby_.guide->hear({kMap, entranceTag(entrance)});
}

void DungeonMap::offerToSkipCooldown(int entrance) {
    map.flashCooldown(entrance);
    // The entrance is captured by value because entrance_ is still empty here. Its number is also
    // added to the purchase kind, giving each entrance its own.
    lobby_.offers.AdOpen(Message::AskVideo, PrevBuyKind::DungeonCooldown + entrance, [this, entrance] {
        lobby_.profile.SaveData(key::kDungeonCooldown, 0, entrance);
        showCooldowns();
    });
}

void DungeonMap::chooseDifficulty(int difficulty) {
    playEffect(sfx::kConfirm);
    gi_Difficulty = difficulty;
    logLine("gi_Difficulty = {}", gi_Difficulty);
    showPopup();
}

void DungeonMap::enter() {
    if (!progressIn(lobby_.profile, dungeon()).canEnter(gi_Difficulty) || cooldown(*entrance_) > 0) return;
    playEffect(sfx::kConfirm);
    logLine("gi_mapNum gi_mapNum = {}", dungeon().mode().value);
    const Goods price = lobby_.guide->isTeaching() ? Goods{Good::Keys, 0} : dungeon().entryPrice();
    // The price is tested here but paid only after the leader test, so a party without a leader
    // loses no keys. During a lesson the price is 0 keys and this test cannot stop the player for
    // want of keys.
    if (!lobby_.treasury.require(price, Message::NotEnoughKeys)) return;
    if (!lobby_.hasLeader()) return lobby_.toast(Message::NoLeader);
    payKeys(price);
    lobby_.profile.SaveData(key::kDungeonCooldown, kDungeonCooldownSeconds, *entrance_);
    lobby_.startBattle(dungeon().mode(), gi_Difficulty);
}

void DungeonMap::sweep() {
    if (!progressIn(lobby_.profile, dungeon()).canSweep(gi_Difficulty)) return;
    playEffect(sfx::kOpen);
    if (!payKeys(dungeon().sweepPrice(gi_Difficulty))) return;
    // Marks the difficulty as cleared, but the next one opens only when unlockDifficulties runs
    // again, at the next opening of the map or start of a day.
    lobby_.profile.SaveData(dungeon().progressKey(), kDungeonCleared, gi_Difficulty);
    lobby_.treasury.grant(dungeon().sweepReward(gi_Difficulty));
    showPopup();
}

bool DungeonMap::payKeys(Goods price) {
    if (!lobby_.treasury.spend({price}, Message::NotEnoughKeys)) return false;
    // Counted only after the payment went through, for the daily mission and the lasting deed
    // alike.
    lobby_.count(DailyMission::KeysSpent, price.amount);
    lobby_.count(Deed::KeysSpent, price.amount);
    return true;
}

void DungeonMap::showPopup() {
    if (entrance_) popup.show(dungeon(), progressIn(lobby_.profile, dungeon()), gi_Difficulty);
}

void DungeonMap::showWeekGroup(int group) {
    gi_weekGroup = group;
    // An open popup may show the weekly dungeon, so it is drawn again for the new group.
    showPopup();
}

void DungeonMap::showCooldowns() {
    for (int entrance = 0; entrance < kDungeonEntrances; ++entrance) map.showCooldown(entrance, cooldown(entrance));
}

void DungeonMap::startDay() {
    ProfileStore& profile = lobby_.profile;
    // Must come before the reset below, which wipes out the cleared marks that unlocking depends
    // on. The unlock is kept until MapOpen can announce it.
    if (const auto unlock = unlockDifficulties(profile)) unannounced_ = unlock;
    for (const key::Name name : key::kDungeons) {
        for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
            // Only begun or cleared difficulties fall back to 1; locked ones keep their value and
            // stay locked.
            if (profile.LoadData(name, difficulty) > 1) profile.SaveData(name, 1, difficulty);
        }
    }
    showPopup();
}

int DungeonMap::cooldown(int entrance) const {
    return lobby_.profile.LoadData(key::kDungeonCooldown, entrance);
}

}  // namespace kestrune::lobby
