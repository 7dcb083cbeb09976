/*
 * Feeds spare units to one party unit to raise its enhance level. open() sets the target, touch()
 * and chooseTouched() put a candidate into a material place, takeBack() empties one, and enhance()
 * pays, removes the materials and stores the result. refresh() redraws the popup after a change,
 * and the list of candidates it builds is what touch() reads cell tags against. Target and
 * materials are held as UnitRef and looked up in the inventory when needed, not remembered by
 * slot.
 */
#include "lobby/progression/enhancing.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/progression/unit_screen.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

enum class Tick { CloseAtCap };

/// Events count the step to this enhance level.
constexpr int kCountedEnhanceLevel = 30;

/// The ceiling that the enhancement's log line names beside the experience fed; the step itself climbs by `UpExpMax`.
constexpr int loggedExpCeiling(int enhanceLevel) {
    // Level 3 gives 3 * 10 + 100 = 130.
    return enhanceLevel * 10 + 100;
}

/// A line for each enhance level that the experience climbs, counting from 1.
void logLevelSteps(int levels) {
    for (int step = 1; step <= levels; ++step) logLine("LvUpNum = {}", step);
}

}  // namespace

Enhancing::Enhancing(GameTitle& lobby, UnitScreen& screen)
    : popup(lobby.ui(depth::kPopup), screen.traits.kind),
      lobby_(lobby),
      screen_(screen),
      traits_(forgeTraitsOf(screen.traits.kind)) {
    // The handlers capture this, so the object must stay in place for as long as the bindings can
    // fire.
    lobby.bind(traits_.enchant, [this](int tag) { touch(tag); });
    lobby.bind(traits_.upChoice, [this] { chooseTouched(); });
}

void Enhancing::open(int place) {
    const int slot = screen_.inventory.slotAt(screen_.positionOf(place));
    const Unit& unit = screen_.inventory[slot];
    if (!hasGrade(unit)) return;
    if (isAtEnhanceCap(unit)) return tellCap(unit);
    playEffect(sfx::kConfirm);
    // With the popup already open, a second call changes the target without playing the entrance
    // again.
    if (!isOpen()) LayerInOutCallback(popup.enhancePopup, Popup::In);
    // enhance() may have left a delayed close behind, which would shut the popup on the new
    // target.
    popup.enhancePopup.unschedule(Tick::CloseAtCap);
    target_ = screen_.inventory.refTo(slot);
    touched_ = UnitRef::None;
    materials_ = {};
    popup.showTarget(unit);
    refresh();
}

void Enhancing::close() {
    if (!isOpen()) return;
    playEffect(sfx::kClose);
    LayerInOutCallback(popup.enhancePopup, Popup::Out);
    popup.enhancePopup.unschedule(Tick::CloseAtCap);
    target_ = UnitRef::None;
    if (screen_.traits.kind == UnitKind::Servant) screen_.select(kNoSlot);
}

void Enhancing::refresh() {
    if (!isOpen()) return;
    const UnitInventory& inventory = screen_.inventory;
    candidates_ = feedCandidates(inventory);
    for (int cell = 0; cell < kInventorySlots; ++cell) {
        // Cells past the last candidate are shown as well, with UnitRef::None, to clear what an
        // earlier and longer list left there.
        const UnitRef unit = cell < std::ssize(candidates_) ? candidates_[cell] : UnitRef::None;
        popup.showCandidate(cell, inventory[unit], isChosen(unit));
    }
    std::array<int, kMaterialPlaces> ids{};
    for (int place = 0; place < kMaterialPlaces; ++place) {
        // A material that is no longer spare loses its place here, before the sums below, so the
        // preview does not count it.
        if (!inventory[materials_[place]].spare()) materials_[place] = UnitRef::None;
        ids[place] = inventory[materials_[place]].id;
    }
    popup.showMaterials(ids);
    const Feed feed = feedOf(inventory, materials_);
    const Unit& target = inventory[target_];
    const Unit outcome = enhanced(target, feed.sumExp);
    popup.showPreview(outcome, feed.sumCoin, lobby_.treasury.covers({Good::Honor, feed.sumCoin}));
    if (screen_.traits.kind == UnitKind::Artifact) return logLevelSteps(outcome.enhanceLevel - target.enhanceLevel);
    logLine("{}",
            fmt::sprintf("changeServantEnchantInfo | ServantUpExp = %d, serventUpExpMAX = %d, sumExp_in = %f",
                         outcome.enhanceExp, UpExpMax(target.grade(), target.enhanceLevel), enhancePercent(outcome)));
}

