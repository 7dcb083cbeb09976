/*
 * Takes one line through three stages: StoryStart empties the bubble, StoryFontStart types after a
 * short pause, and StoryEnd shows the next mark and advances gi_Story. gb_storyBusy is set across
 * them, which keeps isWaiting false.
 */
#include "app/ui/story_player.h"

#include "app/sound/sounds.h"
#include "app/ui/label_typing_effect.h"
#include "app/ui/motions.h"
#include "engine/core/log.h"

namespace kestrune {
namespace {

enum class Step { Line };

constexpr float kBreathSeconds = 0.2f;

}  // namespace

StoryPlayer::StoryPlayer(Ui ui, const BubbleLayout& layout) : texts_(ui.texts()), storyLayer(ui.parent()) {
    ui.image("Play_SpeechBubble.png", layout.bubble);
    StoryTTF = &ui.label(22, layout.text).boxed({350, 170});
    storyNext = &ui.image("Play_SpeechOver.png", layout.nextMark).running(bob({0, 20}, 0.2f)).hidden();
    ui.button("Common_Skip", {1056, 587}, kStorySkip);
}

void StoryPlayer::StoryStart() {
    playEffect(sfx::kConfirm);
    gb_storyBusy = true;
    storyNext->hide();
    // An earlier run left going would reach StoryEnd and advance gi_Story.
    LabelTypingEffect::stop(*StoryTTF);
    StoryTTF->setText("");
    storyLayer.show();
    storyLayer.run(Step::Line, act::after(kBreathSeconds, [this] { StoryFontStart(); }));
}

void StoryPlayer::cancel() {
    // The line may still be in its pause or already typing, so both are stopped. gi_Story stays,
    // and the next StoryStart repeats the line.
    storyLayer.stopAction(Step::Line);
    LabelTypingEffect::stop(*StoryTTF);
    gb_storyBusy = false;
    storyNext->show();
}

void StoryPlayer::StoryFontStart() {
    // Copied first, because an empty text calls StoryEnd within typeMessage and advances gi_Story
    // before the log.
    const int line = gi_Story;
    LabelTypingEffect::typeMessage(*StoryTTF, texts_[numbered("Tutorial", line)], {.onDone = [this] { StoryEnd(); }});
    logLine("gi_Story = {}  StoryTTF = {}", line, StoryTTF->letterCount());
}

void StoryPlayer::StoryEnd() {
    gb_storyBusy = false;
    storyNext->show();
    ++gi_Story;
}

}  // namespace kestrune
