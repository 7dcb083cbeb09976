/*
 * Sells levels in three lists of blessings and keeps those levels in the profile. onTag sorts
 * presses by row: B and V are bought at once if points and goods suffice, G goes through a
 * confirming offer, and a sale of a level ends in raise(). Levels, points and purse are not cached
 * here but read afresh whenever rows are drawn or a purchase is checked.
 */
#include "lobby/progression/blessing_shrine.h"

#include "app/sound/sounds.h"
#include "lobby/panels/overlays.h"
#include "lobby/progression/heroes.h"
#include "lobby/shell/game_title.h"
#include "profile/account.h"

namespace kestrune::lobby {
namespace {

using enum BlessingList;

/// Follows the six levels of the V list.
constexpr int kListVOpenIndex = 6;

struct ListRecord {
    key::Name levels;
    Deed deed;
};
// Indexed by rowOf(list), so the entries must keep that order.
constexpr ListRecord kRecords[] = {
    {key::kBlessingB, Deed::BlessingBRaised},
    {key::kBlessingV, Deed::BlessingVRaised},
    {key::kBlessingG, Deed::BlessingGRaised},
};

}  // namespace

// goddess and popup are declared before lobby_ and are therefore built first; they must take the
// parameter, since the member is not bound yet.
BlessingShrine::BlessingShrine(GameTitle& lobby)
    : goddess(lobby.ui(depth::kScreen), lobby.accountLevel(), Account(lobby.profile).percent()),
      popup(lobby.ui(depth::kScreen)),
      lobby_(lobby) {}

void BlessingShrine::onTag(BlessingTag tag) {
    if (const auto row = placeIn(tag, BlessingTag::RaiseB, kBlessingRows)) return buy({B, *row});
    if (const auto row = placeIn(tag, BlessingTag::RaiseV, kBlessingRows)) return buy({V, *row});
    if (const auto row = placeIn(tag, BlessingTag::RaiseG, kBlessingRows)) return offerToGoddess(*row);
    if (tag != BlessingTag::PageB && tag != BlessingTag::PageV) return;
    playEffect(sfx::kConfirm);
    // While list V is closed, its page tag leads to an offer instead, which carries openListV as
    // its action, and the popup stays on its page.
    if (tag == BlessingTag::PageV && !isListVOpen()) {
        return lobby_.offers.BuyOpen(Message::AskBuy,
                                     {PrevBuyKind::UnlockBlessingsV, kBlessingsVPrice, [this] { openListV(); }});
    }
    popup.turnTo(tag == BlessingTag::PageB ? B : V);
    changeBlessing();
}

int BlessingShrine::changeBlessing() {
    const auto heroes = loadAllKnights(lobby_.profile);
    const Blessings levels = loadBlessings(lobby_.profile);
    const int gi_blessingPoints = freeBlessingPoints(heroes, levels);
    const Purse purse = lobby_.treasury.purse();
    popup.showPoints(heroes, gi_blessingPoints);
    popup.blessingVLock->setVisible(!isListVOpen());
    int pressable = 0;
    // Both lists are filled whichever page is showing, so the returned count covers both.
    for (const BlessingList list : {B, V}) {
        for (int row = 0; BlessingRow & shown : list == B ? popup.rowsB : popup.rowsV) {
            const UpgradeStep step = stepOf({list, row++});
            const bool enabled = gi_blessingPoints >= pointsNeeded(list) && step.isCovered(purse);
            shown.show(levels, step, purse, enabled);
            pressable += enabled;
        }
    }
    return pressable;
}

bool BlessingShrine::showGoddessRows() {
    const Blessings levels = loadBlessings(lobby_.profile);
    const Purse purse = lobby_.treasury.purse();
    bool anyCanBeBought = false;
    for (int row = 0; BlessingRow & shown : goddess.rows) {
        const UpgradeStep step = stepOf({G, row++});
        // Always pressable, so that a blessing at Liora's level says why it cannot be had.
        shown.show(levels, step, purse, /*enabled=*/true);
        // No early exit here: the remaining rows have to be drawn even after one is found that can
        // be bought.
        anyCanBeBought |= step.canBuy(purse);
    }
    return anyCanBeBought;
}

UpgradeStep BlessingShrine::stepOf(Blessing blessing) const {
    const int level = lobby_.profile.LoadData(kRecords[rowOf(blessing.list)].levels, blessing.row);
    return blessingStep(blessing.list, level, lobby_.accountLevel());
}

bool BlessingShrine::hasPointsFor(BlessingList list) const {
    return freeBlessingPoints(loadAllKnights(lobby_.profile), loadBlessings(lobby_.profile)) >= pointsNeeded(list);
}

bool BlessingShrine::isListVOpen() const {
    return lobby_.profile.LoadData(key::kBlessingV, kListVOpenIndex) >= 1;
}

void BlessingShrine::openListV() {
    lobby_.profile.SaveData(key::kBlessingV, 1, kListVOpenIndex);
    popup.turnTo(V);
    lobby_.heroes->changeUpSpriteSetting();
}

// The payment goes last: the other reasons to refuse are tested before spend(), and a failed
// spend() leaves the level alone. List V names its obstacle in a toast, while list B stays silent.
void BlessingShrine::buy(Blessing blessing) {
    const UpgradeStep step = stepOf(blessing);
    if (blessing.list == V && !isListVOpen()) return;
    if (blessing.list == V && step.obstacle) return lobby_.toast(*step.obstacle);
    if (step.obstacle || !hasPointsFor(blessing.list)) return;
    if (lobby_.treasury.spend(step.prices)) raise(blessing);
}

void BlessingShrine::offerToGoddess(int row) {
    const UpgradeStep step = stepOf({G, row});
    if (const auto refusal = step.refusal(lobby_.treasury.purse())) return lobby_.toast(*refusal);
    // The row is captured by value, since the action can run after this method has returned. Row 2
    // is offered as GoddessBlessing + 2, at the first of the step's prices.
    lobby_.offers.BuyOpen(Message::AskGoddessBlessing,
                          {PrevBuyKind::GoddessBlessing + row, step.prices.front(), [this, row] {
                               raise({G, row});
                           }});
}

// Neither checks nor charges, so callers must have done both. The new level is stored before the
// refreshes at the end, so that they find it in the profile.
void BlessingShrine::raise(Blessing blessing) {
    const auto& [levels, deed] = kRecords[rowOf(blessing.list)];
    lobby_.profile.add(levels, 1, blessing.row);
    lobby_.count(deed);
    lobby_.overlays->PopUpSuccessFail();
    playEffect(sfx::kSuccess);
    lobby_.changeMainKnight();
    lobby_.heroes->changeUpSpriteSetting();
}

}  // namespace kestrune::lobby
