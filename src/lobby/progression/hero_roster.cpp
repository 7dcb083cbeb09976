/*
 * Decides who may join and who stands in which slot of the party, and keeps both in the profile. A
 * hero joins by level, by paying souls or by passing a trial and paying its price; joining means a
 * stored level and star of 1. Changes made after construction end in a call to
 * Heroes::changeUpSpriteSetting(), which comes back to refresh() here and redraws the list.
 */
#include "lobby/progression/hero_roster.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/progression/heroes.h"
#include "lobby/rules/hero_unlocks.h"
#include "lobby/rules/unlock_levels.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/dungeon_map.h"

namespace kestrune::lobby {
namespace {

void logParty(const Party& party) {
    const auto kind = [&](int slot) { return static_cast<int>(party.knights[slot].kind); };
    logLine("gi_knightChose[1] = {}, gi_knightChose[2] = {}, gi_knightChose[3] = {}", kind(0), kind(1), kind(2));
}

}  // namespace

HeroRoster::HeroRoster(GameTitle& lobby)
    : list(lobby.ui(depth::kScreen).in(lobby.screens[Screen::Heroes]), lobby.screens.aboveTopBar(Screen::Heroes),
           lobby.accountLevel()),
      lobby_(lobby) {
    // The hasJoined() test keeps a hero who has already been trained from being set back to level
    // 1. It calls enlist() and not welcome(), since the roster is built as a member of Heroes and
    // welcome() calls back into Heroes.
    if (lobby.accountLevel() >= unlock_level::kSecondHero && !hasJoined(KnightKind::Linnet)) enlist(KnightKind::Linnet);
    logParty(lobby.party);
}

void HeroRoster::offerSoulUnlock(KnightKind hero) {
    if (hasJoined(hero)) return;
    const auto unlock = [this, hero] {
        // Asked again when the offer is accepted, so a hero who joined in the meantime is not paid
        // for twice.
        if (!hasJoined(hero) && lobby_.treasury.spend({soulUnlockPrice(hero)})) welcome(hero);
    };
    lobby_.offers.BuyOpen(Message::AskUnlockHero, {.gi_prevBuy = PrevBuyKind::UnlockHero + static_cast<int>(hero),
                                                   .price = soulUnlockPrice(hero),
                                                   .action = unlock,
                                                   .actionPays = true});
}

void HeroRoster::unlockByTrial(KnightKind hero) {
    playEffect(sfx::kConfirm);
    const HeroTrial* trial = trialOf(hero);
    if (!trial || hasJoined(hero)) return;
    if (!hasPassed(*trial)) return lobby_.toast(Message::UnlockConditionNotMet);
    if (lobby_.treasury.spend({trial->price})) welcome(hero);
}

void HeroRoster::choose(KnightKind hero) {
    gi_knightPick = hero;
    // The slot stays set after use, so each later choice also goes straight into it. Without a
    // slot the hero is only remembered for place(), which plays the sound itself.
    if (gi_partySlot) return place(*gi_partySlot);
    playEffect(sfx::kConfirm);
}

void HeroRoster::place(int slot) {
    playEffect(sfx::kConfirm);
    lobby_.guide->hear({kKnight, tagAt(KnightTag::Place, slot)});
    // A hero can hold only one slot: choosing one who already stands in slot 0 for slot 2 changes
    // nothing, and does not move them.
    const bool inParty = std::ranges::count(lobby_.party.knights, gi_knightPick, &Knight::kind) > 0;
    if (inParty || !hasJoined(gi_knightPick)) return;
    setMember(slot, gi_knightPick);
    logParty(lobby_.party);
}

void HeroRoster::remove(int slot) {
    playEffect(sfx::kClose);
    setMember(slot, KnightKind::None);
}

void HeroRoster::refresh() {
    list.show(loadAllKnights(lobby_.profile), lobby_.party.knights);
    for (const HeroTrial& trial : kHeroTrials) list.showTrialPassed(trial.hero, hasPassed(trial));
}

bool HeroRoster::hasJoined(KnightKind hero) const {
    return isUnlocked(loadKnight(lobby_.profile, hero));
}

bool HeroRoster::hasPassed(const HeroTrial& trial) const {
    // A trial counts either wins in its dungeon or, without a dungeon, overall progress. Reaching
    // the number is enough: with 30 needed, progress of 30 passes.
    if (trial.dungeon) return progressIn(lobby_.profile, *trial.dungeon).hasWon(trial.needed);
    return lobby_.profile.LoadData(key::kProgress) >= trial.needed;
}

void HeroRoster::enlist(KnightKind hero) {
    lobby_.profile.SaveData(key::kKnightLevel, 1, knightNumber(hero));
    lobby_.profile.SaveData(key::kKnightStar, 1, knightNumber(hero));
}

void HeroRoster::welcome(KnightKind hero) {
    enlist(hero);
    playEffect(sfx::kConfirm);
    list.showUnlockBubble(hero, false);
    lobby_.heroes->changeUpSpriteSetting();
}

void HeroRoster::setMember(int slot, KnightKind hero) {
    lobby_.profile.SaveData(key::kPartyKnight, static_cast<int>(hero), slot);
    lobby_.changeMainKnight();
    lobby_.heroes->changeUpSpriteSetting();
}

}  // namespace kestrune::lobby
