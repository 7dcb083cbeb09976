#include "app/server/reply.h"

#include <algorithm>
#include <charconv>

#include "app/server/requests.h"
#include "app/server/server_time.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/server/form.h"
#include "profile/flags.h"
#include "profile/keys.h"
#include "profile/saved_game.h"

namespace kestrune {
namespace {

bool isWhole(const Json::Value& reply, std::string_view key) {
    return jsonMember(reply, key).isInt();
}

bool isWholeOrAbsent(const Json::Value& reply, std::string_view key) {
    return jsonMember(reply, key).isNull() || isWhole(reply, key);
}

// What each request needs of the JSON object that answers it. Some compare it with what the request itself said.

bool anyObject(const Json::Value&, const HttpRequest&) {
    return true;
}

bool carriesServerTime(const Json::Value& reply, const HttpRequest&) {
    return serverTimeOf(reply).has_value();
}

/// The title shows the time to the minute only, and offers an update for a newer version.
bool carriesVersion(const Json::Value& reply, const HttpRequest&) {
    return serverTimeOf(reply, TimeReading::ToTheMinute).has_value();
}

bool carriesPlayTime(const Json::Value& reply, const HttpRequest&) {
    return isWhole(reply, key::kPlayTime) && isWholeOrAbsent(reply, flag::kBlocked.name);
}

bool carriesSaveTime(const Json::Value& reply, const HttpRequest&) {
    return isWhole(reply, server_key::kSaveTime) && isWholeOrAbsent(reply, flag::kBlocked.name);
}

/// A blocked account is sent to the start before anything else of its copy is read.
bool blocks(const Json::Value& reply) {
    return isWhole(reply, flag::kBlocked.name) && jsonInt(jsonMember(reply, flag::kBlocked.name)) > 0;
}

bool blocksOrCarriesPlayTime(const Json::Value& reply, const HttpRequest& request) {
    return blocks(reply) || carriesPlayTime(reply, request);
}

bool blocksOrCarriesSaveTime(const Json::Value& reply, const HttpRequest& request) {
    return blocks(reply) || carriesSaveTime(reply, request);
}

bool carriesSavedGame(const Json::Value& reply, const HttpRequest&) {
    return SavedGame::isWhole(reply);
}

bool carriesCoupon(const Json::Value& reply, const HttpRequest&) {
    return jsonMember(reply, server_key::kCoupon).isString() && isWhole(reply, server_key::kUseCount);
}

/// Nothing unless the whole text is one decimal number.
std::optional<int> wholeNumberOf(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The reported code, with at least the reported count, since others may have used a shared code meanwhile.
bool confirmsReportedUse(const Json::Value& reply, const HttpRequest& request) {
    const std::optional<int> reportedCount = wholeNumberOf(queryValue(request.url, server_key::kUseCount));
    return reportedCount && carriesCoupon(reply, request) &&
           jsonText(jsonMember(reply, server_key::kCoupon)) == queryValue(request.url, server_key::kCoupon) &&
           jsonInt(jsonMember(reply, server_key::kUseCount)) >= *reportedCount;
}

struct ReplyRule {
    std::string_view tag;
    bool (*carries)(const Json::Value& reply, const HttpRequest& request);
    /// A body that is not JSON is the server's no, rather than no answer at all.
    bool textSaysNo = false;
    /// For a request that two scenes send, the one whose reading this rule is; otherwise nothing.
    std::optional<Reader> reader;
};

constexpr ReplyRule kReplyRules[]{
    {request_tag::kTimeVerData, carriesServerTime, false, Reader::Lobby},
    {request_tag::kTimeVerData, carriesVersion, false, Reader::Title},
    {request_tag::kServerCheck, anyObject},
    {request_tag::kSaveStatus, blocksOrCarriesPlayTime, true},
    {request_tag::kSaveStatusForLoad, blocksOrCarriesSaveTime, true},
    // The server refuses to create a record that it holds already.
    {request_tag::kCreateRecord, anyObject, true},
    {request_tag::kUpload, carriesSaveTime, true},
    {request_tag::kDownload, carriesSavedGame, true},
    {request_tag::kCouponLookup, carriesCoupon, true},
    {request_tag::kCouponUse, confirmsReportedUse, true},
};

const ReplyRule* ruleOf(std::string_view tag, Reader reader) {
    const auto* rule = std::ranges::find_if(
        kReplyRules, [&](const ReplyRule& each) { return each.tag == tag && each.reader.value_or(reader) == reader; });
    return rule == std::end(kReplyRules) ? nullptr : rule;
}

}  // namespace

Reply::Reply(const HttpResponse& response, Reader reader) {
    if (!response.succeeded) return;
    const ReplyRule* rule = ruleOf(response.request.tag, reader);
    auto [root, ok] = parseJson(response.body);
    if (!ok) {
        verdict_ = rule && rule->textSaysNo ? Verdict::SaysNo : Verdict::Unfit;
    } else if (!rule || !root.isObject() || !rule->carries(root, response.request)) {
        verdict_ = Verdict::Unfit;
        logLine("{} is answered without what it needs", response.request.tag);
    } else {
        verdict_ = Verdict::Answer;
        answer_.emplace(Answer(std::move(root)));
    }
}

}  // namespace kestrune
