// No state of the game leaves the player with only controls that cannot succeed. For every lobby lesson, before its
// prompt and at each of its steps, and in each trouble that the world or the player may bring: from the home screen a
// breadth-first search over what a finger can press finds a battle begun within a few presses; and once the trouble
// has gone, the owed lessons come in turn, are finished by their own buttons and are each paid once.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <variant>

#include "app/ui/dimmed.h"
#include "app/ui/story_player.h"
#include "drive/game/screen.h"
#include "drive/monkey/dead_end.h"
#include "drive/played_game.h"
#include "engine/nodes/scroll_view.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/overlays.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/panels/world_commands.h"
#include "lobby/rules/dungeons.h"
#include "lobby/shell/game_title.h"
#include "profile/flags.h"
#include "profile/ids.h"
#include "profile/keys.h"
#include "support/lesson_overlay.h"
#include "support/lesson_pupil.h"

namespace kestrune::drive {
namespace {

using lobby::Lesson;

/// How deep the search goes, and how many screens it may open on its way before it gives up.
constexpr int kPresses = 6;
constexpr int kMostVisits = 400;
/// Within this many moves all lessons that are owed have been learnt.
constexpr int kMostMoves = 240;
/// Seconds in a row with nothing to press, while a story or a summon's reveal plays, before a lesson is given up.
constexpr int kMostIdleSeconds = 6;
/// Lobby entries in a row that bring no step of a lesson that is still owed.
constexpr int kMostEmptyEntries = 3;
constexpr int kTicketB = 2;
/// What the log says once the lobby has loaded and begins.
constexpr std::string_view kLobbyStarted = "START storyNum";
/// Enough for the lobby to load and begin.
constexpr double kEntrySeconds = 2.5;
/// What is left of a cool-down that is about to end.
constexpr int kLastSecond = 1;
/// Where the built-in server keeps what it holds, in the data folder.
constexpr std::string_view kServerFolder = "server";
/// What the lessons before have given.
constexpr int kPupilsGold = 5000;
/// Fewer than a normal summon costs.
constexpr int kTooFewGems = 29;
/// The dungeon that each dungeon lesson points at.
const std::map<Lesson, int> kEntrances{
    {Lesson::Mine, 0},   {Lesson::Barrow, 1},   {Lesson::Foundry, 2},
    {Lesson::Grotto, 3}, {Lesson::Skyreach, 4}, {Lesson::Arena, lobby::kWeeklyEntrance},
};
constexpr std::array kDungeonProgress{key::kDungeon1, key::kDungeon2, key::kDungeon3, key::kDungeon4, key::kDungeon5};

enum class Trouble {
    None,
    ServerDownSignedIn,
    ServerDownGuest,
    UnusableTime,
    Cooling,
    NoGold,
    TicketSpent,
    DoneByHand,
    LevelsPast,
    Restored,
};
constexpr std::array kTroubles{
    Trouble::None,   Trouble::ServerDownSignedIn, Trouble::ServerDownGuest, Trouble::UnusableTime, Trouble::Cooling,
    Trouble::NoGold, Trouble::TicketSpent,        Trouble::DoneByHand,      Trouble::LevelsPast,   Trouble::Restored};
constexpr const char* kTroubleNames[]{
    "PromptServer", "ServerDownSignedIn", "ServerDownGuest", "UnusableTime", "Cooling",
    "NoGold",       "TicketSpent",        "DoneByHand",      "LevelsPast",   "Restored"};

struct Case {
    const LessonLevel* pupil;
    Trouble trouble;
};

/// What a player does while a screen changes by itself.
struct Pause {
    bool operator==(const Pause&) const = default;
};
constexpr double kPauseSeconds = 3;
/// So many alike buttons make a list or a grid, whose cells lead to alike places.
constexpr int kCellsInAGrid = 4;
/// Where a finger touches beside what a page's help explains.
constexpr Vec2 kBesides[]{{640, 600}, {40, 320}, {1240, 320}};
/// Long enough for a panel to slide in, or a scene to be left.
constexpr double kSettleSeconds = 0.6;

/// A press of a button, a touch in a lesson's hole where the lobby itself hears it, or a pause.
using Action = std::variant<Command, Vec2, Pause>;

/// A player does what these ask without choosing anything.
constexpr Command kOnlyTelling[]{kSkipStory, kCloseRewards, kCloseSummonResult};
/// An action, and whether a lesson led to it: with the lobby darkened around its hole, it is the lesson's own.
struct Move {
    Action action;
    bool led = false;
};
using Path = std::vector<Move>;

std::string describe(const Action& action) {
    if (const auto* command = std::get_if<Command>(&action)) return drive::describe(*command);
    if (const auto* at = std::get_if<Vec2>(&action)) return fmt::format("touch at {} {}", at->x, at->y);
    return "a pause";
}

std::string describe(const std::vector<Action>& actions) {
    std::vector<std::string> words;
    for (const Action& action : actions) words.push_back(describe(action));
    return fmt::format("{}", fmt::join(words, ", "));
}

std::string describe(const Path& path) {
    std::vector<std::string> words;
    for (const Move& move : path) words.push_back(describe(move.action));
    return words.empty() ? "nothing pressed" : fmt::format("{}", fmt::join(words, ", "));
}

/// The lesson that follows this one in the prompts' table; what "Tutorial" holds once it is paid.
Lesson next(Lesson lesson) {
    if (lesson == Lesson::Grotto) return Lesson::AfterGrotto;
    const auto row = std::ranges::find(kLessonLevels, lesson, &LessonLevel::lesson);
    return row + 1 == std::end(kLessonLevels) ? Lesson::Graduated : (row + 1)->lesson;
}

/// Buttons of one dispatcher, of one size and side by side in one parent, are the cells of one list or grid.
std::string cellsOf(const Button& button) {
    const Node* list = button.parent();
    for (const Node* above = list; above; above = above->parent()) {
        if (dynamic_cast<const ScrollView*>(above)) list = above;
    }
    const Rect box = button.screenBox();
    return fmt::format("{} {} {} {}", fmt::ptr(list), button.command().dispatcher.name, box.width, box.height);
}

/// The presses that the player chose: a pause is none, and neither is the skip of a story or the closing of a reward
/// or a summon's result, which only tell, nor a press that a lesson led to, in the darkness around its hole. Where a
/// lesson's way leads nowhere, the search meets no new screen on it and ends.
int presses(const Path& path) {
    return static_cast<int>(std::ranges::count_if(path, [](const Move& move) {
        const auto* command = std::get_if<Command>(&move.action);
        return !move.led && !std::holds_alternative<Pause>(move.action) &&
               !(command && std::ranges::find(kOnlyTelling, *command) != std::end(kOnlyTelling));
    }));
}

class WayOut : public testing::TestWithParam<Case>, public PlayedGame {
protected:
    WayOut() : PlayedGame(lobbyFirst()) {}

