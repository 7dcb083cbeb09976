#include "lobby/guide/lesson_book.h"

#include "profile/profile_store.h"

namespace kestrune::lobby {

Lesson LessonBook::lesson() const {
    return static_cast<Lesson>(profile_.get(flag::kTutorial));
}

std::optional<int> LessonBook::owed() const {
    const int owed = profile_.get(flag::kLessonOwed);
    if (owed <= 0) return std::nullopt;
    return owed - 1;
}

void LessonBook::begin(Lesson lesson) {
    if (lesson < this->lesson()) return;
    if (owes(lesson)) return;
    profile_.set(flag::kTutorial, static_cast<int>(lesson));
    profile_.set(flag::kLessonOwed, 1);
}

void LessonBook::done(Command cue) {
    const std::optional<int> works = owed();
    if (works && workOf(lesson(), cue) == *works) profile_.set(flag::kLessonOwed, *works + 2);
}

bool LessonBook::pass(Lesson next) {
    if (owesBefore(static_cast<Lesson>(static_cast<int>(next) - 1))) return false;
    if (lesson() >= next) return true;
    profile_.set(flag::kTutorial, static_cast<int>(next));
    profile_.set(flag::kLessonOwed, 0);
    return true;
}

}  // namespace kestrune::lobby
