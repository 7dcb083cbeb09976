#pragma once

#include <deque>
#include <vector>

#include "lobby/rules/event_reward.h"
#include "lobby/rules/upgrade_step.h"

namespace kestrune::lobby {

class GameTitle;

using RewardList = std::vector<Goods>;

/// Tests, pays and credits goods of every kind.
class Treasury {
public:
    explicit Treasury(GameTitle& lobby) : lobby_(lobby) {}

    /// Gold and honor count as a billion from there on, which covers every price.
    int balance(Good kind) const;
    bool covers(Goods price) const { return balance(price.kind) >= price.amount; }
    /// The same, with a toast when it does not.
    bool require(Goods price, Message refusal = Message::NotEnough);
    /// `covers`, to lend to rules and panels.
    Purse purse() const {
        return [this](Goods price) { return covers(price); };
    }
    /// Pays all the prices, or none of them and shows the toast.
    [[nodiscard]] bool spend(const std::vector<Goods>& prices, Message refusal = Message::NotEnough);

    /// Whether the enchant items among them all find a slot; a toast says when they do not.
    bool requireRoom(const RewardList& rewards);
    /// Credits the rewards and lists them. Without room for them it changes nothing and returns false.
    bool grant(const RewardList& rewards);
    bool GetEventItem(EventRewardKind kind, int count);

    /// Credits without a word; the caller has seen to the room.
    void credit(Goods goods);
    /// Lists what has been credited already. A list that comes while another is shown follows it, as does a list longer
    /// than the popup holds.
    void GetItem(const RewardList& rewards);
    /// Shows the list that waits, or else closes the popup.
    void closeRewards();

private:
    GameTitle& lobby_;
    bool showsRewards_ = false;
    std::deque<RewardList> waitingRewards_;
};

}  // namespace kestrune::lobby
