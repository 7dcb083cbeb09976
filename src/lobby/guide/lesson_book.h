#pragma once

#include <optional>

#include "lobby/guide/steps.h"

namespace kestrune {
class ProfileStore;
}

namespace kestrune::lobby {

/// What the lobby's lessons owe the player, read from the store and nowhere else. "Tutorial" holds the lesson that the
/// player is learning or will learn next, and every lesson before it has been paid. A lesson is owed from the moment
/// the account reaches its level until it is paid; the owed lessons come one at a time, in the courses' order. Its
/// works are done when the store holds them, however the player did them.
class LessonBook {
public:
    explicit LessonBook(ProfileStore& profile) : profile_(profile) {}

    /// What the player is learning, or will learn next.
    Lesson lesson() const;
    /// The first lesson not yet paid, once the account has reached it; none while there is none.
    std::optional<Lesson> owed() const;
    bool owes(Lesson lesson) const { return owed() == lesson; }
    /// Whether a lesson is owed that comes before this one, which then waits for it.
    bool owesBefore(Lesson lesson) const { return owed() < lesson && owed().has_value(); }
    /// How many of the lesson's works the store holds, counted up to the first that it does not hold.
    int worksDone(Lesson lesson) const;
    /// Whether the store holds this work of the lesson.
    bool holds(Lesson lesson, Work work) const;
    /// Whether the servants lesson has made its summon, whatever became of its twins since.
    bool hasSummoned() const;
    void noteSummon();

    /// The lesson is taken up. "Tutorial" never goes down.
    void begin(Lesson lesson);
    /// The lesson before `next` has ended, and is paid: true. An episode may end a lesson that the player has passed
    /// already, which moves nothing; none ends while a lesson before it is unpaid: false, and nothing is written.
    bool pass(Lesson next);

private:
    ProfileStore& profile_;
};

}  // namespace kestrune::lobby
