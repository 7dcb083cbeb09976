/*
 * Answers the game's requests from a key-value store. `answer` finds the handler for the request's
 * path in a table of routes, and the handler reads its parameters from the query or the body and
 * looks up a player's or a coupon's entry in `state_`. Handlers that change an entry finish
 * through `keep`, which confirms only after a flush. A player's entry must exist through
 * `createRecord` before `upload` accepts a record, which `download` then gives back as it was
 * stored.
 */
#include "platform/server/game_server.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>

#include "engine/core/json.h"
#include "platform/server/coupon_list.h"
#include "platform/server/form.h"
#include "platform/server/server_files.h"
#include "platform/server/url_path.h"

namespace kestrune {
namespace {

/// The newest version of the game that this server knows of: 1.3.3.
constexpr int kNewestVersion = 10303;
// `tm_wday` has Sunday as 0, but the reply counts from Monday as 1 to Sunday as 7.
constexpr int kSunday = 7;
constexpr std::array kCouponPartners{"TandRix", "Dayquest", "Top10", "Mobi", "Hungry"};

/// What a player's entry holds until the first upload. After it, it holds the reply to a download.
constexpr std::string_view kEmptyEntry = "{}";

// The prefixes keep players and coupons apart in the one store, so a player and a coupon of the
// same name don't share an entry.
std::string entryKey(std::string_view player) {
    return fmt::format("player/{}", player);
}

std::string couponKey(std::string_view code) {
    return fmt::format("coupon/{}", code);
}

/// YYMMDDHH.
int hourStamp(const std::tm& time) {
    // `tm_year` counts from 1900 and `tm_mon` from 0. Year 124, month 2, day 5 and hour 14 give
    // 2403, then 240305, then 24030514.
    return ((time.tm_year % 100 * 100 + time.tm_mon + 1) * 100 + time.tm_mday) * 100 + time.tm_hour;
}

std::string couponReply(const std::string& code, int useCount) {
    Json::Value reply;
    reply["COUPON"] = code;
    reply["USEOK"] = useCount;
    return writeJson(reply);
}

}  // namespace

GameServer::GameServer(const Clock& clock, const std::filesystem::path& dataFolder) : clock_(clock) {
    // Without a folder `couponList_` stays an empty path, which can't be opened, so no coupon is
    // listed.
    if (dataFolder.empty()) return;
    couponList_ = dataFolder / "coupons.txt";
    // If the store can't be opened, a default one takes its place, the same as with no folder, and
    // the server still answers.
    state_ = KeyValueStore::open(dataFolder / "server").value_or(KeyValueStore());
}

ServerReply GameServer::answer(const HttpRequest& request) {
    struct Route {
        std::string_view file;
        ServerReply (GameServer::*handler)(const HttpRequest&);
        bool perPartner = false;
    };
    static constexpr Route kRoutes[] = {
        {server_file::kTime, &GameServer::serverTime},
        {server_file::kSaveStatus, &GameServer::saveStatus},
        {server_file::kCreateRecord, &GameServer::createRecord},
        {server_file::kUpload, &GameServer::upload},
        {server_file::kUploadAfterSummon, &GameServer::upload},
        {server_file::kDownload, &GameServer::download},
        {server_file::kCouponLookupStem, &GameServer::lookUpCoupon, true},
        {server_file::kCouponUseStem, &GameServer::useCoupon, true},
    };

    const std::string_view path = urlPath(request.url);
    for (const Route& route : kRoutes) {
        const std::string file = fmt::format("{}/{}", kServerBasePath, route.file);
        const auto isPartnerFile = [&](const char* partner) { return path == file + partner + ".php"; };
        // Paths must match in full. A coupon route is tried with each partner's name, so an
        // unknown partner ends in the 404 below, as does an address without a path.
        if (route.perPartner ? std::ranges::any_of(kCouponPartners, isPartnerFile) : path == file) {
            return (this->*route.handler)(request);
        }
    }
    return {.status = kHttpNotFound};
}

ServerReply GameServer::serverTime(const HttpRequest&) {
    const std::tm now = clock_.utc();
    const int weekday = now.tm_wday == 0 ? kSunday : now.tm_wday;
    return {.body =
                fmt::format(R"({{"TIME":"{:%Y-%m-%d %H:%M:%S}","VER":{},"WEEK":{}}})", now, kNewestVersion, weekday)};
}

ServerReply GameServer::saveStatus(const HttpRequest& request) {
    const std::string& entry = state_.getString(entryKey(queryValue(request.url, "DB_ID")));
    // Only a player without an entry is refused. One who has not uploaded yet has "{}" here and
    // still gets a status.
    if (entry.empty()) return {};
    const Json::Value copy = parseJson(entry).root;
    Json::Value status;
    for (const char* name : {"BLOCK", "SAVETIME", "DB_GooglePlay_Time"}) status[name] = jsonInt(jsonMember(copy, name));
    status["UUID"] = jsonText(jsonMember(copy, "UUID"));
    return {.body = writeJson(status)};
}

ServerReply GameServer::createRecord(const HttpRequest& request) {
    const std::string player = queryValue(request.url, "memid");
    // An entry that exists is left alone, so a repeated request can't wipe an uploaded record.
    if (player.empty() || !state_.getString(entryKey(player)).empty()) return {};
    return keep(entryKey(player), kEmptyEntry, "{}");
}

ServerReply GameServer::upload(const HttpRequest& request) {
    std::optional<Json::Value> copy = readRecord(request.body);
    if (!copy) return {};
    const std::string key = entryKey(jsonText(jsonMember(*copy, "DB_ID")));
    if (state_.getString(key).empty()) return {};

    // The two members are set after the upload is read, so they replace whatever the game sent
    // under these names. The reply carries the same stamp that is stored.
    const int now = hourStamp(clock_.utc());
    (*copy)["SAVETIME"] = now;
    (*copy)["BLOCK"] = 0;
    return keep(key, writeJson(*copy), fmt::format(R"({{"SAVETIME":{}}})", now));
}

ServerReply GameServer::download(const HttpRequest& request) {
    const std::string& entry = state_.getString(entryKey(queryValue(request.url, "DB_ID")));
    // A player who has not uploaded yet gets the same empty body as one who is unknown.
    return {.body = entry == kEmptyEntry ? "" : entry};
}

ServerReply GameServer::lookUpCoupon(const HttpRequest& request) {
    const std::string code = queryValue(request.url, "ID");
    const std::optional<int> count = useCount(code);
    return {.body = count ? couponReply(code, *count) : ""};
}

// The game reports a total, not one more use. With 3 known, a report of 5 stores 5 and a report of
// 2 leaves 3, so the same report sent twice changes nothing further.
ServerReply GameServer::useCoupon(const HttpRequest& request) {
    const std::string code = queryValue(request.url, "COUPON");
    const std::optional<int> before = useCount(code);
    if (!before) return {};
    // A report never takes a use back.
    const int count = std::max(*before, jsonInt(parseJson(queryValue(request.url, "USEOK")).root, *before));
    return keep(couponKey(code), std::to_string(count), couponReply(code, count));
}

// The list decides whether a coupon exists, and the store only replaces its count. A code taken
// off the list is therefore refused even if it has been used, and a new count in the list has no
// effect on a code with a stored one.
std::optional<int> GameServer::useCount(const std::string& code) const {
    const std::optional<int> listed = listedUseCount(couponList_, code);
    if (!listed || state_.getString(couponKey(code)).empty()) return listed;
    return state_.getInt(couponKey(code));
}

ServerReply GameServer::keep(const std::string& key, std::string_view value, std::string reply) {
    state_.setString(key, value);
    state_.flush();
    // The check takes no key: it asks about the store as a whole, after the flush has had its
    // chance.
    if (state_.hasUnwritten()) return {.status = kHttpServerError};
    return {.body = std::move(reply)};
}

}  // namespace kestrune
