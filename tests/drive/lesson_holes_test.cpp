// Every step of every lesson, in the battle and in the lobby, against all that a player may do around its holes.

#include <fmt/core.h>

#include <algorithm>

#include "app/ui/dimmed.h"
#include "battle/scene/game_scene2.h"
#include "drive/game/screen.h"
#include "engine/input/touch_router.h"
#include "lobby/panels/menu_commands.h"
#include "played_game.h"
#include "profile/flags.h"
#include "profile/keys.h"

namespace kestrune::drive {
namespace {

/// Its hole shows what a page's help explains; it is no lesson.
constexpr std::string_view kHelpNote = "TutorialInfo";
constexpr int kTicketB = 2;

/// How far apart the points of the grid laid over each hole lie, and how far beyond its edges the grid reaches. A
/// control's corner in a hole is smaller than a fingertip.
constexpr float kGridStep = 20;
constexpr float kBeside = 12;
constexpr Vec2 kDrags[]{{0, 160}, {0, -160}, {160, 0}, {-160, 0}};

/// A player of the present format who has heard the arrival, and has neither seen the world map nor been asked for a
/// review.
constexpr const char* kPupil = R"(
flag STORY 49
flag Tutorial 99
flag REVIEW 0
profile DB_Tutorial 0 0
profile DB_Event 13 6
profile DB_Stage 0 1
profile DB_ACTNUM 0 50
profile DB_Knight_Lv 1 1
profile DB_Knight_Star 1 1
profile DB_Choice_Knight 0 0
profile DB_Choice_Knight 1 999
profile DB_Choice_Knight 2 999
profile DB_ArtifactLock 0 1
profile DB_ArtifactLock 3 1
profile DB_ArtifactLock 6 1
)";

constexpr const char* kToLobby = R"(
launch
until 3 key LogoInfo2
wait 0.1
tap 640 320
until 5 log "START storyNum"
wait 0.1
)";

constexpr const char* kToFirstLesson = R"(
launch
until 3 button Agreement 2
button Agreement 2
button Agreement 3
button Agreement 10
until 5 button StorySkip 0
button StorySkip 0
until 6 key Tutorial21
button StorySkip 0
)";

/// What a lesson lets the player press: the buttons in reach whose middle lies in a hole. Where there is none, the
/// lobby itself hears the touch on a figure, and all that a hole lets through is the lesson's.
struct Controls {
    std::vector<const Button*> buttons;

    bool reachedAt(const Game& game, const Dimmed& overlay, Vec2 point) const {
        const Node* target = TouchRouter::nodeAt(game.roots(), point);
        if (buttons.empty()) return target != &overlay;
        return std::ranges::find(buttons, target) != buttons.end();
    }
    std::vector<Vec2> places() const {
        std::vector<Vec2> centres;
        for (const Button* button : buttons) centres.push_back(button->screenBox().centre());
        return centres;
    }
};

class LessonHoles : public testing::Test, public PlayedGame {
protected:
    void play(const std::string& script) {
        ASSERT_TRUE(passes(script)) << script;
        noteFlags();
    }

    /// The overlay of the lesson that points somewhere now; null when none does.
    const Dimmed* overlay() const {
        for (const Dimmed* shown : shownNodes<Dimmed>(game)) {
            if (shown->name() == kHelpNote || shown->stencilRects().empty() || shown->shownOpacity() == 0) continue;
            return shown;
        }
        return nullptr;
    }

    /// Names the step that shows; empty when none does.
    std::string step() {
        const Dimmed* shown = overlay();
        if (!shown) return "";
        std::string name = fmt::format("{} {} {}", game.scene()->name(), tutorial(), shown->name());
        if (const auto* battle = dynamic_cast<const battle::GameScene2*>(game.scene())) {
            name += fmt::format(" step {}", static_cast<int>(battle->flow.gi_tutorialStep));
        }
        for (const Rect& hole : shown->stencilRects()) {
            name += fmt::format(" ({} {} {} {})", hole.x, hole.y, hole.width, hole.height);
        }
        return name;
    }

    Controls controls() const {
        Controls found;
        const Dimmed* shown = overlay();
        if (!shown) return found;
        for (const Button* button : pressableButtons(game)) {
            const Vec2 centre = button->screenBox().centre();
            if (std::ranges::any_of(shown->stencilRects(), [&](const Rect& hole) { return hole.contains(centre); })) {
                found.buttons.push_back(button);
            }
        }
        return found;
    }

