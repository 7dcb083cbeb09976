#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/net/curl_http_client.h"

namespace kestrune {

/// One request on its way: it joins `multi` when it is made and leaves it when it is destroyed.
class CurlTransfer {
public:
    CurlTransfer(CURLM* multi, HttpRequest request, HttpLimits limits);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    const CURL* handle() const { return handle_; }
    HttpResponse response(CURLcode result) const;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

    CURLM* multi_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    HttpRequest request_;
    std::size_t replyLimit_;
    std::string reply_;
};

}  // namespace kestrune
