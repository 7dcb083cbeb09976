#pragma once

#include <optional>

#include "lobby/guide/steps.h"

namespace kestrune {
class ProfileStore;
}

namespace kestrune::lobby {

/// What the lobby's lessons owe the player, kept in the store and nowhere else: the lesson in "Tutorial" from the
/// moment it is prompted until its reward is paid, and how much of its work has been done. Each write goes with the
/// frame's others, so the work, the step that records it and a reward with its lesson's end are kept together.
class LessonBook {
public:
    explicit LessonBook(ProfileStore& profile) : profile_(profile) {}

    /// What the player is learning, or will learn next.
    Lesson lesson() const;
    /// The works that the owed lesson has done; none while no lesson is owed.
    std::optional<int> owed() const;
    bool owes(Lesson lesson) const { return owed() && this->lesson() == lesson; }
    /// Whether a lesson is owed that comes before this one, which then waits for it.
    bool owesBefore(Lesson lesson) const { return owed() && this->lesson() < lesson; }

    /// The lesson has been prompted. One that the player has passed is owed nothing, and "Tutorial" never goes down.
    void begin(Lesson lesson);
    /// The owed lesson has done its next work, if this is it.
    void done(Command cue);
    /// The lesson before `next` has ended, and is paid: true. An episode may end a lesson that the player has passed
    /// already, which moves nothing; none ends while a lesson before it is owed: false, and nothing is written.
    bool pass(Lesson next);

private:
    ProfileStore& profile_;
};

}  // namespace kestrune::lobby
