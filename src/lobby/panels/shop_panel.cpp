/*
 * Builds two scrolling lists of trades under a pair of tabs and shows one list at a time.
 * `addList` lays out what the rows have in common and calls `addExchangeEnd` or `addGoodsEnd` for
 * the price and the buttons. The buttons carry the row in their tag, so the order of the trades
 * decides what a press refers to. The layer starts hidden with neither list chosen, so `showPage`
 * should be called before the layer is shown.
 */
#include "lobby/panels/shop_panel.h"

#include "engine/core/numbers.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/shop_commands.h"
#include "lobby/rules/shop_stock.h"
#include "lobby/rules/unlock_levels.h"
#include "profile/amounts.h"

namespace kestrune::lobby {
namespace {

struct Tab {
    ShopTag tag;
    const char* captionKey;
    float x;
    int neededLevel;
};

// The order must match what `rowOf` gives for `ShopPage`, as `showPage` chooses a tab by its
// index: the exchange first, then the goods.
constexpr Tab kTabs[]{{ShopTag::ExchangeTab, "HomeButton7", 652, unlock_level::kShop},
                      {ShopTag::GoodsTab, "HomeButton8", 798, unlock_level::kShopGoods}};

constexpr float kRowHeight = 120;
constexpr float kTextWidth = 380;

// Tickets and heart pieces are tested first, so that the range test below cannot decide their
// scale. That last test relies on the order of the enumerators in `Good`: `CommonSouls` and all
// that come after it are drawn at 0.6.
float wareScale(Good kind) {
    if (isTicket(kind)) return 1.5f;
    if (kind == Good::HeartPieces) return 1.3f;
    return kind >= Good::CommonSouls ? 0.6f : 1;
}

Sprite& priceIcon(Ui ui, Good kind, Vec2 at) {
    switch (kind) {
        case Good::Gems: return ui.image("Common_Top_Icon04Diamond.png", at);
        case Good::Stars: return ui.image("Common_Top_Icon01Star.png", at);
        case Good::Apples: return ui.image("Common_Top_Icon09Edenapple.png", at);
        case Good::Adamant: return ui.image("Common_Top_Icon10Adamantium.png", at);
        // Common souls need a much smaller scale than the other icons taken from `infoOf`, so they
        // cannot share the default case.
        case Good::CommonSouls: return ui.image(infoOf(kind).icon, at).scaled(0.3f);
        default: return ui.image(infoOf(kind).icon, at).scaled(isTicket(kind) ? 1 : 0.7f);
    }
}

// Gold is written with `commaNumber` and no space after the x; other goods read like "x 5".
std::string amountText(Goods goods) {
    return goods.kind == Good::Gold ? "x" + commaNumber(goods.amount) : numbered("x ", goods.amount);
}

void addExchangeEnd(Ui ui, const Trade& trade, int row) {
    ui.literal(amountText(trade.gets), 18, {415, 33});
    priceIcon(ui, trade.pays.kind, {678, 55}).anchored(anchor::kRight);
    ui.literal(amountText(trade.pays), 18, {688, 55}).anchored(anchor::kLeft);
    const auto addButton = [&](std::string_view stem, float y, int lots, int place) {
        // Two tags to a row: row 3 uses offsets 6 and 7 from `FirstExchange`, so 4007 for one lot
        // and 4008 for the bulk lots.
        ui.button(stem, {846, y}, {kShopCallback, tagAt(ShopTag::FirstExchange, 2 * row + place)});
        ui.literal(numbered("x", lots) + " " + ui.texts()["shop30"], 18, {846, y}).fitted(120);
    };
    addButton("Common_WhiteButton", 85, 1, 0);
    addButton("Common_YellowButton", 31, kBulkLots, 1);
}

void addGoodsEnd(Ui ui, const Trade& trade, int row) {
    ui.label(trade.descriptionKey, 18, {415, 33}).fitted(kTextWidth);
    priceIcon(ui, trade.pays.kind, {683, 55});
    ui.literal(amountText(trade.pays), 18, {703, 55}).anchored(anchor::kLeft);
    // One tag to a row here: row 2 sends 1003.
    captionedButton(ui, "Main_Yellowbutton", {876, 56}, {kShopCallback, tagAt(ShopTag::FirstGoods, row)}, "shop24", 18,
                    5);
}

/// The rows of both lists begin alike; `addEnd` adds the rest of one.
ScrollView& addList(Ui ui, std::span<const Trade> trades, void (*addEnd)(Ui, const Trade&, int row)) {
    // The content is exactly as high as its rows, and y grows upwards, so the first row is placed
    // from the top. With five rows the height is 600, the first row's centre is at 540 and the
    // last one's at 60.
    const float height = kRowHeight * static_cast<float>(trades.size());
    ScrollView& list = ui.scrollView(Axis::Vertical, {160, 0, 960, 472}, {960, height});
    for (int row = 0; const Trade& trade : trades) {
        const Vec2 at{480, height - kRowHeight * (static_cast<float>(row) + 0.5f)};
        // The pen goes inside the row's picture, so all places below, and those in `addEnd`, are
        // measured within the row.
        const Ui inRow = ui.in(ui.in(list.content()).image("Main_Blank2.png", at));
        inRow.label("HomeButton3", 23, {54, 81}).fitted(90);
        inRow.literal(std::to_string(row + 1), 40, {54, 36});
        inRow.image(infoOf(trade.gets.kind).icon, {180, 56}).scaled(wareScale(trade.gets.kind));
        inRow.label(trade.nameKey, 18, {415, 80}).tinted(kYellow).fitted(kTextWidth);
        // The row is counted up here, after its last other use in the body; `addEnd` still
        // receives the number before the step, counted from 0.
        addEnd(inRow, trade, row++);
    }
    return list;
}

}  // namespace

// `accountLevel` is read only while building, so the locks stay as they were when the panel was
// made.
ShopPanel::ShopPanel(Ui ui, int accountLevel) : shopLayer(ui.layer().hidden()) {
    ui = ui.in(shopLayer);
    ui.image("Main_Shop_Out.png", {213, 521});
    ui.label("HomeButton3", 16, {213, 496});
    for (const auto& [tag, captionKey, x, neededLevel] : kTabs) {
        const bool locked = accountLevel < neededLevel;
        // A locked tab still adds its button, hidden, so that the indices in the tab bar go on
        // matching the pages. The closed face and the lock are drawn in its place.
        shopTabButton.add(ui, "Main_White", {x, 517}, {kShopCallback, tag}).hidden(locked);
        ui.label(captionKey, 16, {x, 523}).aligned(Align::Centre).hidden(locked);
        if (!locked) continue;
        // The face of a tab that is not chosen, as a locked one cannot be.
        ui.image("Main_White_In.png", {x, 517});
        ui.image("Common_Lock.png", {x, 517});
        ui.literal(ui.texts().format("MenuInfo3", neededLevel), 14, {x, 567}).aligned(Align::Centre);
    }
    goodsScrollView = &addList(ui, goodsList(), addGoodsEnd);
    exchangeScrollView = &addList(ui, exchangeList(), addExchangeEnd);
}

void ShopPanel::showPage(ShopPage page) {
    shopTabButton.choose(rowOf(page));
    exchangeScrollView->setVisible(page == ShopPage::Exchange);
    goodsScrollView->setVisible(page == ShopPage::Goods);
}

}  // namespace kestrune::lobby
