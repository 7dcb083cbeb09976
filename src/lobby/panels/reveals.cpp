/*
 * Plays the outcome of a summon, an evolution or a rank-up on a `ResultLayer`. Each function opens
 * the layer, sets its figures in motion at once and leaves the rest to `after`, whose last step
 * adds the button that closes the layer. The steps run when the function has long returned: they
 * hold nodes of the stage by reference, which works because closing the layer cancels them, and
 * take local values by copy.
 */
#include "lobby/panels/reveals.h"

#include <fmt/core.h>

#include "engine/time/actions.h"
#include "lobby/panels/forge_traits.h"

namespace kestrune::lobby {
namespace {

// How long an orb's opening plays before it goes over to its loop.
constexpr float kSummonSeconds = 3.2f;
/// The prizes show a little after their orbs open, and only then may the layer be closed.
constexpr float kPrizeSeconds = 3.5f;
// The two figures meet at this moment: one second of waiting and one of moving.
constexpr float kEvolveSeconds = 2;
constexpr float kRankUpSeconds = 4.125f;

/// Where one draw stands, and how large.
struct Spot {
    // `nameRise` is how far above the centre the prize's name stands.
    Vec2 centre;
    float scale;
    float nameRise;
};

// A single draw stands large in the middle; more fill two rows of three. Draw 0 is at the upper
// left, 300 left of the middle, and draw 4 in the middle of the lower row. There is no third row:
// draw 6 would land on draw 3.
Spot spotOf(int draw, int count) {
    constexpr int kColumns = 3;
    if (count == 1) return {{kMiddle, 320}, 1, 130};
    return {{kMiddle + 300 * (draw % kColumns - 1), draw < kColumns ? 470 : 170}, 0.8f, 88};
}

/// A single summon opens as its card promises, and one of six as its prize deserves.
std::string_view openingOf(SummonKind kind, const Draw& draw) {
    // For a single summon only the kind of card counts, not what was drawn. Among six, each orb
    // goes by its own draw, and souls count as bright.
    const bool ofSix = drawCount(kind) > 1;
    if (ofSix ? draw.isAtLeast(UnitGrade::S) : kind == SummonKind::GradeS) return "Servant03";
    const bool bright = ofSix ? draw.isAtLeast(UnitGrade::A) || draw.prize == Prize::Souls
                              : kind == SummonKind::Premium || kind == SummonKind::GradeA;
    return bright ? "Servant02" : "Servant01";
}

Action showAfter(float seconds) {
    return act::sequence(act::delay(seconds), act::show());
}

// Everything is placed at once but unseen, and appears when its delay has run out. Souls have no
// grade, so they end after the name.
void addPrize(Ui ui, const Draw& draw, const Spot& spot) {
    constexpr float kLoneIconScale = 1.35f;
    const bool isSouls = draw.prize == Prize::Souls;
    // Means nothing for souls, which take neither of the branches that use it.
    const UnitKind kind = draw.prize == Prize::Servant ? UnitKind::Servant : UnitKind::Artifact;
    Node& figure = isSouls ? ui.image(infoOf(soulsOf(draw.hero)).icon, spot.centre)
                           : addUnitFigure(ui, kind, draw.id, spot.centre);
    // Scale 1 comes only with a single draw. An icon is then enlarged to 1.35, while a servant's
    // figure keeps to 1; among six, all are at 0.8.
    figure.setScale(spot.scale == 1 && draw.prize != Prize::Servant ? kLoneIconScale : spot.scale);
    figure.setOpacity(0);
    figure.run(act::sequence(act::delay(kPrizeSeconds), act::fadeIn(0.2f)));

    const TextTable& texts = ui.texts();
    const Vec2 nameAt = spot.centre + Vec2{0, spot.nameRise};
    const std::string name =
        isSouls ? fmt::format("{} x {}", texts[numbered("knightItem", knightNumber(draw.hero))], draw.souls)
                : texts[traitsOf(kind).nameKey(draw.id)];
    ui.literal(name, 20, nameAt).hidden().run(showAfter(kPrizeSeconds));
    if (isSouls) return;
    Sprite& grade = ui.image(gradePicture(gradeOf(draw.id)), nameAt + Vec2{0, 12}).anchored(anchor::kBottom);
    grade.scaled(spot.scale).hidden().run(showAfter(kPrizeSeconds));
}

}  // namespace

void revealSummon(ResultLayer& layer, SummonKind kind, const std::vector<Draw>& draws) {
    const Ui ui = layer.open();
    const int count = std::ssize(draws);
    for (int draw = 0; draw < count; ++draw) {
        const Spot spot = spotOf(draw, count);
        Skeleton& orb = ui.skeleton("Servant_GambleGamble", spot.centre).scaled(spot.scale);
        orb.setAnimation(openingOf(kind, draws[draw]), Play::Once);
        // The orb belongs to the stage and is still there when this runs, or the step has been
        // cancelled.
        layer.after(kSummonSeconds, [&orb] { orb.setAnimation("Servant04", Play::Loop); });
        addPrize(ui.z(11), draws[draw], spot);
    }
    // Under six, the button makes way for the lower row.
    layer.after(kPrizeSeconds, [&layer, count] { layer.addButton("Servant32", count == 1 ? 94 : 50); });
}

void revealEvolution(ResultLayer& layer, UnitKind kind, int baseId, int materialId, int newId) {
    const Ui ui = layer.open();
    const Vec2 centre{layer.middle, 320};
    // Puts the same second of stillness before any steps.
    const auto afterASecond = [](auto... steps) { return act::sequence(act::delay(1), steps...); };
    for (const auto& [id, shift] : {std::pair(baseId, -300), std::pair(materialId, 300)}) {
        const Vec2 start = centre + Vec2{shift, 0};
        Skeleton& glow = ui.skeleton("Common_Effect01", start).playing("Common_Effect01");
        // The glow fades after it arrives, from second 2 to 2.5, under the new figure; the old
        // figures fade as they set out and are gone by 1.5.
        glow.run(afterASecond(act::moveTo(1, centre), act::fadeOut(0.5f)));
        Node& figure = addUnitFigure(ui.z(11), kind, id, start);
        figure.run(afterASecond(act::together(act::moveTo(1, centre), act::fadeOut(0.5f))));
    }
    // `layer` is held by reference and must outlive the wait.
    layer.after(kEvolveSeconds, [&layer, ui, kind, newId, centre] {
        ui.skeleton("Common_Effect02", centre).playing("Common_Effect02").faded().run(act::fadeIn(0.2f));
        addUnitFigure(ui.z(11), kind, newId, centre);
        ui.label(traitsOf(kind).nameKey(newId), forgeTraitsOf(kind).resultNameSize, {centre.x, 450});
        ui.image(gradePicture(gradeOf(newId)), {centre.x, 495});
        layer.addButton("Servant34");
    });
}

void revealRankUp(ResultLayer& layer, UnitKind kind, Fusion fusion, const Unit& unit) {
    const Ui ui = layer.open();
    const float x = layer.middle;
    const bool awakens = fusion == Fusion::Awaken;
    // The light starts above the figure and covers it while the rank-up plays.
    Skeleton& light = ui.z(11).skeleton("Common_Awaken", {x, 320});
    light.setAnimation(forgeTraitsOf(kind).rankUpAnimation, Play::Once);
    Node& figure = addUnitFigure(ui, kind, unit.id, {x, 320}, 90);
    figure.setScale(awakens && kind == UnitKind::Servant ? 2 : 1.5f);
    layer.after(kRankUpSeconds, [&layer, &light, &figure, front = ui.z(12), x, awakens, unit] {
        light.setAnimation("MV_END", Play::Loop);
        // Now over the light, which loops on behind it.
        figure.setZ(12);
        if (awakens) {
            front.literal(front.texts().format("Servant1", unit.tier), 36, {x, 164}).tinted(kPurple);
        } else {
            // The text counts one higher than the picture: a unit whose `star` is 3 reads 4 here
            // and takes the picture for 3.
            front.literal(front.texts().format("knightInfo79", unit.star + 1), 36, {x, 164}).tinted(kYellow);
            front.image(starPicture(unit.star), {x, 482}).scaled(2);
        }
        layer.addButton(awakens ? "Servant26" : "Servant35");
    });
}

}  // namespace kestrune::lobby
