/*
 * Takes every summon from the button press to the reveal of its prizes. ServantBuy sorts the
 * buttons: a card goes to offer and, once confirmed, to buy, while the free and video summons end
 * in take. These paths, buySixNormal and claim meet in ServantBuyStart, which draws, stores, saves
 * and reveals but checks neither room nor payment, so each path must settle both first. All
 * reveals share one result layer; a draw made while it is shown waits in a queue, from which
 * closeResult takes one at a time.
 */
#include "lobby/progression/summoning.h"

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/guide/guide.h"
#include "lobby/online/cloud.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/panels/reveals.h"
#include "lobby/progression/units.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/events.h"
#include "lobby/world/lobby_clock.h"

namespace kestrune::lobby {
namespace {

// Saves no inventory: ServantBuyStart does that once, after the whole batch.
void store(GameTitle& lobby, const Draw& draw) {
    switch (draw.prize) {
        case Prize::Servant:
            logLine("Get_servantNum = {}", draw.id);
            lobby.events->servantArrives(draw.id);
            lobby.party.servants.add(draw.id);
            return;
        case Prize::Artifact: lobby.party.artifacts.add(draw.id); return;
        case Prize::Souls: return lobby.treasury.credit({soulsOf(draw.hero), draw.souls});
    }
}

/// The lesson needs two servants: one to fight, and one to be fed to it.
void rigForLesson(GameTitle& lobby, Draw& draw) {
    // The prize is replaced but the roll is kept, so the log still shows the number that was
    // drawn.
    draw = {.prize = Prize::Servant, .id = firstIdOf(UnitGrade::C), .roll = draw.roll};
    // This copy comes on top of the one that store adds for the draw itself, which makes two.
    if (lobby.party.servants[1].empty()) lobby.party.servants.add(draw.id);
}

}  // namespace

Summoning::Summoning(GameTitle& lobby)
    : page(lobby.ui(depth::kPopup)),
      summonResultLayer(lobby.ui(depth::kToast), kMiddle, {kServantCallback, UnitTag::CloseSummonResult}),
      lobby_(lobby) {
    lobby.bind<SummonTag>(kServantBuy, [this](SummonTag tag) { ServantBuy(tag); });
}

void Summoning::open() {
    // Opening a page that is already in place only logs and refreshes, without a second sound or
    // motion.
    if (!isScaledIn(page.summonPopup)) {
        playEffect(sfx::kOpen);
        LayerInOutCallback(page.summonPopup, Popup::In);
        lobby_.screens.hideHome();
    }
    for (int card = 0; card < kSummonCards; ++card) logLine("TicketNum = {}", lobby_.treasury.balance(ticket(card)));
    refresh();
}

void Summoning::close() {
    playEffect(sfx::kClose);
    LayerInOutCallback(page.summonPopup, Popup::Out);
    lobby_.returnHome();
}

void Summoning::toggleOdds(int card) {
    playEffect(page.toggleOdds(card) ? sfx::kOpen : sfx::kClose);
}

void Summoning::refresh() {
    const ProfileStore& profile = lobby_.profile;
    for (int card = 0; card < kSummonCards; ++card) page.showTickets(card, lobby_.treasury.balance(ticket(card)));
    page.showMileage(profile.LoadData(kSixMileage.counter), profile.LoadData(kSingleMileage.counter));
    page.showWaits(profile.LoadData(kFreeSummon.timer), profile.LoadData(kVideoSummon.timer));
}

bool Summoning::canPayNormal() const {
    // Asks hasRoom and not requireRoom, so that a mere question raises no toast about a full
    // inventory.
    constexpr int kCard = static_cast<int>(SummonKind::Normal);
    return hasRoom(SummonKind::Normal) && lobby_.treasury.covers(priceOf(kCard));
}

Goods Summoning::priceOf(int card) const {
    const Goods price = summonPrice(card, lobby_.treasury.balance(ticket(card)));
    // The servants lesson's summon is its own, whatever the player has spent meanwhile.
    const bool lessons = card == static_cast<int>(SummonKind::Normal) && lobby_.guide->paysSummon();
    // The price drops to zero only when the player cannot cover the usual one. It stays a price in
    // the card's ticket, so offer still picks its question by that kind.
    return lessons && !lobby_.treasury.covers(price) ? Goods{ticket(card), 0} : price;
}

bool Summoning::hasRoom(SummonKind kind) const {
    // A draw may turn out a servant or an artifact, so each inventory must be able to take the
    // whole batch. With 10 and 5 empty slots, a kind that draws more than 5 is refused.
    return std::min(lobby_.party.servants.emptySlots(), lobby_.party.artifacts.emptySlots()) >= drawCount(kind);
}

void Summoning::ServantBuy(SummonTag tag) {
    // Room for one normal summon is only the first gate. The paths below ask again for the kind
    // that they really draw.
    if (summonResultLayer.isShown() || !requireRoom(SummonKind::Normal)) return;
    const int card = static_cast<int>(tag);
    logLine("ServantBuy = {}", card);
    switch (tag) {
        case SummonTag::Free: return take(kFreeSummon);
        case SummonTag::Video: return watchVideo();
        case SummonTag::SixTickets: return buySixNormal();
    }
    // Any other tag is the index of a card in kSummonTerms; one outside the range does nothing.
    if (card >= 0 && card < kSummonCards) offer(card);
}

void Summoning::offer(int card) {
    const SummonTerms& terms = kSummonTerms[card];
    const Goods price = priceOf(card);
    if (!requireRoom(terms.kind) || !lobby_.treasury.require(price) || !requireMileageRoom(terms)) return;

    // The price is copied, so the player is charged what was confirmed even if the ticket balance
    // changes meanwhile. A guest buys at once; anyone else buys only when the server has answered,
    // and a failed check spends nothing.
    const auto confirmed = [this, &terms, price] {
        if (lobby_.gb_guestMode()) return buy(terms, price);
        lobby_.server.getServentData([this, &terms, price] { buy(terms, price); },
                                     [this] {
                                         lobby_.clock->loseServer();
                                         lobby_.guide->hear(cue::kCheckFailed);
                                     });
    };
    // The action does its own spending in buy, which actionPays tells the offer.
    const Offer offer{
        .gi_prevBuy = PrevBuyKind::Summon + card, .price = price, .action = confirmed, .actionPays = true};
    if (price.kind == Good::TicketB) return lobby_.offers.BuyOpen2(terms.askTicket, offer);
    lobby_.offers.BuyOpen(isTicket(price.kind) ? terms.askTicket : terms.askGems, offer);
}

void Summoning::buy(const SummonTerms& terms, Goods price) {
    // Room and mileage may have changed between the question and the answer, so both are checked
    // again. Spending stands last in the chain: a refusal before it costs nothing, and nothing
    // after it can refuse.
    if (!requireRoom(terms.kind) || !requireMileageRoom(terms) || !lobby_.treasury.spend({price})) return;
    if (terms.mileage) advance(*terms.mileage);
    ServantBuyStart(terms.kind);
}

void Summoning::buySixNormal() {
    constexpr SummonKind kKind = SummonKind::NormalSix;
    // Costs one TicketB for each prize drawn.
    if (!requireRoom(kKind) || !lobby_.treasury.spend({{Good::TicketB, drawCount(kKind)}})) return;
    // The menu is dismissed only once the tickets are spent, so a refusal leaves it as it was.
    lobby_.menuCallback(MenuTag::No);
    ServantBuyStart(kKind);
}

void Summoning::watchVideo() {
    // Asked before the video, so that nobody watches one for a summon that is still waiting. The
    // check in take comes when the summon is granted.
    if (!requireReady(kVideoSummon)) return;
    const auto grant = [this] { take(kVideoSummon); };
    // Where neither network has a video, the summon is given without one.
    if (!lobby_.videos.tryToShow(grant)) grant();
}

void Summoning::take(const TimedSummon& summon) {
    if (!requireReady(summon) || !requireRoom(summon.kind)) return;
    // Starts the wait anew. Until the timer is back at 0, requireReady refuses this summon.
    lobby_.profile.SaveData(summon.timer, summon.seconds);
    ServantBuyStart(summon.kind);
}

void Summoning::claim(const Mileage& mileage) {
    if (summonResultLayer.isShown()) return;
    if (lobby_.profile.LoadData(mileage.counter) < mileage.full) return lobby_.toast(Message::MileageShort);
    if (!requireRoom(mileage.reward)) return;
    // The reset comes before the advance below; the other way round, it would wipe out that step
    // whenever the claimed gauge is kSixMileage itself.
    lobby_.profile.SaveData(mileage.counter, 0);
    if (mileage.reward == SummonKind::PremiumSix) advance(kSixMileage);
    ServantBuyStart(mileage.reward);
}

void Summoning::advance(const Mileage& mileage) {
    // The counter stops at full: with a full of 10, 9 becomes 10 and 10 stays 10. That is why
    // requireMileageRoom turns away a purchase whose step would be lost.
    if (lobby_.profile.LoadData(mileage.counter) < mileage.full) lobby_.profile.add(mileage.counter, 1);
}

void Summoning::ServantBuyStart(SummonKind kind) {
    logLine("ServantBuy = {}", static_cast<int>(kind));
    // Missions and deeds count once per summon, however many prizes it draws.
    lobby_.count(DailyMission::Summons);
    if (kind == SummonKind::Premium) lobby_.count(Deed::AdvancedSummon);
    if (kind == SummonKind::Normal || kind == SummonKind::NormalSix) lobby_.count(Deed::NormalSummon);

    std::vector<Draw> draws = drawSummon(kind, lobby_.app.chance);
    // Until the servants lesson has made its summon, a normal summon is the lesson's, wherever it is made.
    const bool lessons = kind == SummonKind::Normal && lobby_.guide->owesSummon();
    // Must run before the draws are stored and revealed, so that the player gets and sees the
    // lesson's servant.
    if (lessons) rigForLesson(lobby_, draws.front());
    if (kind == SummonKind::Normal) logLine("RandS = {}", draws.front().roll);
    for (const Draw& draw : draws) store(lobby_, draw);
    lobby_.units->servants.saveAndRefresh();
    lobby_.units->artifacts.saveAndRefresh();
    lobby_.InventorySet();
    refresh();
    // The draws are moved away here, so whatever reads them has to come earlier.
    reveal({kind, std::move(draws)});
    if (lessons) lobby_.guide->summoned();
    lobby_.cloud->saveAfterSummon();
}

void Summoning::reveal(Reveal next) {
    // The prizes are already stored and saved by now; only their showing is put off.
    if (summonResultLayer.isShown()) return waiting_.push_back(std::move(next));
    playEffect(sfx::kSummon);
    revealSummon(summonResultLayer, next.kind, next.draws);
}

void Summoning::closeResult() {
    playEffect(sfx::kClose);
    // The layer has to close first. While it counted as shown, reveal would put the next entry
    // back at the end of the queue.
    summonResultLayer.close();
    if (waiting_.empty()) return;
    Reveal next = std::move(waiting_.front());
    waiting_.pop_front();
    reveal(std::move(next));
}

bool Summoning::requireRoom(SummonKind kind) {
    const bool fits = hasRoom(kind);
    if (!fits) lobby_.toast(Message::InventoryFull);
    return fits;
}

bool Summoning::requireMileageRoom(const SummonTerms& terms) {
    // Terms without a mileage gauge always pass.
    const bool isFull = terms.mileage && lobby_.profile.LoadData(terms.mileage->counter) >= terms.mileage->full;
    if (isFull) lobby_.toast(Message::MileageFull);
    return !isFull;
}

bool Summoning::requireReady(const TimedSummon& summon) {
    const bool waits = lobby_.profile.LoadData(summon.timer) > 0;
    if (waits) lobby_.toast(Message::NotReadyYet);
    return !waits;
}

}  // namespace kestrune::lobby
