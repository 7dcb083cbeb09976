// Every step of every lobby lesson that points, played through its own buttons in each language, by a pupil and by
// players who have played on: the hand, all the way up and down its bob, covers no word of the screen that the step
// stands on.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/text/language.h"
#include "app/ui/dimmed.h"
#include "drive/game/screen.h"
#include "engine/core/build_settings.h"
#include "engine/core/files.h"
#include "engine/draw/image.h"
#include "engine/nodes/scroll_view.h"
#include "lobby/guide/guide.h"
#include "lobby/guide/steps.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/top_bar.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/rules/dungeons.h"
#include "lobby/rules/summon_draw.h"
#include "lobby/shell/game_title.h"
#include "played_game.h"
#include "profile/flags.h"
#include "profile/unit_inventory.h"
#include "support/lesson_overlay.h"
#include "support/lesson_pupil.h"

namespace kestrune::drive {
namespace {

using lobby::Lesson;

constexpr std::string_view kHand = "Common_Touch.png";
/// More than any lesson takes, stories and reveals included.
constexpr int kMostMoves = 60;
/// The hand rises and comes back down in a second.
constexpr int kBobFrames = 60;
/// A picture at least half opaque hides the words drawn before it beneath it.
constexpr int kHiding = 128;
/// How far a word's place may lie from the one noted for it.
constexpr float kNear = 3;

struct Course {
    Lesson lesson;
    int pointing;  ///< Its steps that point, all of which the walk must meet.
};

/// What the player brings to a lesson, beyond what the lessons before it gave.
enum class Holding {
    Pupil,     ///< Nothing more.
    Veteran,   ///< Every hero joined and risen, the party's places full of grade A units, timers running, full purses.
    Champion,  ///< The same with grade S units, before which the transcend tabs stand further left.
};

struct Walk {
    Course course;
    Holding holding;
};

// The first tap on the leader opens his page at once, past the step that points at his card. The quests lesson ends
// on a glance, with no hand.
constexpr Course kCourses[]{
    {Lesson::HeroLevel, 4},
    {Lesson::Servants, 12},
    {Lesson::SecondHero, 3},
    {Lesson::Quests, 1},
    {Lesson::Mine, 2},
    {Lesson::Barrow, 2},
    {Lesson::Foundry, 2},
    {Lesson::HeroStars, 3},
    {Lesson::Grotto, 2},
    {Lesson::Skyreach, 2},
    {Lesson::Arena, 2},
    {Lesson::TranscendServant, 3},
    {Lesson::TranscendArtifact, 3},
};

/// A word that a hand still covers, by where it is placed on the screen, and why it stays there.
struct Left {
    Lesson lesson;
    Vec2 place;
    const char* why;
    Holding from = Holding::Pupil;  ///< With this holding and those after it.
};

// The servants and the artifacts buttons lie just under the second party slot, and their hands, over a whole bob,
// reach from them past the slot's button, the hero above it, and the servant beside her.
constexpr const char* kSecondSlot =
    "the hands over the servants and the artifacts buttons leave too narrow a strip of the second party slot's "
    "button between them for its word, which is all that says who stands there";
constexpr const char* kSecondServant =
    "between the artifacts hand and the third slot's number the floor is too narrow for the second slot's servant's "
    "name on the lines that the other slots give it";

constexpr const char* kVideoTime =
    "the video summon's running time, spaced into hours, minutes and seconds, is wider than its button leaves on "
    "either side of the hand that points at the summon below";
constexpr const char* kEnhanceTab =
    "before a servant of grade S the enhance tab stands left, and the hand over the level-up button below reaches "
    "into its caption, which has no room to move within the tab";

const std::vector<Left> kLeft{
    {Lesson::Servants, {549, 208}, kSecondSlot},
    {Lesson::TranscendServant, {549, 208}, kSecondSlot},
    {Lesson::TranscendArtifact, {549, 208}, kSecondSlot},
    {Lesson::TranscendArtifact, {660, 208}, kSecondServant},
    {Lesson::Servants, {647, 139}, kVideoTime, Holding::Veteran},
    {Lesson::Servants, {750, 541}, kEnhanceTab, Holding::Champion},
};

/// A step of the table that no finger reaches on the way through its lesson.
struct Unreached {
    Lesson lesson;
    Command cue;
    const char* why;
};

constexpr const char* kShopInTheDark =
    "the shop's button lies in the dark while the lesson points at the world map's button";
constexpr const char* kPastTheCard = "the tap on the leader opens his page at once, past the step at his card";
const Unreached kUnreached[]{
    {Lesson::HeroLevel, {lobby::kMenu, lobby::MenuTag::OpenHeroes}, kPastTheCard},
    {Lesson::HeroStars, {lobby::kMenu, lobby::MenuTag::OpenHeroes}, kPastTheCard},
    {Lesson::Barrow, {lobby::cue::kEpisodeEnded, 96}, "no episode ends on line 96"},
    {Lesson::Grotto, {lobby::kMenu, lobby::MenuTag::OpenShop}, kShopInTheDark},
    {Lesson::Skyreach, {lobby::kMenu, lobby::MenuTag::OpenShop}, kShopInTheDark},
};

bool isUnreached(const lobby::Step& step) {
    return std::ranges::any_of(kUnreached,
                               [&](const Unreached& row) { return row.lesson == step.lesson && row.cue == step.cue; });
}

/// Whether the hole shown is the step's; one that follows its button lies wherever the button does.
bool showsHole(const lobby::Highlight& step, const Rect& shown) {
    const auto near = [](float one, float other) { return std::abs(one - other) < 0.5f; };
    return (step.followsButton || near(step.hole.x, shown.x)) && near(step.hole.y, shown.y) &&
           near(step.hole.width, shown.width) && near(step.hole.height, shown.height);
}

/// In the order of drawing, back to front: a node's children beneath it, the node, then its other children.
void eachDrawn(const Node& node, const std::function<void(const Node&)>& visit) {
    if (!node.isVisible() || node.scale().x == 0 || node.scale().y == 0) return;
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->z() < 0; ++child) eachDrawn(**child, visit);
    visit(node);
    for (; child != node.children().end(); ++child) eachDrawn(**child, visit);
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

Rect around(const Rect& one, const Rect& other) {
    const float left = std::min(one.x, other.x);
    const float bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

bool contains(const Node& outer, const Node& inner) {
    for (const Node* up = &inner; up; up = up->parent()) {
        if (up == &outer) return true;
    }
    return false;
}

/// A word on the screen, with the part of it that its lists let show.
struct Word {
    const Label* label;
    Rect box;

    Vec2 place() const { return label->parent()->toScreen()(label->position()); }
};

/// The words that can be read: with some of them inside their lists, and no picture drawn over the whole of them. A
/// lesson's overlay only darkens.
std::vector<Word> readableWords(const Game& game) {
    std::vector<const Node*> drawn;
    const std::vector<Node*> roots = game.roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        eachDrawn(**root, [&](const Node& node) { drawn.push_back(&node); });
    }
    std::vector<Word> words;
    for (auto at = drawn.begin(); at != drawn.end(); ++at) {
        const auto* label = dynamic_cast<const Label*>(*at);
        if (!label || label->text().empty() || label->shownOpacity() == 0) continue;
        Rect box = label->screenBox();
        for (const Node* up = label->parent(); up; up = up->parent()) {
            if (dynamic_cast<const ScrollView*>(up)) box = box.overlap(up->screenBox());
        }
        if (!box.hasArea()) continue;
        const bool hidden = std::any_of(std::next(at), drawn.end(), [&](const Node* above) {
            const auto* picture = dynamic_cast<const Sprite*>(above);
            return picture && picture->pictureName() != kHand && picture->shownOpacity() >= kHiding &&
                   within(box, picture->toScreen()(picture->inkBox()));
        });
        if (!hidden) words.push_back({label, box});
    }
    return words;
}

/// The part of the hand's picture that has ink, in its own points: its file keeps empty margins, widest at the right,
/// that cover nothing.
Rect inkOfHand(const Sprite& hand) {
    static const Rect ink = [&hand] {
        const Rect whole = hand.inkBox();
        AssetFiles files(buildAssetFolder());
        files.setSearchOrder({"Sprite"});
        const Image image = readImage(files.find(kHand).value_or(""));
        if (image.empty()) {
            ADD_FAILURE() << "no pixels of the hand";
            return whole;
        }
        int left = image.width, right = 0, top = image.height, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.pixels[static_cast<std::size_t>(y) * image.width + x].a == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
        const float scale = whole.width / static_cast<float>(image.width);
        return Rect{whole.x + left * scale, whole.y + (image.height - bottom) * scale, (right - left) * scale,
                    (bottom - top) * scale};
    }();
    return ink;
}

/// The party that every lesson after the second hero's finds: she stands in the second slot, a servant before her.
void fillSecondSlot(ProfileStore& profile) {
    constexpr int kLinnet = static_cast<int>(KnightKind::Linnet);
    profile.SaveData(key::kKnightLevel, 1, kLinnet + 1);
    profile.SaveData(key::kPartyKnight, kLinnet, 1);
    UnitInventory servants(profile, kServantTraits);
    servants.assign(1, servants.add(lobby::firstIdOf(UnitGrade::B)));
    servants.save(profile);
}

/// A level that no hero reaches at first, with two figures, and the stars that it takes.
constexpr int kRisen = 90;
constexpr int kRisenStars = 3;
/// Long counts in the purses.
constexpr int kFullPurse = 987'654'321;
/// Timers that stay running through a lesson.
constexpr int kVideoWait = 7 * 3600;
constexpr int kCooling = 1100;

/// What a player who has played on holds: every hero joined and risen but a leader whom his lesson is yet to raise, a
/// third hero but in the second hero's lesson, units of the grade before every member and in each of the leader's
/// places, the video summon and every dungeon but the lesson's cooling down, and full purses.
void holdMore(ProfileStore& profile, Lesson lesson, UnitGrade grade) {
    for (const KnightKind hero : kAllKnights) {
        if (hero != KnightKind::Wren || lesson != Lesson::HeroLevel) {
            profile.SaveData(key::kKnightLevel, kRisen, knightNumber(hero));
            profile.SaveData(key::kKnightStar, kRisenStars, knightNumber(hero));
        }
    }
    // A third hero would be the second hero that her lesson asks for.
    if (lesson != Lesson::SecondHero) profile.SaveData(key::kPartyKnight, static_cast<int>(KnightKind::Shrike), 2);
    // The servants lesson places its own servant before the leader.
    UnitInventory servants(profile, kServantTraits);
    for (int member = 0; member < kPartySize; ++member) {
        const int slot = servants.add(lobby::firstIdOf(grade) + member);
        if (lesson != Lesson::Servants && servants.slotAt(member) == kNoSlot) servants.assign(member, slot);
    }
    servants.save(profile);
    // Its grade takes the place of the pupil's artifact, which the list would show first. The artifacts screen opens
    // on the leader's places.
    profile.SaveData(key::kArtifactId, lobby::firstIdOf(grade), 1);
    UnitInventory artifacts(profile, kArtifactTraits);
    for (int place = 0; place < kArtifactPlaces; ++place) {
        profile.SaveData(key::kArtifactPositionOpen, 1, place);
        artifacts.assign(place, artifacts.add(lobby::firstIdOf(grade) + 1 + place));
    }
    artifacts.save(profile);
    profile.SaveData(key::kVideoSummonTime, kVideoWait);
    const lobby::Course* course = lobby::courseOf(lesson);
    for (int entrance = 0; entrance < lobby::kDungeonEntrances; ++entrance) {
        if (!course || course->entrance != entrance) profile.SaveData(key::kDungeonCooldown, kCooling, entrance);
    }
    for (const key::Name purse : {key::kGold, key::kHonor, key::kGems}) profile.SaveData(purse, kFullPurse);
}

class LessonHands : public testing::TestWithParam<Walk>, public PlayedGame {
protected:
    LessonHands() : PlayedGame(lobbyFirst()) {}

