#include "app/ui/toast.h"

#include "app/sound/sounds.h"
#include "app/ui/motions.h"

namespace kestrune {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kStaySeconds = 1.5f;
constexpr float kWidestText = 1100;

}  // namespace

Toast::Toast(Ui ui, float middle)
    : toastLayer(ui.layer().hidden()),
      toastPanel(ui.in(toastLayer).image("Common_ConfirmBackground.png", {middle, 320}).scaled({20, 10}).faded()),
      toastLabel(ui.in(toastLayer).label(30, {middle, 320}).aligned(Align::Centre).fitted(kWidestText).faded()) {
    // A toast answers a press, also one made while the game is paused under a popup.
    toastLayer.keepTimeWhilePaused();
    toastPanel.keepTimeWhilePaused();
    toastLabel.keepTimeWhilePaused();
}

void Toast::PopUpText(std::string text) {
    playEffect(sfx::kToast);
    // The ending of an earlier toast must not cut this one short.
    toastLayer.stopActions();
    toastPanel.stopActions();
    toastLabel.stopActions();
    toastLabel.setText(std::move(text));
    toastLabel.run(fadeThrough(kFadeSeconds, kStaySeconds));
    toastLayer.run(showFor(kStaySeconds + 2 * kFadeSeconds));
    toastPanel.run(fadeThrough(kFadeSeconds, kStaySeconds));
}

}  // namespace kestrune
