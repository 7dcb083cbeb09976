/*
 * Guides a new player, either with a passing hint on how to hold the game or with a lesson that
 * darkens the scene around holes. The hint uses nodes of its own, which remove themselves; lessons
 * reuse one cover, hand and label until hide().
 */
#include "battle/panels/lesson_overlay.h"

#include "app/ui/motions.h"
#include "app/ui/widgets.h"
#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

Action hintFor(float seconds) {
    return act::sequence(act::delay(2), fadeThrough(0.3f, seconds), act::removeSelf());
}

}  // namespace

LessonOverlay::LessonOverlay(Ui scene)
    : ui_(scene.z(Dimmed::kZ)),
      dimmed_(ui_.add<Dimmed>().hidden()),
      tutorialPointer(pointingHand(scene)),
      tutorialLabel(scene.label(30, {kMiddle, 322}).aligned(Align::Centre).hidden()) {}

void LessonOverlay::showHint(float textY) {
    ui_.add<Dimmed>().faded().run(hintFor(3));
    ui_.image("ExplainHand.png", {kMiddle, 300}).scaled(2).faded().run(hintFor(3));
    ui_.label("playInfo80", 30, {kMiddle, textY}).aligned(Align::Centre).faded().run(hintFor(2));
}

void LessonOverlay::show(const Lesson& lesson, Command control) {
    // A fadeAway() may still be running and would fade the new lesson too. The last lesson's holes
    // go as well, and faded(255) below restores full darkness.
    dimmed_.stopActions();
    dimmed_.clearStencilRects();
    dimmed_.addStencilRect(lesson.button);
    if (lesson.gauge) dimmed_.addStencilRect(*lesson.gauge);
    dimmed_.keepHolesFor(control);
    dimmed_.faded(255).show();
    pointHandAt(tutorialPointer, lesson.pointer);
    tutorialLabel.setText(ui_.texts()[lesson.textKey]);
    tutorialLabel.show();
}

// Fades the cover alone; the hand and the text stay until hide().
void LessonOverlay::fadeAway(float seconds) {
    dimmed_.run(act::fadeOut(seconds));
}

void LessonOverlay::hide() {
    dimmed_.hide();
    tutorialPointer.hide();
    tutorialLabel.hide();
}

}  // namespace kestrune::battle
