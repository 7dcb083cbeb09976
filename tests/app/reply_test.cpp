/*
 * Checks how a Reply judges what a server sends back: the verdict that a body earns under its
 * request's tag, the statuses that count as not reaching the server, and the values that
 * readSaveStatus and readServerTime take from an accepted answer. Responses are built in memory,
 * so no network is involved. replyTo() keeps the Reply for tests that read its answer, while
 * judge() reduces it to a verdict for the tables of cases.
 */
#include "app/server/reply.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>

#include "app/server/requests.h"
#include "app/server/save_status.h"
#include "app/server/server_time.h"

namespace kestrune {
namespace {

Reply replyTo(std::string_view tag, std::string body, Reader reader = Reader::Lobby) {
    return Reply(HttpResponse::answered({.tag = std::string(tag)}, kHttpOk, std::move(body)), reader);
}

// The url is a parameter because the verdict on a coupon use depends on the query of its request
// as well as on the body.
Verdict judge(std::string_view tag, int status, std::string body, std::string url = "http://host/a.php") {
    return Reply(HttpResponse::answered({.url = std::move(url), .tag = std::string(tag)}, status, std::move(body)))
        .verdict();
}

TEST(Reply, IsAnAnswerOnlyWithWhatItsRequestNeeds) {
    using enum Verdict;
    // Replies to kCouponUse are measured against this query: the same coupon with USEOK 2 or 7 is
    // an answer, while USEOK 1 or another coupon is unfit.
    const std::string report = "http://host/k/editCouponTandRix.php?COUPON=DADAWN01&USEOK=2&NAME=P";
    struct Case {
        std::string_view tag;
        std::string body;
        Verdict verdict;
        // Rows that leave out the url get this one.
        std::string url = "http://host/a.php";
    };
    // A number may be written 600.0, but not 600.5, as a string, or as 1e12, which no 32-bit int
    // holds. BLOCK 0 is no block, so the time that the lookup needs is still missed, whereas BLOCK
    // 2 suffices alone. The meaning of an empty body depends on the tag: a refusal for
    // kSaveStatus, but unfit for kServerCheck.
    const Case cases[]{
        {request_tag::kSaveStatus, R"({"DB_GooglePlay_Time":600,"BLOCK":0,"UUID":"x"})", Answer},
        {request_tag::kSaveStatus, R"({"DB_GooglePlay_Time":600.0})", Answer},
        {request_tag::kSaveStatus, R"({"BLOCK":0})", Unfit},
        {request_tag::kSaveStatus, R"({"error":"database busy"})", Unfit},
        {request_tag::kSaveStatus, R"({"DB_GooglePlay_Time":"600"})", Unfit},
        {request_tag::kSaveStatus, R"({"DB_GooglePlay_Time":600.5})", Unfit},
        {request_tag::kSaveStatus, R"({"DB_GooglePlay_Time":1e12})", Unfit},
        {request_tag::kSaveStatus, R"({"DB_GooglePlay_Time":600,"BLOCK":"1"})", Unfit},
        {request_tag::kSaveStatus, "", SaysNo},
        {request_tag::kSaveStatus, "[600]", Unfit},
        // A block is the whole answer of either lookup, whatever else the reply lacks.
        {request_tag::kSaveStatus, R"({"BLOCK":2})", Answer},
        {request_tag::kSaveStatus, R"({"BLOCK":1,"DB_GooglePlay_Time":"x"})", Answer},
        {request_tag::kSaveStatus, R"({"BLOCK":-1})", Unfit},
        {request_tag::kSaveStatus, R"({"BLOCK":"2"})", Unfit},
        {request_tag::kSaveStatus, R"({"BLOCK":1.5})", Unfit},
        {request_tag::kSaveStatusForLoad, R"({"SAVETIME":26030412})", Answer},
        {request_tag::kSaveStatusForLoad, R"({"DB_GooglePlay_Time":600})", Unfit},
        {request_tag::kSaveStatusForLoad, R"({"BLOCK":2})", Answer},
        {request_tag::kSaveStatusForLoad, R"({"BLOCK":0})", Unfit},
        {request_tag::kUpload, R"({"SAVETIME":26030412})", Answer},
        {request_tag::kUpload, R"({"BLOCK":2})", Unfit},
        {request_tag::kUpload, "{}", Unfit},
        {request_tag::kUpload, R"({"error":"disk full"})", Unfit},
        {request_tag::kUpload, "not stored", SaysNo},
        {request_tag::kCreateRecord, "{}", Answer},
        {request_tag::kCreateRecord, "", SaysNo},
        {request_tag::kServerCheck, "{}", Answer},
        {request_tag::kServerCheck, "", Unfit},
        {request_tag::kTimeVerData, R"({"TIME":"2026-03-04 12:08:09","VER":10303,"WEEK":3})", Answer},
        {request_tag::kTimeVerData, R"({"VER":10303,"WEEK":3})", Unfit},
        {request_tag::kDownload, "{}", Unfit},
        {request_tag::kDownload, "", SaysNo},
        {request_tag::kCouponLookup, R"({"COUPON":"DADAWN01","USEOK":1})", Answer},
        {request_tag::kCouponLookup, R"({"COUPON":"DADAWN01"})", Unfit},
        {request_tag::kCouponLookup, R"({"USEOK":1})", Unfit},
        {request_tag::kCouponLookup, "", SaysNo},
        {request_tag::kCouponUse, R"({"COUPON":"DADAWN01","USEOK":2})", Answer, report},
        {request_tag::kCouponUse, R"({"COUPON":"DADAWN01","USEOK":7})", Answer, report},
        {request_tag::kCouponUse, R"({"COUPON":"DADAWN01","USEOK":1})", Unfit, report},
        {request_tag::kCouponUse, R"({"COUPON":"DAOTHER1","USEOK":2})", Unfit, report},
        {request_tag::kCouponUse, R"({"COUPON":"DADAWN01","USEOK":2})", Unfit,
         "http://host/k/editCouponTandRix.php?COUPON=DADAWN01&USEOK=2x"},
        {request_tag::kCouponUse, "", SaysNo, report},
        {"NO_SUCH_TAG", "{}", Unfit},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(judge(each.tag, kHttpOk, each.body, each.url), each.verdict) << each.tag << ' ' << each.body;
    }
}

TEST(Reply, OfTheTimeIsReadToTheMinuteByTheTitleAndToTheSecondByTheLobby) {
    struct Case {
        std::string_view time;
        bool lobby;
        bool title;
    };
    // Missing or garbled seconds cost only the lobby its answer. A cut-off minute or minute 68 is
    // refused for both readers.
    const Case cases[]{
        {"2026-03-04 12:08:09", true, true}, {"2026-03-04 12:08", false, true},  {"2026-03-04 12:08:x9", false, true},
        {"2026-03-04 12:0", false, false},   {"2026-03-04 12:68", false, false},
    };
    for (const Case& each : cases) {
        // Doubled braces are fmt's way to write a literal one, so only the inner pair takes the
        // time.
        const std::string body = fmt::format(R"({{"TIME":"{}","VER":10304,"WEEK":3}})", each.time);
        EXPECT_EQ(replyTo(request_tag::kTimeVerData, body).answer() != nullptr, each.lobby) << each.time;
        const Reply title = replyTo(request_tag::kTimeVerData, body, Reader::Title);
        // The answer is dereferenced below, so a wrong null has to end the test here.
        ASSERT_EQ(title.answer() != nullptr, each.title) << each.time;
        if (!each.title) continue;
        const ServerTime time = readServerTime(*title.answer(), TimeReading::ToTheMinute);
        EXPECT_EQ((std::array{time.hour, time.minute, time.version}), (std::array{12, 8, 10304})) << each.time;
    }
}

TEST(Reply, OfAFailedTransferOrAnErrorStatusIsThatTheServerWasNotReached) {
    const std::string status = R"({"DB_GooglePlay_Time":600})";
    // The same body passes with kHttpOk, which shows that the status alone changes the verdict in
    // the loop.
    EXPECT_EQ(judge(request_tag::kSaveStatus, kHttpOk, status), Verdict::Answer);
    // 0 is no HTTP status at all, and 301 shows that a redirect is not taken for an answer either.
    for (const int code : {0, 301, kHttpNotFound, kHttpServerError, 503}) {
        EXPECT_EQ(judge(request_tag::kSaveStatus, code, status), Verdict::Unreached) << code;
    }
    const Reply failed(HttpResponse::failed({.tag = std::string(request_tag::kSaveStatus)}, "refused"));
    EXPECT_FALSE(failed.reachedServer());
    EXPECT_EQ(failed.answer(), nullptr);
}

TEST(Reply, HandsItsAnswerToTheReaders) {
    // A reply with nothing but a block must be readable too. The temporary Reply lives until the
    // end of the full expression, so its answer is still there while readSaveStatus runs.
    EXPECT_TRUE(readSaveStatus(*replyTo(request_tag::kSaveStatus, R"({"BLOCK":2})").answer()).blocked);
    const Reply reply(HttpResponse::answered({.tag = std::string(request_tag::kSaveStatus)}, kHttpOk,
                                             R"({"DB_GooglePlay_Time":600,"BLOCK":2,"SAVETIME":26030412})"));
    ASSERT_NE(reply.answer(), nullptr);
    // A block does not hide the other fields: the play time and the save time are still read
    // beside it.
    const SaveStatus status = readSaveStatus(*reply.answer());
    EXPECT_EQ(status.playTime, 600);
    EXPECT_TRUE(status.blocked);
    EXPECT_EQ(status.saveTime, 26030412);
}

}  // namespace
}  // namespace kestrune
