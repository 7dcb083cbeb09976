/*
 * Assembles common panel pieces from a Ui pen and hands back the node that callers go on to
 * adjust. Most are plain functions without state; TabBar keeps pointers to its buttons and the
 * chosen index, which add and choose hold in agreement with the enabled states.
 */
#include "app/ui/widgets.h"

#include "app/ui/motions.h"

namespace kestrune {
namespace {

// Both goddess functions use this, so the descent ends exactly where the standing one is.
constexpr Vec2 kGoddessPlace{280, 195};
/// The pointing hand rises this far from the place that it points at, and comes back, in this time each way.
constexpr Vec2 kHandRise{0, 50};
constexpr float kHandRiseSeconds = 0.5f;

}  // namespace

Sprite& backdrop(Ui ui, int darkness, float middle) {
    return ui.image(numbered("Common_BgBlack", darkness) + ".png", {middle, 320}).scaled({20, 10});
}

Button& closeButton(Ui ui, Vec2 at, Command command) {
    return ui.button("Common_Exit01", at, command);
}

Button& captionedButton(Ui ui, std::string_view stem, Vec2 at, Command command, std::string_view key, float fontSize,
                        float captionRise) {
    constexpr float kCaptionShare = 0.9f;
    Button& button = ui.button(stem, at, command);
    // The caption is fitted to the button's own width: a button 200 wide leaves it 180.
    ui.label(key, fontSize, at + Vec2{0, captionRise}).fitted(button.size().width * kCaptionShare);
    return button;
}

void choiceFrame(Ui ui, float middle) {
    ui.image("Common_ChoiceBg.png", {middle - 300, 330});
    // The centre piece is stretched sideways between two end pieces 300 to either side, the right
    // one mirrored.
    ui.image("Common_ChoiceBgCenter.png", {middle, 330}).scaled({574, 1});
    ui.image("Common_ChoiceBg.png", {middle + 300, 330}).flipped();
}

Button& choiceCloseButton(Ui ui, Command command, float middle) {
    return closeButton(ui, {middle + 294, 473}, command);
}

Label& iconWithAmount(Ui ui, std::string_view icon, Vec2 at, float fontSize) {
    ui.image(icon, at);
    // Anchored at its left edge, so a longer number grows away from the icon.
    return ui.literal("0", fontSize, at + Vec2{15, 0}).anchored(anchor::kLeft);
}

Sprite& badge(Ui ui, std::string_view picture, Vec2 at) {
    return ui.image(picture, at).running(hop()).hidden();
}

Skeleton& storyGoddess(Ui ui) {
    return ui.skeleton("CH_000b", kGoddessPlace, 0.25f).playing("ST").scaled({-1, 1});
}

Skeleton& descendingGoddess(Ui ui) {
    // Starts 400 higher, at y 595, and sinks to 195 in 1.5 seconds.
    return storyGoddess(ui).at(kGoddessPlace + Vec2{0, 400}).running(act::moveTo(1.5f, kGoddessPlace));
}

Sprite& pointingHand(Ui ui) {
    return ui.image("Common_Touch.png", {}).anchored(anchor::kBottom).scaled(0.7f).hidden();
}

void pointHandAt(Sprite& hand, Vec2 at) {
    // A bob moves the hand by steps, so it begins again at the new place, not somewhere along its way from the old.
    hand.stopActions();
    hand.at(at).running(bob(kHandRise, kHandRiseSeconds)).show();
}

Button& TabBar::add(Ui ui, std::string_view stem, Vec2 at, Command command) {
    // The reverse of Ui::button: "_In" is the normal face here, and "_Out" marks the disabled,
    // chosen tab.
    const ButtonFaces faces{.normal = std::string(stem) + "_In.png", .disabled = std::string(stem) + "_Out.png"};
    // The size before the push is this tab's index, so with chosen_ at 0 the first tab added
    // starts disabled.
    tabs_.push_back(&ui.button(faces, at, command).disabled(tabs_.size() == chosen_));
    return *tabs_.back();
}

void TabBar::choose(std::size_t tab) {
    chosen_ = tab;
    // An index past the last tab leaves all the buttons enabled.
    for (std::size_t each = 0; each < tabs_.size(); ++each) tabs_[each]->setEnabled(each != tab);
}

}  // namespace kestrune
