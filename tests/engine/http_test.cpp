/*
 * Runs the curl client against a small HTTP server in the same process and checks what a request
 * carries, how failures are reported and that a silent server holds up nothing else. The fixture
 * gives the server one path for each kind of answer and lets it listen on a thread of its own. The
 * client delivers replies only while it is polled, so fetch sends a request and polls until its
 * callback has run.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <optional>
#include <thread>

#include "engine/net/curl_http_client.h"
#include "engine/net/percent_encoding.h"

namespace kestrune {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kReplyLimit = 4096;

class CurlHttpClientTest : public testing::Test {
protected:
    CurlHttpClientTest() {
        using httplib::Request, httplib::Response;
        const auto echo = [](const Request& request, Response& response) {
            response.body = request.method + '|' + request.get_header_value("X-Note") + '|' +
                            request.get_param_value("id") + '|' + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo);
        server.Get("/broken", [](const Request&, Response& response) { response.status = 500; });
        // One byte over the limit given to the client, so that nothing but the size can be the
        // reason for the failure.
        server.Get("/huge", [](const Request&, Response& response) { response.body.assign(kReplyLimit + 1, 'x'); });
        server.Get("/away", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        server.Get("/cut", [](const Request&, Response& response) {
            // Announces 100 bytes, sends 2 and breaks off, so the reply ends before its declared
            // length.
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("{}", 2);
                return false;
            });
        });
        // Holds the request, and the server's thread with it, until the destructor fulfils the
        // promise.
        server.Get("/silent", [this](const Request&, Response&) { ended.wait(); });
        // The port is bound before the thread starts, so the address is known here, and a free
        // port keeps parallel runs apart.
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~CurlHttpClientTest() override {
        // The order matters. The client first drops its open requests, then the promise releases
        // the handlers that still wait, without which the server could not finish, and then the
        // server stops. The listener is joined after that, when the members are destroyed, and
        // before the server it uses.
        client.reset();
        end.set_value();
        server.stop();
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> reply;
        // The callback refers to locals of this function, which holds because fetch does not
        // return before the callback has run. It must run on the thread that polls.
        client->send(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            reply = response;
        });
        for (; !reply; std::this_thread::sleep_for(1ms)) client->poll();
        return *reply;
    }

    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();
    httplib::Server server;
    std::jthread listener;
    std::string host;
    // The hour keeps the timeout out of the tests that do not set their own.
    std::unique_ptr<HttpClient> client = makeCurlHttpClient({.timeout = 1h, .replyBytes = kReplyLimit});
};

TEST_F(CurlHttpClientTest, CarriesQueryHeadersBodyAndTag) {
    const HttpResponse got =
        fetch({.url = host + "/echo?id=" + percentEncode("a&b =+한"), .headers = {"X-Note: hello"}, .tag = "Tag"});
    EXPECT_TRUE(got.succeeded);
    EXPECT_EQ(got.status, kHttpOk);
    EXPECT_EQ(got.body, "GET|hello|a&b =+한|");
    EXPECT_EQ(got.request.tag, "Tag");

    // The length of 5 includes the zero byte, so the body must be sent by its size and not as a C
    // string.
    const std::string body("a=1\0z", 5);
    EXPECT_EQ(fetch({.url = host + "/echo", .method = HttpMethod::Post, .body = body}).body, "POST|||" + body);
}

TEST_F(CurlHttpClientTest, FailuresComeWithAReasonAndNoBody) {
    // A huge or cut reply has already delivered some bytes, which must not reach the caller. The
    // last three addresses involve no test server: a port where no listener is expected, a local
    // file and an empty address.
    for (const std::string& url :
         {host + "/broken", host + "/huge", host + "/cut", host + "/away", std::string("http://127.0.0.1:1/"),
          std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(CurlHttpClientTest, ASilentServerTimesOut) {
    client = makeCurlHttpClient({.timeout = 50ms});
    EXPECT_EQ(fetch({.url = host + "/silent"}).error, "Timeout was reached");
}

TEST_F(CurlHttpClientTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheEnd) {
    // Stands for what a callback keeps alive. While the request is open there are two owners, this
    // variable and the callback; after the reset there is one, so the client has destroyed the
    // callback, and without calling it.
    const auto scene = std::make_shared<int>();
    client->send({.url = host + "/silent"}, [scene](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_TRUE(fetch({.url = host + "/echo"}).succeeded);
    EXPECT_EQ(scene.use_count(), 2);
    client.reset();
    EXPECT_EQ(scene.use_count(), 1);
}

TEST(PercentEncoding, EscapesAllButTheUnreservedAndUndoesIt) {
    EXPECT_EQ(percentEncode("aZ9-._~ /%\xff"), "aZ9-._~%20%2F%25%FF");
    // Hex digits of either case are read, and a plus stays a plus instead of becoming a space.
    EXPECT_EQ(percentDecode("%20%2f%25%FF+"), " /%\xff+");
    // What is not a percent sign with two hex digits is left as it stands, also at the end of the
    // text.
    EXPECT_EQ(percentDecode("%%4g%-1%4"), "%%4g%-1%4");
}

}  // namespace
}  // namespace kestrune