    const Course& course() const { return GetParam().course; }
    Holding holding() const { return GetParam().holding; }
    lobby::GameTitle* lobby() const { return shownLobby(game); }
    bool isStoryShown() const { return isLessonStoryShown(game); }
    bool isPaid() const { return pressableButton(game, kCloseRewards) != nullptr; }

    /// The lesson's overlay that shows now; null when none does.
    const Dimmed* overlay() const { return lessonOverlay(game); }
    /// The step that shows, named by its hole; empty when none does.
    std::string step() const {
        const Dimmed* shown = overlay();
        if (!shown) return "";
        const Rect hole = shown->stencilRects().front();
        return fmt::format("({} {} {} {})", hole.x, hole.y, hole.width, hole.height);
    }
    /// Where the step's own control is touched: its button in the hole, or the hole itself where the lobby hears it.
    Vec2 control() const {
        const Rect hole = overlay()->stencilRects().front();
        for (const Button* button : pressableButtons(game)) {
            if (hole.contains(button->screenBox().centre())) return button->screenBox().centre();
        }
        return hole.centre();
    }

    void enrolAndPrompt(const Language& language) {
        ProfileStore profile = game.profile();
        writeLessonPupil(profile, course().lesson, pupilOf(course().lesson).level);
        if (course().lesson > Lesson::SecondHero) fillSecondSlot(profile);
        if (holding() != Holding::Pupil) {
            holdMore(profile, course().lesson, holding() == Holding::Veteran ? UnitGrade::A : UnitGrade::S);
        }
        profile.set(flag::kLanguage, language.flagValue);
        game.launch();
        if (course().lesson == Lesson::HeroLevel) {
            ASSERT_TRUE(game.waitUntil(5, [this] { return isStoryShown(); }));
            game.press(kSkipStory);
        }
        ASSERT_TRUE(game.waitUntil(5, [this] { return !step().empty(); })) << "no prompt";
    }