    Lesson lesson() const { return GetParam().pupil->lesson; }
    Trouble trouble() const { return GetParam().trouble; }
    lobby::GameTitle* lobby() const { return shownLobby(game); }
    bool isStoryShown() const { return isLessonStoryShown(game); }
    bool isInBattle() const { return game.isRunning() && game.scene()->name() == "GameScene2"; }
    bool isRewardShown() const {
        return lobby() && lobby()->overlays && lobby()->overlays->rewards.rewardPopup.isVisible();
    }
    int tutorial() { return game.profile().get(flag::kTutorial); }
    int accountLevel() { return game.profile().LoadData(key::kAccountLevel); }

    /// The lesson's overlay that shows now; null when none does.
    const Dimmed* overlay() const { return lessonOverlay(game); }
    std::string step() const { return lessonHoles(game); }

    /// What a finger can press now: each button in reach, and each hole of a lesson that holds none, where the
    /// lobby hears the touch on a figure.
    std::vector<Action> actions() const {
        std::vector<Action> found;
        const std::vector<const Button*> buttons = pressableButtons(game);
        // The cells of a list or a grid are alike: the first of each stands for the others.
        std::map<std::string, int> alike;
        for (const Button* button : buttons) ++alike[cellsOf(*button)];
        std::set<std::string> met;
        for (const Button* button : buttons) {
            const std::string cells = cellsOf(*button);
            if (alike[cells] >= kCellsInAGrid && !met.insert(cells).second) continue;
            const Action press = button->command();
            if (std::ranges::find(found, press) == found.end()) found.push_back(press);
        }
        if (const Dimmed* shown = overlay()) {
            for (const Rect& hole : shown->stencilRects()) {
                const bool holdsAButton = std::ranges::any_of(
                    buttons, [&](const Button* button) { return hole.contains(button->screenBox().centre()); });
                if (!holdsAButton) found.push_back(hole.centre());
            }
        }
        // A page's help goes at a touch beside what it explains.
        for (const Dimmed* shown : shownNodes<Dimmed>(game)) {
            if (shown->name() != kHelpNote) continue;
            for (const Vec2 beside : kBesides) {
                const bool inAHole =
                    std::ranges::any_of(shown->stencilRects(), [&](const Rect& hole) { return hole.contains(beside); });
                if (!inAHole) {
                    found.push_back(beside);
                    break;
                }
            }
        }
        // Some screens change by themselves: a glance ends, a reward pops up.
        found.push_back(Pause{});
        return found;
    }

