#pragma once

#include "lobby/panels/shop_commands.h"
#include "lobby/panels/shop_panel.h"
#include "lobby/rules/message.h"
#include "lobby/rules/prev_buy_kind.h"

namespace kestrune::lobby {

class GameTitle;
struct Trade;

/// Sells for the game's own currencies.
class Shop {
public:
    explicit Shop(GameTitle& lobby);

    void ShopCallback(ShopTag tag);

    /// On its first tab, inside `missionLayer`, which the menu slides.
    void showShop();
    void hideShop() { panel_.shopLayer.hide(); }
    bool isOpen() const { return panel_.shopLayer.isVisible(); }

private:
    void turnTo(ShopPage page);
    void offer(Message title, PrevBuyKind code, const Trade& trade);

    GameTitle& lobby_;
    ShopPanel panel_;
};

}  // namespace kestrune::lobby
