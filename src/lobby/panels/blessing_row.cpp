/*
 * Builds and refreshes one row of a blessing list, for the popup's two lists and the goddess's. A
 * table gives each list its columns, tags, pictures and prices; the constructor reads it once,
 * creates the fixed parts and keeps pointers to those that change. `show` then only rewrites
 * these, so it can be called after every change of levels or balances.
 */
#include "lobby/panels/blessing_row.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "lobby/panels/blessing_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

// Three rows fill a column before the next one starts: row 4 is in column 1 at index 1, so its y
// is 299.
constexpr float kRowY[] = {474, 299, 125};
constexpr int kRowsInColumn = std::size(kRowY);

/// The x of each part of a row.
struct Column {
    float effect;
    float icon;
    float plus;
    float price;
};
using Columns = std::array<Column, 2>;

// The second column mirrors the first. On the left, x grows from the effect over the icon to the
// plus button; on the right it shrinks, so the effects stand at the outer edges.
constexpr Columns kPopupColumns{{{157, 282, 381, 365}, {1097, 972, 873, 858}}};
constexpr Columns kGoddessColumns{{{95, 210, 309, 293}, {1015, 900, 802, 786}}};

struct PriceLook {
    const char* icon;
    float drop;  ///< Below the row's middle.
};

struct ListLook {
    Columns columns;
    BlessingTag firstTag;
    int firstIcon;
    int firstName;
    std::vector<PriceLook> prices;
};

constexpr PriceLook kTopaz{"Common_Top_Icon02Topaz.png", 55};

// Looked up by rowOf(list), so the entries must keep the order of BlessingList.
const ListLook kLooks[] = {
    {kPopupColumns, BlessingTag::RaiseB, 1, 1, {{"Common_Top_Icon06Coin.png", 80}, kTopaz}},
    {kPopupColumns, BlessingTag::RaiseV, 11, 31, {{"Common_Top_Icon05Soulstone.png", 80}, kTopaz}},
    {kGoddessColumns, BlessingTag::RaiseG, 21, 11, {{"Common_Top_Icon04Diamond.png", 40}}},
};

}  // namespace

BlessingRow::BlessingRow(Ui ui, Blessing blessing, int cap) : blessing_(blessing) {
    const auto [list, row] = blessing;
    const ListLook& look = kLooks[rowOf(list)];
    // The two columns hold rows 0 to 5; a higher row makes at() throw.
    const Column& x = look.columns.at(row / kRowsInColumn);
    const float y = kRowY[row % kRowsInColumn];
    const Vec2 levelAt{x.icon + 15, y + 50};
    const Ui back = ui.z(5);
    const Ui front = ui.z(10);

    // Each list's texts run on from its first number: row 2 of the V list is "Miracle33".
    name_ = ui.texts()[numbered("Miracle", look.firstName + row)];
    // The plate is chosen by the number of prices: two take "Main_MiracleRow02.png", one takes
    // "Main_MiracleRow01.png".
    Sprite& plate = back.image(fmt::format("Main_MiracleRow{:02}.png", look.prices.size()), {x.icon, y});
    if (row >= kRowsInColumn) plate.flipped();
    back.image(fmt::format("Main_MiracleIcon{:02}.png", look.firstIcon + row), {x.icon, y});
    // Rows of the B list have no mark, which is why `show` tests the pointer first.
    if (list != BlessingList::B) mark_ = &back.image("Main_MiracleIcon00.png", levelAt).hidden();
    // The row is added to the list's first tag, so row 3 of the V list sends 301 + 3 = 304.
    plus_ = &back.button("Common_PlusUp", {x.plus, y}, {kShopCallback, tagAt(look.firstTag, row)});
    // Anchored at its right edge, so a longer number grows to the left and the "/ cap" beside it
    // stays put.
    level_ = &front.label(20, levelAt).anchored({1, 0});
    front.literal(numbered("/ ", cap), 15, levelAt + Vec2{2, 0}).anchored(anchor::kBottomLeft).tinted(kYellow);
    effect_ = &front.label(15, {x.effect, y + 1}).aligned(Align::Centre).tinted(kGreen).fitted(130);
    for (const auto& [icon, drop] : look.prices) {
        back.image(icon, {x.price, y - drop}).scaled(0.8f);
        prices_.push_back(&front.label(12, {x.price + 15, y - drop + 2}).anchored(anchor::kLeft));
    }
    // A list that needs no points gives 0 here and gets no "PT" label.
    if (const int points = pointsNeeded(list))
        front.literal(numbered("PT ", points), 14, {x.plus, y - 33}).tinted(kGreen);
}

void BlessingRow::show(const Blessings& levels, const UpgradeStep& step, const Purse& purse, bool enabled) {
    const int level = levelOf(levels, blessing_);
    plus_->setEnabled(enabled);
    level_->setText(numbered(blessing_.list == BlessingList::G ? "Lv. " : "Lv.", level));
    effect_->setText(name_ + "\n" + blessingBonus(levels, blessing_));
    if (mark_) mark_->setVisible(level >= kMarkedBlessingLevel);
    // The prices of `step` must match the table in number and order: for the V list, soulstones
    // first and topaz second.
    for (std::size_t place = 0; place < prices_.size(); ++place) {
        showPrice(*prices_[place], step.prices.at(place).amount, purse(step.prices[place]));
    }
}

std::vector<BlessingRow> addBlessingRows(Ui ui, BlessingList list, int cap) {
    std::vector<BlessingRow> rows;
    rows.reserve(kBlessingRows);
    for (int row = 0; row < kBlessingRows; ++row) rows.emplace_back(ui, Blessing{list, row}, cap);
    return rows;
}

}  // namespace kestrune::lobby
