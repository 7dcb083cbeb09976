#pragma once

#include "engine/nodes/label.h"

namespace kestrune {

struct Typing {
    float secondsPerLetter = 0.02f;
    Color color = kWhite;
    std::function<void()> onDone;
};

/// Shows a label's text one letter at a time. The run lives in the label's own tick, so it ends with the label.
class LabelTypingEffect {
public:
    /// Ends the label's earlier run without its callback. An empty text is done at once.
    static void typeMessage(Label& label, std::string text, const Typing& typing = {});
    static void stop(Label& label);
};

}  // namespace kestrune
