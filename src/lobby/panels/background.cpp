/*
 * Assembles the lobby's backdrop from still pictures, two endlessly drifting cloud bands, looping
 * light effects and a walking figure. Each motion is set going once and repeats by itself, so the
 * caller has nothing to update; it receives only the walker.
 */
#include "lobby/panels/background.h"

#include "app/ui/motions.h"

namespace kestrune::lobby {
namespace {

/// The paintings are made for a narrower screen.
constexpr float kCloudScale = 2.228f;
constexpr float kCloudStride = 1136;

/// A band of both cloud pictures that moves by `drift` and begins again unnoticed.
void addClouds(Ui ui, float y, float drift, float seconds) {
    // The jump back takes no time and goes unseen only if `drift` is a whole number of strides, as
    // the two calls' -2 and +1 are: the pictures then land where their neighbours were.
    Layer& band =
        ui.layer().running(act::forever(act::sequence(act::moveTo(seconds, {drift, 0}), act::moveTo(0, {0, 0}))));
    for (const char* picture : {"Main_Bg02_01.png", "Main_Bg02_02.png"}) {
        // Tiles the extra width on the side the band uncovers. A drift of -2272 starts at 0 and
        // runs 2272 past the right edge; a drift of 1136 starts at -1136 and stops at the edge.
        for (float x = std::min(-drift, 0.f); x < kWidth + std::max(-drift, 0.f); x += kCloudStride) {
            ui.in(band).image(picture, {x, y}).anchored(anchor::kLeft).scaled(kCloudScale);
        }
    }
}

Action pillarLight() {
    std::vector<std::string> frames = frameNames("MainBg_PillarLight", 1, 5);
    // Adds frames 4, 3 and 2, giving 1 2 3 4 5 4 3 2. The end frames are not repeated, so the
    // light does not pause at either end of the loop.
    frames.insert(frames.end(), {frames[3], frames[2], frames[1]});
    return act::forever(act::frames(0.1f, frames));
}

// The two walks cancel out, so the figure never wanders off. Its loop ends with x scale -1, which
// is also the scale initBg gives it at the start, so each round begins facing the same way.
Action stroll() {
    return act::forever(act::sequence(act::moveBy(8, {256, 0}), act::scaleTo(0.2f, Vec2{1, 1}),
                                      act::moveBy(8, {-256, 0}), act::scaleTo(0.2f, Vec2{-1, 1})));
}

}  // namespace

Skeleton& initBg(Ui ui) {
    const Action blink = act::sequence(act::fadeOut(1), act::delay(0.5f), act::fadeIn(1), act::delay(0.5f));
    ui.image("Main_Bg01.png", {}).anchored(anchor::kBottomLeft).scaled(kCloudScale);
    addClouds(ui, 318, -2 * kCloudStride, 30);
    ui.image("Main_Bg03.png", {}).anchored(anchor::kBottomLeft).scaled(1.112f);
    ui.image("Main_Bg04.png", {568, 320}).scaled(kCloudScale).running(act::forever(blink));
    addClouds(ui, 63, kCloudStride, 13);
    ui.image("MainBg_Aura01.png", {576, 368}).running(flipBook("MainBg_Aura", 1, 10, 0.15f));
    ui.image("MainBg_PillarLight01.png", {573, 466}).running(pillarLight());
    Skeleton& walker =
        ui.skeleton("CH_000", {440, 460}, 0.07f).playing("ST").faded(210).scaled({-1, 1}).running(stroll());
    walker.setTimeScale(0.8f);
    return walker;
}

}  // namespace kestrune::lobby
