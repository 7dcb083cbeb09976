/*
 * Sets up the lobby scene and holds the calls its areas share: texts, counters, the refresh of the
 * party and the way out to a battle. The constructor builds only the loading screen and its
 * shield, then queues the loader, so the area pointers stay null until the loader reaches them.
 * Counters go to the profile first, and the events area is told afterwards. After a change to the
 * party, changeMainKnight reads it again and hands one set of computed stats to the panels.
 */
#include "lobby/shell/game_title.h"

#include <fmt/printf.h>

#include "app/ui/inventory_popup.h"
#include "engine/core/log.h"
#include "engine/scene/cover.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "lobby/guide/guide.h"
#include "lobby/online/cloud.h"
#include "lobby/online/options.h"
#include "lobby/online/rankings.h"
#include "lobby/online/shop.h"
#include "lobby/panels/home_screen.h"
#include "lobby/panels/loading_screen.h"
#include "lobby/panels/overlays.h"
#include "lobby/panels/profile_popup.h"
#include "lobby/panels/top_bar.h"
#include "lobby/progression/forge.h"
#include "lobby/progression/heroes.h"
#include "lobby/progression/units.h"
#include "lobby/rules/party_figures.h"
#include "lobby/shell/profile_upgrade.h"
#include "lobby/world/events.h"
#include "lobby/world/lobby_clock.h"
#include "lobby/world/world.h"
#include "profile/account.h"
#include "profile/inventory_items.h"

namespace kestrune::lobby {

GameTitle::GameTitle(const AppContext& context)
    : AppScene("GameTitle", context), screens(ui(depth::kScreen)), gi_knightageLv(Account(profile).level()) {
    profile.set(flag::kOnPause, false);
    logLine("{:f}, {:f}", kScreen.width, kScreen.height);
    gb_stageRepaired = upgradeProfile(profile);
    director().setTimeScale(1);
    wallet.onChange([this](Balance balance, const std::string& text) { showBalance(balance, text); });
    // Above the overlays that are built while it shows.
    loadingScreen_ = &addLoadingScreen(ui(depth::kPointer), app.chance);
    loadingShield_ = &ui(depth::kPointer).add<Cover>();
    // Queued and not called directly: loadImages uses shared_from_this, which has no owner to
    // share while the constructor is still running.
    run(act::after(0.1f, [this] { loadImages(); }));
}

// Defaulted here because the header only forward-declares the areas, and unique_ptr needs the
// complete types to delete them.
GameTitle::~GameTitle() = default;

const std::string& GameTitle::text(Message message) const {
    // The key is made from the enumerator's number, so a Message inserted in the middle shifts the
    // texts of those after it.
    return texts[numbered("PopUpText", static_cast<int>(message))];
}

void GameTitle::PopUpText(std::string text) {
    // A toast asked for before the loader has built the overlays is dropped.
    if (overlays) overlays->toast.PopUpText(std::move(text));
}

bool GameTitle::gb_guestMode() const {
    return profile.get(flag::kSignedIn) != 1;
}

// Needs the events area, so it may be called only once loadImages2 has run.
void GameTitle::count(Deed deed, int amount) {
    MissionCounters(profile).count(deed, amount);
    events->changeEvent();
}

void GameTitle::count(DailyMission mission, int amount) {
    MissionCounters(profile).setAchvMission(mission, amount);
    logLine("setAchvMission 0, {}, {}", static_cast<int>(mission), amount);
    events->changeAchv();
}

void GameTitle::count(Achievement achievement, int amount) {
    MissionCounters(profile).setAchvMission(achievement, amount);
    logLine("setAchvMission 1, {}, {}", static_cast<int>(achievement), amount);
    events->changeAchv();
}

void GameTitle::showActionPoints() {
    topBar->showActionPoints(profile.LoadData(key::kActionPoints), profile.LoadData(key::kActionPointTime));
}

void GameTitle::InventorySet() {
    inventory->showCounts(inventoryCounts(profile));
}

namespace {

/// Where a hero's maximum HP came from.
void logHealth(const MemberStats& member, const MiracleBonusBlock& miracles) {
    // Kept on one line, so that a search of the log finds it as it stands.
    constexpr const char* format =
        R"(knight_HPMax = %f, abilitySV_hpPlusP = %f , abilityAF_hpPlusP = %f , vMiracle_hpPlusP = %f, abilitySV_hpPlus = %f, abilityAF_hpPlus = %f)";
    logLine("{}", fmt::sprintf(format, member.knight.knight_HPMax, member.servant.abilitySV_hpPlusP,
                               member.artifacts.abilityAF_hpPlusP, miracles.vMiracle_hpPlusP,
                               member.servant.abilitySV_hpPlus, member.artifacts.abilityAF_hpPlus));
}

}  // namespace

void GameTitle::changeMainKnight() {
    // Comes first, since the stats below are computed from the reloaded knights.
    party.reloadKnights(profile);
    const PartyStats stats = party.stats();
    heroes->showGoddessFigures(goddessFigures(loadGoddessData(accountLevel(), stats.miracles)));
    for (int slot = 0; slot < kPartySize; ++slot) {
        const PartyMember member = party.member(slot);
        home->lineUp.show(slot, member);
        profiles->show(slot, member, stats.members[slot]);
        // An empty slot is still passed to the panels above, so that they stop showing a hero who
        // has left; only the log skips it.
        if (member.hasKnight()) logHealth(stats.members[slot], stats.miracles);
    }
    units->showPartyPortraits();
}

void GameTitle::returnHome() {
    screens.showHome();
    heroes->changeUpSpriteSetting();
    if (guide) guide->comeBack();
}

// The choice travels through the profile, so it is written before the switch. A plain battle
// writes false as well, which clears the mark of an earlier training.
void GameTitle::startBattle(StageMode mode, int difficulty, bool training) {
    profile.set(flag::kGameStage, mode.value);
    profile.set(flag::kGameDifficulty, difficulty);
    profile.set(flag::kRepeatMode, training);
    switchTo(app.scenes.battle);
}

void GameTitle::showBalance(Balance balance, const std::string& text) {
    // The wallet's listener is set in the constructor, before there is a top bar. The world is
    // built one step later still, so the keys have a test of their own.
    if (!topBar) return;
    switch (balance) {
        case Balance::Gems: return topBar->gemLabel->setText(text);
        case Balance::Honor: return topBar->honorLabel->setText(text);
        case Balance::Gold: return topBar->goldLabel->setText(text);
        case Balance::Keys:
            if (world) world->showKeys(text);
    }
}

}  // namespace kestrune::lobby
