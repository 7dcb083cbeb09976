/*
 * Draws one unit cell and rebuilds it only when its unit changes. showUnit compares the new unit
 * with the last one shown, drops all the old children and adds the picture, star, marks and levels
 * again.
 */
#include "lobby/panels/unit_cell.h"

#include <fmt/core.h>

namespace kestrune::lobby {
namespace {

constexpr float kLevelsLine = -43;

}  // namespace

UnitCell::UnitCell(Ui ui, UnitKind kind, Command command, Tier tier)
    : ui_(ui.in(*this)), kind_(kind), command_(command), tier_(tier) {
    // Draws the blank picture at once, since showUnit returns early for a unit equal to the
    // default one.
    ui_.image(traitsOf(kind).picture(0), {});
}

void UnitCell::showUnit(const Unit& unit) {
    if (unit == shown_) return;
    shown_ = unit;
    removeChildren();
    const std::string picture = traitsOf(kind_).picture(unit.id);
    // The old button went with the other children, so pointers taken from button() before this
    // call must not be used again.
    button_ = unit.empty() ? nullptr : &ui_.button(ButtonFaces{picture}, {}, command_);
    if (unit.empty()) {
        ui_.image(picture, {});
        return;
    }
    ui_.image(starPicture(unit.star, "Common_LevelS"), {0, 43});
    if (unit.partyMark > 0) ui_.image(fmt::format("Common_Mark{:02}.png", unit.partyMark), {-41, 18});
    if (unit.locked) ui_.image("Common_SlotLock.png", {-40, 0});
    ui_.literal(numbered("+", unit.enhanceLevel), 12, {-47, kLevelsLine})
        .anchored(anchor::kLeft)
        .tinted(kYellow)
        .outlined(2);
    ui_.literal(numbered("Lv.", unit.level), 12, {47, kLevelsLine})
        .anchored(anchor::kRight)
        .tinted(kYellow)
        .outlined(2);
    const bool beside = tier_ == Tier::Beside;
    // Among the levels, the tier is centred between the enhance level on the left and the level on
    // the right.
    ui_.literal(numbered("T", unit.tier), 12, beside ? Vec2{47, -5} : Vec2{0, kLevelsLine})
        .anchored(beside ? anchor::kRight : anchor::kCentre)
        .tinted(kPurple)
        .outlined(2);
}

Button& chooseButton(Ui ui, Command command) {
    Button& button = ui.button("Common_BlueS", {}, command).hidden();
    ui.in(button).label("Servant40", 15, {44, 23}).fitted(76);
    return button;
}

}  // namespace kestrune::lobby
