#pragma once

#include <span>

#include "app/ui/ui.h"
#include "lobby/rules/goods.h"

namespace kestrune::lobby {

/// Lists what the player has just been given.
class RewardPopup {
public:
    explicit RewardPopup(Ui ui);

    /// Scales the popup in with the first ten rows; a row of `Good::None` stays a gap.
    void open(std::span<const Goods> rewards);

    Layer& rewardPopup;

private:
    Ui rows_;
};

}  // namespace kestrune::lobby
