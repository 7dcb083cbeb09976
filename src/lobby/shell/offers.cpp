/*
 * Asks the player to confirm a purchase, a video or a dismantling, and carries it out on a yes.
 * Each way in writes the dialog's words and then calls open, which keeps a single pending offer
 * and shows the dialog. Yes leads to accept, which takes payment only then, and No to decline,
 * which forgets the offer.
 */
#include "lobby/shell/offers.h"

#include <utility>

#include "engine/core/log.h"
#include "lobby/panels/overlays.h"
#include "lobby/rules/refill.h"
#include "lobby/shell/game_title.h"
#include "profile/account.h"

namespace kestrune::lobby {

void Offers::BuyOpen(Message title, Offer offer) {
    if (!lobby_.treasury.require(offer.price)) return;
    lobby_.overlays->confirm.askPrice(lobby_.text(title), offer.price);
    open(std::move(offer));
}

void Offers::BuyOpen2(Message title, Offer offer) {
    // An amount of 6 in the price's own kind, read before the offer is moved away.
    const Goods six{offer.price.kind, 6};
    BuyOpen(title, std::move(offer));
    if (lobby_.treasury.covers(six)) lobby_.overlays->confirm.offerSix();
}

void Offers::AdOpen(Message title, PrevBuyKind code, std::function<void()> reward) {
    askVideo(title, code, [this, reward = std::move(reward)] { lobby_.videos.show(reward); });
}

// Nothing is checked on opening; a shortage shows only in accept, with this refusal.
void Offers::SellOpen(std::string_view titleKey, Offer offer, Goods gain) {
    lobby_.overlays->confirm.askDismantle(lobby_.texts[titleKey], offer.price, gain);
    open(std::move(offer), Message::CannotAfford);
}

void Offers::offerRefill() {
    const auto refillsToday = [this] { return lobby_.profile.LoadData(key::kShopPurchases, kRefillsTodayIndex); };
    const int refills = refillsToday();
    const auto count = [this] { lobby_.profile.add(key::kShopPurchases, 1, kRefillsTodayIndex); };
    // The price follows the refills of the day, and the day may turn while the dialog is open.
    const auto offeredAnew = [this, refillsToday, refills] {
        // If the dialog opened at 2 refills and the count has since gone back to 0, the old offer
        // is dropped unpaid and a new one is made at the current price.
        if (refillsToday() == refills) return false;
        offerRefill();
        return true;
    };
    logLine("_dataLv = {}", refills);
    if (isFreeRefill(refills)) {
        // Counted with its points: an app that ends during the video has used nothing.
        const auto showVideo = [this, count] { lobby_.videos.show([this, count] { count(), refill(); }); };
        return askVideo(Message::AskVideo, PrevBuyKind::Refill, showVideo, offeredAnew);
    }
    BuyOpen(Message::AskRefill, {.gi_prevBuy = PrevBuyKind::Refill,
                                 .price = refillPrice(refills),
                                 .action = [this, count] { count(), refill(); },
                                 .offeredAnew = offeredAnew});
}

bool Offers::isOpen() const {
    return lobby_.overlays->confirm.confirmLayer.isVisible();
}

void Offers::accept() {
    const std::optional<Offer> offer = std::move(pending_);
    // Must precede the action, which may open an offer of its own that a later decline would wipe.
    // A moved-from optional still holds a value, so the reset here is what keeps a second yes from
    // finding it.
    decline();
    if (!offer) return;
    logLine("gi_prevBuy = {}", static_cast<int>(offer->gi_prevBuy));
    if (offer->offeredAnew && offer->offeredAnew()) return;
    Treasury& treasury = lobby_.treasury;
    // With actionPays the price is only checked, and the action takes it; otherwise it is spent
    // here, and the action runs only if that succeeded.
    if (offer->actionPays ? treasury.require(offer->price, refusal_) : treasury.spend({offer->price}, refusal_)) {
        offer->action();
    }
}

void Offers::decline() {
    pending_.reset();
    lobby_.overlays->confirm.confirmLayer.hide();
}

void Offers::open(Offer offer, Message refusal) {
    pending_ = std::move(offer);
    refusal_ = refusal;
    lobby_.menuCallback(MenuTag::OpenConfirm);
}

void Offers::askVideo(Message title, PrevBuyKind code, std::function<void()> showVideo,
                      std::function<bool()> offeredAnew) {
    lobby_.overlays->confirm.askVideo(lobby_.text(title));
    open({.gi_prevBuy = code, .price = {}, .action = std::move(showVideo), .offeredAnew = std::move(offeredAnew)});
}

void Offers::refill() {
    // Sets the points to full whatever was left, and restarts the wait for the next one.
    lobby_.profile.SaveData(key::kActionPoints, kFullActionPoints);
    lobby_.profile.SaveData(key::kActionPointTime, kSecondsPerActionPoint);
    lobby_.showActionPoints();
}

}  // namespace kestrune::lobby
