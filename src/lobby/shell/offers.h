#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "lobby/rules/goods.h"
#include "lobby/rules/message.h"
#include "lobby/rules/prev_buy_kind.h"

namespace kestrune::lobby {

class GameTitle;

/// What a yes does. It is fixed when the dialog opens, and performed once, after its price has been tested again.
struct Offer {
    PrevBuyKind gi_prevBuy;
    Goods price;
    std::function<void()> action;
    /// Otherwise the price is paid just before the action. For an action that may still refuse, or asks the server.
    bool actionPays = false;
    /// Asked at the yes before anything is taken, for terms that may change while the dialog is open: true when they
    /// have, and the offer has been made anew as it now stands.
    std::function<bool()> offeredAnew;
};

/// Everything that asks before it spends.
class Offers {
public:
    explicit Offers(GameTitle& lobby) : lobby_(lobby) {}

    /// Opens the dialog when the price can be paid, and shows a toast when it cannot.
    void BuyOpen(Message title, Offer offer);
    /// The same for a ticket, with a third button while six of them are held.
    void BuyOpen2(Message title, Offer offer);
    /// `reward` follows the video.
    void AdOpen(Message title, PrevBuyKind code, std::function<void()> reward);
    /// Shows the gain, which the action credits. The price is tested only at the yes.
    void SellOpen(std::string_view titleKey, Offer offer, Goods gain);

    void offerRefill();

    bool isOpen() const;
    /// The yes and the no; both close the dialog.
    void accept();
    void decline();

private:
    void open(Offer offer, Message refusal = Message::NotEnough);
    void askVideo(Message title, PrevBuyKind code, std::function<void()> showVideo,
                  std::function<bool()> offeredAnew = {});
    void refill();

    GameTitle& lobby_;
    std::optional<Offer> pending_;
    Message refusal_ = Message::NotEnough;
};

}  // namespace kestrune::lobby
