#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "lobby/rules/goods.h"
#include "lobby/rules/message.h"

namespace kestrune::lobby {

/// Tells whether the player can pay a price.
using Purse = std::function<bool(Goods)>;

/// The next step of something that is raised. Its labels, its badge and its purchase all read this.
struct UpgradeStep {
    std::vector<Goods> prices;        ///< Empty where there is nothing left to price.
    std::optional<Message> obstacle;  ///< Why no payment would buy it now.
    bool pricesFirst = false;         ///< A shortage is named before the obstacle.

    bool isCovered(const Purse& purse) const { return std::ranges::all_of(prices, std::cref(purse)); }

    /// The toast that refuses it, if one does.
    std::optional<Message> refusal(const Purse& purse) const {
        if (obstacle && !pricesFirst) return obstacle;
        return isCovered(purse) ? obstacle : Message::NotEnough;
    }

    bool canBuy(const Purse& purse) const { return !refusal(purse); }
};

constexpr std::optional<Message> obstacleIf(bool holds, Message message) {
    return holds ? std::optional(message) : std::nullopt;
}

}  // namespace kestrune::lobby
