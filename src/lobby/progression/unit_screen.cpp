/*
 * Runs one inventory screen, for servants or artifacts, with the differences between the two read
 * from traits. Button tags enter through callback, which deals with selection, party, levels,
 * locks and dismantling and leaves the rest to the forge. The chosen member and the selected slot
 * are the state that the actions share. Those that change the inventory end in saveAndRefresh,
 * while choosing a cell or a member only calls refresh.
 */
#include "lobby/progression/unit_screen.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/progression/forge.h"
#include "lobby/progression/heroes.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/events.h"

namespace kestrune::lobby {
namespace {

using enum UnitTag;

/// Events count the levels of units from grade B up, and the step to this one.
constexpr int kCountedLevel = 30;

}  // namespace

// The panel is built from traits, so traits must stay declared before it in the class.
UnitScreen::UnitScreen(GameTitle& lobby, UnitKind kind)
    : traits(traitsOf(kind)),
      inventory(kind == UnitKind::Servant ? lobby.party.servants : lobby.party.artifacts),
      panel(lobby.ui(6).in(lobby.screens[traits.screen]), lobby.screens.aboveTopBar(traits.screen), traits,
            lobby.accountLevel()),
      lobby_(lobby) {
    lobby.bind<UnitTag>(traits.callback, [this](UnitTag tag) { callback(tag); });
    lobby.bind(traits.choice, [this] { choose(); });
    // The artifacts' button names the place to clear. A servant leaves through the ServantLeaves
    // tag instead, with place 0.
    if (kind == UnitKind::Artifact) lobby.bind(kTakeOffArtifact, [this](int place) { leaveParty(place); });
    if (inventory.arrange()) inventory.save(lobby.profile);
}

void UnitScreen::callback(UnitTag tag) {
    logLine("{} = {}", traits.callback.name, static_cast<int>(tag));
    // Stands before the guide's call, so a tag dropped here is not heard as a step of a lesson
    // either.
    if (isDeaf()) return;
    lobby_.guide->hear({traits.callback, tag});
    if (tag == traits.openStats || tag == traits.closeStats) return showStats(tag == traits.openStats);
    // Runs of tags stand for numbered places: the tag right after traits.levelUp means place 1, if
    // the kind has that many.
    if (const auto place = placeIn(tag, traits.levelUp, traits.places)) return levelUp(*place);
    // The extra one lets the run reach slot number kInventorySlots itself, as it starts at 0.
    if (const auto slot = placeIn(tag, Select, kInventorySlots + 1)) return touchCell(*slot);
    if (const auto member = placeIn(tag, Member, kPartySize)) return chooseMember(*member);
    if (const auto place = placeIn(tag, ArtifactOpenPlace, traits.places)) return offerPlace(*place);
    switch (tag) {
        case PartyPage:
        case TranscendPage:
        // The page is the tag's distance from PartyPage, so UnitPage must keep the same order as
        // these three tags.
        case AwakenPage: return openPage(static_cast<UnitPage>(placeOf(tag, PartyPage)));
        case Dismantle: return offerDismantling();
        case ToggleLock: return toggleLock();
        case ServantLeaves:
            if (traits.kind == UnitKind::Servant) leaveParty(0);
            return;
        default: return lobby_.forge->onTag(*this, tag);
    }
}

/// The lessons of the servants' screen must not run ahead of their story.
bool UnitScreen::isDeaf() const {
    return traits.kind == UnitKind::Servant && lobby_.guide->isStoryShown();
}

void UnitScreen::opened() {
    // Goes through callback as a press would, so the guide hears it and a deaf screen ignores it.
    // The artifacts keep the member chosen last.
    if (traits.kind == UnitKind::Servant) callback(Member);
    callback(tagAt(Select, 1));
    panel.grid.gridScrollView.scrollTo(0);
}

void UnitScreen::openPage(UnitPage page) {
    playEffect(sfx::kConfirm);
    panel.showPage(page);
    if (page != UnitPage::Party) lobby_.forge->fusing(traits.kind).clearPicks();
}

void UnitScreen::saveAndRefresh() {
    // Sorting comes before saving, so that the stored order is the one shown. The selection keeps
    // its slot number, and so may rest on another unit afterwards.
    inventory.arrange();
    inventory.save(lobby_.profile);
    refresh();
    if (traits.kind == UnitKind::Servant) lobby_.events->servantsChanged();
    lobby_.changeMainKnight();
    // Levelling and dismantling also move goods, which can change what hero upgrades the player
    // can afford.
    lobby_.heroes->changeUpSpriteSetting();
}

void UnitScreen::refresh() {
    panel.grid.show(inventory, selectedSlot_);
    panel.showSelected(selected());
    panel.showMember(member_);
    for (int place = 0; place < traits.places; ++place) {
        const int position = positionOf(place);
        panel.partyPage->show(place, inventory.unitAt(position), isOpen(position), lobby_.wallet.DataGetGold());
    }
    lobby_.forge->refresh(traits.kind);
}

void UnitScreen::select(int slot) {
    selectedSlot_ = checkedSlot(slot);
    refresh();
}

void UnitScreen::showStats(bool shown) {
    playEffect(shown ? sfx::kOpen : sfx::kClose);
    panel.details.statBox.setVisible(shown);
}

void UnitScreen::touchCell(int slot) {
    // The selection stays put while an offer is open, so the unit in question remains the one on
    // show.
    if (lobby_.offers.isOpen()) return;
    playEffect(sfx::kConfirm);
    select(slot);
}

void UnitScreen::chooseMember(int member) {
    if (lobby_.forge->enhancing(traits.kind).isOpen()) return;
    playEffect(sfx::kConfirm);
    member_ = member;
    refresh();
}

void UnitScreen::choose() {
    // This button is bound directly and does not pass through callback, so it has to ask isDeaf
    // itself.
    if (isDeaf() || lobby_.forge->isSummonResultShown() || !selected().fights()) return;
    if (panel.shownPage() == UnitPage::Party) return joinParty();
    lobby_.forge->fusing(traits.kind).pickSelected();
}

void UnitScreen::joinParty() {
    playEffect(sfx::kConfirm);
    lobby_.guide->hear(traits.choice);
    const auto place = traits.kind == UnitKind::Servant ? placeServant : placeArtifact;
    // Yields a position, a refusal to show, or neither, in which case nothing happens.
    const auto [position, refusal] = place(inventory, selectedSlot_, member_);
    if (refusal) return lobby_.toast(*refusal);
    if (!position) return;
    if (!isOpen(*position)) return lobby_.toast(Message::ArtifactPlaceClosed);
    inventory.assign(*position, selectedSlot_);
    saveAndRefresh();
}

void UnitScreen::leaveParty(int place) {
    if (place < 0 || place >= traits.places) return;
    playEffect(sfx::kClose);
    inventory.assign(positionOf(place), kNoSlot);
    saveAndRefresh();
}

bool UnitScreen::isOpen(int position) const {
    // The first place of each member is open from the start. With three places each, positions 0
    // and 3 are open, while 4 needs its saved flag.
    return position % traits.places == 0 || lobby_.profile.LoadData(key::kArtifactPositionOpen, position) != 0;
}

void UnitScreen::offerPlace(int place) {
    const int position = positionOf(place);
    if (isOpen(position)) return;
    // Place 0 is always open and has returned above, so the position before this one belongs to
    // the same member.
    if (!isOpen(position - 1)) return lobby_.toast(Message::OpenEarlierPlaceFirst);
    // Holds the position as it was when asked, so a later change of member does not redirect the
    // purchase. It spends nothing itself, unlike the dismantling action.
    const auto open = [this, position] {
        lobby_.profile.SaveData(key::kArtifactPositionOpen, 1, position);
        refresh();
    };
    lobby_.offers.BuyOpen(
        Message::AskOpenArtifactPlace,
        {PrevBuyKind::SecondArtifactPlace + (place - 1), {Good::Gems, artifactPlacePrice(place)}, open});
}

void UnitScreen::levelUp(int place) {
    const int slot = inventory.slotAt(positionOf(place));
    // Works on a copy of the unit standing in the party place, which need not be the selected one;
    // put writes it back.
    Unit unit = inventory[slot];
    if (!unit.fights()) return;
    // The cap is checked before the gold is spent, and the price is that of the level before the
    // step.
    if (isAtLevelCap(unit)) return lobby_.toast(Message::LevelAtCap);
    if (!lobby_.treasury.spend({{Good::Gold, unitLevelPrice(unit)}}, Message::CannotAfford)) return;
    playEffect(sfx::kSuccess);
    ++unit.level;
    inventory.put(slot, unit);
    if (unit.grade() >= UnitGrade::B) {
        lobby_.count(traits.levelUpDeed);
        // Equality makes only the step from 29 to 30 count; 30 to 31 adds to the level-up deed
        // alone.
        if (unit.level == kCountedLevel) lobby_.count(traits.level30Deed);
    }
    saveAndRefresh();
}

void UnitScreen::toggleLock() {
    Unit unit = selected();
    // Only locking has a condition; a locked unit can always be unlocked.
    if (!unit.locked && !canLock(unit)) return;
    playEffect(unit.locked ? sfx::kClose : sfx::kConfirm);
    unit.locked = !unit.locked;
    inventory.put(selectedSlot_, unit);
    saveAndRefresh();
}

void UnitScreen::offerDismantling() {
    if (!canDismantle(selected())) return;
    const DismantleQuote quote = dismantleQuote(selected());
    const Goods price{Good::Honor, quote.honor};
    const Goods gain{traits.dismantleGain, quote.gain};
    // Keeps a reference to the unit and not its slot, which a sorting before the answer could
    // change. Price and gain stay as quoted, but whether the unit can be dismantled is checked
    // again before the honor is spent.
    const auto dismantle = [this, price, gain, unit = inventory.refTo(selectedSlot_)] {
        if (!canDismantle(inventory[unit]) || !lobby_.treasury.spend({price}, Message::CannotAfford)) return;
        inventory.put(inventory.slotOf(unit), {});
        lobby_.treasury.grant({gain});
        saveAndRefresh();
    };
    lobby_.offers.SellOpen(
        traits.dismantleQuestion,
        {.gi_prevBuy = traits.dismantleCode, .price = price, .action = dismantle, .actionPays = true}, gain);
}

}  // namespace kestrune::lobby
