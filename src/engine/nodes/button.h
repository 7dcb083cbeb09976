#pragma once

#include "engine/input/command.h"
#include "engine/scene/node.h"

namespace kestrune {

/// The pictures of a button. Where the pressed or the disabled one is left out, the normal one is drawn darker.
struct ButtonFaces {
    std::string normal;
    std::string pressed;
    std::string disabled;
};

/// A picture that sends its command to the scene when clicked. Its opacity passes on to its children, and it takes
/// touches even at opacity 0.
class Button final : public Chained<Button> {
public:
    Button(const ButtonFaces& faces, Command command);

    void setFaces(const ButtonFaces& faces);
    const Command& command() const { return command_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    Button& disabled(bool isDisabled = true) { return setEnabled(!isDisabled), *this; }

    /// The key that presses this button as a finger would.
    Key key() const { return key_; }
    Button& keyed(Key key) { return key_ = key, *this; }

    /// A touch that began on it is still down.
    bool isHeld() const { return held_; }

    bool claimsTouch(Vec2 point) const override { return enabled_ && !held_ && covers(point); }
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    struct Face {
        Picture picture;
        Paint paint;
    };

    void draw(DrawList& list, const Affine& place, Paint paint) const override;
    void report(TouchPhase phase);

    Face normal_;
    Face pressed_;
    Face disabled_;
    Command command_;
    Key key_ = kNoKey;
    bool enabled_ = true;
    bool held_ = false;        ///< A touch that began here is still down.
    bool underTouch_ = false;  ///< And it is over the button.
};

}  // namespace kestrune