    /// Presses, and lets the screen settle; true once a battle has begun.
    bool perform(const Action& action) {
        if (const auto* command = std::get_if<Command>(&action)) {
            if (!pressableButton(game, *command)) return false;
            game.press(*command);
        } else if (const auto* at = std::get_if<Vec2>(&action)) {
            game.tap(*at);
        } else {
            game.wait(kPauseSeconds);
        }
        return game.waitUntil(kSettleSeconds, [this] { return isInBattle() || !game.isRunning(); }) && isInBattle();
    }

    // The game as the case has it, kept aside so that the search can start from it again and again.

    std::filesystem::path kept() const {
        return folder.path().parent_path() / (folder.path().filename().string() + ".kept");
    }

    /// Ends the app, as a kill between two frames does, which loses nothing, and keeps its folder.
    void keep() {
        if (!game.isRunning()) game.launch();
        game.killAfter(0);
        std::filesystem::remove_all(kept());
        std::filesystem::copy(folder.path(), kept(), std::filesystem::copy_options::recursive);
        keptAt_ = game.clock.now();
    }
    void takeUpKept() {
        if (game.isRunning()) game.killAfter(0);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::filesystem::remove_all(entry.path());
        }
        std::filesystem::copy(kept(), folder.path(), std::filesystem::copy_options::recursive);
        game.clock.set(keptAt_);
    }
    /// A new install, and a server that holds no game of the player: what one step kept on the server is not there
    /// for the next.
    void startAfresh() {
        game.reinstall();
        std::filesystem::remove_all(folder.path() / kServerFolder);
    }
    void TearDown() override { std::filesystem::remove_all(kept()); }

    // The world's troubles, which outlast a launch.

    void bringTroubleAround() {
        const bool serverDown = trouble() == Trouble::ServerDownSignedIn || trouble() == Trouble::ServerDownGuest;
        game.surroundings.serverUp = !serverDown;
        // Without a network there are no videos either, and a cooling dungeon is waited for.
        const bool noVideos = serverDown || trouble() == Trouble::Cooling;
        game.surroundings.videos = noVideos ? VideoSupply::None : VideoSupply::Finish;
        game.surroundings.cannedReplies.clear();
        if (trouble() == Trouble::UnusableTime) {
            for (int reply = 0; reply < 200; ++reply) {
                game.surroundings.cannedReplies.push_back({"serverTime.php", kHttpOk, "{\"time\": \"soon\"}"});
            }
        }
    }
    void clearTheWorld() {
        game.surroundings.serverUp = true;
        game.surroundings.videos = VideoSupply::Finish;
        game.surroundings.cannedReplies.clear();
    }

    /// What the player has done that the lesson asks for, and the wallet and level that the case gives.
    void bringTroubleOnTheStore(int step) {
        ProfileStore profile = game.profile();
        switch (trouble()) {
            case Trouble::ServerDownGuest: profile.set(flag::kSignedIn, 0); break;
            case Trouble::Cooling:
                if (kEntrances.contains(lesson())) {
                    profile.SaveData(key::kDungeonCooldown, lobby::kDungeonCooldownSeconds, kEntrances.at(lesson()));
                }
                break;
            case Trouble::NoGold: profile.SaveData(key::kGold, 0); break;
            case Trouble::TicketSpent:
                profile.SaveData(key::kTicket, 0, kTicketB);
                profile.SaveData(key::kGems, kTooFewGems);
                break;
            case Trouble::DoneByHand: doTheWorkByHand(profile); break;
            case Trouble::LevelsPast: profile.SaveData(key::kAccountLevel, levelPast(step)); break;
            default: break;
        }
    }

