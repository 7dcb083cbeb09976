/*
 * Keeps one pair of picks, base and material, for each fusion and turns a confirmed pair into one
 * new unit. Picking, taking back and refreshing act on the page that is shown, while confirming
 * names its fusion. An evolution first waits for an answer from the server; the others are carried
 * out at once. Either way the refusals and balances are checked before anything is paid, and the
 * outcome then replaces the base while the material's slot is emptied.
 */
#include "lobby/progression/fusing.h"

#include <fmt/printf.h>

#include <utility>

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/panels/reveals.h"
#include "lobby/progression/unit_screen.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/events.h"

namespace kestrune::lobby {
namespace {

/// By fusion.
constexpr std::array kPages{UnitPage::Evolve, UnitPage::Transcend, UnitPage::Awaken};

ResultLayer resultLayer(GameTitle& lobby, const UnitScreenTraits& traits, UnitTag close) {
    return {lobby.ui(depth::kPopup), forgeTraitsOf(traits.kind).resultMiddle, {traits.callback, close}};
}

Message shortageOf(Fusion fusion, Good kind) {
    if (fusion != Fusion::Evolve) return Message::NotEnough;
    return kind == Good::Honor ? Message::NotEnoughHonor : Message::CannotAfford;
}

/// An evolution notes each kind of soul stone that falls short: the kind, what there is and what it needs.
void logStoneShortage(const Treasury& treasury, Fusion fusion, Goods goods) {
    if (fusion != Fusion::Evolve || goods.kind == Good::Honor || treasury.covers(goods)) return;
    logLine("{}", fmt::sprintf("%d | mystorn = %d - %d", goods.kind - Good::SoulStone, treasury.balance(goods.kind),
                               goods.amount));
}

/// An artifact's star is priced in adamant and attribute stones, in this order, on top of its base unit.
void logStarPrice(const std::vector<Goods>& price, ArtifactId base) {
    // The checked access throws if the price has fewer than two entries, so this is only for
    // prices of the form above.
    const int adamant = price.at(0).amount;
    const int stones = price.at(1).amount;
    logLine("{}", fmt::sprintf("sumAttributesStone = %d, sumAdamant = %d", stones, adamant));
    logLine("DB_Artifact[gi_artifactChose2[2]] = {}", base);
}

}  // namespace

// The result layers are declared ahead of the private members and so are built first. They take
// the parameters, since lobby_ and kind_ are not set yet at that point.
Fusing::Fusing(GameTitle& lobby, UnitScreen& screen)
    : evolveResultLayer(resultLayer(lobby, screen.traits, UnitTag::CloseEvolveResult)),
      rankUpLayer(resultLayer(lobby, screen.traits, UnitTag::CloseRankUpResult)),
      lobby_(lobby),
      screen_(screen),
      kind_(screen.traits.kind) {
    // Pages are added in the order of kPages, and refresh() later finds them by the row of their
    // fusion.
    for (int fusion = 0; fusion < kFusions; ++fusion) {
        pages_.emplace_back(lobby.ui(6).in(screen.panel.page(kPages[fusion])), kind_, static_cast<Fusion>(fusion));
    }
    lobby.bind<PickPlace>(forgeTraitsOf(kind_).takeBack, [this](PickPlace place) { takeBack(place); });
}

std::optional<Fusion> Fusing::shownFusion() const {
    // The position in kPages doubles as the value of Fusion: with the page at index 1 shown, the
    // result is the fusion whose value is 1. Any other page of the panel gives no fusion, and the
    // callers then do nothing.
    const auto page = std::ranges::find(kPages, screen_.panel.shownPage());
    return page == kPages.end() ? std::nullopt : std::optional(static_cast<Fusion>(page - kPages.begin()));
}

// Empties the picks of every fusion, though only the shown page is redrawn.
void Fusing::clearPicks() {
    picks_ = {};
    refresh();
}

void Fusing::pickSelected() {
    const std::optional<Fusion> fusion = shownFusion();
    if (!fusion) return;
    Picks& picks = picks_[rowOf(*fusion)];
    const UnitRef unit = screen_.inventory.refTo(screen_.selectedSlot());
    if (const auto refusal = pickRefusal(*fusion, kind_, screen_.inventory, picks, unit)) return lobby_.toast(*refusal);
    // An empty base is filled first, even if a material is already waiting. With a base in place
    // the unit becomes the material.
    playEffect(sfx::kConfirm);
    (picks.base == UnitRef::None ? picks.base : picks.material) = unit;
    refresh();
}

void Fusing::takeBack(PickPlace place) {
    const std::optional<Fusion> fusion = shownFusion();
    if (!fusion) return;
    playEffect(sfx::kClose);
    Picks& picks = picks_[rowOf(*fusion)];
    (place == PickPlace::Base ? picks.base : picks.material) = UnitRef::None;
    refresh();
}

void Fusing::refresh() {
    const std::optional<Fusion> fusion = shownFusion();
    if (!fusion) return;
    const UnitInventory& inventory = screen_.inventory;
    Picks& picks = picks_[rowOf(*fusion)];
    // Checked before the base, because the next step may carry the material over and must not
    // carry one whose unit has gone.
    if (inventory[picks.material].empty()) picks.material = UnitRef::None;
    // Only in an evolution are the two equals, so that the material may wait for another base.
    if (inventory[picks.base].empty()) picks = {.material = *fusion == Fusion::Evolve ? picks.material : UnitRef::None};

    // Priced only after stale picks were dropped, so the costs belong to the units that the page
    // shows.
    std::vector<PickPage::Cost> costs;
    for (const Goods& goods : priceOf(*fusion)) {
        logStoneShortage(lobby_.treasury, *fusion, goods);
        costs.push_back({goods, lobby_.treasury.covers(goods)});
    }
    pages_[rowOf(*fusion)].show(inventory[picks.base], inventory[picks.material], costs);
}

void Fusing::confirm(Fusion fusion) {
    playEffect(sfx::kConfirm);
    if (fusion != Fusion::Evolve) return perform(fusion);

    const Picks confirmed = picks_[rowOf(fusion)];
    // An incomplete pair ends quietly here, because allows() comes last and is what shows a toast.
    if (confirmed.base == UnitRef::None || confirmed.material == UnitRef::None || !allows(fusion)) return;
    logLine("gi_prevBuy = {}", static_cast<int>(forgeTraitsOf(kind_).evolveCode));
    lobby_.server.getServentData([this, fusion, confirmed] {
        // The picks may change while the answer is on its way. The evolution goes ahead only for
        // the very pair that was confirmed, and perform() checks the balances again.
        if (picks_[rowOf(fusion)] == confirmed) perform(fusion);
    });
}

std::vector<Goods> Fusing::priceOf(Fusion fusion) const {
    const auto [base, material] = picks_[rowOf(fusion)];
    return fusionPrice(fusion, kind_, screen_.inventory[base], screen_.inventory[material]);
}

bool Fusing::allows(Fusion fusion) {
    const Picks& picks = picks_[rowOf(fusion)];
    if (const auto refusal = fusionRefusal(fusion, kind_, screen_.inventory, picks)) {
        lobby_.toast(*refusal);
        return false;
    }
    const std::vector<Goods> price = priceOf(fusion);
    if (fusion == Fusion::Transcend && kind_ == UnitKind::Artifact)
        logStarPrice(price, screen_.inventory[picks.base].id);
    // Stops at the first price that is not met, so of two shortages only the first is reported.
    return std::ranges::all_of(price, [&](Goods goods) {
        logStoneShortage(lobby_.treasury, fusion, goods);
        return lobby_.treasury.require(goods, shortageOf(fusion, goods.kind));
    });
}

void Fusing::perform(Fusion fusion) {
    // The price is worked out from the picks, so it has to be paid before they are cleared below.
    if (!allows(fusion) || !lobby_.treasury.spend(priceOf(fusion))) return;
    UnitInventory& inventory = screen_.inventory;
    const auto [base, material] = std::exchange(picks_[rowOf(fusion)], {});
    const Unit outcome = fused(fusion, kind_, inventory[base], lobby_.app.chance);
    if (fusion == Fusion::Evolve) {
        if (kind_ == UnitKind::Servant) lobby_.events->servantArrives(outcome.id);
        logLine("Servant_num = {} , Servant_num2 = {}", inventory[base].id, inventory[material].id);
        logLine("Servant_num2Servant_num2 = {}", inventory[material].id);
        playEffect(sfx::kEvolve);
        // The reveal needs the ids of both old units, so it must run before their slots are
        // overwritten.
        revealEvolution(evolveResultLayer, kind_, inventory[base].id, inventory[material].id, outcome.id);
    } else {
        playEffect(sfx::kRankUp);
        revealRankUp(rankUpLayer, kind_, fusion, outcome);
    }
    // With the base in slot 4 and the material in slot 9, slot 9 ends up empty and slot 4 holds
    // the outcome.
    inventory.put(inventory.slotOf(material), {});
    inventory.put(inventory.slotOf(base), outcome);
    screen_.saveAndRefresh();
    lobby_.InventorySet();
}

}  // namespace kestrune::lobby
