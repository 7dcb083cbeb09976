/*
 * Keeps every test, payment and credit of goods in one place, whichever store holds them. Gold and
 * honor are read through the wallet, other kinds through their profile counters, and credit sends
 * each kind to its own owner. spend and grant test everything before they change anything. Lists
 * of rewards wait in a queue that closeRewards empties one popup at a time.
 */
#include "lobby/shell/treasury.h"

#include <algorithm>
#include <utility>

#include "lobby/panels/overlays.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/progression/units.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

// Summed in 64 bits, so that several large amounts cannot overflow before the caller compares or
// clamps them.
std::int64_t totalOf(const std::vector<Goods>& list, auto counts) {
    std::int64_t total = 0;
    for (const auto& [kind, amount] : list) total += counts(kind) ? amount : 0;
    return total;
}

}  // namespace

int Treasury::balance(Good kind) const {
    if (kind == Good::Gold) return lobby_.wallet.DataGetGold();
    if (kind == Good::Honor) return lobby_.wallet.DataGetHonor();
    const GoodInfo& info = infoOf(kind);
    return info.counter.empty() ? 0 : lobby_.profile.LoadData(info.counter, info.index);
}

bool Treasury::require(Goods price, Message refusal) {
    if (covers(price)) return true;
    lobby_.toast(refusal);
    return false;
}

bool Treasury::spend(const std::vector<Goods>& prices, Message refusal) {
    for (const Goods& price : prices) {
        // Prices of one kind are tested by their sum: with 500 gold, two prices of 300 each pass
        // alone, but 600 is refused before anything is taken.
        const std::int64_t total = totalOf(prices, [&](Good kind) { return kind == price.kind; });
        if (!require({price.kind, clampToInt(total)}, refusal)) return false;
    }
    for (const auto& [kind, amount] : prices) credit({kind, -amount});
    return true;
}

bool Treasury::requireRoom(const RewardList& rewards) {
    const bool fits = totalOf(rewards, isServantItem) <= lobby_.party.servants.emptySlots() &&
                      totalOf(rewards, isArtifactItem) <= lobby_.party.artifacts.emptySlots();
    if (!fits) lobby_.toast(Message::InventoryFull);
    return fits;
}

bool Treasury::grant(const RewardList& rewards) {
    if (!requireRoom(rewards)) return false;
    for (const Goods& goods : rewards) credit(goods);
    GetItem(rewards);
    return true;
}

bool Treasury::GetEventItem(EventRewardKind kind, int count) {
    return grant({{drawnGood(kind, lobby_.app.chance), count}});
}

void Treasury::credit(Goods goods) {
    const auto [kind, amount] = goods;
    // The first servant item becomes 1, the next 2, and so on; artifacts below count the same way.
    if (isServantItem(kind)) return lobby_.units->GetServant(kind - Good::ServantItemB + 1, amount);
    if (isArtifactItem(kind)) return lobby_.units->GetArtifact(kind - Good::ArtifactItemB + 1, amount);
    switch (kind) {
        case Good::Gold: return lobby_.wallet.GetGold(amount);
        case Good::Honor: return lobby_.wallet.GetHonor(amount);
        case Good::Gems: return lobby_.wallet.GetCash(amount);
        case Good::Keys: return lobby_.wallet.GetKey(amount);
        default: break;
    }
    const GoodInfo& info = infoOf(kind);
    if (!info.counter.empty()) lobby_.profile.add(info.counter, amount, info.index);
}

void Treasury::GetItem(const RewardList& rewards) {
    // An empty list still queues one empty page, so the popup opens for it too.
    if (rewards.empty()) waitingRewards_.emplace_back();
    for (auto rows = rewards.begin(); rows != rewards.end();) {
        const auto end = rows + std::min<std::ptrdiff_t>(RewardPopup::kRows, rewards.end() - rows);
        waitingRewards_.emplace_back(rows, end);
        rows = end;
    }
    // Opens the first page only when no popup is up; otherwise the new pages wait for the next
    // closeRewards.
    if (!std::exchange(showsRewards_, true)) closeRewards();
    lobby_.InventorySet();
}

void Treasury::closeRewards() {
    RewardPopup& popup = lobby_.overlays->rewards;
    if (waitingRewards_.empty()) {
        showsRewards_ = false;
        return LayerInOutCallback(popup.rewardPopup, Popup::Out);
    }
    // The page must be opened before it is popped, since front() refers into the queue.
    popup.open(waitingRewards_.front());
    waitingRewards_.pop_front();
}

}  // namespace kestrune::lobby
