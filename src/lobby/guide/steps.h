#pragma once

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

/// A step's cue is the command that has just been handled, or one of these.
namespace cue {
inline constexpr Dispatcher kLobbyEntered{"gameStart"};      ///< The tag is the account level.
inline constexpr Dispatcher kEpisodeEnded{"StoryTutorial"};  ///< The tag is the end line.
inline constexpr Dispatcher kMapDiscovered{"MapOpen"};
inline constexpr Dispatcher kHeroPageOpened{"heroPage"};
inline constexpr Dispatcher kSummoned{"ServantBuyStart"};
inline constexpr Dispatcher kGlanced{"glance"};
/// The lobby has come in, or back home, with a lesson owed; the tag is the number of its works done.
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

    /// Whether the step begins its lesson.
    bool begins() const { return overlay == kUnprompted && lesson != Lesson::Any; }
};

/// Where the player stands in the tutorial.
struct Schooling {
    Lesson lesson;
    bool running;
    int overlay;
    bool owed = false;  ///< `lesson` has been prompted and not yet paid.
};

/// The step that a cue sets off; null when there is none.
const Step* stepFor(Command cue, Schooling now);
/// All the steps, in the order in which a cue looks for its own.
std::span<const Step> lessonSteps();

/// Which of its works, counted from 0, the cue does in this lesson; none when it does none. A lesson taken up again
/// asks for none that it has done.
std::optional<int> workOf(Lesson lesson, Command cue);

/// The line on which the episode of `line` ends, and which is never typed. Past the last episode it is `line`.
int endOfEpisode(int line);
bool endsEpisode(int line);

}  // namespace kestrune::lobby