    int tutorial() { return game.profile().get(flag::kTutorial); }
    int story() { return game.profile().get(flag::kStory); }
    int ticketsB() { return game.profile().LoadData(key::kTicket, kTicketB); }

    /// Neither flag ever goes down.
    void noteFlags() {
        EXPECT_GE(tutorial(), highestTutorial_) << step_;
        EXPECT_GE(story(), highestStory_) << step_;
        highestTutorial_ = std::max(highestTutorial_, tutorial());
        highestStory_ = std::max(highestStory_, story());
    }
    void startFlags() {
        highestTutorial_ = tutorial();
        highestStory_ = story();
    }

    /// Plays this many steps: at each, everything around its holes that is not its control, and then its control.
    void learn(int steps) {
        for (int done = 0; done < steps; ++done) {
            ASSERT_TRUE(game.waitUntil(15, [this] { return !step().empty() && step() != step_; }))
                << "no step after " << step_;
            // Panels slide in under their hole.
            game.wait(1);
            step_ = step();
            ASSERT_FALSE(step_.empty()) << "a step that went by itself";
            if (abuse()) continue;
            passByControl();
            if (HasFatalFailure()) return;
        }
    }

    /// True when the step passed by its own control meanwhile, as a jump does at the touch of a drag.
    bool abuse() {
        const Dimmed& shown = *overlay();
        const std::vector<Rect> holes = shown.stencilRects();
        const Controls controls = this->controls();
        for (const Rect& hole : holes) {
            for (float x = hole.x - kBeside; x <= hole.right() + kBeside; x += kGridStep) {
                for (float y = hole.y - kBeside; y <= hole.top() + kBeside; y += kGridStep) {
                    const Vec2 point{x, y};
                    if (controls.reachedAt(game, *overlay(), point)) continue;
                    game.tap(point);
                    noteFlags();
                    EXPECT_EQ(step(), step_) << "after a tap at " << point.x << " " << point.y;
                    if (step() != step_) return false;
                }
            }
        }
        game.back();
        game.wait(5);
        EXPECT_EQ(step(), step_) << "after the back key and a wait";
        noteFlags();
        if (step() != step_) return false;

        const std::vector<Vec2> places = controls.places();
        for (const Rect& hole : holes) {
            Vec2 from = hole.centre();
            for (const Vec2 place : places) {
                if (hole.contains(place)) from = place;
            }
            for (const Vec2 drag : kDrags) {
                game.down(from);
                game.move(from + drag * 0.5f);
                game.move(from + drag);
                game.up();
                game.wait(0.5);
                if (step() != step_) return true;
                EXPECT_EQ(this->controls().places(), places) << "a drag from " << from.x << " " << from.y;
            }
        }
        noteFlags();
        return false;
    }

    /// Touches the control; where a tap does not do, as for the attack, holds it.
    void passByControl() {
        for (int attempt = 0; attempt < 3 && step() == step_; ++attempt) {
            const std::vector<Vec2> places = controls().places();
            const Vec2 at = places.empty() ? overlay()->stencilRects().front().centre() : places.front();
            game.down(at);
            game.wait(0.1);
            game.up();
            if (game.waitUntil(1, [this] { return step() != step_; })) break;
            game.down(at);
            game.waitUntil(6, [this] { return step() != step_; });
            game.up();
        }
        ASSERT_NE(step(), step_) << "its control does not end it";
        noteFlags();
    }

    /// The lesson has paid its reward, which brings one ticket with its gold, and pays nothing more once it is put
    /// away.
    void expectRewardOnce(int ticketsBefore) {
        ASSERT_TRUE(game.waitUntil(3, [this] {
            return pressableButton(game, {lobby::kMenu, lobby::MenuTag::CloseRewards});
        }));
        EXPECT_EQ(ticketsB(), ticketsBefore + 1) << step_;
        play("wait 0.3\nbutton menuCallback 4447\nwait 0.3\nback\nwait 5\nback");
        EXPECT_EQ(ticketsB(), ticketsBefore + 1) << step_;
        EXPECT_FALSE(logged("cannot go on"));
    }

    /// A later visit at this account level: its lesson of so many steps leaves "Tutorial" here and pays once.
    void learnOnAVisit(int level, int steps, int tutorialAfter) {
        play(fmt::format("profile DB_Knightage_Lv 0 {}\n{}", level, kToLobby));
        const int tickets = ticketsB();
        learn(steps);
        EXPECT_EQ(tutorial(), tutorialAfter);
        expectRewardOnce(tickets);
    }

