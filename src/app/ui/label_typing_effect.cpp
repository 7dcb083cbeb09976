/*
 * Types by revealing: the whole text is set at once, its letters are made transparent, and a
 * scheduled tick turns one opaque at a time.
 */
#include "app/ui/label_typing_effect.h"

namespace kestrune {
namespace {

enum class Tick { TypeMessage };

}  // namespace

void LabelTypingEffect::typeMessage(Label& label, std::string text, const Typing& typing) {
    stop(label);
    label.setText(std::move(text));
    label.show();
    const int count = label.letterCount();
    if (count == 0) {
        if (typing.onDone) typing.onDone();
        return;
    }

    for (int letter = 0; letter < count; ++letter) label.setLetterOpacity(letter, 0);
    label.schedule(Tick::TypeMessage, typing.secondsPerLetter, [&label, typing, count, typingProgress = 0]() mutable {
        label.setLetterOpacity(typingProgress, kOpaque);
        label.setLetterColor(typingProgress, typing.color);
        if (++typingProgress < count) return;
        // Stopped before the callback, so that a new run which the callback begins on this label
        // is not cancelled.
        stop(label);
        if (typing.onDone) typing.onDone();
    });
}

void LabelTypingEffect::stop(Label& label) {
    label.unschedule(Tick::TypeMessage);
}

}  // namespace kestrune
