#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>

#include "engine/core/geometry.h"
#include "engine/input/command.h"

namespace kestrune::lobby {

/// What the player is learning, or will learn next; kept in the flag "Tutorial".
enum class Lesson {
    Any = -1,
    HeroLevel = 0,
    Servants = 1,
    SecondHero = 2,
    Quests = 3,
    Mine = 4,
    Barrow = 5,
    Foundry = 6,
    HeroStars = 7,
    Grotto = 8,
    AfterGrotto = 9,
    Skyreach = 11,
    Arena = 12,
    TranscendServant = 13,
    TranscendArtifact = 14,
    Graduated = 15,
    // Nothing begins these three.
    HeroTiers = 17,
    AwakenServant = 20,
    AwakenArtifact = 21,
};

/// A lesson's work on the game, which is done when the store holds it, however the player did it.
enum class Work {
    None,
    LeaderLevelled,    ///< The party's leader is past the level that every hero begins at.
    TwinsSummoned,     ///< The servant that the servants lesson summons is owned.
    ServantPlaced,     ///< A servant stands before the party's first member.
    ServantLevelled,   ///< A servant is past its first level.
    ServantEnhanced,   ///< A servant has been fed another.
    SecondHeroPlaced,  ///< A second hero stands in the party beside the leader.
    DungeonTold,       ///< A dungeon's story has been told, and so its popup was opened. `Course::entrance` names it.
};

/// What a step's control needs to do the lesson's work now. Without it the step darkens nothing and waits.
enum class Need {
    Nothing,
    LeaderLevelUp,   ///< The leader's next level can be paid.
    Summon,          ///< A normal summon has room, and its check can reach the server.
    ServantLevelUp,  ///< A servant's next level can be paid.
    Enhance,         ///< A servant can be fed, and the honor for it paid.
    Entrance,  ///< The dungeon pointed at, or the lesson's, is not cooling down; the weekly one needs the day told.
};

/// A lesson of the lobby, owed from its level until it is paid, with the works that it asks for in turn.
struct Course {
    Lesson lesson;
    int level;  ///< The account level from which it is owed; 0 for the first, owed from the end of the arrival.
    std::array<Work, 3> works{};
    int entrance = 0;  ///< The dungeon that its `Work::DungeonTold` and its `Need::Entrance` are about.
};

/// The lobby's lessons in the order in which they come.
std::span<const Course> courses();
/// The course of a lesson; null for a lesson that is none, such as `Lesson::Graduated`.
const Course* courseOf(Lesson lesson);

/// A step's cue is the command that has just been handled, or one of these.
namespace cue {
inline constexpr Dispatcher kEpisodeEnded{"StoryTutorial"};  ///< The tag is the end line.
inline constexpr Dispatcher kMapDiscovered{"MapOpen"};
inline constexpr Dispatcher kHeroPageOpened{"heroPage"};
inline constexpr Dispatcher kSummoned{"ServantBuyStart"};
inline constexpr Dispatcher kGlanced{"glance"};
/// The lobby has come in, or back home, with a lesson owed; the tag is the number of its works that the store holds,
/// counted until the first that it does not.
inline constexpr Dispatcher kLessonOwed{"lessonOwed"};
/// A summon's check has come back without an answer, and nothing was drawn.
inline constexpr Dispatcher kCheckFailed{"checkFailed"};
}  // namespace cue

/// The story's first episode in the lobby ends on this line.
inline constexpr int kArrivalEnd = 49;

/// A lesson's overlays count up from 1.
inline constexpr int kNoOverlay = 0;
/// In place of an overlay's number: the step needs no lesson to be running.
inline constexpr int kUnprompted = -1;
/// In place of an overlay's number: the step takes up its lesson again, which is owed.
inline constexpr int kOwing = -2;

enum class Pointing { Down, Up };

/// Darkens all but a hole, and points at it.
struct Highlight {
    int overlay;
    Command button;  ///< What the hole is there for.
    Rect hole;
    Vec2 pointer;
    Pointing pointing = Pointing::Down;
    bool followsButton = false;  ///< The x of the hole and of the pointer count from the button's.
    Need need = Need::Nothing;
};

/// Darkens all but a hole for a moment, with nothing to press; `cue::kGlanced` follows.
struct Glance {
    int overlay;
    Rect hole;
};

/// Lifts the overlay while the lesson goes on.
struct Lift {};

/// Lifts the overlay for an episode of the story, and notes a first visit.
struct Tell {
    int firstLine;
    int visit;  ///< In `key::kFirstVisit`.
};

/// Ends the lesson with its reward.
struct Finish {
    Lesson next;
};

struct Step {
    Lesson lesson;
    int overlay;  ///< The one that shows when the cue comes.
    Command cue;
    std::variant<Highlight, Glance, Lift, Tell, Finish> then;
    /// What the cue's press must have done for the step to be taken: a press that was refused does no work.
    Work work = Work::None;

    /// Whether the step begins its lesson.
    bool begins() const { return overlay == kUnprompted && lesson != Lesson::Any; }
};

/// Where the player stands in the tutorial.
struct Schooling {
    Lesson lesson;
    bool running;
    int overlay;
    bool owed = false;  ///< `lesson` is owed: the account has reached it, and it is not yet paid.
};

/// The step that a cue sets off; null when there is none.
const Step* stepFor(Command cue, Schooling now);
/// All the steps, in the order in which a cue looks for its own.
std::span<const Step> lessonSteps();

/// The line on which the episode of `line` ends, and which is never typed. Past the last episode it is `line`.
int endOfEpisode(int line);
bool endsEpisode(int line);

}  // namespace kestrune::lobby
