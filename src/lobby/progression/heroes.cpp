/*
 * Receives the tags of the hero screen and shares them out between the roster, the training panel
 * and the shrine. A tag is offered first to the list, then to the info boxes and last to the
 * panel, and the guide hears of it after it has been handled. The class also opens and closes the
 * layers of the screen, and its changeUpSpriteSetting() is the common redraw that the others call
 * after a change.
 */
#include "lobby/progression/heroes.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/help_overlay.h"
#include "lobby/panels/home_screen.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

using enum KnightTag;

constexpr HelpLayout kHelpLayout{
    .hole = {620, 0, 420, 510},
    .arrows = {{{654, 423}, {598, 168}, {728, 72}, {824, 181}}},
    .texts = {{{550, 495}, {65, 190}, {745, 62}}},
    .pictures = "Knight_Explain",
};

/// The click of a tag; null where the handler plays its own, or none.
const char* soundOf(KnightTag tag) {
    // These tags come in runs with one for each hero, so they are tested as ranges before the
    // switch on single tags.
    if (placeIn(tag, OpenHero, kKnightKinds) || placeIn(tag, HideUnlockBubble, kKnightKinds)) return sfx::kConfirm;
    if (placeIn(tag, ShowUnlockBubble, kKnightKinds)) return sfx::kClose;
    switch (tag) {
        case PreviousHero:
        case NextHero:
        case TrackPage:
        case StarPage:
        case TierPage: return sfx::kConfirm;
        case StarHelp:
        case TierHelp:
        case OpenElement:
        case OpenTables:
        case OpenStory:
        case SkillTab:
        case AbilityTab: return sfx::kOpen;
        case CloseBox:
        case CloseStory:
        case ClosePromotion: return sfx::kClose;
        default: return nullptr;
    }
}

}  // namespace

Heroes::Heroes(GameTitle& lobby) : roster(lobby), training(lobby), shrine(lobby), lobby_(lobby) {
    // Bound in the body, once the roster, training and shrine that the handler uses have been
    // built.
    lobby.bind<KnightTag>(kKnight, [this](KnightTag tag) { KnightCallback(tag); });
}

void Heroes::KnightCallback(KnightTag tag) {
    logLine("KnightCallback = {}", static_cast<int>(tag));
    // While a story is shown the tag is dropped whole: no sound, no action and no word to the
    // guide.
    if (lobby_.guide->isStoryShown()) return;
    if (const char* sound = soundOf(tag)) playEffect(sound);
    if (!onListTag(tag) && !onInfoTag(tag)) onPanelTag(tag);
    lobby_.guide->hear({kKnight, tag});
}

bool Heroes::onListTag(KnightTag tag) {
    for (const KnightKind hero : kAllKnights) {
        // A hero's tag is the first of its run plus the hero's value. Taking that value off again
        // leads back to the named tag: OpenHero plus 3 matches the first case when the loop
        // reaches the hero of value 3. The default moves on to the next hero, and a match leaves
        // the loop as handled.
        switch (tagAt(tag, -static_cast<int>(hero))) {
            case OpenHero: openPanel(hero); break;
            case UnlockWithSouls: roster.offerSoulUnlock(hero); break;
            case UnlockByTrial: roster.unlockByTrial(hero); break;
            case Choose: roster.choose(hero); break;
            case ShowUnlockBubble: roster.list.showUnlockBubble(hero, true); break;
            case HideUnlockBubble: roster.list.showUnlockBubble(hero, false); break;
            default: continue;
        }
        return true;
    }
    // The comma runs the call, which returns nothing, and then reports the tag as handled.
    if (const auto slot = placeIn(tag, Place, kPartySize)) return roster.place(*slot), true;
    if (const auto slot = placeIn(tag, Remove, kPartySize)) return roster.remove(*slot), true;
    return false;
}