void Enhancing::touch(int tag) {
    logLine("{} = {}", traits_.enchant.name, tag);
    if (!isOpen() || lobby_.guide->isStoryShown()) return;
    // One dispatcher carries two ranges: tags from kFirstMaterialTag up are material places, lower
    // ones are cells. A cell past the last candidate is ignored.
    if (tag >= kFirstMaterialTag) return takeBack(tag - kFirstMaterialTag);
    if (tag < 0 || tag >= std::ssize(candidates_) || isChosen(candidates_[tag])) return;
    playEffect(sfx::kConfirm);
    touched_ = candidates_[tag];
    popup.offerChoice(tag);
}

void Enhancing::chooseTouched() {
    logLine("{}", traits_.upChoice.name);
    if (lobby_.guide->isStoryShown()) return;
    popup.hideChoice();
    // Cleared even when no place is free, so a repeated press cannot add the same unit twice.
    const UnitRef unit = std::exchange(touched_, UnitRef::None);
    const auto free = std::ranges::find(materials_, UnitRef::None);
    if (free == materials_.end() || unit == UnitRef::None) return;
    playEffect(sfx::kConfirm);
    lobby_.guide->hear(traits_.upChoice);
    *free = unit;
    refresh();
}

void Enhancing::takeBack(int place) {
    if (place >= kMaterialPlaces || materials_[place] == UnitRef::None) return;
    playEffect(sfx::kClose);
    materials_[place] = UnitRef::None;
    // Artifacts close the gap; a servant leaves its place for the next one.
    if (screen_.traits.kind == UnitKind::Artifact) {
        // With {a, b, c, none}, taking back b leaves {a, none, c, none}, and the rotation makes it
        // {a, c, none, none}.
        std::rotate(materials_.begin() + place, materials_.begin() + place + 1, materials_.end());
    }
    refresh();
}

void Enhancing::enhance() {
    UnitInventory& inventory = screen_.inventory;
    // A copy, because put() below overwrites the unit while its old level is still needed for the
    // gain.
    const Unit before = inventory[target_];
    // A unit that has left the party could be among its own materials.
    if (before.partyMark == 0) return;
    if (isAtEnhanceCap(before)) return lobby_.toast(Message::EnhanceAtCap);
    // Summed before the materials are removed. A cost of 0 ends the attempt, and spend() is the
    // last step that can stop it.
    const Feed feed = feedOf(inventory, materials_);
    if (feed.sumCoin == 0 || !lobby_.treasury.spend({{Good::Honor, feed.sumCoin}})) return;
    logLine("sumExp = {} , sumCoin = {}", feed.sumExp, feed.sumCoin);
    playEffect(sfx::kSuccess);

    for (const UnitRef material : materials_) {
        if (inventory[material].spare()) inventory.put(inventory.slotOf(material), {});
    }
    if (screen_.traits.kind == UnitKind::Servant) {
        logLine("{}", fmt::sprintf("DB_ServantUpExp = %d + sumExp = %d, MAXExp = %d", before.enhanceExp, feed.sumExp,
                                   loggedExpCeiling(before.enhanceLevel)));
    }
    const Unit after = enhanced(before, feed.sumExp);
    const int levels = after.enhanceLevel - before.enhanceLevel;
    inventory.put(inventory.slotOf(target_), after);
    logLevelSteps(levels);
    if (screen_.traits.kind == UnitKind::Servant) {
        logLine("ServantUpExp = {}, serventUpExpMAX = {}, sumExp_in = {:f}", after.enhanceExp,
                UpExpMax(after.grade(), after.enhanceLevel), enhancePercent(after));
    }
    if (after.grade() >= UnitGrade::B) lobby_.count(traits_.fedDeed, feed.count);
    if (after.enhanceLevel == kCountedEnhanceLevel) lobby_.count(traits_.enhanceLevel30Deed);
    screen_.saveAndRefresh();

    popup.hideChoice();
    popup.showGain(levels, enhancePercent(after));
    if (!isAtEnhanceCap(after)) return;
    tellCap(after);
    // The close goes through the screen's callback with the close tag, and the delay leaves time
    // to see the gain. open() and close() cancel it.
    popup.enhancePopup.scheduleOnce(Tick::CloseAtCap, 1, [this] { screen_.callback(traits_.closeEnhance); });
}

bool Enhancing::isChosen(UnitRef unit) const {
    // For UnitRef::None this is true while a place is free, since free places hold that value.
    return std::ranges::find(materials_, unit) != materials_.end();
}

void Enhancing::tellCap(const Unit& unit) {
    // The toast speaks of awakening for a unit of grade S whose level is still below the cap of
    // the highest tier; for others it names the cap as reached.
    const bool mayAwaken = unit.grade() == UnitGrade::S && unit.enhanceLevel < unitEnhanceCap(kMaxUnitTier);
    lobby_.toast(mayAwaken ? Message::EnhanceNeedsAwakening : Message::EnhanceAtCap);
}

}  // namespace kestrune::lobby