    /// One to five levels past the lesson's, short of the next lesson's where there is room: the trouble is this
    /// lesson coming late, while several owed in turn are played by the troubled bot and owed_in_turn.drive.
    int levelPast(int step) const {
        const int level = GetParam().pupil->level;
        const auto next =
            std::ranges::find_if(lobby::courses(), [&](const lobby::Course& course) { return course.level > level; });
        const int most = next == lobby::courses().end() ? level + 5 : next->level - 1;
        return std::max(level + 1, std::min(level + 1 + step % 5, most));
    }

    /// The lesson's works, done outside it: what the store then holds.
    void doTheWorkByHand(ProfileStore& profile) {
        const int leader = static_cast<int>(KnightKind::Wren) + 1;
        switch (lesson()) {
            case Lesson::HeroLevel:
                profile.SaveData(key::kKnightLevel, profile.LoadData(key::kKnightLevel, leader) + 1, leader);
                break;
            case Lesson::Servants:
                for (const int slot : {1, 2}) {
                    profile.SaveData(key::kServantId, 1, slot);
                    profile.SaveData(key::kServantLevel, 2, slot);
                    profile.SaveData(key::kServantStar, 1, slot);
                }
                profile.SaveData(key::kServantEnhanceLevel, 1, 1);
                break;
            case Lesson::SecondHero: {
                const int linnet = static_cast<int>(KnightKind::Linnet);
                if (profile.LoadData(key::kKnightLevel, linnet + 1) < 1)
                    profile.SaveData(key::kKnightLevel, 1, linnet + 1);
                if (profile.LoadData(key::kKnightStar, linnet + 1) < 1)
                    profile.SaveData(key::kKnightStar, 1, linnet + 1);
                profile.SaveData(key::kPartyKnight, linnet, 1);
                break;
            }
            case Lesson::HeroStars:
                profile.SaveData(key::kKnightStar, profile.LoadData(key::kKnightStar, leader) + 1, leader);
                break;
            case Lesson::TranscendServant:
                profile.SaveData(key::kServantId, 1, 1);
                profile.SaveData(key::kServantLevel, 1, 1);
                profile.SaveData(key::kServantStar, 2, 1);
                break;
            case Lesson::TranscendArtifact: profile.SaveData(key::kArtifactStar, 2, 1); break;
            default:
                // A dungeon entered: its cool-down runs, and its first floor has been played.
                if (!kEntrances.contains(lesson())) break;
                profile.SaveData(key::kDungeonCooldown, lobby::kDungeonCooldownSeconds, kEntrances.at(lesson()));
                if (kEntrances.at(lesson()) < std::ssize(kDungeonProgress)) {
                    profile.SaveData(kDungeonProgress[kEntrances.at(lesson())], 2, 1);
                }
                break;
        }
    }

    // Playing the lessons.

    void launchIntoLobby() {
        game.launch();
        game.waitUntil(5, [this] {
            return !game.isRunning() || std::ranges::any_of(game.log(), [](const std::string& line) {
                return line.starts_with(kLobbyStarted);
            });
        });
        game.wait(1);
    }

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

    /// One move of a player who does only what the lessons ask: the story skipped, results and rewards put away.
    /// False when there was nothing to do.
    bool followLesson() {
        if (isStoryShown()) {
            game.press(kSkipStory);
        } else if (pressableButton(game, kCloseRewards)) {
            game.press(kCloseRewards);
        } else if (pressableButton(game, kCloseSummonResult)) {
            game.press(kCloseSummonResult);
        } else if (overlay()) {
            game.tap(control());
        } else {
            return false;
        }
        return true;
    }

    /// Runs frames, and counts the rewards that pop up and the lessons that "Tutorial" passes through.
    void watch(double seconds) {
        game.waitUntil(seconds, [this] {
            const bool shown = isRewardShown();
            if (shown && !rewardShown_) ++rewards_;
            rewardShown_ = shown;
            const int now = tutorial();
            if (lessonsSeen_.empty() || lessonsSeen_.back() != now) lessonsSeen_.push_back(now);
            return false;
        });
    }

