#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace kestrune {

/// A text in one font, anchored at its centre. It counts letters, not bytes, and is laid out only when it is measured
/// or drawn. The node's colour tints the letters but not their outline.
class Label final : public Chained<Label> {
public:
    Label(std::string_view fontFile, float fontSize, std::string text = {});

    const std::string& text() const { return text_; }
    /// Also undoes what was set for single letters.
    void setText(std::string text);
    void setFontSize(float fontSize);

    int letterCount() const;
    void setLetterOpacity(int letter, int opacity);
    /// In place of the node's colour.
    void setLetterColor(int letter, Color color);

    Label& outlined(float width, Color color = kBlack);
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

    struct LetterPaint {
        std::optional<Color> color;
        std::uint8_t opacity = kOpaque;
    };

    const TextLayout& layout() const;
    /// The style, for a change that calls for a new layout.
    TextStyle& restyle();
    /// Null when the text has no such letter.
    LetterPaint* letterPaint(int letter);
    Paint paintOf(std::size_t letter, Paint whole) const;

    std::shared_ptr<Font> font_;
    std::string text_;
    TextStyle style_;
    float outline_ = 0;
    Color outlineColor_ = kBlack;
    bool italic_ = false;
    std::vector<LetterPaint> letterPaints_;  ///< Empty until a single letter is painted.
    mutable std::optional<TextLayout> layout_;
};

}  // namespace kestrune
