// Every step of every lobby lesson, cut short in each way that a player or the world may cut it: the lesson is owed
// until it is paid, and comes back at the step that its work done calls for, however high the player has risen since.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "app/ui/dimmed.h"
#include "app/ui/story_player.h"
#include "drive/game/screen.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/shell/game_title.h"
#include "played_game.h"
#include "profile/flags.h"
#include "profile/keys.h"
#include "support/lesson_overlay.h"
#include "support/lesson_pupil.h"

namespace kestrune::drive {
namespace {

using lobby::Lesson;

constexpr int kTicketB = 2;
/// More than any lesson takes, stories and reveals included.
constexpr int kMostMoves = 60;

struct Course {
    Lesson lesson;
    int steps;
    /// By the number of its steps passed, the step at which the lesson comes back, counted from 1, or `kAtItsEnd`; and
    /// once all are passed, while the story that ends it plays.
    std::vector<int> comesBackAt;
};

/// The store holds all the lesson's works: it ends at once, with its closing words and its reward.
constexpr int kAtItsEnd = 0;

// The first tap on the leader opens his page at once, past the step that points at his card.
const Course kCourses[]{
    {Lesson::HeroLevel, 4, {1, 1, kAtItsEnd, kAtItsEnd}},
    {Lesson::Servants, 12, {1, 1, 1, 4, 4, 4, 4, 4, 4, kAtItsEnd, kAtItsEnd, kAtItsEnd}},
    {Lesson::SecondHero, 3, {1, 1, kAtItsEnd}},
    {Lesson::Quests, 2, {1, 1}},
    {Lesson::Mine, 2, {1, 1, kAtItsEnd}},
    {Lesson::Barrow, 2, {1, 1, kAtItsEnd}},
    {Lesson::Foundry, 2, {1, 1, kAtItsEnd}},
    {Lesson::HeroStars, 3, {1, 1, 1}},
    {Lesson::Grotto, 2, {1, 1, kAtItsEnd}},
    {Lesson::Skyreach, 2, {1, 1, kAtItsEnd}},
    {Lesson::Arena, 2, {1, 1, kAtItsEnd}},
    {Lesson::TranscendServant, 3, {1, 1, 1}},
    {Lesson::TranscendArtifact, 3, {1, 1, 1}},
};

/// How a step is cut short.
enum class Break { Relaunch, Kill, Hold, Popup, Wait, FailedCheck, LateCheck };

struct Case {
    const Course* course;
    int step;  ///< Counted from 1.
    Break how;
};

/// The lesson's next step after the one passed; the lessons' numbers follow each other.
Lesson after(Lesson lesson) {
    return static_cast<Lesson>(static_cast<int>(lesson) + 1);
}

class OwedLessons : public testing::TestWithParam<Case>, public PlayedGame {
protected:
    OwedLessons() : PlayedGame(lobbyFirst()) {}

    const Course& course() const { return *GetParam().course; }
    lobby::GameTitle* lobby() const { return shownLobby(game); }
    bool isStoryShown() const { return isLessonStoryShown(game); }

    /// The lesson's overlay that shows now; null when none does.
    const Dimmed* overlay() const { return lessonOverlay(game); }

    /// The holes of the step that shows; empty when none does. A step taken up again may have another number.
    std::string step() const { return lessonHoles(game); }

    /// Where the step's own control is touched: its button in the hole, or the hole itself where the lobby hears it.
    Vec2 control() const {
        const Dimmed& shown = *overlay();
        for (const Button* button : pressableButtons(game)) {
            const Vec2 centre = button->screenBox().centre();
            if (std::ranges::any_of(shown.stencilRects(), [&](const Rect& hole) { return hole.contains(centre); })) {
                return centre;
            }
        }
        return shown.stencilRects().front().centre();
    }

    int tutorial() { return game.profile().get(flag::kTutorial); }
    int ticketsB() { return game.profile().LoadData(key::kTicket, kTicketB); }
    bool isPaid() const { return pressableButton(game, kCloseRewards) != nullptr; }
    bool isFinished() { return tutorial() > static_cast<int>(course().lesson); }
    bool logged(std::string_view words) const {
        return std::ranges::any_of(game.log(),
                                   [&](const std::string& line) { return line.find(words) != std::string::npos; });
    }

