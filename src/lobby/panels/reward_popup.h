#pragma once

#include <span>

#include "app/ui/ui.h"
#include "lobby/rules/goods.h"

namespace kestrune::lobby {

/// Lists what the player has just been given.
class RewardPopup {
public:
    static constexpr std::size_t kRows = 10;

    explicit RewardPopup(Ui ui);

    /// Scales the popup in with the first `kRows` rows; a row of `Good::None` stays a gap.
    void open(std::span<const Goods> rewards);

    Layer& rewardPopup;

private:
    Ui rows_;
};

}  // namespace kestrune::lobby
