#include "lobby/online/coupons.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/server/coupon_reply.h"
#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "lobby/online/cloud.h"
#include "lobby/online/options.h"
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

/// The names under which a use is reported without an account.
bool isAccountless(std::string_view name) {
    return name == "Guest_ID" || name == "not_ID";
}

/// A use that the server confirmed, as the store keeps it, with the name that it was reported under.
struct ConfirmedUse {
    std::string code;
    int useCount;
    std::string player;

    /// Another account's game on this device is not paid for it. A use made without an account goes with the first
    /// account whose game takes it.
    bool isOwedTo(std::string_view name) const { return player == name || isAccountless(player); }
};

std::vector<ConfirmedUse> confirmedUses(const ProfileStore& profile) {
    std::vector<ConfirmedUse> uses;
    std::istringstream kept(profile.get(flag::kCouponAnswered));
    for (ConfirmedUse use; kept >> use.code >> use.useCount >> use.player;) uses.push_back(use);
    return uses;
}

void keepUses(ProfileStore& profile, const std::vector<ConfirmedUse>& uses) {
    std::vector<std::string> kept;
    kept.reserve(uses.size());
    for (const auto& [code, useCount, player] : uses) kept.push_back(fmt::format("{} {} {}", code, useCount, player));
    profile.set(flag::kCouponAnswered, fmt::to_string(fmt::join(kept, " ")));
}

/// Once for each family and account, since a game is paid for one use of a family only.
void keepConfirmed(ProfileStore& profile, const ConfirmedUse& confirmed) {
    const CouponFamily* family = couponFamilyOf(confirmed.code);
    std::vector<ConfirmedUse> uses = confirmedUses(profile);
    const auto sameFamily = [&](const ConfirmedUse& use) {
        return couponFamilyOf(use.code) == family && use.player == confirmed.player;
    };
    if (std::ranges::any_of(uses, sameFamily)) return;
    uses.push_back(confirmed);
    keepUses(profile, uses);
}

}  // namespace

void Coupons::open() {
    if (!popup_) popup_.emplace(ui_);
    // Codes may wait from an earlier lobby before the keyboard is first built.
    showQueued();
    popup_->couponPopup.show();
}

void Coupons::press(CouponTag tag) {
    using enum CouponTag;
    // These are the keyboard's own keys, which exist once it has been built.
    if (!popup_) return;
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
    // The player tries again, and the codes that were kept go along whatever this one proves to be: the server may be
    // back.
    held_ = false;
    if (const CouponFamily* family = couponFamilyOf(code); !family) {
        lobby_.toast(Message::CouponMalformed);
    } else if (isRedeemed(lobby_.profile, *family)) {
        lobby_.toast(Message::CouponAlreadyUsed);
    } else {
        if (waiting_ || !queued_.empty()) logLine("s_cupon = {} waits for the coupons before it", code);
        queued_.push_back(code);
    }
    sendQueued();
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
    while (!waiting_ && !held_ && !queued_.empty()) {
        const std::string code = std::move(queued_.front());
        queued_.pop_front();
        sendCode(code);
    }
    keepQueued();
    showQueued();
}

void Coupons::showQueued() {
    if (!popup_) return;
    const std::string codes = fmt::to_string(fmt::join(queued_, ", "));
    popup_->queuedLabel->setText(queued_.empty() ? std::string()
                                                 : lobby_.texts.format(held_ ? "CouponsKept" : "CouponsQueued", codes));
}

void Coupons::keepQueued() {
    // A lobby that has been left lives on until its replies have come, but what waits is the next lobby's.
    if (!lobby_.isInPlay()) return;
    std::vector<std::string_view> codes(queued_.begin(), queued_.end());
    if (!lookingUp_.empty()) codes.insert(codes.begin(), lookingUp_);
    lobby_.profile.set(flag::kCouponsWaiting, fmt::to_string(fmt::join(codes, " ")));
}

void Coupons::getCouponData(const std::string& code) {
    lookingUp_ = code;
    const bool sent = ask(server_file::kCouponLookupStem, code, {{"ID", code}}, request_tag::kCouponLookup,
                          [this, code](const Reply& reply) { onLookedUp(reply, code); });
    if (!sent) {
        lookingUp_.clear();
        lobby_.toast(Message::CouponMalformed);
    }
    keepQueued();
}

void Coupons::onLookedUp(const Reply& reply, const std::string& code) {
    // Its reward would show on a screen that is gone, so nothing is reported; the code stays in the store, where the
    // next lobby finds it and looks it up again.
    if (!lobby_.isInPlay()) return logLine("the lobby was left before the coupon was looked up");
    lookingUp_.clear();
    keepQueued();
    const Answer* answer = reply.answer();
    if (!answer) {
        logLine("parser failed");
        return refuse(reply, code, lobby_.text(Message::CouponUnknown));
    }
    const CouponReply coupon = readCouponReply(*answer);
    gs_couponReply = coupon.code;
    gi_couponUseOk = coupon.useCount;
    logLine("get {}, {}", gs_couponReply, gi_couponUseOk);
    setCouponData(gs_couponReply, clampToInt(gi_couponUseOk + 1.0));
}