    bool logged(std::string_view words) const {
        return std::ranges::any_of(game.log(),
                                   [&](const std::string& line) { return line.find(words) != std::string::npos; });
    }

    std::string step_;
    int highestTutorial_ = 0;
    int highestStory_ = 0;
};

TEST_F(LessonHoles, TheOpeningBattle) {
    play(kToFirstLesson);
    startFlags();
    learn(6);
    EXPECT_EQ(story(), 31);
}

TEST_F(LessonHoles, TheArrival) {
    play(std::string(kPupil) + "profile DB_Knightage_Lv 0 2\nflag Tutorial 0\nflag STORY 41\nprofile DB_GOLD 0 3000\n" +
         kToLobby + "until 1 key Tutorial41\nback");
    startFlags();
    const int tickets = ticketsB();
    // The tap on the leader opens his page at once, past the step that points at his card.
    learn(4);
    EXPECT_EQ(tutorial(), 1);
    expectRewardOnce(tickets);
}

TEST_F(LessonHoles, TheServants) {
    std::string servants;
    // More than a page of them, so that their list scrolls, and none the one that the lesson summons.
    for (int slot = 3; slot <= 16; ++slot) {
        servants += fmt::format("profile DB_Servant {} {}\nprofile DB_ServantLv {} 1\n", slot, slot % 5 + 2, slot);
    }
    play(std::string(kPupil) + servants +
         "profile DB_Knightage_Lv 0 5\nflag Tutorial 1\nprofile DB_Ticket 2 1\nprofile DB_GOLD 0 5000\n"
         "profile DB_HONOR 0 5000\n" +
         kToLobby);
    startFlags();
    learn(3);
    play("until 8 button ServantCallback 4446\nback");
    // The ticket has paid for the summon.
    const int tickets = ticketsB();
    learn(9);
    EXPECT_EQ(tutorial(), 2);
    expectRewardOnce(tickets);
}

TEST_F(LessonHoles, TheParty) {
    play(std::string(kPupil) + "profile DB_Knightage_Lv 0 7\nflag Tutorial 2\n" + kToLobby);
    startFlags();
    int tickets = ticketsB();
    learn(3);
    EXPECT_EQ(tutorial(), 3);
    expectRewardOnce(tickets);

    play(std::string("profile DB_Knightage_Lv 0 9\n") + kToLobby);
    tickets = ticketsB();
    learn(1);
    // A glance at the quests, with nothing to press, which ends by itself.
    ASSERT_TRUE(game.waitUntil(3, [this] { return tutorial() == 4; }));
    expectRewardOnce(tickets);

    // Past the dungeons' lessons, which come before the stars.
    play("flag Tutorial 7");
    learnOnAVisit(21, 3, 8);
}

TEST_F(LessonHoles, TheDungeons) {
    play(std::string(kPupil) + "profile DB_Knightage_Lv 0 12\nflag Tutorial 4\n" + kToLobby);
    startFlags();
    int tickets = ticketsB();
    learn(1);
    play("until 2 key Tutorial61\nback");
    learn(1);
    play("until 2 key Tutorial81\nback");
    EXPECT_EQ(tutorial(), 5);
    expectRewardOnce(tickets);

    // Dungeons 2 to 5, and the arena, each on its own visit.
    const std::pair<int, int> visits[]{{16, 101}, {20, 121}, {24, 141}, {28, 161}, {29, 181}};
    for (const auto& [level, firstLine] : visits) {
        // Past the stars' lesson, which comes before the fourth dungeon's.
        if (level == 24) play("flag Tutorial 8");
        play(fmt::format("profile DB_Knightage_Lv 0 {}\n{}", level, kToLobby));
        tickets = ticketsB();
        learn(2);
        play(fmt::format("until 2 key Tutorial{}\nback", firstLine));
        expectRewardOnce(tickets);
    }
    EXPECT_EQ(tutorial(), 13);
}

TEST_F(LessonHoles, TheTranscending) {
    play(std::string(kPupil) +
         "profile DB_Artifact 1 151\nprofile DB_ArtifactLv 1 1\nprofile DB_Knightage_Lv 0 33\n"
         "flag Tutorial 13\n" +
         kToLobby);
    startFlags();
    const int tickets = ticketsB();
    learn(3);
    EXPECT_EQ(tutorial(), 14);
    expectRewardOnce(tickets);

    learnOnAVisit(35, 3, 15);
}

}  // namespace
}  // namespace kestrune::drive
