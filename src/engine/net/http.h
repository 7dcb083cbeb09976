#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

enum class HttpMethod { Get, Post };

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpNotFound = 404;
inline constexpr int kHttpServerError = 500;

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<std::string> headers;  ///< Whole lines, as "Name: value".
    std::string body;
    std::string tag;  ///< Never sent: it tells the receiver of the reply what was asked.
};

struct HttpResponse {
    HttpRequest request;
    int status = 0;          ///< 0 when no whole answer came.
    bool succeeded = false;  ///< A whole answer came, and its status is one of success.
    std::string error;
    std::string body;

    static HttpResponse answered(HttpRequest request, int status, std::string body);
    static HttpResponse failed(HttpRequest request, std::string error);
};

/// Sends requests without waiting. Each gets exactly one reply, unless the client is destroyed first.
class HttpClient {
public:
    /// Is called and destroyed on the main thread, so it may hold on to the scene that asked.
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    virtual void send(HttpRequest request, Callback callback) = 0;
    /// Delivers the replies that have come. Called once a frame.
    virtual void poll() = 0;
};

}  // namespace kestrune
