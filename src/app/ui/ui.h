#pragma once

#include "app/text/text_table.h"
#include "app/ui/colors.h"
#include "app/ui/one_of.h"
#include "engine/nodes/bar.h"
#include "engine/nodes/button.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scroll_view.h"
#include "engine/nodes/skeleton.h"
#include "engine/nodes/sprite.h"

namespace kestrune {

/// The screen's width, and the x of its middle.
inline constexpr float kWidth = kScreen.width;
inline constexpr float kMiddle = kScreen.width / 2;
/// Many popups are centred left of the middle, on this x.
inline constexpr float kPopupMiddle = 568;

/// A pen for panels: it makes nodes on one parent, at one z, in the scene's language. Pass it by value.
class Ui {
public:
    Ui(Node& parent, int z, const TextTable& texts) : parent_(&parent), z_(z), texts_(&texts) {}

    /// The same pen at another z, or on another parent.
    Ui z(int z) const { return {*parent_, z, *texts_}; }
    Ui in(Node& parent) const { return {parent, z_, *texts_}; }

    Node& parent() const { return *parent_; }
    const TextTable& texts() const { return *texts_; }

    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments) const {
        return parent_->add<Kind>(z_, std::forward<Arguments>(arguments)...);
    }

    Layer& layer() const { return add<Layer>(); }
    Sprite& image(std::string_view picture, Vec2 at) const { return add<Sprite>(picture).at(at); }
    Bar& bar(std::string_view picture, Vec2 at, Fill fill = Fill::Rightwards) const;
    Skeleton& skeleton(std::string_view name, Vec2 at, float loadScale = 1) const;
    /// Pictures for one place, of which at most one shows; none at first.
    OneOf& oneOf(std::vector<std::string> pictures, Vec2 at) const;
    ScrollView& scrollView(Axis axis, Rect view, Size content) const;

    // Labels have a black outline of 1.

    /// The text of a translation key.
    Label& label(std::string_view key, float fontSize, Vec2 at) const;
    /// Empty until it is given a value.
    Label& label(float fontSize, Vec2 at) const { return literal({}, fontSize, at); }
    /// A text that is not translated, or is so already.
    Label& literal(std::string text, float fontSize, Vec2 at) const;

    /// Of the pictures `stem` + "_Out.png" and, while pressed, `stem` + "_In.png".
    Button& button(std::string_view stem, Vec2 at, Command command) const;
    Button& button(const ButtonFaces& faces, Vec2 at, Command command) const;

private:
    Node* parent_;
    int z_;
    const TextTable* texts_;
};

}  // namespace kestrune
