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
    /// Pays the use that the server confirmed after the lobby that reported it had been left.
    void grantAnswered();

private:
    void send();
    /// Looks the code up, unless a code of its family has been paid meanwhile.
    void sendCode(const std::string& code);
    /// The codes that wait go one after another, until one of them is out.
    void sendQueued();
    void showQueued();
    void getCouponData(const std::string& code);
    void onLookedUp(const Reply& reply);
    void setCouponData(const std::string& code, int useok);
    /// Tells that the server could not be reached, or else `refusal`: what its answer means for the step that asked.
    void refuse(const Reply& reply, std::string refusal);
    /// Returns false, sending nothing, for a code that no partner gave out.
    bool ask(std::string_view fileStem, std::string_view code, const Query& query, std::string_view tag,
             ServerLink::Branch branch, ServerLink::AfterHangUp afterHangUp = ServerLink::AfterHangUp::Dropped);
    /// For the next lobby, which pays it.
    void keepAnswered();
    /// Pays and lists what the lookup answered.
    void grant();
    /// Pays what the lookup answered and returns what it paid, or tells why it pays nothing.
    RewardList pay();

    GameTitle& lobby_;
    Ui ui_;
    std::optional<CouponPopup> popup_;
    std::string s_cupon;              ///< As typed so far.
    bool waiting_ = false;            ///< A lookup or a use report is out.
    std::deque<std::string> queued_;  ///< Codes of a family sent while another was out, to go in turn.
    // What the lookup answered.
    std::string gs_couponReply;
    int gi_couponUseOk = 0;
};

}  // namespace kestrune::lobby