    void launch(int level) {
        game.profile().SaveData(key::kAccountLevel, level);
        game.launch();
        game.wait(2);
    }

    /// Plays on by the lesson's own buttons until a new step shows, or its reward: false when neither comes.
    bool playToNextStep() {
        const std::string from = step();
        for (int move = 0; move < kMostMoves && game.isRunning() && !isPaid(); ++move) {
            if (isStoryShown()) {
                game.press(kSkipStory);
            } else if (pressableButton(game, kCloseSummonResult)) {
                game.press(kCloseSummonResult);
            } else if (!step().empty() && step() == from) {
                game.tap(control());
            }
            game.wait(1);
            if (!step().empty() && step() != from) return true;
        }
        return game.isRunning() && isPaid();
    }

    struct Route {
        std::vector<std::string> steps;  ///< Each named by its holes.
        std::vector<int> commits;        ///< The store's commits while each is passed.
    };

    /// The lesson played through once from its prompt.
    const Route& route() {
        static std::map<const Course*, Route> routes;
        Route& route = routes[&course()];
        auto& steps = route.steps;
        if (!steps.empty()) return route;
        enrolAndPrompt();
        while (!HasFailure() && !isPaid()) {
            steps.push_back(step());
            const int commits = game.commitsSinceLaunch();
            EXPECT_TRUE(playToNextStep()) << "the lesson stops after " << steps.back();
            route.commits.push_back(game.commitsSinceLaunch() - commits);
        }
        game.reinstall();
        EXPECT_EQ(std::ssize(steps), course().steps) << fmt::format("{}", fmt::join(steps, " "));
        return route;
    }

    void enrolAndPrompt() {
        ProfileStore profile = game.profile();
        writeLessonPupil(profile, course().lesson, pupilOf(course().lesson).level);
        game.launch();
        if (course().lesson == Lesson::HeroLevel) {
            ASSERT_TRUE(game.waitUntil(5, [this] { return isStoryShown(); }));
            game.press(kSkipStory);
        }
        ASSERT_TRUE(game.waitUntil(5, [this] { return !step().empty(); })) << "no prompt";
        // Panels slide in under their hole.
        game.wait(1);
    }

    /// Cuts the step short, enters the lobby again and plays the lesson to its end.
    void comeBackAfterCuttingShort(const Route& route, int at, int kill) {
        const int ticketsAtStart = 1;
        // What a kill in the middle of a step has kept of it, the next launch shows.
        std::vector<int> passed{cutShort(at)};
        if (GetParam().how == Break::Kill) {
            game.killAfter(kill);
            if (game.isRunning()) playToNextStep();
            if (kill > 0 && at < std::ssize(course().comesBackAt)) passed.push_back(at);
        }
        if (HasFatalFailure()) return;
        // The player has risen a level meanwhile, so no prompt of its own brings the lesson back.
        launch(pupilOf(course().lesson).level + 1);
        if (!isFinished()) {
            EXPECT_EQ(tutorial(), static_cast<int>(course().lesson)) << "a later lesson has passed it";
            ASSERT_TRUE(game.waitUntil(5, [this] { return !step().empty() || isStoryShown() || isPaid(); }))
                << "the lesson does not come back";
            game.wait(1);
            std::vector<std::string> expected;
            for (const int done : passed) {
                const int back = course().comesBackAt[done];
                expected.push_back(back == kAtItsEnd ? "" : route.steps[back - 1]);
            }
            EXPECT_THAT(expected, testing::Contains(step())) << "passed " << passed.front();
            while (!isPaid()) ASSERT_TRUE(playToNextStep()) << "the lesson stops at " << step();
        }
        EXPECT_EQ(tutorial(), static_cast<int>(after(course().lesson)));
        // The servants lesson spends a ticket on its summon, once.
        const int paid = ticketsAtStart + 1 - (course().lesson == Lesson::Servants ? 1 : 0);
        EXPECT_EQ(ticketsB(), paid);
        launch(pupilOf(course().lesson).level + 1);
        game.wait(3);
        EXPECT_EQ(ticketsB(), paid) << "paid again";
        EXPECT_GE(tutorial(), static_cast<int>(after(course().lesson)));
    }