void Coupons::setCouponData(const std::string& code, int useok) {
    const std::string name = reportedName(lobby_);
    const Query query{{server_key::kCoupon, code}, {server_key::kUseCount, std::to_string(useok)}, {"NAME", name}};
    const bool sent = ask(
        server_file::kCouponUseStem, code, query, request_tag::kCouponUse,
        [this, code, name](const Reply& reply) {
            // A use that the server has not counted would leave a code of one use to be redeemed again.
            if (!reply.answer()) {
                logLine("coupon use not counted");
                return refuse(reply, code, lobby_.texts["CouponUseUnconfirmed"]);
            }
            logLine("get {}, {}", gs_couponReply, gi_couponUseOk);
            onUseConfirmed(name);
            logLine("coupon OK!!!!!!!!!");
        },
        ServerLink::AfterHangUp::Heard);
    if (!sent) lobby_.toast(Message::CouponNotUsable);
}

void Coupons::onUseConfirmed(const std::string& player) {
    ProfileStore& profile = lobby_.profile;
    const CouponFamily* family = familyPaidBy(gs_couponReply, gi_couponUseOk);
    // The server has counted the use, so it is kept with the uses that the game on this device is owed, whatever game
    // that is by the time it is paid: this lobby's, or the one that a restore or a switch of language has brought.
    if (!lobby_.isInPlay()) {
        if (family) keepConfirmed(profile, {gs_couponReply, gi_couponUseOk, player});
        return settleInStandingLobby();
    }
    if (gi_couponUseOk == 0) playEffect(sfx::kConfirm);
    if (!family) {
        const bool told = gi_couponUseOk > 0 || (gi_couponUseOk == 0 && gs_couponReply.size() == kCouponLength);
        if (told) lobby_.toast(Message::CouponNotUsable);
        return;
    }
    // The server may have answered with another code than the one that was tested at the send.
    if (isRedeemed(profile, *family)) return lobby_.toast(Message::CouponAlreadyUsed);
    keepConfirmed(profile, {gs_couponReply, gi_couponUseOk, player});
    settle();
}

void Coupons::settleInStandingLobby() const {
    // A lobby still loading pays at its start.
    auto* standing = dynamic_cast<GameTitle*>(director().scene());
    if (standing && standing != &lobby_ && standing->isInPlay() && standing->options)
        standing->options->settleCoupons();
}

void Coupons::refuse(const Reply& reply, const std::string& code, const std::string& refusal) {
    // Nobody would see the toast of a lobby that has been left, but everybody would hear it.
    if (!lobby_.isInPlay()) return;
    if (!reply.reachedServer() && !queued_.empty()) {
        // Out of reach or refusing every request, the server would fail the codes that wait one after another; they
        // keep their places for a later try instead.
        held_ = true;
        keepQueued();
        showQueued();
        return lobby_.PopUpText(
            lobby_.texts.format("CouponUnreachableKept", code, fmt::to_string(fmt::join(queued_, ", "))));
    }
    lobby_.PopUpText(reply.reachedServer() ? refusal : lobby_.texts["CouponUnreachable"]);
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

void Coupons::resume() {
    begun_ = true;
    // First what the confirmed uses pay, so that a code of a family that one of them paid is refused.
    settle();
    std::istringstream waiting(lobby_.profile.get(flag::kCouponsWaiting));
    for (std::string code; waiting >> code;) {
        if (couponFamilyOf(code)) queued_.push_back(std::move(code));
    }
    if (!queued_.empty()) logLine("{} coupons wait from before: {}", queued_.size(), fmt::join(queued_, ", "));
    sendQueued();
}

void Coupons::settle() {
    if (!begun_) return;
    ProfileStore& profile = lobby_.profile;
    // One list of all that they pay, so that each shows.
    RewardList paid;
    bool saves = false;
    const std::string player = reportedName(lobby_);
    std::vector<ConfirmedUse> uses = confirmedUses(profile);
    for (ConfirmedUse& use : uses) {
        const CouponFamily* family = familyPaidBy(use.code, use.useCount);
        if (!family || !use.isOwedTo(player) || isRedeemed(profile, *family)) continue;
        logLine("coupon {} paid into this game", use.code);
        use.player = player;
        profile.SaveData(key::kCouponUsed, 1, family->index);
        for (const Goods& goods : family->grant) lobby_.treasury.credit(goods);
        std::ranges::copy(family->grant, std::back_inserter(paid));
        saves = saves || !family->personal;
    }
    if (paid.empty()) return;
    keepUses(profile, uses);
    lobby_.treasury.GetItem(paid);
    if (saves && !lobby_.gb_guestMode()) lobby_.cloud->saveAfterPayment();
}

}  // namespace kestrune::lobby
