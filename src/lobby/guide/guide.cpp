#include "lobby/guide/guide.h"

#include <algorithm>

#include "app/sound/sounds.h"
#include "app/ui/widgets.h"
#include "engine/core/log.h"
#include "engine/input/touch_router.h"
#include "engine/scene/cover.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "lobby/panels/home_screen.h"
#include "lobby/panels/overlays.h"
#include "lobby/progression/forge.h"
#include "lobby/progression/units.h"
#include "lobby/rules/enhancement.h"
#include "lobby/rules/hero_upgrades.h"
#include "lobby/rules/units.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/lobby_clock.h"
#include "lobby/world/world.h"
#include "profile/party.h"

namespace kestrune::lobby {
namespace {

enum class Tick { Watch, Prompt, Aside, Work };

/// For this button a lesson points at the party's leader, who is no button: the lobby itself hears the touches on him.
constexpr Command kLeaderStands{kMenu, MenuTag::OpenHeroes};
constexpr Command kRaiseServant{kServantCallback, UnitTag::ServantLevelUp};
constexpr Command kChooseServant{kServantChoice, 0};
constexpr Command kOpenServants{kMenu, MenuTag::OpenServants};

constexpr Goods kRewardGold{Good::Gold, 5000};
constexpr Goods kRewardTicket{Good::TicketB, 1};

/// A hole may be empty for this many seconds on end, while its panel opens.
constexpr int kPatienceSeconds = 3;
/// How often a prompt looks again whether what lay above the lobby has been answered.
constexpr float kPromptWaitSeconds = 0.1f;
/// How often a step that has given way looks whether its button can be pressed again.
constexpr float kAsideSeconds = 0.5f;

/// The story's layer with the goddess on it. No touch gets past it to the panels below, and the back key skips it.
Ui storyStage(Ui ui, std::function<void()> touched) {
    ui = ui.in(ui.layer().hidden());
    auto& stage = ui.add<Dimmed>();
    stage.onBack(kStorySkip);
    stage._onDimmedTouchCallback = [touched = std::move(touched)](Dimmed&, Vec2) { touched(); };
    storyGoddess(ui);
    return ui;
}

}  // namespace

Guide::Guide(GameTitle& lobby)
    : lobby_(lobby),
      book_(lobby.profile),
      story_(storyStage(lobby.ui(depth::kPopup),
                        [this] {
                            if (story_.isWaiting()) StoryTutorial();
                        }),
             kBesideGoddess),
      spotlight_(lobby.ui(depth::kToast)) {
    lobby.bind(kStorySkip, [this] { StorySkip(); });
}

bool Guide::tellArrival() {
    story_.gi_Story = lobby_.profile.get(flag::kStory);
    if (story_.gi_Story != story::kArrival) return false;
    lobby_.overlays->dropReview();
    story_.StoryStart();
    return true;
}

void Guide::StorySkip() {
    if (!isStoryShown()) return;
    playEffect(sfx::kClose);
    story_.cancel();
    story_.gi_Story = endOfEpisode(story_.gi_Story);
    StoryTutorial();
}

void Guide::StoryTutorial() {
    const int line = story_.gi_Story;
    if (!endsEpisode(line)) return story_.StoryStart();
    story_.hide();
    if (line == kArrivalEnd) {
        lobby_.profile.set(flag::kStory, line);
        lobby_.menuCallback(MenuTag::ClosePanel);
        lobby_.clock->setTimeVerData();
        return takeUp();
    }
    hear({cue::kEpisodeEnded, line});
}

void Guide::prompt() {
    takeUp();
}

void Guide::comeBack() {
    takeUp();
}

void Guide::takeUp() {
    if (!lobby_.isInPlay() || gb_tutorialOn || isStoryShown()) return;
    const std::optional<Lesson> owed = book_.owed();
    if (!owed) return;
    lobby_.overlays->dropReview();
    // What opened as the lobby came in, a reward or a notice, is answered first: the darkness would take its touches.
    if (isCovered()) return lobby_.scheduleOnce(Tick::Prompt, kPromptWaitSeconds, [this] { takeUp(); });
    book_.begin(*owed);
    hear({cue::kLessonOwed, book_.worksDone(*owed)});
}

void Guide::summoned() {
    book_.noteSummon();
    hear(cue::kSummoned);
}

void Guide::mapOpened() {
    // The first visit's story begins the lesson of the first dungeon, which waits for those before it.
    const bool firstVisit = lobby_.profile.LoadData(key::kFirstVisit) < 1 && !book_.owesBefore(Lesson::Mine);
    if (firstVisit || isTeaching(Lesson::Mine)) hear(cue::kMapDiscovered);
}

void Guide::hear(Command cue) {
    const Step* step = stepFor(cue, schooling());
    if (!step) return;
    if (step->work == Work::None) return heed(*step);
    // The press is handled after it is heard; what it did is in the store by the next frame.
    const int overlay = spotlight_.number();
    lobby_.scheduleOnce(Tick::Work, 0, [this, step, overlay] {
        if (!gb_tutorialOn || spotlight_.number() != overlay) return;
        if (book_.holds(lesson(), step->work)) return heed(*step);
        // Refused: the step stays while it can still do its work, and gives way otherwise.
        if (shown_) take(*shown_);
    });
}

void Guide::heed(const Step& step) {
    if (step.begins()) book_.begin(step.lesson);
    lobby_.overlays->dropReview();
    std::visit([this](const auto& then) { take(then); }, step.then);
}

void Guide::take(const Highlight& step) {
    lobby_.unschedule(Tick::Aside);
    const std::optional<Rect> hole = holeOf(step);
    if (!hole || !canDo(step)) return setAside(step);
    gb_tutorialOn = true;
    shown_ = step;
    watch(spotlight_.show(step.overlay, *hole, controlOf(step.button)), step.button, *hole);
    const Vec2 pointer = step.pointer + Vec2{hole->x - step.hole.x, 0};
    spotlight_.point(pointer, step.pointing == Pointing::Up);
}

std::optional<Rect> Guide::holeOf(const Highlight& step) const {
    if (!step.followsButton) return step.hole;
    const std::vector<Rect> places = placesOf(step.button);
    if (places.empty()) return std::nullopt;
    Rect hole = step.hole;
    hole.x += places.front().centre().x;
    return hole;
}

void Guide::setAside(const Highlight& step) {
    spotlight_.lift();
    gb_tutorialOn = false;
    lobby_.schedule(Tick::Aside, kAsideSeconds, [this, step] {
        if (isStoryShown() || lobby_.overlays->rewards.rewardPopup.isVisible()) return;
        if (isReady(step)) return take(step);
        // The player may have pressed the step's button meanwhile, free: the lesson goes on from there.
        const Step* next = stepFor(step.button, {lesson(), true, step.overlay, book_.owes(lesson())});
        const auto* then = next ? std::get_if<Highlight>(&next->then) : nullptr;
        if (then && next->work == Work::None && isReady(*then)) take(*then);
    });
}

bool Guide::isReady(const Highlight& step) const {
    const std::optional<Rect> hole = holeOf(step);
    return hole && canDo(step) && isInHole(step.button, *hole, true);
}

bool Guide::isCovered() {
    // A reward scales in from nothing, so it counts from its first frame.
    return !shownCovers(lobby_).empty() || lobby_.overlays->rewards.rewardPopup.isVisible();
}

void Guide::take(const Glance& step) {
    spotlight_.show(step.overlay, step.hole).run(act::sequence(act::delay(2), act::fadeOut(0.2f), act::call([this] {
                                                                   hear(cue::kGlanced);
                                                               })));
}

void Guide::take(Lift) {
    spotlight_.lift();
}

void Guide::take(const Tell& step) {
    spotlight_.lift();
    lobby_.profile.SaveData(key::kFirstVisit, 1, step.visit);
    story_.gi_Story = step.firstLine;
    story_.StoryStart();
}

void Guide::take(const Finish& step) {
    spotlight_.lift();
    gb_tutorialOn = false;
    if (!book_.pass(step.next)) return;
    lobby_.treasury.grant({kRewardGold, kRewardTicket});
    // The next lesson that is owed comes once the reward has been put away and the lobby shows again.
    takeUp();
}

void Guide::giveUp() {
    if (!gb_tutorialOn) return;
    logLine("Lesson {} cannot go on at step {} for now", static_cast<int>(lesson()), spotlight_.number());
    if (shown_ && shown_->overlay == spotlight_.number()) return setAside(*shown_);
    spotlight_.lift();
    gb_tutorialOn = false;
}

// The overlay takes every other touch, so a hole without its button would hold the player for good; and so would a
// hole whose button lies under a popup that takes the touch there.
void Guide::watch(Node& overlay, Command button, Rect hole) {
    overlay.schedule(Tick::Watch, 1, [this, button, hole, secondsEmpty = 0]() mutable {
        secondsEmpty = isInHole(button, hole) || lobby_.server.gb_waitServer ? 0 : secondsEmpty + 1;
        if (secondsEmpty == kPatienceSeconds) giveUp();
    });
}

bool Guide::canDo(const Highlight& step) const {
    return canAnswer(step.button) && canMeet(step.need, step.button);
}

bool Guide::canMeet(Need need, Command button) const {
    const ProfileStore& profile = lobby_.profile;
    switch (need) {
        case Need::Nothing: return true;
        case Need::LeaderLevelUp: {
            const KnightKind leader = knightKindOf(profile.LoadData(key::kPartyKnight, 0));
            return leader != KnightKind::None && levelStep(loadKnight(profile, leader)).canBuy(lobby_.treasury.purse());
        }
        case Need::Summon:
            return lobby_.forge->summoning.canPayNormal() && (lobby_.gb_guestMode() || lobby_.clock->hearsServer());
        case Need::ServantLevelUp: {
            // The servant that the lesson raises: the one before the level-up button, or the one that the choice
            // places there. Another that could be paid for is no help, as the button would refuse.
            const UnitScreen& screen = lobby_.units->servants;
            const int gold = lobby_.treasury.balance(Good::Gold);
            if (button == kRaiseServant) return canLevelUp(screen.inventory.unitAt(screen.positionOf(0)), gold);
            return canPlace(button) && canLevelUp(screen.inventory[placedSlot(button)], gold);
        }
        case Need::Enhance: {
            const UnitInventory servants(profile, kServantTraits);
            const std::vector<UnitRef> food = feedCandidates(servants);
            return !food.empty() && lobby_.treasury.covers({Good::Honor, feedOf(servants, {food.front()}).sumCoin}) &&
                   canPlace(button);
        }
        case Need::Entrance: {
            // The dungeon that the step points at, or the one that its lesson leads to.
            const Course* course = courseOf(lesson());
            int entrance = course ? course->entrance : 0;
            for (int shown = 0; shown < kDungeonEntrances; ++shown) {
                if (button == Command{kMap, entranceTag(shown)}) entrance = shown;
            }
            const bool told = entrance != kWeeklyEntrance || lobby_.world->dungeons.knowsWeek();
            return told && profile.LoadData(key::kDungeonCooldown, entrance) <= 0;
        }
    }
    return false;
}

int Guide::placedSlot(Command button) const {
    // The screen selects the first of the list as it opens.
    return button == kChooseServant ? lobby_.units->servants.selectedSlot() : 1;
}

bool Guide::canPlace(Command button) const {
    if (button != kChooseServant && button != kOpenServants) return true;
    // The lesson's choice is for the first member, whose tab the screen shows as it opens.
    const UnitScreen& screen = lobby_.units->servants;
    const bool forTheFirst = button == kOpenServants || screen.positionOf(0) == 0;
    return forTheFirst && !placeServant(screen.inventory, placedSlot(button), 0).refusal;
}

bool Guide::canAnswer(Command button) const {
    // The weekly dungeon opens only once the server has told the day.
    const bool weekly = button == Command{kMap, entranceTag(kWeeklyEntrance)};
    return !weekly || lobby_.world->dungeons.knowsWeek();
}

Dimmed::Control Guide::controlOf(Command button) const {
    // Or the button that it brings up in its place, which the next step waits for.
    if (button != kLeaderStands) {
        return [this, button](const Node& target, Vec2) {
            const auto* shown = dynamic_cast<const Button*>(&target);
            return shown && (shown->command() == button || stepFor(shown->command(), schooling()));
        };
    }
    // The lobby hears the touches on the figures of the party, and only the leader's is the lesson's.
    return [this](const Node& target, Vec2 point) {
        const Node* leader = lobby_.home->lineUp[0].partyHeroNode;
        return &target == &lobby_ && leader && leader->screenBox().contains(point);
    };
}

std::vector<Rect> Guide::placesOf(Command button) const {
    std::vector<Rect> places;
    const Node* leader = button == kLeaderStands ? lobby_.home->lineUp[0].partyHeroNode : nullptr;
    lobby_.forEachShown([&](Node& node) {
        const auto* shown = dynamic_cast<const Button*>(&node);
        if (&node == leader || (shown && shown->isEnabled() && shown->command() == button)) {
            places.push_back(node.screenBox());
        }
    });
    return places;
}

bool Guide::isInHole(Command button, Rect hole, bool itself) const {
    const bool pressable = std::ranges::any_of(placesOf(button), [&](Rect place) {
        const Rect shared = place.overlap(hole);
        return shared.hasArea() && pressesAButton(button, shared.centre(), itself);
    });
    // A button that a finger holds down takes no other touch, and is still in its hole.
    return pressable || isHeld(button, hole);
}

bool Guide::isHeld(Command button, Rect hole) const {
    bool held = false;
    lobby_.forEachShown([&](Node& node) {
        const auto* shown = dynamic_cast<const Button*>(&node);
        if (shown && shown->command() == button && shown->isHeld() && node.screenBox().overlap(hole).hasArea()) {
            held = true;
        }
    });
    return held;
}

bool Guide::pressesAButton(Command button, Vec2 point, bool itself) const {
    const Node* target = TouchRouter::nodeAt(director().roots(), point);
    if (button == kLeaderStands && target == &lobby_) return true;
    const auto* pressed = dynamic_cast<const Button*>(target);
    return pressed && (!itself || pressed->command() == button);
}

Schooling Guide::schooling() const {
    return {lesson(), gb_tutorialOn, spotlight_.number(), book_.owes(lesson())};
}

}  // namespace kestrune::lobby