    /// Cuts the step short, and says how many of the lesson's steps have been passed by then.
    int cutShort(int step) {
        const std::string shown = this->step();
        switch (GetParam().how) {
            case Break::Relaunch:
            case Break::Kill: return step - 1;
            case Break::Hold: {
                // A finger rests on the button, which acts when it is let go; the lobby hears its leader at once.
                const Vec2 at = control();
                game.down(at);
                game.wait(5);
                EXPECT_TRUE(!this->step().empty() || isStoryShown() || isFinished())
                    << "held at " << at.x << " " << at.y;
                game.up();
                EXPECT_FALSE(logged("cannot go on")) << "a held button gave the lesson up";
                game.wait(1);
                return step;
            }
            case Break::Popup: {
                // A popup over the button makes the step give way until it has gone; one beneath it leaves the step
                // as it is.
                lobby()->treasury.grant({{lobby::Good::Gold, 1}});
                game.wait(5);
                if (isPaid()) {
                    game.press(kCloseRewards);
                    game.wait(2);
                }
                EXPECT_TRUE(this->step() == shown || isFinished())
                    << "the step does not come back once the popup has gone";
                return step - 1;
            }
            case Break::Wait:
                game.wait(60);
                // Only a glance, with nothing to press, ends by itself.
                EXPECT_TRUE(this->step() == shown || isFinished()) << "after a minute";
                return step - 1;
            case Break::FailedCheck: {
                const int tickets = ticketsB();
                EXPECT_TRUE(passes("server down"));
                game.tap(control());
                game.wait(4);
                EXPECT_EQ(ticketsB(), tickets) << "paid for a summon that was not made";
                EXPECT_EQ(this->step(), "") << "the lesson holds the player while the server is out of reach";
                EXPECT_TRUE(passes("server up"));
                EXPECT_TRUE(game.waitUntil(12, [&] { return this->step() == route().steps[step - 2]; }))
                    << "the lesson does not ask for the summon again once the server answers";
                return step - 2;
            }
            case Break::LateCheck:
                EXPECT_TRUE(passes("server slow 4"));
                game.tap(control());
                game.wait(1);
                EXPECT_FALSE(logged("cannot go on"));
                EXPECT_TRUE(passes("server up"));
                return step - 1;
        }
        return step - 1;
    }
};

TEST_P(OwedLessons, ComeBackAtTheirStepAndArePaidOnce) {
    const Route& route = this->route();
    ASSERT_FALSE(HasFailure());
    const int at = GetParam().step;
    // A kill after each of the step's commits in turn, and one before the first.
    const int kills = GetParam().how == Break::Kill ? route.commits[at - 1] + 1 : 1;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("killed after {} commits", kill));
        enrolAndPrompt();
        for (int passed = 1; passed < at; ++passed) ASSERT_TRUE(playToNextStep()) << passed;
        ASSERT_EQ(step(), route.steps[at - 1]);
        comeBackAfterCuttingShort(route, at, kill);
        if (HasFatalFailure()) return;
        game.reinstall();
    }
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Course& course : kCourses) {
        for (int step = 1; step <= course.steps; ++step) {
            for (const Break how : {Break::Relaunch, Break::Kill, Break::Hold, Break::Popup, Break::Wait}) {
                cases.push_back({&course, step, how});
            }
        }
    }
    // The Yes of the servants lesson asks the server.
    for (const Break how : {Break::FailedCheck, Break::LateCheck}) cases.push_back({&kCourses[1], 3, how});
    return cases;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kBreaks[]{"Relaunch", "Kill", "Hold", "Popup", "Wait", "FailedCheck", "LateCheck"};
    return fmt::format("{}Step{}{}", pupilOf(info.param.course->lesson).name, info.param.step,
                       kBreaks[static_cast<int>(info.param.how)]);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, OwedLessons, testing::ValuesIn(allCases()), nameOf);

}  // namespace
}  // namespace kestrune::drive
