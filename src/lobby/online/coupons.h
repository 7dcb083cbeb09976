#pragma once

#include <deque>
#include <optional>
#include <string>

#include "app/server/requests.h"
#include "lobby/online/server_link.h"
#include "lobby/panels/coupon_popup.h"
#include "lobby/panels/option_commands.h"
#include "lobby/shell/treasury.h"

namespace kestrune::lobby {

class GameTitle;

/// A code is typed, looked up on the server, reported as used, and paid once the server has taken the report.
class Coupons {
public:
    /// The keyboard is built with `ui` when it is first opened.
    Coupons(GameTitle& lobby, Ui ui) : lobby_(lobby), ui_(ui) {}

    void open();
    /// Also while the options around it are hidden.
    bool isOpen() const { return popup_ && popup_->couponPopup.isVisible(); }
    void press(CouponTag tag);
    /// Pays the uses that the server has confirmed and the game on the device lacks, then sends in turn the codes that
    /// an earlier lobby or run left unanswered.
    void resume();
    /// Pays the confirmed uses that the game lacks, once this lobby has begun; a restore may have replaced the game
    /// that they were paid into.
    void settle();

private:
    void send();
    /// Looks the code up, unless a code of its family has been paid meanwhile.
    void sendCode(const std::string& code);
    /// The codes that wait go one after another, until one of them is out, or the server has failed to answer one.
    void sendQueued();
    void showQueued();
    /// Writes the code whose lookup is out and those that wait into the store, where the next lobby finds them.
    void keepQueued();
    void getCouponData(const std::string& code);
    void onLookedUp(const Reply& reply, const std::string& code);
    void setCouponData(const std::string& code, int useok);
    /// `player` is the name that the use was reported under.
    void onUseConfirmed(const std::string& player);
    /// The lobby that the player is in pays what this one, being left, was told.
    void settleInStandingLobby() const;
    /// Tells that the server could not be reached, or else `refusal`: what its answer means for the step that asked.
    void refuse(const Reply& reply, const std::string& code, const std::string& refusal);
    /// Returns false, sending nothing, for a code that no partner gave out.
    bool ask(std::string_view fileStem, std::string_view code, const Query& query, std::string_view tag,
             ServerLink::Branch branch, ServerLink::AfterHangUp afterHangUp = ServerLink::AfterHangUp::Dropped);

    GameTitle& lobby_;
    Ui ui_;
    std::optional<CouponPopup> popup_;
    std::string s_cupon;    ///< As typed so far.
    bool waiting_ = false;  ///< A lookup or a use report is out.
    bool begun_ = false;    ///< The lobby has started, and shows what it pays.
    /// The server was out of reach or refused a request, so the codes that wait are kept for the next lobby, or the
    /// player's next send.
    bool held_ = false;
    std::deque<std::string> queued_;  ///< Codes sent while another was out, or left by an earlier lobby, to go in turn.
    std::string lookingUp_;           ///< The code whose lookup is out, if any.
    // What the lookup answered.
    std::string gs_couponReply;
    int gi_couponUseOk = 0;
};

}  // namespace kestrune::lobby
