/*
 * Reuses a fixed set of labels in turn, so that many hits at once create no new nodes. next()
 * resets a label and floatUp() gives the motion that ends by hiding it.
 */
#include "battle/panels/floating_texts.h"

#include "engine/time/actions.h"

namespace kestrune::battle {

FloatingTexts::FloatingTexts(Ui ui) {
    for (Label*& label : labels_) label = &ui.label(28, {}).aligned(Align::Centre).italic().hidden();
}

Label& FloatingTexts::next(std::string text, float fontSize, Color color, Vec2 at) {
    // Steps before use: the first text gets index 1, the tenth index 0, and the eleventh index 1
    // again.
    last_ = (last_ + 1) % labels_.size();
    Label& label = *labels_[last_];
    // A reused label may still be floating, and its old action would move, fade and hide the new
    // text.
    label.stopActions();
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    return label.at(at).tinted(color).scaled(1).faded(255).hidden(false);
}

Action floatUp(float riseSeconds, float peak, float rest) {
    using namespace act;
    // With the defaults this takes 0.2 + 0.1 + 0.5 = 0.8 seconds and ends at a scale of 0.6.
    return sequence(scaleTo(0.2f, peak), scaleTo(0.1f, rest),
                    together(moveBy(riseSeconds, {0, 150}), fadeOut(riseSeconds), scaleTo(riseSeconds, rest * 0.6f)),
                    hide());
}

}  // namespace kestrune::battle
