// The six lessons. Each holds the game until the player has used its control.

#include "battle/scene/commands.h"
#include "battle/scene/game_scene2.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"
#include "profile/profile_store.h"

namespace kestrune::battle {
namespace {

constexpr float kRetrySeconds = 0.1f;

/// The button that each lesson teaches, the only one that answers in its holes. The corners of the holes reach over
/// other controls, the attack button's over the first skill: pressed, that one would start a skill that cannot end
/// while the lesson holds the game.
constexpr std::array<Command, rowOf(TutorialStep::Done)> kLessonControls{{
    kAttackButton,
    kJumpButton,
    kJumpButton,
    {kSkillButton, 0},
    {kSkillButton, SkillTag::Dash},
    {kSkillButton, SkillTag::Goddess},
}};

}  // namespace

void GameScene2::awaitLesson(TutorialStep step) {
    stopAction(Pending::Lesson);
    if (lessonOverlay.isShown()) director().resume();
    lessonOverlay.hide();

    flow.gi_tutorialStep = step;
    if (step == TutorialStep::Done) return;
    const float delay = kLessons[rowOf(step)].delay;
    if (delay == 0) return StartTutorial();
    run(Pending::Lesson, act::after(delay, [this] { StartTutorial(); }));
}

void GameScene2::StartTutorial() {
    // While a hero falls or a skill runs the controls do nothing, so the lesson could never end; over a floor's
    // banner its words would be lost among the banner's.
    const bool isBannerShown = clearBanner.isShown() || banners.isFloorShown();
    if (!isPlaying() || hero.gb_skillRunning() || isBannerShown) {
        return run(Pending::Lesson, act::after(kRetrySeconds, [this] { StartTutorial(); }));
    }
    const TutorialStep step = flow.gi_tutorialStep;
    prepareLesson(step);
    lessonOverlay.show(kLessons[rowOf(step)], kLessonControls[rowOf(step)]);
    director().pause();
    if (step != TutorialStep::Attack) return;
    run(Pending::Lesson,
        act::sequence(act::after(kAttackLessonSeconds, [this] { lessonOverlay.fadeAway(kAttackLessonFade); }),
                      act::after(kAttackLessonFade, [this] { controlUsed(TutorialStep::Attack); })));
}

void GameScene2::controlUsed(TutorialStep control) {
    if (control != flow.gi_tutorialStep) return;
    const TutorialStep next = nextStep(control);
    // Only the last lesson ends them: an ending of the battle cuts them short, and the next battle gives them again.
    if (next == TutorialStep::Done) profile.set(flag::kLessonsDue, false);
    awaitLesson(next);
}

void GameScene2::attackLessonHeld(bool held) {
    if (flow.gi_tutorialStep != TutorialStep::Attack || !lessonOverlay.isShown()) return;
    held ? director().resume() : director().pause();
}

}  // namespace kestrune::battle
