/*
 * Shows the hero's side of the fight, turning the calls of the battle into poses, moves and fades.
 * The heroes' figures hang on knightNode and the servants' on servantNode, so a jump or a fall
 * moves the whole group, while runAhead and beginSkill shift one figure inside it. enter records
 * who is in play in slot_, and the poses, the servant's fire and the opening run go by it. Several
 * methods stop a node's actions before starting their own, because two moves on one node would
 * contend for its position.
 */
#include "battle/panels/actors.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "battle/rules/hero_kinds.h"

namespace kestrune::battle {
namespace {

using namespace act;

constexpr float kFigureScale = 0.85f;
constexpr float kFrameSeconds = 0.1f;
constexpr int kAuraZ = 11;

constexpr Vec2 kKnightHome{230, 160};
constexpr Vec2 kServantHome{330, 240};
constexpr Vec2 kGoddessHome{96, 400};
constexpr Vec2 kGoddessAtPortal{196, 400};
/// Just left of the screen.
constexpr float kWings = -50;

// Keys for actions that are later stopped or replaced without touching the others on the node.
// showBuffAura borrows Entrance for the aura's own sprite, where it does not meet the knight's.
enum class Cue { Entrance, goddessMoveAni };

Sprite& buffAura(Ui ui, KnightKind kind) {
    const bool shield = kind == KnightKind::Petrel;
    const auto pictures = shield ? frameNames("Play_ItemEf03_", 1, 8) : frameNames("Play_ItemEf01_", 1, 5);
    Sprite& aura = ui.image(pictures.front(), {-5, 70}).scaled(shield ? 1.3f : 1.6f).hidden();
    // The frames loop from the start, even while the aura is hidden; showBuffAura merely reveals
    // it for a time. Stopping all actions on this sprite would freeze the picture.
    return aura.running(forever(frames(kFrameSeconds, pictures)));
}

/// A waiting hero runs ahead, out of sight.
Action runAhead(float wait, float seconds) {
    // The target lies inside the group: with knightNode at x = 230 the figure leaves at -20, off
    // the screen. Once hidden it returns to the group's origin, ready to be shown again.
    return sequence(delay(wait), moveTo(seconds, {-250, 0}), hide(), moveTo(0.1f, {}));
}

Action placeAt(Node& node, Vec2 position) {
    return call([&node, position] { node.setPosition(position); });
}

}  // namespace

// skillEffectSprite is built inside knightNode, and members are built in the order of their
// declaration, so knightNode has to be declared before it.
Actors::Actors(Ui ui, Node& hudLayer, const Cast& cast)
    : speedLineSkeleton(ui.skeleton("SpeedLine", kScreenCentre).playing(pose::kMove).hidden()),
      knightNode(ui.add<Group>().at(kKnightHome).hidden()),
      goddessSkeleton(ui.skeleton("CH_000", kGoddessAtPortal, kFigureScale / 10).scaled({-1, 1}).hidden()),
      lightningSkeleton(ui.skeleton("Play_Lightning", {230, 260}).hidden()),
      moveEffectSprite(ui.in(hudLayer).image("CH_MV01_01.png", {185, 240}).hidden()),
      jumpEffectSprite(ui.image("CH_MV02_01.png", {}).faded()),
      skillEffectSprite(ui.in(knightNode).z(kAuraZ - 1).image("CH_SP01_01.png", {200, 70}).scaled(2).hidden()),
      pickupEffectSprite(ui.image("Play_Get_01.png", {230, 240}).hidden()),
      servantNode(ui.add<Group>().at(kServantHome).hidden()),
      cast_(cast) {
    goddessSkeleton.playing(pose::kStand);
    moveEffectSprite.run(flipBook("CH_MV01_", 1, 4));
    for (int slot = 0; slot < kPartySize; ++slot) {
        const KnightKind kind = cast.gi_partyKnight[slot];
        const auto figure = fmt::format("CH_{:03}", knightNumber(looksOf(kind)));
        // An empty slot gets a figure too, hidden by the next line, so enter can go through the
        // array without testing for null.
        knightSkeleton[slot] = &ui.in(knightNode).skeleton(figure, {}, kFigureScale).playing(pose::kStand);
        knightSkeleton[slot]->setVisible(kind != KnightKind::None);
        knightBuffAura[slot] = &buffAura(ui.in(knightNode).z(kAuraZ), kind);

        // A slot without a servant gets no skeleton, which is why showServant and setServantFiring
        // test the pointer.
        if (cast.servants[slot] == 0) continue;
        const auto servant = fmt::format("SV_{:03}", servantSkeletonNumber(cast.servants[slot]));
        servantSkeleton[slot] = &ui.in(servantNode).skeleton(servant, {}, kFigureScale).scaled(0.75f);
        servantSkeleton[slot]->playing(pose::kMove);
    }
    showServant(slot_);
}

void Actors::appearAfter(float seconds, bool goddessStepsBack) {
    const Action appear = sequence(delay(seconds), show());
    knight().run(appear);
    servantNode.run(appear);
    // In the second form she waits as the others do, appears, and then takes half a second to walk
    // to her place.
    goddessSkeleton.run(goddessStepsBack ? sequence(appear, moveTo(0.5f, kGoddessHome)) : appear);
}

void Actors::enter(int slot) {
    // Comes first, since knight() below must already mean the newcomer.
    slot_ = slot;
    for (Skeleton* figure : knightSkeleton) {
        // A figure may still be running ahead. Its actions are ended and it is put back at the
        // group's origin, or it would go on moving or hide itself later.
        figure->stopActions();
        figure->at({}).hidden(figure != &knight());
    }
    showServant(slot);
    servantNode.show();
    servantNode.run(sequence(delay(0.6f), moveTo(0.6f, kServantHome)));
}

void Actors::openBattle() {
    goddessSkeleton.show();
    goddessSkeleton.run(moveTo(1.5f, kGoddessHome));
    // Those behind the leader run off one after another: slot 1 leaves at once and slot 2 after
    // 0.3 seconds. enter has just hidden them, so they are shown again first.
    for (int slot = slot_ + 1; slot < kPartySize; ++slot) {
        if (cast_.gi_partyKnight[slot] == KnightKind::None) continue;
        knightSkeleton[slot]->hidden(false).playing(pose::kMove).run(runAhead(0.3f * static_cast<float>(slot - 1), 1));
    }
}

void Actors::startRunning() {
    moveEffectSprite.show();
    knightNode.show();
    // Keyed so that halt can stop the run. After a fall the node waits at the left wing, and this
    // brings it in from there.
    knightNode.run(Cue::Entrance, moveTo(0.5f, kKnightHome));
}

void Actors::fall(std::function<void()> then) {
    knight().playing(pose::kFall, Play::Once);
    moveEffectSprite.hide();
    speedLineSkeleton.hide();
    const float x = knightNode.position().x;
    // Also ends a jump in progress, whose landing callback then does not run. The column x was
    // read just before, so the fall stays above the same spot.
    knightNode.stopActions();
    // Up, a short hang, then down out of sight, 0.85 seconds in all. The callback comes last and
    // finds the node hidden at the wing. halt during the fall would drop the callback too.
    knightNode.run(Cue::Entrance, sequence(moveTo(0.35f, {x, 400}), delay(0.25f), moveTo(0.25f, {x, -200}), hide(),
                                           placeAt(knightNode, {kWings, kKnightHome.y}), call(std::move(then))));
}

void Actors::changeServant(int slot) {
    showServant(slot);
    servantNode.stopActions();
    // Hides the servant, waits, and sends the new one in from the left to x = 390, which is 60
    // past its home. enter later moves it back to 330. slot_ is not changed here.
    servantNode.run(sequence(hide(), delay(0.8f), placeAt(servantNode, {kWings, kServantHome.y}), show(),
                             moveTo(0.5f, {390, kServantHome.y})));
}

void Actors::halt() {
    // A jump carries no key, so it goes on to its landing.
    knightNode.stopAction(Cue::Entrance);
}

void Actors::goddessToPortal() {
    goddessSkeleton.run(moveTo(1, kGoddessAtPortal));
}

void Actors::servantLeaves() {
    servantNode.run(moveTo(1, {-30, servantNode.position().y}));
}

void Actors::run() {
    knight().playing(pose::kMove);
    // Drops a fade-out left by shoot, whose closing hide would otherwise take the lines away again
    // after they have faded in.
    speedLineSkeleton.stopActions();
    speedLineSkeleton.hidden(false).run(fadeIn(0.2f));
}

void Actors::shoot() {
    knight().playing(pose::kAttack);
    speedLineSkeleton.stopActions();
    speedLineSkeleton.run(sequence(fadeOut(0.2f), hide()));
}

void Actors::stand() {
    knight().playing(pose::kStand);
    speedLineSkeleton.hide();
}

void Actors::jump(float seconds, float height, std::function<void()> landed) {
    jumpEffectSprite.stopActions();
    // The puff stays at the point of take-off, since it does not hang on knightNode.
    jumpEffectSprite.faded(255).at(knightNode.position() + Vec2{3, 70});
    jumpEffectSprite.run(sequence(frames(kFrameSeconds, frameNames("CH_MV02_", 1, 5)), fadeOut(0.1f)));
    // A second jump in mid-air replaces the first together with its callback, so landed is
    // reported once, for the last jump. The move ends at the home position, whatever height it
    // began from.
    knightNode.stopActions();
    knightNode.run(sequence(jumpTo(seconds, kKnightHome, height), call(std::move(landed))));
    servantNode.stopActions();
    servantNode.run(jumpTo(seconds, kServantHome, height));
    moveEffectSprite.hide();
}

bool Actors::isOnGround() const {
    // The small margin absorbs rounding at the end of a jump.
    return knightNode.position().y <= kKnightHome.y + 0.01f;
}

void Actors::setServantFiring(bool firing) {
    if (Skeleton* servant = servantSkeleton[slot_]) servant->playing(firing ? pose::kAttack : pose::kMove);
}

void Actors::goddessShoots() {
    goddessSkeleton.playing(pose::kAttack, Play::Once);
    // Keyed, so a new shot within 0.6 seconds puts off the return to standing instead of being cut
    // short by it.
    goddessSkeleton.run(Cue::goddessMoveAni, after(0.6f, [this] { goddessSkeleton.playing(pose::kStand); }));
}

void Actors::beginSkill(int slot) {
    Skeleton& figure = knightSkeleton[slot]->hidden(false).playing(pose::kAttack);
    // The hero in play acts on the spot. Another has to come into view first.
    if (slot == slot_) return;
    figure.stopActions();
    // Lasts 0.9 seconds, as long as the cut-in in hero_skills.cpp; the two should change together,
    // or the helper lands too early or too late for the hits.
    figure.run(jumpTo(0.9f, {150, 0}, 200));
}

void Actors::endSkill(int slot) {
    Skeleton& figure = knightSkeleton[slot]->playing(pose::kMove);
    // A helper lingers for half a second and runs off; the hero in play stays.
    if (slot != slot_) figure.run(runAhead(0.5f, 1.5f));
}

void Actors::showDash(bool on) {
    skillEffectSprite.stopActions();
    skillEffectSprite.setVisible(on);
    if (on) skillEffectSprite.run(flipBook("CH_SP02_", 1, 3));
}

void Actors::showBuffAura(int slot, float seconds) {
    // Keyed, so a renewed buff restarts the time while the looping frames go on untouched.
    knightBuffAura[slot]->run(Cue::Entrance, showFor(seconds));
}

void Actors::flashPickup() {
    pickupEffectSprite.stopActions();
    pickupEffectSprite.run(sequence(show(), frames(kFrameSeconds, frameNames("Play_Get_", 1, 4)), hide()));
}

void Actors::strikeLightning() {
    lightningSkeleton.hidden(false).playing(pose::kMove, Play::Once);
}

void Actors::showServant(int slot) {
    for (Skeleton* servant : servantSkeleton) {
        // For a slot without a servant the compared pointer is null and matches none of them, so
        // they are all hidden.
        if (servant) servant->setVisible(servant == servantSkeleton[slot]);
    }
}

}  // namespace kestrune::battle
