/*
 * Plays a layer in or out, showing it before the way in starts and hiding it after the way out
 * ends.
 */
#include "lobby/panels/popup_motions.h"

#include "engine/time/actions.h"

namespace kestrune::lobby {
namespace {

// One key for both directions, so an opening that replaces a closing also drops its final hide.
enum class Motion { InOrOut };

void play(Node& layer, Popup mode, Action in, Action out) {
    if (mode == Popup::In) layer.show();
    layer.run(Motion::InOrOut, mode == Popup::In ? std::move(in) : act::sequence(std::move(out), act::hide()));
}

}  // namespace

void LayerInOutUpDownCallback(Node& layer, Popup mode) {
    play(layer, mode, act::sequence(act::moveTo(0.15f, {0, 50}), act::moveTo(0.07f, {0, 0})),
         act::moveTo(0.15f, {0, -500}));
}

void LayerInOutCallback(Node& layer, Popup mode) {
    play(layer, mode, act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.07f, 1.f)), act::scaleTo(0.1f, 0.f));
}

}  // namespace kestrune::lobby