    /// Plays on by the lesson's own buttons until a new step shows, or its reward: false when neither comes.
    bool playToNextStep() {
        const std::string from = step();
        for (int move = 0; move < kMostMoves && !isPaid(); ++move) {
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
        return isPaid();
    }

    /// All that the hand covers over a whole bob; none when no hand shows.
    std::optional<Rect> handsReach() {
        std::optional<Rect> reach;
        for (int frame = 0; frame < kBobFrames; ++frame) {
            for (const Sprite* hand : shownPictures(game, kHand)) {
                const Rect ink = hand->toScreen()(inkOfHand(*hand));
                reach = reach ? around(*reach, ink) : ink;
            }
            game.wait(1.0 / 60);
        }
        return reach;
    }

    /// The words that the hand covers over its bob, but those of the control in the hole, at which it points, and
    /// those of the top bar, which stands over every screen and is of none.
    std::vector<Word> coveredWords(const Rect& reach) {
        const Rect hole = overlay()->stencilRects().front();
        const Node& topBar = lobby()->topBar->topBarLayer;
        std::vector<Word> covered;
        for (const Word& word : readableWords(game)) {
            if (word.box.intersects(reach) && !hole.contains(word.box.centre()) && !contains(topBar, *word.label)) {
                covered.push_back(word);
            }
        }
        return covered;
    }

    bool applies(const Left& row) const { return row.lesson == course().lesson && row.from <= holding(); }

    const Left* leftAt(Vec2 place) const {
        const auto left = std::ranges::find_if(kLeft, [&](const Left& row) {
            return applies(row) && std::abs(row.place.x - place.x) < kNear && std::abs(row.place.y - place.y) < kNear;
        });
        return left == kLeft.end() ? nullptr : &*left;
    }

    /// Plays the lesson through in a language, and notes the words left under its hands.
    void learn(const Language& language, std::vector<const Left*>& met, std::vector<Rect>& holes) {
        enrolAndPrompt(language);
        int pointing = 0;
        while (!HasFatalFailure() && !isPaid()) {
            // Panels slide in under their hole.
            game.wait(1);
            const std::string shown = step();
            if (const std::optional<Rect> reach = handsReach()) {
                ++pointing;
                holes.push_back(overlay()->stencilRects().front());
                for (const Word& word : coveredWords(*reach)) {
                    if (const Left* left = leftAt(word.place())) {
                        met.push_back(left);
                        continue;
                    }
                    ADD_FAILURE() << fmt::format(
                        "in {}, the hand of {} over ({:.0f} {:.0f} {:.0f} {:.0f}) covers \"{}\" placed at ({:.0f} "
                        "{:.0f})",
                        language.translationFile, shown, reach->x, reach->y, reach->width, reach->height,
                        word.label->text(), word.place().x, word.place().y);
                }
            }
            ASSERT_TRUE(playToNextStep()) << "the lesson stops at " << shown;
        }
        EXPECT_EQ(pointing, course().pointing) << language.translationFile;
        game.reinstall();
    }
};

TEST_P(LessonHands, CoverNoWordOfTheScreenThatTheyPointAt) {
    std::vector<const Left*> met;
    std::vector<Rect> holes;
    for (const Language& language : kLanguages) {
        learn(language, met, holes);
        if (HasFatalFailure()) return;
    }
    // Every step of the table that points, taken up again or not, has been looked at.
    for (const lobby::Step& step : lobby::lessonSteps()) {
        const auto* pointing = std::get_if<lobby::Highlight>(&step.then);
        if (step.lesson != course().lesson || !pointing || isUnreached(step)) continue;
        EXPECT_TRUE(std::ranges::any_of(holes, [&](const Rect& hole) { return showsHole(*pointing, hole); }))
            << fmt::format("no walk meets the step of overlay {} at ({} {} {} {})", step.overlay, pointing->hole.x,
                           pointing->hole.y, pointing->hole.width, pointing->hole.height);
    }
    for (const Left& left : kLeft) {
        if (!applies(left)) continue;
        EXPECT_TRUE(std::ranges::find(met, &left) != met.end())
            << fmt::format("no hand covers the word at ({} {}) any longer", left.place.x, left.place.y);
    }
}

std::vector<Walk> everyWalk() {
    std::vector<Walk> walks;
    for (const Holding holding : {Holding::Pupil, Holding::Veteran, Holding::Champion}) {
        for (const Course& course : kCourses) walks.push_back({course, holding});
    }
    return walks;
}

std::string nameOf(const Walk& walk) {
    constexpr const char* kHoldings[]{"", "Veteran", "Champion"};
    return std::string(pupilOf(walk.course.lesson).name) + kHoldings[static_cast<int>(walk.holding)];
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, LessonHands, testing::ValuesIn(everyWalk()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace kestrune::drive
