#pragma once

#include "app/ui/dimmed.h"
#include "app/ui/ui.h"
#include "battle/rules/lessons.h"

namespace kestrune::battle {

/// Darkens all but the control that a lesson teaches, and points at it.
class LessonOverlay {
public:
    explicit LessonOverlay(Ui scene);

    /// Shows for a moment how to hold the game, and keeps all touches away until then.
    void showHint(float textY);
    /// Only `control` answers in the holes: whatever else lies in them or across their edges is kept out of reach.
    void show(const Lesson& lesson, Command control);
    bool isShown() const { return dimmed_.isVisible(); }
    void fadeAway(float seconds);
    void hide();

private:
    Ui ui_;
    Dimmed& dimmed_;
    Sprite& tutorialPointer;
    Label& tutorialLabel;
};

}  // namespace kestrune::battle
