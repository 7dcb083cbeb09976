/*
 * Keeps the shop's stock in three constant tables and hands them out as spans, which stay valid
 * because the tables last as long as the program. The exchange alone is also reached by button:
 * `exchangeOf` turns a button into a row and a number of lots.
 */
#include "lobby/rules/shop_stock.h"

namespace kestrune::lobby {
namespace {

using enum Good;

// The row order fixes the button numbers, so a row put in the middle shifts every button after it.
// These 19 rows make buttons 0..37. Soul stones climb in threes at 20 to 1, so stone 2 costs 400
// of stone 0.
constexpr Trade kExchangeList[]{
    {{Gold, 30'000}, {Gems, 10}, "shop75"},
    {{Keys, 1}, {Gems, 5}, "shop73"},
    {{Stars, 100}, {Gems, 500}, "shop80"},
    {{Apples, 100}, {Gems, 500}, "shop71"},
    {{Adamant, 100}, {Gems, 500}, "shop70"},
    {{soulStone(1), 1}, {soulStone(0), 20}, "shop55"},
    {{soulStone(4), 1}, {soulStone(3), 20}, "shop56"},
    {{soulStone(7), 1}, {soulStone(6), 20}, "shop57"},
    {{soulStone(2), 1}, {soulStone(1), 20}, "shop58"},
    {{soulStone(5), 1}, {soulStone(4), 20}, "shop59"},
    {{soulStone(8), 1}, {soulStone(7), 20}, "shop60"},
    {{TicketA, 1}, {TicketB, 50}, "shop37"},
    {{TicketAA, 1}, {TicketBB, 20}, "shop38"},
    {{HeartPieces, 1}, {Stars, 20}, "shop36"},
    {{soulsOf(KnightKind::Wren), 1}, {CommonSouls, 1}, "knightItem1"},
    {{soulsOf(KnightKind::Linnet), 1}, {CommonSouls, 1}, "knightItem2"},
    {{soulsOf(KnightKind::Shrike), 1}, {CommonSouls, 1}, "knightItem3"},
    {{soulsOf(KnightKind::Robin), 1}, {CommonSouls, 1}, "knightItem4"},
    {{soulsOf(KnightKind::Petrel), 1}, {CommonSouls, 1}, "knightItem5"},
};

constexpr Trade kGoodsList[]{
    {{ServantItemB, 1}, {Apples, 50}, "shop4", "shop21"},     {{ServantItemA, 1}, {Apples, 200}, "shop5", "shop22"},
    {{ServantItemS, 1}, {Apples, 500}, "shop6", "shop23"},    {{ArtifactItemB, 1}, {Adamant, 50}, "shop10", "shop21"},
    {{ArtifactItemA, 1}, {Adamant, 200}, "shop11", "shop22"}, {{ArtifactItemS, 1}, {Adamant, 500}, "shop12", "shop23"},
    {{TicketBB, 1}, {Stars, 50}, "shop13", "shop21"},         {{TicketAA, 1}, {Stars, 500}, "shop14", "shop22"},
    {{TicketSS, 1}, {Stars, 5000}, "shop15", "shop23"},
};

// The price of a key falls with the size of the pack: 10 gems in the first, a little over 7 in the
// last.
constexpr Trade kKeyPacks[]{
    {{Keys, 1}, {Gems, 10}, "shop73"},   {{Keys, 11}, {Gems, 100}, "shop73"},   {{Keys, 36}, {Gems, 300}, "shop73"},
    {{Keys, 65}, {Gems, 500}, "shop73"}, {{Keys, 140}, {Gems, 1000}, "shop73"},
};

}  // namespace

std::span<const Trade> exchangeList() {
    return kExchangeList;
}

Trade exchangeOf(int button) {
    // Even buttons trade one lot and odd ones ten. Button 27 is row 13 in bulk: 10 heart pieces
    // for 200 stars.
    return kExchangeList[button / 2].times(button % 2 == 0 ? 1 : kBulkLots);
}

std::span<const Trade> goodsList() {
    return kGoodsList;
}

std::span<const Trade> keyPacks() {
    return kKeyPacks;
}

}  // namespace kestrune::lobby
