/*
 * Builds a popup once, with its frame and blank slots, and fills it anew at each opening. The
 * constructor leaves it scaled to 0; `open` replaces the rows and then starts the motion that
 * scales it in. Icons and amounts share the slot places of the blanks.
 */
#include "lobby/panels/reward_popup.h"

#include "lobby/panels/menu_commands.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/panels/widgets.h"
#include "profile/amounts.h"

namespace kestrune::lobby {
namespace {

constexpr std::size_t kSlots = RewardPopup::kRows;
constexpr std::size_t kSlotsInLine = 5;

// Slot 7 is in column 7 % 5 = 2, so it stands at `kMiddle` in the lower line, at 275.
constexpr Vec2 slotPlace(std::size_t slot) {
    return {kMiddle - 200 + 100 * (slot % kSlotsInLine), slot < kSlotsInLine ? 385 : 275};
}

}  // namespace

RewardPopup::RewardPopup(Ui ui) : rewardPopup(modalLayer(ui, {kMenu, MenuTag::CloseRewards}).scaled(0)), rows_(ui) {
    ui = ui.in(rewardPopup);
    backdrop(ui, 80).scaled({200, 100});
    dialogFrame(ui, 340);
    ui.label("MenuString1", 24, {kMiddle, 456});
    for (std::size_t slot = 0; slot < kSlots; ++slot) ui.image("Servant_SvBlank.png", slotPlace(slot)).scaled(0.7f);
    captionedButton(ui, "Common_SelectYes", {kMiddle, 190}, {kMenu, MenuTag::CloseRewards}, "MenuString2", 24, 3);
    // The rows get a layer of their own, so that `open` can clear them without removing the frame
    // and the blanks.
    rows_ = ui.in(ui.layer());
}

void RewardPopup::open(std::span<const Goods> rewards) {
    rows_.parent().removeChildren();
    for (std::size_t slot = 0; slot < std::min(rewards.size(), kSlots); ++slot) {
        const auto [kind, amount] = rewards[slot];
        // Skipping does not move later rewards up, as the place comes from the index.
        if (kind == Good::None) continue;
        if (!infoOf(kind).icon.empty()) goodIcon(rows_, kind, slotPlace(slot));
        rows_.literal("x" + commaNumber(amount), 15, slotPlace(slot) - Vec2{0, 33}).fitted(96);
    }
    LayerInOutCallback(rewardPopup, Popup::In);
}

}  // namespace kestrune::lobby