    /// A lobby entry, during which rewards and lessons are counted too.
    void enterWatching() {
        game.launch();
        watch(kEntrySeconds);
    }

    /// The lesson that the player stands at, and every one that its level has reached since: in the table's order.
    std::vector<int> owedLessons() {
        std::vector<int> owed;
        for (const LessonLevel& row : kLessonLevels) {
            if (row.lesson >= static_cast<Lesson>(tutorial()) && row.level <= accountLevel()) {
                owed.push_back(static_cast<int>(row.lesson));
            }
        }
        return owed;
    }
    bool hasLearnt(const std::vector<int>& owed) {
        return tutorial() >= static_cast<int>(next(static_cast<Lesson>(owed.back())));
    }

    /// Plays the owed lessons by their own buttons, entering the lobby again where none shows.
    void learnOwedLessons(const std::string& where) {
        const std::vector<int> owed = owedLessons();
        if (owed.empty()) return;
        rewards_ = 0;
        rewardShown_ = false;
        lessonsSeen_ = {tutorial()};
        enterWatching();
        int emptyEntries = 0;
        for (int move = 0; move < kMostMoves && !(hasLearnt(owed) && !isRewardShown()); ++move) {
            if (followLesson()) {
                emptyEntries = 0;
            } else if (++emptyEntries > kMostEmptyEntries) {
                FAIL() << where << ": lesson " << tutorial() << " is owed at level " << accountLevel()
                       << " and comes at no lobby entry (story " << game.profile().get(flag::kStory) << ")";
            } else {
                enterWatching();
            }
            watch(1);
        }
        ASSERT_TRUE(hasLearnt(owed)) << where << ": lesson " << tutorial() << " at " << step() << " is not finished";
        std::vector<int> paid = lessonsSeen_;
        std::erase_if(paid, [&](int seen) { return seen < owed.front() || seen > owed.back(); });
        EXPECT_EQ(paid, owed) << where << ": the lessons did not come in the table's order";
        EXPECT_EQ(rewards_, std::ssize(owed)) << where << ": rewards for " << owed.size() << " lessons";
        // Nothing more is paid on later visits.
        const int learnt = tutorial();
        for (int visit = 0; visit < 2; ++visit) {
            enterWatching();
            watch(3);
        }
        EXPECT_EQ(rewards_, std::ssize(owed)) << where << ": paid again on a later visit";
        EXPECT_EQ(tutorial(), learnt) << where;
    }

    // The search.

    /// Starts from the kept game, with its trouble, on a new launch into the lobby, and plays the path: true once a
    /// battle has begun.
    bool replay(const Path& path) {
        ++visits_;
        takeUpKept();
        bringTroubleAround();
        launchIntoLobby();
        for (const Move& move : path) {
            if (!game.isRunning()) return false;
            if (perform(move.action)) return true;
        }
        return isInBattle();
    }

    /// From the screen of `path`, presses in turn what the ways found before pressed, while it can be pressed and the
    /// presses last: the way to a battle so begun, once it has been played again from the start. `moved` tells whether
    /// anything was pressed.
    std::optional<Path> followKnownWays(Path path, bool& moved) {
        moved = false;
        std::set<std::string> pressed;
        while (game.isRunning() && presses(path) < kPresses) {
            const std::vector<Action> here = actions();
            const auto known = std::ranges::find_if(here, [&](const Action& action) {
                return known_.contains(describe(action)) && !pressed.contains(describe(action));
            });
            if (known == here.end()) return std::nullopt;
            pressed.insert(describe(*known));
            path.push_back({*known, overlay() != nullptr});
            moved = true;
            if (perform(*known)) return replay(path) ? std::optional(path) : std::nullopt;
        }
        return std::nullopt;
    }

    void learn(const Path& way) {
        for (const Move& move : way) {
            if (std::holds_alternative<Command>(move.action)) known_.insert(describe(move.action));
        }
    }

    /// A screen as the search tells screens apart: what it shows, and what of it can be pressed.
    std::string screenKey() const { return outlineScreen(game) + describe(actions()); }

