/*
 * Routes the buttons of the shop to page turns, purchase offers or the shrine, and carries out the
 * trades. One callback receives every tag and tests it against the tabs, goods, exchanges and key
 * packs in turn. A purchase passes through `offer`, which opens a confirmation and hands it the
 * closure that moves the currencies.
 */
#include "lobby/online/shop.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/progression/heroes.h"
#include "lobby/rules/shop_stock.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

Shop::Shop(GameTitle& lobby)
    : lobby_(lobby), panel_(lobby.ui(depth::kScreen).in(lobby.screens.missionLayer), lobby.accountLevel()) {
    lobby.bind<ShopTag>(kShopCallback, [this](ShopTag tag) { ShopCallback(tag); });
}

void Shop::ShopCallback(ShopTag tag) {
    logLine("ShopCallback = {}", static_cast<int>(tag));
    if (tag == ShopTag::ExchangeTab) return turnTo(ShopPage::Exchange);
    if (tag == ShopTag::GoodsTab) return turnTo(ShopPage::Goods);
    if (const int row = placeOf(tag, ShopTag::FirstGoods); row >= 0 && row < std::ssize(goodsList())) {
        return offer(Message::AskBuyGoods, PrevBuyKind::ShopItem + row, goodsList()[row]);
    }
    // Each exchange has two buttons, hence twice the list's size: with 3 exchanges, buttons 0 to 5
    // are accepted.
    if (const int button = placeOf(tag, ShopTag::FirstExchange);
        button >= 0 && button < 2 * std::ssize(exchangeList())) {
        return offer(Message::AskBuy, PrevBuyKind::ShopExchange + button, exchangeOf(button));
    }
    if (const int pack = placeOf(tag, ShopTag::FirstKeyPack); pack >= 0 && pack < std::ssize(keyPacks())) {
        return offer(Message::AskBuy, PrevBuyKind::ShopKeyPack + pack, keyPacks()[pack]);
    }
    // Whatever no range above has claimed goes to the shrine, whose blessing buttons share this
    // callback.
    lobby_.heroes->shrine.onTag(static_cast<BlessingTag>(tag));
}

void Shop::showShop() {
    // Calls the panel directly instead of turnTo, which would also play the confirm sound.
    panel_.showPage(ShopPage::Exchange);
    panel_.shopLayer.show();
}

void Shop::turnTo(ShopPage page) {
    playEffect(sfx::kConfirm);
    panel_.showPage(page);
}

void Shop::offer(Message title, PrevBuyKind code, const Trade& trade) {
    Treasury& treasury = lobby_.treasury;
    if (infoOf(trade.pays.kind).counter == key::kSoulStone) {
        logLine("DB_Compose_Stone = {}", treasury.balance(trade.pays.kind));
    }
    if (!treasury.requireRoom({trade.gets})) return;
    // Runs later, when `offer` has returned, so it holds its own copy of the trade. Room is
    // checked again because the balances may have changed meanwhile. The order matters: without
    // room nothing is spent, and nothing is granted unless the spending succeeds.
    const auto buy = [&treasury, trade] {
        if (treasury.requireRoom({trade.gets}) && treasury.spend({trade.pays})) treasury.grant({trade.gets});
    };
    lobby_.offers.BuyOpen(title, {code, trade.pays, buy, /*actionPays=*/true});
}

}  // namespace kestrune::lobby
