/*
 * Turns a touch on the lobby scenery into a small prize or a shortcut. onTouch takes only the
 * beginning of a touch and offers it to the walking hero on any screen, then to the party line-up
 * while the home screen is visible. One touch can therefore do both.
 */
#include "app/sound/sounds.h"
#include "engine/core/chance.h"
#include "engine/time/actions.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/home_screen.h"
#include "lobby/progression/heroes.h"
#include "lobby/progression/units.h"
#include "lobby/rules/tap_lottery.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

enum class Tick { Hop };

constexpr float kHopSeconds = 0.2f;

bool isHit(const Node* figure, Vec2 point) {
    return figure && figure->screenBox().contains(point);
}

void tapWalker(GameTitle& lobby, Node& walker) {
    if (walker.isScheduled(Tick::Hop)) return;
    // The empty timer is the lock tested above: until its 0.2 seconds have passed, further taps
    // neither hop nor draw a prize.
    walker.scheduleOnce(Tick::Hop, kHopSeconds, [] {});
    walker.run(act::jumpBy(kHopSeconds, {}, 20));

    const Good prize = tapPrize(lobby.app.chance.below(kTapLotteryDraws));
    if (prize == Good::None) return playEffect("ITE03.mp3");
    const bool isGem = prize == Good::Gems;
    playEffect(isGem ? "ITE02.mp3" : "ITE01.mp3");
    lobby.treasury.credit({prize, 1});
    // The icon rises and fades together for half a second and is then removed, or spent icons
    // would pile up in the layer.
    const Action flight = act::together(act::jumpBy(0.5f, {0, 100}, 30), act::fadeOut(0.5f));
    lobby.ui(depth::kPopup)
        .image(isGem ? "Common_Top_Icon04Diamond.png" : "Common_Top_Icon06Coin.png", walker.position() + Vec2{0, 31})
        .run(act::sequence(flight, act::removeSelf()));
}

void tapParty(GameTitle& lobby, Vec2 point) {
    // The first figure hit wins, in slot order and with the hero before the servant of a slot. The
    // menu opens before the page within it. Heroes are addressed by kind, servants by party slot.
    for (int slot = 0; slot < kPartySize; ++slot) {
        const PartyLineUp::Column& column = lobby.home->lineUp[slot];
        if (isHit(column.partyHeroNode, point)) {
            lobby.menuCallback(MenuTag::OpenHeroes);
            return lobby.heroes->KnightCallback(
                tagAt(KnightTag::OpenHero, static_cast<int>(lobby.party.knights[slot].kind)));
        }
        // The leader's servant reaches into the hole that a lesson leaves for the leader.
        if (isHit(column.partyServantNode, point) && !lobby.guide->isTeaching()) {
            lobby.menuCallback(MenuTag::OpenServants);
            return lobby.units->servants.callback(tagAt(UnitTag::Member, slot));
        }
    }
}

}  // namespace

// What covers the screen takes its own touches, so only those on the screens and the scenery come here.
void GameTitle::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Began) return;
    if (isHit(lobbyHeroSkeleton, touch.at)) tapWalker(*this, *lobbyHeroSkeleton);
    if (screens[Screen::Home].isVisible()) tapParty(*this, touch.at);
}

}  // namespace kestrune::lobby
