/*
 * Runs the bot's decision loop: playTo calls act until the goal, the last day or a dead end, and
 * noteLevel records each gain in level between acts. In act a tutorial hole goes before the
 * scene's own business. In the lobby, popups, help and story go before the list of errands, and
 * when no errand on the list achieves anything the next day begins. Touches and waits go through
 * small methods that add to played_ and call observe, so the report card follows the store
 * closely. A reason written to stuck_ ends the run.
 */
#include "player.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "app/start/start_commands.h"
#include "battle/scene/game_scene2.h"
#include "drive/game/screen.h"
#include "engine/scene/director.h"
#include "eyes.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/event_commands.h"
#include "lobby/panels/home_screen.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/summon_commands.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/panels/world_commands.h"
#include "lobby/rules/dungeons.h"
#include "lobby/rules/goods.h"
#include "lobby/rules/missions.h"
#include "lobby/rules/quests.h"
#include "lobby/rules/refill.h"
#include "lobby/rules/summon_terms.h"
#include "lobby/shell/game_title.h"
#include "profile/amounts.h"
#include "profile/ids.h"
#include "profile/keys.h"
#include "profile/stage_mode.h"

namespace kestrune::bot {
namespace {

using namespace std::chrono;

/// In battle a finger rests on a lesson's button at most this long; the first lesson wants a long hold.
constexpr double kLongestHold = 6;
/// In the lobby a touch on what a lesson points at is brief, but every so often the finger rests on its button for
/// one of these in turn, and then lets go.
constexpr double kBriefTouch = 0.1;
constexpr std::array kRestingHolds{3.0, 4.0, 5.0};
constexpr int kHoldEvery = 2;
/// The back key closes no more panels than these before it offers to quit.
constexpr int kPanelsAtMost = 8;
/// A player who has touched a hole this often without getting anywhere is held for good.
constexpr int kTouchesOnOneHole = 12;
/// A button that pays is pressed at most so often in a row.
constexpr int kRaisesAtMost = 40;
/// A summon's result shows within so many seconds, a video's included.
constexpr double kSummonSeconds = 8;
/// So many acts that change nothing in a row, and the player gives up.
constexpr int kPatience = 120;
/// How long the server stays out of reach at a lesson's level, in seconds of play.
constexpr double kServerAwaySeconds = 900;
/// The dungeon that each dungeon lesson points at.
constexpr std::pair<lobby::Lesson, int> kLessonDungeons[]{
    {lobby::Lesson::Mine, 0},   {lobby::Lesson::Barrow, 1},   {lobby::Lesson::Foundry, 2},
    {lobby::Lesson::Grotto, 3}, {lobby::Lesson::Skyreach, 4}, {lobby::Lesson::Arena, lobby::kWeeklyEntrance},
};

}  // namespace

int Player::level() {
    // The profile is read only while the game runs; otherwise the last level noted stands in for
    // it.
    return game_.isRunning() ? game_.profile().LoadData(key::kAccountLevel) : lastLevel_;
}

bool Player::playTo(int target, int days) {
    game_.launch();
    observe();
    // The day limit is inclusive: with 30 days the bot still acts on day 30 and stops once day_ is
    // 31.
    while (!hasLearnt(target) && day_ <= days && stuck_.empty()) {
        // Any act that achieves something clears the count, so only an unbroken row of idle ones
        // ends the run: the first 120 are borne and the 121st sets stuck_.
        if (act()) {
            idle_ = 0;
        } else if (++idle_ > kPatience) {
            stuck_ = "nothing to do";
        }
        // Checked after either outcome, because followPointer sets stuck_ and still returns true.
        if (!stuck_.empty()) {
            fmt::print("stuck in {}: {}\n", sceneName(game_), stuck_);
            if (!options_.shots.empty() && game_.isRunning()) game_.saveShot(options_.shots / "stuck.png");
            for (const Button* button : drive::pressableButtons(game_)) {
                fmt::print("  {}\n", drive::describe(button->command()));
            }
            return false;
        }
        noteLevel();
    }
    // noteLevel fills this in for a milestone when the next one comes, so the last milestone has
    // to be closed here.
    if (!milestones_.empty()) milestones_.back().lessonOnLeaving = lesson();
    card_.end(lastLevel_);
    // Tells only whether the level was reached. A run that reached it but used up its days before
    // the lessons were done returns true as well, and the card tells the difference.
    return lastLevel_ >= target;
}

int Player::lesson() {
    return game_.isRunning() ? game_.profile().get(flag::kTutorial) : 0;
}

// Past the target the card is not asked; exactly at the target, its lessons must be learnt too.
bool Player::hasLearnt(int target) {
    // The last lesson begins at the level that the player aims for, on the next visit to the lobby.
    return lastLevel_ > target || (lastLevel_ == target && card_.hasLearntThrough(target));
}

void Player::noteLevel() {
    if (!game_.isRunning()) return;
    const int now = level();
    // One milestone is made for each rise seen, not for each level: a jump from 4 to 6 between two
    // acts records 6 alone.
    if (now <= lastLevel_) return;
    lastLevel_ = now;
    // Nothing teaches in battle, where the level goes up.
    if (!milestones_.empty()) milestones_.back().lessonOnLeaving = lesson();
    milestones_.push_back({now, played_, day_, lesson(), game_.profile().LoadData(key::kProgress)});
    note(fmt::format("level {}", now));
    if (options_.troubled) bringTrouble(now);
}

void Player::bringTrouble(int level) {
    for (const auto& [lesson, promptedAt] : card_.prompts()) {
        // Trouble comes only at a level where the card has a lesson prompted; at other levels the
        // loop does nothing.
        if (promptedAt != level) continue;
        note(fmt::format("the server goes away at level {}", level));
        game_.surroundings.serverUp = false;
        // Measured in seconds of play, not by the game's clock: trouble that starts at 1000 s ends
        // at the first act from 1900 s on. nextDay moves the clock but not this.
        serverAwayUntil_ = played_ + kServerAwaySeconds;
        for (const auto& [dungeonLesson, entrance] : kLessonDungeons) {
            if (static_cast<int>(dungeonLesson) != lesson) continue;
            // The cooldown is stored under the entrance paired with the lesson, so a level that
            // prompts Foundry puts entrance 2 on cooldown. Lessons without a dungeon find no pair
            // and only lose the server.
            game_.profile().SaveData(key::kDungeonCooldown, lobby::kDungeonCooldownSeconds, entrance);
        }
    }
}

void Player::easeTrouble() {
    if (!serverAwayUntil_ || played_ < *serverAwayUntil_) return;
    note("the server answers again");
    game_.surroundings.serverUp = true;
    serverAwayUntil_.reset();
}

bool Player::act() {
    // Comes first, so that the server is back before anything else is tried in this act.
    easeTrouble();
    if (!game_.isRunning()) {
        // A closed game is launched again as an act of its own, and the lobby that follows counts
        // as a new visit with a full list of errands.
        isNewVisit_ = true;
        game_.launch();
        observe();
        return true;
    }
    // A hole is followed in whatever scene it shows, before that scene's own choices; otherwise an
    // errand could press elsewhere while a lesson waits for its touch.
    if (followPointer()) return true;
    const std::string_view scene = sceneName(game_);
    if (scene != "GameTitle") isNewVisit_ = true;
    if (scene == "Logo") return actInStart();
    if (scene == "GameScene2") return actInBattle();
    if (scene == "GameTitle") return actInLobby();
    // In any other scene there is nothing to do but wait, and each wait counts as idle. If it
    // never ends, patience runs out after about a minute of play.
    wait(0.5);
    return false;
}

bool Player::followPointer() {
    const std::optional<Rect> hole = pointedHole(game_);
    if (!hole) return false;
    // A hole is known by its scene, the tutorial flag and its corner in whole units. A change in
    // any of these makes it another hole and starts the count again.
    const std::string name = fmt::format("{}_{}_{}_{}", sceneName(game_), game_.profile().get(flag::kTutorial),
                                         static_cast<int>(hole->x), static_cast<int>(hole->y));
    // The first meeting counts as 0, so a hole is touched 13 times and given up on the 14th
    // meeting. Acts without a hole in between do not reset the count.
    sameHole_ = name == lastHole_ ? sameHole_ + 1 : 0;
    lastHole_ = name;
    if (sameHole_ > kTouchesOnOneHole) {
        stuck_ = "the hole " + name + " leads nowhere";
        // Returns true although nothing was touched, to end this act; playTo then finds the reason
        // in stuck_.
        return true;
    }
    // The set takes each name once, so a hole that is touched again is not photographed again.
    if (!options_.shots.empty() && photographed_.insert(name).second) {
        game_.saveShot(options_.shots / (name + ".png"));
    }
    // What shows bright in the hole is what to touch.
    Vec2 point = hole->centre();
    const Button* bright = nullptr;
    for (const Button* button : drive::pressableButtons(game_)) {
        // A button counts as pointed at when its centre lies in the hole. If none does, the touch
        // goes to the centre of the hole itself.
        if (hole->contains(button->screenBox().centre())) {
            point = button->screenBox().centre();
            bright = button;
            break;
        }
    }
    const bool inBattle = sceneName(game_) == "GameScene2";
    // nextHold is asked only for a button in the lobby, so battles and bare holes do not advance
    // its pattern of long and brief touches.
    const double hold = inBattle ? kLongestHold : bright ? nextHold() : kBriefTouch;
    note(fmt::format("follows the pointer to {}{}", name,
                     !inBattle && hold >= kRestingHolds.front() ? fmt::format(", holds {} s", hold) : ""));
    down(point);
    // The battle's lessons go on as soon as they are answered; in the lobby the finger rests as long as it will,
    // whatever the screen does meanwhile.
    for (double held = 0; held < hold && (!inBattle || pointedHole(game_) == hole); held += 0.1) wait(0.1);
    up();
    wait(0.5);
    return true;
}

double Player::nextHold() {
    // Presses are counted from 0 and the even ones rest: presses 0, 2, 4 and 6 hold for 3, 4, 5
    // and again 3 seconds, while 1, 3 and 5 are brief.
    const int press = pointedPresses_++;
    if (press % kHoldEvery != 0) return kBriefTouch;
    return kRestingHolds[press / kHoldEvery % kRestingHolds.size()];
}

bool Player::actInStart() {
    // Ticks the terms, accepts them, and plays as a guest.
    if (press("Agreement", static_cast<int>(AgreementTag::TickBox))) {
        // The result is that of the Next button, so a ticked box with no Next to press counts as
        // an idle act.
        return press("Agreement", static_cast<int>(AgreementTag::Next));
    }
    if (press("Agreement", static_cast<int>(AgreementTag::PlayAsGuest))) return true;
    tap({640, 100});
    wait(1);
    return true;
}

bool Player::actInBattle() {
    // The cast is to a reference, so a scene of this name but another type throws instead of being
    // misread.
    auto& battle = dynamic_cast<battle::GameScene2&>(*game_.scene());
    if (battle.storyPlayer.isShown()) {
        tap({640, 100});
        wait(1);
        return true;
    }
    // Pressed only while auto mode is off, since another press of the same button could turn it
    // off again.
    if (battle.isFighting() && !battle.hero.gb_autoMode && press("autoModeOnOff", 0)) return true;
    // The goddess's gift, doubled by a video.
    using battle::MenuTag;
    // Tried before the offer is opened and before the result buttons, so an offer already open is
    // taken up first.
    if (press("menuCallback2", static_cast<int>(MenuTag::WatchVideo))) {
        ++videos_;
        return waitForVideo();
    }
    if (press("menuCallback2", static_cast<int>(MenuTag::OpenOffer))) return true;
    // Only looks for the buttons at first, because the outcome must be counted and noted before
    // the press below, which may replace the scene that battle refers to.
    if (sees(game_, "menuCallback2", static_cast<int>(battle::MenuTag::NextFromResult)) ||
        sees(game_, "menuCallback2", static_cast<int>(battle::MenuTag::Leave))) {
        if (!battle.flow.runComplete) ++defeats_;
        note(fmt::format("ends a battle {}, next floor {}", battle.flow.runComplete ? "won" : "lost",
                         game_.profile().LoadData(key::kProgress)));
    }
    if (press("menuCallback2", static_cast<int>(battle::MenuTag::NextFromResult))) return true;
    if (press("menuCallback2", static_cast<int>(battle::MenuTag::Leave))) return true;
    // With nothing to press, the fight is left to run for a second. This counts as an act, so a
    // long battle does not use up the patience.
    wait(1);
    return true;
}

bool Player::actInLobby() {
    auto& lobby = dynamic_cast<lobby::GameTitle&>(*game_.scene());
    // Taken afresh on each lobby act, for raiseHeroes to use; the pointer is good only while this
    // scene lives.
    lobby_ = &lobby;
    // A new lobby may take the old one's place in memory, so a visit is told by the scenes in between.
    if (std::exchange(isNewVisit_, false)) {
        // A return from battle is a new visit too, so the errands begin again from the first
        // instead of going on where they stopped.
        errands_.assign(kErrands.begin(), kErrands.end());
        note("enters the lobby");
        // The card is told of the arrival only once, at the first lobby of the whole run.
        if (!std::exchange(hasArrived_, true)) card_.arrive(level(), lesson());
    }
    if (!game_.takesInput() || !lobby.guide) {
        wait(0.5);
        return false;
    }
    // Returns false even though it taps, so a lobby that stays without buttons ends in giving up.
    if (drive::pressableButtons(game_).empty()) {
        // A note that goes at a touch.
        tap({640, 100});
        wait(0.5);
        return false;
    }
    // A popup that comes up over the help, as the review prompt does, takes the touches until it is closed.
    if (closePopups()) return true;
    if (showsHelp(game_)) {
        note("reads the help");
        tap({8, 8});
        wait(0.5);
        return true;
    }
    if (lobby.guide->isStoryShown()) {
        tap({640, 500});
        wait(1);
        return true;
    }
    while (!errands_.empty()) {
        const Errand errand = errands_.front();
        // Taken off the list before it runs, so an errand that comes to nothing is not tried again
        // until the list is refilled. One that succeeds ends the act, and the rest wait for the
        // next act.
        errands_.erase(errands_.begin());
        // Each errand expects the bare lobby, and the one before may have left its panel open.
        goHome();
        if (run(errand)) return true;
    }
    // Reached only when every errand left came to nothing. The lobby stays open overnight, so the
    // list has to be refilled here and not by a new visit.
    nextDay();
    errands_.assign(kErrands.begin(), kErrands.end());
    wait(5);
    return true;
}

bool Player::closePopups() {
    using lobby::MenuTag;
    static constexpr std::pair<std::string_view, int> kClosers[]{
        {"menuCallback", static_cast<int>(MenuTag::CloseRewards)},
        {"menuCallback", static_cast<int>(MenuTag::PutOffReview)},
        {"menuCallback", static_cast<int>(MenuTag::Stay)},
        {"EventCallback", 4444},
        {"ServantCallback", static_cast<int>(lobby::UnitTag::CloseSummonResult)},
    };
    // Closes one popup a call, the first in the table's order that can be pressed; with several
    // open, further acts close the others.
    for (const auto& [dispatcher, tag] : kClosers) {
        if (press(dispatcher, tag)) return true;
    }
    return false;
}

bool Player::run(Errand errand) {
    using lobby::MenuTag;
    const auto menu = [](MenuTag tag) { return static_cast<int>(tag); };
    switch (errand) {
        case Errand::Adventure:
            // The list holds this errand twice, with Refill between. When points are short the
            // first fails, the refill may succeed, and the second can then spend what it brought
            // in the same visit.
            if (actionPoints() < kBattleActionPoints) return false;
            return playAdventure();
        case Errand::Refill:
            // Refills only when a battle cannot be paid for, and at most once while the shop's
            // count for today stands above zero.
            if (actionPoints() >= kBattleActionPoints || refillsToday() > 0) return false;
            if (!press("menuCallback", menu(MenuTag::RefillActionPoints)) ||
                !press("menuCallback", menu(MenuTag::Yes))) {
                return false;
            }
            ++videos_;
            return waitForVideo();
        case Errand::Heroes: return raiseHeroes();
        case Errand::Servants: return raiseServants();
        case Errand::Artifacts: return raiseArtifacts();
        case Errand::Dungeons: return enterDungeon();
        case Errand::Summon: return summon();
        case Errand::Quests: return sendOnQuests();
        case Errand::Missions: return claimMissions();
        case Errand::Training:
            if (game_.profile().LoadData(key::kTrainingFloors) <= 0) return false;
            press("menuCallback", menu(MenuTag::OpenAdventure));
            return press("menuCallback", menu(MenuTag::StartTraining));
    }
    return false;
}

int Player::gold() {
    return game_.profile().LoadData(key::kGold);
}

int Player::pressWhilePaying(std::string_view dispatcher, int tag) {
    int times = 0;
    for (int before = gold(); times < kRaisesAtMost && press(dispatcher, tag); ++times) {
        // Answers a question if one came up; when none did, press finds no button and does
        // nothing.
        press("menuCallback", static_cast<int>(lobby::MenuTag::Yes));
        closePopups();
        // A press that leaves the gold no lower has bought nothing, and the break skips the count:
        // gold going 1000, 900, 800, 800 takes three presses and returns 2.
        if (gold() >= before) break;
        before = gold();
    }
    return times;
}

bool Player::raiseHeroes() {
    using lobby::KnightTag;
    // The heroes' screen opens at a touch on the leader.
    const Node* leader = lobby_->home->lineUp[0].partyHeroNode;
    if (!leader || !leader->isOnScreen()) return false;
    // The leader is a node and not a button with a command, so he is tapped at his place on the
    // screen; press could not find him.
    tap(leader->screenBox().centre());
    wait(0.6);
    // His page opens, and the arrows lead through the others who have joined.
    int raised = 0;
    for (int hero = 0; hero < kKnightKinds; ++hero) {
        for (const KnightTag raise :
             {KnightTag::RaiseLevel, KnightTag::Upgrade, KnightTag::RaiseStar, KnightTag::RaiseTier}) {
            raised += pressWhilePaying("KnightCallback", static_cast<int>(raise));
        }
        // No arrow means there is no further hero to show; the loop's bound stops it should the
        // arrow lead round in a circle.
        if (!press("KnightCallback", static_cast<int>(KnightTag::NextHero))) break;
    }
    if (raised > 0) note(fmt::format("raises its heroes {} times", raised));
    return raised > 0;
}

bool Player::raiseServants() {
    using lobby::UnitTag;
    if (!press("menuCallback", static_cast<int>(lobby::MenuTag::OpenServants))) return false;
    int raised = 0;
    for (int member = 0; member < kPartySize; ++member) {
        // The first member's page is open already.
        if (member > 0 && !press("ServantCallback", static_cast<int>(lobby::tagAt(UnitTag::Member, member)))) continue;
        raised += pressWhilePaying("ServantCallback", static_cast<int>(UnitTag::ServantLevelUp));
    }
    if (raised > 0) note(fmt::format("raises its servants {} times", raised));
    return raised > 0;
}

bool Player::raiseArtifacts() {
    using lobby::UnitTag;
    if (!press("menuCallback", static_cast<int>(lobby::MenuTag::OpenArtifacts))) return false;
    int raised = 0;
    for (int place = 0; place < kPartySize; ++place) {
        // All places are raised from the one panel, each through a tag of its own, with no page to
        // open first.
        raised += pressWhilePaying("ArtifactCallback", static_cast<int>(lobby::tagAt(UnitTag::ArtifactLevelUp, place)));
    }
    if (raised > 0) note(fmt::format("raises its artifacts {} times", raised));
    return raised > 0;
}

bool Player::enterDungeon() {
    using lobby::MapTag;
    if (!press("menuCallback", static_cast<int>(lobby::MenuTag::OpenWorldMap))) return false;
    for (int entrance = 0; entrance <= lobby::kWeeklyEntrance; ++entrance) {
        if (!press("MapCallback", static_cast<int>(lobby::entranceTag(entrance)))) continue;
        // A key spent where the floors are cleared already brings the loot at once.
        if (press("MapCallback", static_cast<int>(MapTag::Sweep))) {
            closePopups();
            return true;
        }
        // Pressing Enter is not proof of entry: only a change of scene counts. Otherwise the popup
        // is closed and the next entrance tried.
        if (press("MapCallback", static_cast<int>(MapTag::Enter)) && sceneName(game_) != "GameTitle") return true;
        press("MapCallback", static_cast<int>(MapTag::ClosePopup));
    }
    return false;
}

bool Player::summon() {
    if (!press("menuCallback", static_cast<int>(lobby::MenuTag::OpenSummon))) return false;
    int summoned = 0;
    // Makes one summon and counts it only once its result has been shown and closed. If no result
    // comes in time, the closing press finds no button and the summon counts as failed.
    const auto summonWith = [&](int tag) {
        if (!press("ServantBuy", tag)) return false;
        press("menuCallback", static_cast<int>(lobby::MenuTag::Yes));
        const int close = static_cast<int>(lobby::UnitTag::CloseSummonResult);
        waitUntil(kSummonSeconds, [&] { return sees(game_, "ServantCallback", close); });
        if (!press("ServantCallback", close)) return false;
        ++summoned;
        return true;
    };
    summonWith(static_cast<int>(lobby::SummonTag::Free));
    summonWith(static_cast<int>(lobby::SummonTag::Video));
    for (int card = 0; card < lobby::kSummonCards; ++card) {
        // The same card is used until a summon fails, at most 40 times; the work is done in the
        // condition.
        for (int times = 0; times < kRaisesAtMost && summonWith(card); ++times) {
        }
    }
    if (summoned > 0) note(fmt::format("summons {} times", summoned));
    return summoned > 0;
}

bool Player::sendOnQuests() {
    using lobby::QuestTag;
    if (!press("menuCallback", static_cast<int>(lobby::MenuTag::OpenQuests))) return false;
    bool sent = false;
    for (int quest = 0; quest < lobby::kQuestCount; ++quest) {
        // Claims before it starts, so a quest just finished can be sent out again in the same
        // pass.
        if (press("QuestCallback", static_cast<int>(lobby::tagAt(QuestTag::Claim, quest)))) closePopups();
        // The operator does not short-circuit, so the start button is tried for each quest even
        // after one was sent.
        sent |= press("QuestCallback", static_cast<int>(lobby::tagAt(QuestTag::Start, quest)));
    }
    return sent;
}

bool Player::claimMissions() {
    using lobby::AchvTag;
    if (!press("menuCallback", static_cast<int>(lobby::MenuTag::OpenMissions))) return false;
    bool claimed = false;
    for (const auto& [tab, first] : {std::pair{AchvTag::DailyTab, AchvTag::ClaimDaily},
                                     std::pair{AchvTag::AchievementTab, AchvTag::ClaimAchievement}}) {
        // The result is not needed: if the tab cannot be pressed, the rows are still tried on
        // whatever list is open.
        press("AchvCallback", static_cast<int>(tab));
        for (int row = 0; row < lobby::kMissionsInList; ++row) {
            if (!press("AchvCallback", static_cast<int>(lobby::tagAt(first, row)))) continue;
            claimed = true;
            closePopups();
        }
    }
    return claimed;
}

void Player::goHome() {
    const int stay = static_cast<int>(lobby::MenuTag::Stay);
    // The quit offer shows that no panel is left to close, so it marks the bare lobby. Staying
    // then turns the offer down.
    for (int tries = 0; tries < kPanelsAtMost && !sees(game_, "menuCallback", stay); ++tries) {
        back();
        wait(0.6);
    }
    press("menuCallback", stay);
}

bool Player::playAdventure() {
    using lobby::AdventureTag;
    press("menuCallback", static_cast<int>(lobby::MenuTag::OpenAdventure));
    if (!press("AdventureMapCallback", static_cast<int>(AdventureTag::OpenStageList))) return false;
    // The stage of the next floor, in the chapter that the map opens on.
    const int floor = (game_.profile().LoadData(key::kProgress) - 1) % kFloorsPerChapter;
    press("AdventureMapCallback", static_cast<int>(lobby::tagAt(AdventureTag::FirstStage, floor / kFloorsPerBlock)));
    return press("AdventureMapCallback", static_cast<int>(AdventureTag::Start));
}

bool Player::waitForVideo() {
    wait(1);
    // Returns true so that callers can end their own act with it.
    return true;
}

int Player::actionPoints() {
    return game_.profile().LoadData(key::kActionPoints);
}

int Player::refillsToday() {
    return game_.profile().LoadData(key::kShopPurchases, lobby::kRefillsTodayIndex);
}

bool Player::press(std::string_view dispatcher, int tag) {
    const Button* button = buttonFor(game_, dispatcher, tag);
    // False means that there was no such button in reach. True means only that it was touched, not
    // that the touch had an effect.
    if (!button) return false;
    note(fmt::format("presses {} {}", dispatcher, tag));
    tap(drive::bringIntoReach(game_, *button));
    wait(0.3);
    return true;
}

void Player::tap(Vec2 at) {
    game_.tap(at);
    // Play time is kept by hand: a tap counts as two frames of a sixtieth of a second, and down,
    // up and back as one each. These must match what the game steps, or the milestones drift.
    played_ += 2.0 / 60;
    observe();
}

void Player::down(Vec2 at) {
    game_.down(at);
    played_ += 1.0 / 60;
    observe();
}

void Player::up() {
    game_.up();
    played_ += 1.0 / 60;
    observe();
}

void Player::back() {
    game_.back();
    played_ += 1.0 / 60;
    observe();
}

void Player::wait(double seconds) {
    // Rounded and not cut off, so that a product just below a whole number does not lose a frame.
    for (long long frames = std::llround(seconds * kStepsPerSecond); frames > 0; --frames) {
        game_.step();
        // Observed after each frame, so the card also sees values that last only briefly.
        observe();
    }
    played_ += seconds;
}

bool Player::waitUntil(double seconds, const std::function<bool()>& holds) {
    // Asked once before the first frame, and after each.
    int asked = 0;
    const bool held = game_.waitUntil(seconds, [&] {
        ++asked;
        observe();
        return holds();
    });
    // The first question costs no frame, so one is taken off: at 60 steps a second, 31 questions
    // mean 30 frames and half a second.
    played_ += (asked - 1.0) / kStepsPerSecond;
    return held;
}

void Player::observe() {
    if (!game_.isRunning()) return;
    const ProfileStore profile = game_.profile();
    const lobby::GoodInfo& tickets = lobby::infoOf(lobby::Good::TicketB);
    // The store keeps gold in two parts, billions and the rest. The billions are widened to 64
    // bits before they are multiplied, as the sum can outgrow an int.
    card_.see({.level = profile.LoadData(key::kAccountLevel),
               .lesson = profile.get(flag::kTutorial),
               .gold = std::int64_t{profile.LoadData(key::kGoldBillions)} * kBillion + profile.LoadData(key::kGold),
               .tickets = profile.LoadData(tickets.counter, tickets.index)});
}

void Player::nextDay() {
    // The phone sleeps through the night with the game in the background.
    game_.enterBackground();
    // Cutting to the start of the day first makes each morning begin at eight, whatever the hour
    // before: 22:15 becomes 08:00 on the next day. The clock moves while the game is in the
    // background, so it meets the gap on its return.
    game_.clock.set(floor<days>(game_.clock.now()) + days(1) + hours(8));
    game_.enterForeground();
    observe();
    ++day_;
    note(fmt::format("day {}", day_));
    if (options_.tells) {
        for (const Button* button : drive::pressableButtons(game_)) note("  " + drive::describe(button->command()));
        if (!options_.shots.empty()) game_.saveShot(options_.shots / fmt::format("day{}.png", day_));
    }
}

void Player::note(std::string_view what) {
    if (!options_.tells) return;
    fmt::print("[{:.0f}s day {}] {}\n", played_, day_, what);
    // Flushed line by line, so the last thing the bot did can be read even if the run then crashes
    // or hangs.
    std::fflush(stdout);
}

}  // namespace kestrune::bot
