/*
 * Lays out a text when needed and prints its letters with an optional outline and paint of their
 * own. Changes of text or style drop the cached layout, and the next call that measures or draws
 * builds it anew through layout(). Outline, slant and letter paints are applied only while
 * drawing, so changing them keeps the layout.
 */
#include "engine/nodes/label.h"

#include "engine/scene/director.h"
#include "engine/text/letter_press.h"

namespace kestrune {

Label::Label(std::string_view fontFile, float fontSize, std::string text)
    : font_(director().fonts().find(fontFile)), text_(std::move(text)), style_{fontSize} {
    setAnchor(anchor::kCentre);
}

void Label::setText(std::string text) {
    // Comes before the comparison, so setting the same text again still undoes the paint of single
    // letters.
    letterPaints_.clear();
    if (text == text_) return;
    text_ = std::move(text);
    layout_.reset();
}

void Label::setFontSize(float fontSize) {
    restyle().fontSize = fontSize;
}

int Label::letterCount() const {
    return static_cast<int>(layout().letters.size());
}

void Label::setLetterOpacity(int letter, int opacity) {
    if (auto* paint = letterPaint(letter)) paint->opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Label::setLetterColor(int letter, Color color) {
    if (auto* paint = letterPaint(letter)) paint->color = color;
}

Label& Label::outlined(float width, Color color) {
    outlineColor_ = color;
    outline_ = width;
    return *this;
}

Label& Label::italic() {
    italic_ = true;
    return *this;
}

Label& Label::aligned(Align align) {
    restyle().align = align;
    return *this;
}

Label& Label::spaced(float lineHeight) {
    restyle().lineHeight = lineHeight;
    return *this;
}

Label& Label::boxed(Size box) {
    restyle().box = box;
    return *this;
}

Label& Label::fitted(float width) {
    restyle().widest = width;
    return *this;
}

Size Label::size() const {
    return layout().size;
}

void Label::draw(DrawList& list, const Affine& place, Paint paint) const {
    const auto& letters = layout().letters;
    const float fontSize = style_.fontSize * layout().shrink;
    if (letters.empty() || fontSize <= 0) return;

    // A letter may reach out of its line, but never by more than its size.
    const float margin = 2 * fontSize + outline_;
    // Measured from the last letter's pen rather than from the box, since the lines may run on
    // below a box of fixed height.
    const float bottom = letters.back().pen.y - margin;
    const Rect reach{-margin, bottom, size().width + 2 * margin, size().height + margin - bottom};
    if (!list.shows(place(reach))) return;

    const auto print = [&](float outline) {
        LetterPress press(director().fonts(), *font_, {fontSize, outline, italic_}, place);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            Paint ink = paintOf(i, paint);
            // The outline fades twice over, or it would show through fading letters and turn them grey.
            if (outline > 0) ink = Paint{outlineColor_, ink.opacity} * Paint{kWhite, paint.opacity};
            press.print(list, letters[i], ink);
        }
    };
    // The outlines of all letters go down before the first fill, so that no outline covers a
    // neighbouring letter.
    if (outline_ > 0) print(outline_);
    print(0);
}

const TextLayout& Label::layout() const {
    if (!layout_) layout_ = layOutText(text_, *font_, style_);
    return *layout_;
}

TextStyle& Label::restyle() {
    // The caller makes its change through the returned reference after this reset, so nothing may
    // ask for the layout in between.
    layout_.reset();
    return style_;
}

Label::LetterPaint* Label::letterPaint(int letter) {
    if (letter < 0 || letter >= letterCount()) return nullptr;
    // Makes room for all letters at once; those not painted yet get the defaults, full opacity and
    // no colour of their own.
    letterPaints_.resize(layout().letters.size());
    return &letterPaints_[letter];
}

Paint Label::paintOf(std::size_t letter, Paint whole) const {
    if (letterPaints_.empty()) return whole;
    const LetterPaint& own = letterPaints_[letter];
    // The letter's colour replaces that of the whole, but the opacities combine, so fading the
    // node also fades letters painted singly. White in the second factor keeps the whole's colour
    // from being applied twice.
    return Paint{own.color.value_or(whole.color), own.opacity} * Paint{kWhite, whole.opacity};
}

}  // namespace kestrune
