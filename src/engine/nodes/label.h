#pragma once

#include "engine/scene/node.h"

namespace kestrune {

enum class Align { Left, Centre, Right };

/// A text in one font, anchored at its centre. It counts letters, not bytes, and is laid out only when it is measured
/// or drawn. The node's colour tints the letters but not their outline.
class Label final : public Chained<Label> {
public:
    Label(std::string_view fontFile, float fontSize, std::string text = {});

    const std::string& text() const;
    /// Also undoes what was set for single letters.
    void setText(std::string text);
    void setFontSize(float fontSize);

    int letterCount() const;
    void setLetterOpacity(int letter, int opacity);
    /// In place of the node's colour.
    void setLetterColor(int letter, Color color);

    /// A black outline of that width.
    Label& outlined(float width);
    Label& italic();
    /// How the lines stand under each other; to the left unless told otherwise.
    Label& aligned(Align align);
    Label& spaced(float lineHeight);
    /// Wraps the text, also where it has no spaces, from the top of a box. A height of 0 grows with the text.
    Label& boxed(Size box);
    /// Draws the text smaller when it would be wider than this.
    Label& fitted(float width);

    Size size() const override;

private:
    void draw(DrawList& list, const Affine& place, Paint paint) const override;
};

}  // namespace kestrune