    struct Search {
        std::optional<Path> way;
        int screens = 0;
        std::string firstScreen;
        Path last;  ///< The way to the last screen that was searched from.
    };

    /// Breadth first over the screens that the presses open, each screen searched from once. Between two presses
    /// from one screen the back key may bring the game back to it, as a replay would, which saves a launch; a way
    /// found so is played again from the start before it counts.
    Search searchForABattle() {
        Search search;
        std::set<std::string> seen;
        std::deque<Path> frontier{Path{}};
        const auto found = [&](const Path& way) {
            learn(way);
            search.way = way;
            search.screens = std::ssize(seen);
            return search;
        };
        visits_ = 0;
        if (replay({})) return {Path{}, 1, ""};
        seen.insert(screenKey());
        search.firstScreen = describe(actions());
        bool moved = false;
        if (const std::optional<Path> way = followKnownWays({}, moved)) return found(*way);
        while (!frontier.empty() && visits_ < kMostVisits) {
            const Path from = frontier.front();
            frontier.pop_front();
            search.last = from;
            bool fresh = true;
            // A battle that took longer than a settling to begin.
            if (replay(from)) return found(from);
            const std::string fromKey = screenKey();
            const bool led = overlay() != nullptr;
            for (const Action& action : actions()) {
                if (!fresh) replay(from);
                Path path = from;
                path.push_back({action, led});
                if (perform(action) && (fresh || replay(path))) return found(path);
                if (!game.isRunning()) {
                    fresh = false;
                    continue;
                }
                if (seen.insert(screenKey()).second && presses(path) < kPresses) frontier.push_back(path);
                // What led to a battle before may well lead there again.
                bool moved = false;
                if (const std::optional<Path> way = followKnownWays(path, moved)) return found(*way);
                if (moved || !game.isRunning()) {
                    fresh = false;
                    continue;
                }
                game.back();
                game.wait(kSettleSeconds);
                fresh = game.isRunning() && !isInBattle() && screenKey() == fromKey;
            }
        }
        search.screens = std::ssize(seen);
        return search;
    }

    /// The lesson's steps, played through once from its prompt by their own buttons: how many there are.
    int countSteps() {
        writePupil();
        launchIntoLobby();
        int steps = 0;
        std::string last;
        for (int move = 0, idle = 0; move < kMostMoves && tutorial() <= static_cast<int>(lesson()); ++move) {
            if (!step().empty() && step() != last) ++steps;
            last = step();
            idle = followLesson() ? 0 : idle + 1;
            if (idle > kMostIdleSeconds) break;
            game.wait(1);
        }
        startAfresh();
        return steps;
    }

    void writePupil() {
        ProfileStore profile = game.profile();
        writeLessonPupil(profile, lesson(), GetParam().pupil->level);
    }

    /// A new install at the lesson's level, before its prompt (0) or with so many of its steps passed by its own
    /// buttons that the next shows.
    void reachStep(int wanted) {
        clearTheWorld();
        writePupil();
        if (wanted == 0) return;
        launchIntoLobby();
        std::string last;
        int steps = 0;
        for (int move = 0, idle = 0; move < kMostMoves; ++move) {
            if (!step().empty() && step() != last && ++steps == wanted) return;
            last = step();
            idle = followLesson() ? 0 : idle + 1;
            ASSERT_LE(idle, kMostIdleSeconds) << "no step " << wanted;
            game.wait(1);
        }
        FAIL() << "no step " << wanted;
    }

