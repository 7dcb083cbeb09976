#include "lobby/online/coupons.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "app/server/coupon_reply.h"
#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/online/cloud.h"
#include "lobby/rules/coupon_family.h"
#include "lobby/shell/game_title.h"
#include "platform/platform.h"
#include "platform/server/server_files.h"

namespace kestrune::lobby {
namespace {

constexpr std::size_t kLongestCode = 999;

bool isRedeemed(const ProfileStore& profile, const CouponFamily& family) {
    return profile.LoadData(key::kCouponUsed, family.index) != 0;
}

std::string reportedName(const GameTitle& lobby) {
    if (lobby.gb_guestMode()) return "Guest_ID";
    const GamesService& games = lobby.app.platform.games();
    return games.isSignedIn() ? games.playerId() : "not_ID";
}

}  // namespace

void Coupons::open() {
    if (!popup_) popup_.emplace(ui_);
    popup_->couponPopup.show();
}

void Coupons::press(CouponTag tag) {
    using enum CouponTag;
    if ((tag >= FirstKey && tag <= LastClicking) || tag == Close) playEffect(sfx::kClose);
    if (tag >= FirstKey && tag < Delete) {
        if (s_cupon.size() < kLongestCode) s_cupon += kCouponKeys[placeOf(tag, FirstKey)];
    } else if (tag == Delete) {
        if (!s_cupon.empty()) s_cupon.pop_back();
    } else if (tag == Send) {
        send();
    } else {
        s_cupon.clear();
    }
    if (tag == Close) popup_->couponPopup.hide();
    popup_->codeLabel->setText(s_cupon);
}

void Coupons::send() {
    playEffect(sfx::kConfirm);
    // The field is emptied at every send, so that the next code is typed afresh.
    const std::string code = std::exchange(s_cupon, {});
    logLine("s_cupon = {} | s_cupon.length() = {}", code, code.size());
    if (code.empty()) return;
    const CouponFamily* family = couponFamilyOf(code);
    if (!family) return lobby_.toast(Message::CouponMalformed);
    if (isRedeemed(lobby_.profile, *family)) return lobby_.toast(Message::CouponAlreadyUsed);
    if (!waiting_) return getCouponData(code);
    logLine("s_cupon = {} waits for the coupons before it", code);
    queued_.push_back(code);
    showQueued();
}

void Coupons::sendCode(const std::string& code) {
    // The family is tested again when the code goes, so that the answers to the ones before count.
    const CouponFamily* family = couponFamilyOf(code);
    if (family && isRedeemed(lobby_.profile, *family)) return lobby_.toast(Message::CouponAlreadyUsed);
    getCouponData(code);
}

void Coupons::sendQueued() {
    // A lobby that has been left sends nothing more.
    if (!lobby_.isInPlay()) return;
    while (!waiting_ && !queued_.empty()) {
        const std::string code = std::move(queued_.front());
        queued_.pop_front();
        sendCode(code);
    }
    showQueued();
}

void Coupons::showQueued() {
    if (!popup_) return;
    popup_->queuedLabel->setText(queued_.empty()
                                     ? std::string()
                                     : lobby_.texts.format("CouponsQueued", fmt::to_string(fmt::join(queued_, ", "))));
}

void Coupons::getCouponData(const std::string& code) {
    const bool sent = ask(server_file::kCouponLookupStem, code, {{"ID", code}}, request_tag::kCouponLookup,
                          [this](const Reply& reply) { onLookedUp(reply); });
    if (!sent) lobby_.toast(Message::CouponMalformed);
}

void Coupons::onLookedUp(const Reply& reply) {
    // Its reward would show on a screen that is gone; unreported, the code stays good for the player's return.
    if (!lobby_.isInPlay()) return logLine("the lobby was left before the coupon was looked up");
    const Answer* answer = reply.answer();
    if (!answer) {
        logLine("parser failed");
        return refuse(reply, lobby_.text(Message::CouponUnknown));
    }
    const CouponReply coupon = readCouponReply(*answer);
    gs_couponReply = coupon.code;
    gi_couponUseOk = coupon.useCount;
    logLine("get {}, {}", gs_couponReply, gi_couponUseOk);
    setCouponData(gs_couponReply, clampToInt(gi_couponUseOk + 1.0));
}

void Coupons::setCouponData(const std::string& code, int useok) {
    const Query query{
        {server_key::kCoupon, code}, {server_key::kUseCount, std::to_string(useok)}, {"NAME", reportedName(lobby_)}};
    const bool sent = ask(
        server_file::kCouponUseStem, code, query, request_tag::kCouponUse,
        [this](const Reply& reply) {
            // A use that the server has not counted would leave a code of one use to be redeemed again.
            if (!reply.answer()) {
                logLine("coupon use not counted");
                return refuse(reply, lobby_.texts["CouponUseUnconfirmed"]);
            }
            logLine("get {}, {}", gs_couponReply, gi_couponUseOk);
            if (!lobby_.isInPlay()) {
                // The server has counted the use, so it is paid where its reward can be seen: in the next lobby, into
                // whatever game that holds, also one that was loaded meanwhile.
                return keepAnswered();
            }
            grant();
            logLine("coupon OK!!!!!!!!!");
        },
        ServerLink::AfterHangUp::Heard);
    if (!sent) lobby_.toast(Message::CouponNotUsable);
}

void Coupons::refuse(const Reply& reply, std::string refusal) {
    // Nobody would see the toast of a lobby that has been left, but everybody would hear it.
    if (!lobby_.isInPlay()) return;
    lobby_.PopUpText(reply.reachedServer() ? std::move(refusal) : lobby_.texts["CouponUnreachable"]);
}

bool Coupons::ask(std::string_view fileStem, std::string_view code, const Query& query, std::string_view tag,
                  ServerLink::Branch branch, ServerLink::AfterHangUp afterHangUp) {
    const auto partner = couponPartnerOf(code);
    if (!partner) return false;
    if (!partner->logText.empty()) logLine("{}", partner->logText);
    waiting_ = true;
    lobby_.server.send(
        queryRequest(lobby_.app.platform, fmt::format("{}{}.php", fileStem, partner->word), query, tag),
        [this, branch = std::move(branch)](const Reply& reply) {
            waiting_ = false;
            branch(reply);
            // The branch may have sent the next step of the same coupon.
            if (!waiting_) sendQueued();
        },
        afterHangUp);
    return true;
}

void Coupons::keepAnswered() {
    // Another may wait already, confirmed after the next lobby had begun.
    std::string answered = lobby_.profile.get(flag::kCouponAnswered);
    if (!answered.empty()) answered += ' ';
    lobby_.profile.set(flag::kCouponAnswered, answered + fmt::format("{} {}", gs_couponReply, gi_couponUseOk));
}

void Coupons::grantAnswered() {
    std::istringstream answered(lobby_.profile.get(flag::kCouponAnswered));
    if (answered.str().empty()) return;
    lobby_.profile.set(flag::kCouponAnswered, std::string());
    // One list of all that they pay, so that each shows.
    RewardList paid;
    while (answered >> gs_couponReply >> gi_couponUseOk) {
        logLine("get {}, {}", gs_couponReply, gi_couponUseOk);
        std::ranges::copy(pay(), std::back_inserter(paid));
    }
    if (!paid.empty()) lobby_.treasury.GetItem(paid);
}

void Coupons::grant() {
    const RewardList paid = pay();
    if (!paid.empty()) lobby_.treasury.GetItem(paid);
}

RewardList Coupons::pay() {
    if (gi_couponUseOk < 0) return {};
    if (gi_couponUseOk == 0) {
        playEffect(sfx::kConfirm);
        if (gs_couponReply.size() != kCouponLength) return {};
    }
    const CouponFamily* family = couponFamilyOf(gs_couponReply);
    if (!family || !family->paysAt(gi_couponUseOk)) {
        lobby_.toast(Message::CouponNotUsable);
        return {};
    }
    // The server may have answered with another code than the one that was tested at the send.
    if (isRedeemed(lobby_.profile, *family)) {
        lobby_.toast(Message::CouponAlreadyUsed);
        return {};
    }
    lobby_.profile.SaveData(key::kCouponUsed, 1, family->index);
    for (const Goods& goods : family->grant) lobby_.treasury.credit(goods);
    if (!family->personal && !lobby_.gb_guestMode()) lobby_.cloud->isGameCenter();
    return family->grant;
}

}  // namespace kestrune::lobby