bool Heroes::onInfoTag(KnightTag tag) {
    HeroInfoBoxes& boxes = training.panel.boxes;
    switch (tag) {
        case OpenElement: boxes.open(boxes.heroElementBox); break;
        case OpenTables: boxes.open(boxes.heroStatBox); break;
        case OpenStory: boxes.open(boxes.heroStoryBox); break;
        case CloseStory: boxes.heroStoryBox.hide(); break;
        // One tag closes either box, so both are hidden without asking which was open.
        case CloseBox:
            boxes.heroElementBox.hide();
            boxes.heroStatBox.hide();
            lobby_.changeMainKnight();
            changeUpSpriteSetting();
            break;
        case SkillTab:
        case AbilityTab:
            // An open box would otherwise stay over the tab that is being shown.
            boxes.closeAll();
            training.panel.tabs.showAbilities(tag == AbilityTab);
            break;
        case StarHelp: showHelp(lobby_.ui(depth::kHelp), kHelpLayout, "knightInfo", 100); break;
        case TierHelp: showHelp(lobby_.ui(depth::kHelp), kHelpLayout, "knightInfo", 103); break;
        default: return false;
    }
    return true;
}

void Heroes::onPanelTag(KnightTag tag) {
    switch (tag) {
        case PreviousHero: return training.turn(-1);
        case NextHero: return training.turn(1);
        case TrackPage: return training.panel.pages.turnTo(HeroPage::Tracks);
        case StarPage: return training.panel.pages.turnTo(HeroPage::Star);
        case TierPage: return training.panel.pages.turnTo(HeroPage::Tier);
        case AttackTrack: return training.chooseTrack(SkillTrack::Attack);
        case DefenseTrack: return training.chooseTrack(SkillTrack::Defense);
        case Upgrade: return training.upgrade();
        case RaiseLevel: return training.raiseLevel();
        case RaiseHonor: return training.raiseHonor();
        case RaiseStar: return training.raiseStar();
        case RaiseTier: return training.raiseTier();
        case ClosePromotion: return training.closePromotion();
        case ClosePanel: return lobby_.menuCallback(MenuTag::CloseHeroes);
        default: return;
    }
}

void Heroes::openPanel(KnightKind hero) {
    // The list beneath is switched off while the panel is open; choosePartySlot() and
    // screenClosed() switch it on again.
    roster.list.setEnabled(false);
    LayerInOutCallback(training.panel.heroLayer, Popup::In);
    // The hero has to be set before the guide hears the cue and before the redraw, which both
    // follow the opened page.
    training.KnightUpSetting(hero);
    lobby_.guide->hear(cue::kHeroPageOpened);
    changeUpSpriteSetting();
}

void Heroes::choosePartySlot(int slot) {
    // From now on a hero chosen in the list goes straight into this slot.
    roster.gi_partySlot = slot;
    roster.refresh();
    // Stopping the actions as well keeps a panel that is still opening from growing back over the
    // list.
    training.panel.heroLayer.scaled(0).stopActions();
    roster.list.setEnabled(true);
}

// Whatever lies over the screen goes with it, or it would cover the home screen.
void Heroes::screenClosed() {
    roster.list.setEnabled(true);
    training.panel.boxes.closeAll();
    training.closePromotion();
    showBlessings(false);
    closeHelp(lobby_);
}

void Heroes::showGoddess(bool shown) {
    shrine.goddess.setShown(shown);
    if (shown) shrine.showGoddessRows();
}

void Heroes::showBlessings(bool shown) {
    shrine.popup.setShown(shown);
    // The panel gives way to the popup and comes back with it gone. Only its visibility changes,
    // so a panel scaled to 0 stays unseen either way.
    training.panel.heroLayer.setVisible(!shown);
}

void Heroes::changeUpSpriteSetting() {
    const int gi_BlessingUp = shrine.changeBlessing();
    logLine("gi_BlessingUp = {}", gi_BlessingUp);
    training.panel.heroBlessingBadge->setVisible(gi_BlessingUp > 0);
    // The call does two things: it brings the goddess rows up to date and tells whether the home
    // screen needs its badge.
    lobby_.home->blessingUpBadge->setVisible(shrine.showGoddessRows());
    for (int slot = 0; slot < kPartySize; ++slot) {
        const Knight hero = loadKnight(lobby_.profile, lobby_.party.knights[slot].kind);
        // An empty slot is ruled out first, so no step is worked out for it. The badge speaks of
        // the level step alone, not of honor, stars or tiers.
        const bool canRise = hero.kind != KnightKind::None && levelStep(hero).canBuy(lobby_.treasury.purse());
        lobby_.home->lineUp[slot].partyUpBadge->setVisible(canRise);
    }
    // Neither refresh calls back into this method, so the redraw ends here. Before a panel has
    // been opened the second one does nothing.
    roster.refresh();
    training.refresh();
}

}  // namespace kestrune::lobby
