/*
 * Builds the row of skill dials, one for each hero present and one for the goddess. A dial joins
 * two measures: the ring shows the skill gauge, and the portrait shows how near the points are to
 * the skill's cost. Readiness is one switch that moves the button, the blinking ring and the
 * circle together. Pressing a button sends a command with the hero's slot, or the goddess's tag,
 * so nothing here casts the skill itself.
 */
#include "battle/panels/party_panel.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "battle/panels/controls.h"
#include "battle/rules/hero_kinds.h"
#include "battle/scene/commands.h"

namespace kestrune::battle {
namespace {

using namespace act;

constexpr int kOverRing = 12;
constexpr std::array<Vec2, kPartySize> kButtonPlaces{{{1032, 38}, {997, 109}, {1032, 181}}};

ButtonFaces skillFaces(int icon) {
    return {.normal = fmt::format("Play_SkillIcon{:02}_In.png", icon),
            .disabled = fmt::format("Play_SkillIcon{:02}_Out.png", icon)};
}

/// The hero's skill, its buff and its wound, in a row under the portrait.
void attributeIcons(Ui ui, KnightKind kind, float x) {
    ui.image(fmt::format("Play_Skill{:02}.png", knightNumber(kind)), {x - 30, 14}).scaled(0.7f);
    ui.image(fmt::format("Play_Buff{:02}.png", knightNumber(kind)), {x, 14}).scaled(0.7f);
    ui.image(statusRule(heroKind(kind).wound).icon, {x + 30, 14}).scaled(0.7f);
}

}  // namespace

// The portrait is drawn twice: a dark picture below, and above it a clockwise bar of the same
// picture that starts empty. Filling the bar brings the colour back.
SkillDial::SkillDial(Ui ui, const Layout& layout)
    : skillGaugeRing(ui, layout.at, {"Common_EnergyMPBar.png", "Common_EnergyMPLight.png", "Common_EnergyMP.png"},
                     Fill::Clockwise),
      skillButton(ui.button(skillFaces(layout.icon), layout.buttonAt, layout.command).keyed(layout.key).disabled()),
      skillReadyBlink(ui.image("Common_EnergyMP2.png", layout.at).hidden()),
      skillReadyCircle(ui.z(kOverRing).image("Play_SkillCircle01.png", layout.buttonAt).hidden()),
      skillPortrait(ui.z(kOverRing).image(layout.portrait, layout.at).tinted(kUnlit)),
      skillPortraitFill(ui.z(kOverRing).bar(layout.portrait, layout.at, Fill::Clockwise).filled(0)),
      deathMark(ui.z(kOverRing).image("Play_Death.png", layout.at).hidden()),
      skillSlotLabel(ui.z(kOverRing + 1).label(24, layout.at).tinted(kGreen)) {
    // Both loops start here and run on while hidden; setReady() just shows or hides them.
    skillReadyBlink.run(forever(sequence(delay(0.3f), fadeOut(0.3f), fadeIn(0.3f))));
    skillReadyCircle.run(flipBook("Play_SkillCircle", 1, 5));
    ui.z(kOverRing).literal("MP", 14, layout.at - Vec2{56, 0}).tinted(kGreen);
}

void SkillDial::showCharge(float points, float cost) {
    // While burnOut() is still draining the portrait, its fill is left alone, but readiness is
    // updated all the same. Otherwise 30 points of a cost of 40 fill it to 75, and at 40 the skill
    // is ready.
    if (!skillPortraitFill.hasActions()) skillPortraitFill.setPercent(percentOf(points, cost));
    setReady(points >= cost);
}

void SkillDial::setReady(bool ready) {
    skillReadyCircle.setVisible(ready);
    skillReadyBlink.setVisible(ready);
    skillButton.setEnabled(ready);
}

void SkillDial::burnOut(float seconds) {
    setReady(false);
    // The portrait takes twice as long as the ring: with 3 seconds, the ring is empty after 3 and
    // the portrait after 6.
    skillPortraitFill.run(fillFromTo(2 * seconds, 100, 0));
    Bar& ring = skillGaugeRing.bar();
    // Has to be read before set(0) empties the ring; filled(from) then puts the bar back, so that
    // the drain starts at what the player last saw.
    const float from = ring.percent();
    skillGaugeRing.set(0);
    ring.filled(from).run(sequence(together(fillTo(seconds, 0), tintTo(0.2f, kRed)), tintTo(0.1f, kWhite)));
}

// The fall is not remembered here: a later showCharge() with enough points would make the dial
// ready again.
void SkillDial::showFallen() {
    deathMark.show();
    setReady(false);
}

PartyPanel::PartyPanel(Ui ui, const Cast& cast)
    : goddess(ui, {"Play_Data_Goddess.png", {435, 93}, 0, {1227, 50}, {kSkillButton, SkillTag::Goddess}, '4'}) {
    for (int slot = 0; slot < kPartySize; ++slot) {
        const KnightKind kind = cast.gi_partyKnight[slot];
        // An empty slot keeps its gap, as place, button and key follow the slot number. Slot 2
        // stands at x 850 and answers to '3', whether or not slot 1 is filled.
        if (kind == KnightKind::None) continue;
        const Vec2 at{574 + 138 * slot, 93};
        heroes[slot].emplace(ui, SkillDial::Layout{.portrait = fmt::format("Play_Ch{:02}.png", knightNumber(kind)),
                                                   .at = at,
                                                   .icon = knightNumber(kind),
                                                   .buttonAt = kButtonPlaces[slot],
                                                   .command = {kSkillButton, slot},
                                                   .key = static_cast<Key>('1' + slot)});
        attributeIcons(ui.z(kOverRing), kind, at.x);
    }
}

}  // namespace kestrune::battle
