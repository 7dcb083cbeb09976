#pragma once

#include "app/ui/toast.h"
#include "engine/scene/cover.h"
#include "lobby/panels/confirm_dialog.h"
#include "lobby/panels/reward_popup.h"

namespace kestrune::lobby {

/// What lies above the panels of all areas.
class Overlays {
public:
    Overlays(Ui ui, bool asksForReview);

    /// Leaves the question of a review for another visit.
    void dropReview();
    /// Plays the flourish of an upgrade.
    void PopUpSuccessFail(Vec2 at = {kPopupMiddle, 320}, bool success = true);
    /// A green text that rises and fades.
    void PopUpStr(Vec2 at, std::string text);
    /// After `delay`, tells for two seconds that something has opened; gives the picture shown with it.
    Sprite& announce(std::string_view picture, std::string text, float delay, float pictureScale = 1);
    /// Takes that notice away before its time.
    void hideNotice();

    ConfirmDialog confirm;  ///< At the toast's depth, and under the toast, which is built after it.
    RewardPopup rewards;
    Toast toast;
    Layer* reviewPopup = nullptr;  ///< Null once the player has answered often enough.
    Layer* exitPopup;
    /// What lies under its plaque and its picture cannot be seen, so it cannot be pressed either; what lies around
    /// them can, though its light shines over it.
    Cover& mapOpenNotice;

private:
    void addNotice(Ui ui);

    Ui ui_;
    Label* mapOpenLabel;
    Sprite* mapOpenPicture = nullptr;
    Skeleton* successFailSkeleton;
};

}  // namespace kestrune::lobby
