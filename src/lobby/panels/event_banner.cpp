/*
 * Stacks four picture buttons in one place and lets each run its own endless timeline of delays
 * and fades. Nothing coordinates them while they run: they stay in step only because every
 * timeline has the same length and starts from the matching state.
 */
#include "lobby/panels/event_banner.h"

#include "app/ui/motions.h"
#include "lobby/panels/event_commands.h"

namespace kestrune::lobby {
namespace {

constexpr float kSlideSeconds = 3;
// The two delays of a timeline add up to this. Its two fades come on top, so a full turn lasts 13
// seconds.
constexpr float kRoundSeconds = 12;
constexpr float kFadeSeconds = 0.5f;
constexpr Color kSky{0, 227, 254};
constexpr Color kSand{238, 169, 114};

struct Caption {
    const char* key;
    float fontSize;
    Vec2 at;
    Vec2 anchor;
    Color color = kWhite;
};

struct Slide {
    const char* picture;
    EventTag tag;
    Caption captions[2];
};

constexpr Slide kSlides[] = {
    {"Common_Popevent01.png",
     EventTag::OpenLevelRewards,
     {{"EventMain1", 18, {360, 45}, anchor::kRight, kSky}, {"EventMain2", 14, {360, 25}, anchor::kRight}}},
    {"Common_Popevent02.png",
     EventTag::OpenLoginRewards,
     {{"EventMain3", 18, {135, 120}, anchor::kCentre}, {"EventMain4", 14, {135, 100}, anchor::kCentre, kGreen}}},
    {"Common_Popevent03.png",
     EventTag::OpenTwoDayEvent,
     {{"EventMain5", 18, {120, 30}, anchor::kRight}, {"EventMain6", 18, {125, 30}, anchor::kLeft, kSand}}},
    {"Common_Popevent04.png",
     EventTag::OpenThreeDayEvent,
     {{"EventMain7", 18, {165, 30}, anchor::kRight, kSky}, {"EventMain8", 18, {170, 30}, anchor::kLeft}}},
};

/// The later slides come in one above the other, and all leave together as the first returns.
Action turnOf(int slide) {
    // The slide is shown before it fades in and hidden only once it has faded out, or the fades
    // would not be seen.
    const Action in = act::sequence(act::show(), act::fadeIn(kFadeSeconds));
    const Action out = act::sequence(act::fadeOut(kFadeSeconds), act::hide());
    // Slides 0 and 1 both change at 3 seconds, one leaving as the other comes; slides 2 and 3 come
    // at 6 and 9. After the change and its fade, the second delay ends at 12.5 for all: slide 2
    // waits 6, fades 0.5 and waits 6 more. The first slide then returns while the others leave.
    const float change = kSlideSeconds * static_cast<float>(std::max(slide, 1));
    return act::forever(act::sequence(act::delay(change), slide == 0 ? out : in, act::delay(kRoundSeconds - change),
                                      slide == 0 ? in : out));
}

}  // namespace

void addEventBanner(Ui ui) {
    for (int place = 0; const auto& [picture, tag, captions] : kSlides) {
        Button& slide = ui.button({.normal = picture}, {197, 92}, {kEventCallback, tag}).running(turnOf(place));
        // The later slides start hidden and transparent, the state in which their timeline also
        // ends, so the first turn looks like the rest.
        if (place++ > 0) slide.hidden().faded();
        for (const auto& [key, fontSize, at, anchor, color] : captions) {
            ui.in(slide).label(key, fontSize, at).anchored(anchor).tinted(color);
        }
    }
    ui.label("EventMain0", 14, {52, 163}).tinted(kYellow);
}

}  // namespace kestrune::lobby
