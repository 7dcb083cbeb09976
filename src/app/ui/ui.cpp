/*
 * Makes nodes through add, on the pen's parent and z, places them and returns references for
 * further chaining. Labels by key pass through literal, and buttons by stem through the
 * ButtonFaces overload, so font, outline and button creation are each set in one place.
 */
#include "app/ui/ui.h"

namespace kestrune {

Bar& Ui::bar(std::string_view picture, Vec2 at, Fill fill) const {
    return add<Bar>(picture, fill).at(at);
}

Skeleton& Ui::skeleton(std::string_view name, Vec2 at, float loadScale) const {
    return add<Skeleton>(name, loadScale).at(at);
}

OneOf& Ui::oneOf(std::vector<std::string> pictures, Vec2 at) const {
    return add<OneOf>(std::move(pictures)).at(at);
}

ScrollView& Ui::scrollView(Axis axis, Rect view, Size content) const {
    // The view is split: its size goes to the node, its corner becomes the position.
    return add<ScrollView>(axis, Size{view.width, view.height}, content).at({view.x, view.y});
}

Label& Ui::label(std::string_view key, float fontSize, Vec2 at) const {
    return literal(texts()[key], fontSize, at);
}

Label& Ui::literal(std::string text, float fontSize, Vec2 at) const {
    return add<Label>(texts().fontFile(), fontSize, std::move(text)).at(at).outlined(1);
}

Button& Ui::button(std::string_view stem, Vec2 at, Command command) const {
    return button({.normal = std::string(stem) + "_Out.png", .pressed = std::string(stem) + "_In.png"}, at, command);
}

Button& Ui::button(const ButtonFaces& faces, Vec2 at, Command command) const {
    return add<Button>(faces, command).at(at);
}

}  // namespace kestrune