    /// The game saved to the server, and taken back from it through the options.
    void restoreFromTheCloud() {
        if (!game.isRunning()) launchIntoLobby();
        ASSERT_TRUE(passes(R"(send menuCallback 600
                              send OptionCallback 1
                              send OptionCallback 111
                              until 2 key PopUpText72
                              wait 3
                              send OptionCallback 25
                              wait 2
                              send OptionCallback 21
                              until 2 key PopUpText85
                              send OptionCallback 22
                              until 5 log "LOAD_GAME_DATA completed"
                              wait 2)"));
    }

    /// The presses of the ways to a battle found so far, as they are described; at first those that close the screens
    /// and pages that lessons leave open, and those of an adventure begun from the home screen, and of a training. They
    /// only lead the search: a way counts once it has been played.
    static inline std::set<std::string> known_{
        drive::describe({lobby::kKnight, lobby::KnightTag::ClosePanel}),
        drive::describe({lobby::kMenu, lobby::MenuTag::CloseHeroes}),
        drive::describe({lobby::kMenu, lobby::MenuTag::CloseServants}),
        drive::describe({lobby::kMenu, lobby::MenuTag::CloseArtifacts}),
        drive::describe({lobby::kMenu, lobby::MenuTag::CloseQuests}),
        drive::describe({lobby::kMenu, lobby::MenuTag::OpenAdventure}),
        drive::describe({lobby::kAdventureMap, lobby::AdventureTag::OpenStageList}),
        drive::describe({lobby::kAdventureMap, lobby::AdventureTag::FirstStage}),
        drive::describe({lobby::kAdventureMap, lobby::AdventureTag::Start}),
        drive::describe({lobby::kMenu, lobby::MenuTag::StartTraining}),
    };
    int visits_ = 0;
    int rewards_ = 0;
    bool rewardShown_ = false;
    std::vector<int> lessonsSeen_;
    Clock::Time keptAt_{};
};

TEST_P(WayOut, ABattleIsAFewPressesAwayAndTheLessonsComeOnceTheTroubleHasGone) {
    const int steps = countSteps();
    ASSERT_GT(steps, 0);
    std::vector<std::string> trapped;
    for (int at = 0; at <= steps; ++at) {
        const std::string where = fmt::format("{} before step {}", kTroubleNames[static_cast<int>(trouble())], at);
        SCOPED_TRACE(where);
        startAfresh();
        reachStep(at);
        if (HasFatalFailure()) return;
        if (trouble() == Trouble::Restored) restoreFromTheCloud();
        if (game.isRunning()) game.killAfter(0);
        bringTroubleOnTheStore(at);
        keep();

        const Search search = searchForABattle();
        if (!search.way) {
            trapped.push_back(
                fmt::format("{}: no battle in {} screens ({} launches) from {}; the last searched from: {}", where,
                            search.screens, visits_, search.firstScreen, describe(search.last)));
        }

        // The trouble goes: the server answers, the cool-down runs out, the purse fills again. A restored game has the
        // lessons before its level behind it; any other stands at the lesson still.
        takeUpKept();
        clearTheWorld();
        if (trouble() != Trouble::Restored) {
            EXPECT_EQ(tutorial(), static_cast<int>(lesson())) << where;
        }
        if (trouble() == Trouble::NoGold) game.profile().SaveData(key::kGold, kPupilsGold);
        if (kEntrances.contains(lesson())) {
            ProfileStore profile = game.profile();
            const int entrance = kEntrances.at(lesson());
            if (profile.LoadData(key::kDungeonCooldown, entrance) > 0) {
                profile.SaveData(key::kDungeonCooldown, kLastSecond, entrance);
            }
        }
        learnOwedLessons(where);
        if (HasFatalFailure()) return;
    }
    EXPECT_THAT(trapped, testing::IsEmpty());
}

/// Whether the trouble touches what the lesson asks for: a cooling dungeon only a dungeon's lesson, the spent ticket
/// only the servants lesson, whose summon it paid for, an empty purse only the lessons that spend, and work done by
/// hand only a lesson that asks for work.
bool touches(Lesson lesson, Trouble trouble) {
    using enum Lesson;
    switch (trouble) {
        case Trouble::Cooling: return kEntrances.contains(lesson);
        case Trouble::TicketSpent: return lesson == Servants;
        case Trouble::NoGold:
            return lesson == HeroLevel || lesson == Servants || lesson == SecondHero || lesson == HeroStars;
        case Trouble::DoneByHand: return lesson != Quests;
        default: return true;
    }
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const LessonLevel& pupil : kLessonLevels) {
        for (const Trouble trouble : kTroubles) {
            if (touches(pupil.lesson, trouble)) cases.push_back({&pupil, trouble});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, WayOut, testing::ValuesIn(allCases()), [](const auto& info) {
    return fmt::format("{}{}", info.param.pupil->name, kTroubleNames[static_cast<int>(info.param.trouble)]);
});

}  // namespace
}  // namespace kestrune::drive
