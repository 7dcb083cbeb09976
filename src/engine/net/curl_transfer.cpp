/*
 * Runs one HTTP request as a libcurl easy handle inside a shared multi handle. The constructor
 * sets every option and then joins the multi handle, receive() gathers the reply while the
 * transfer runs, and response() turns curl's final result into an HttpResponse. The multi handle
 * must outlive the transfer, since the destructor still uses it.
 */
#include "engine/net/curl_transfer.h"

namespace kestrune {
namespace {

constexpr long kMostRedirects = 5;

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request, HttpLimits limits)
    : multi_(multi), request_(std::move(request)), replyLimit_(limits.replyBytes) {
    for (const std::string& line : request_.headers) headers_ = curl_slist_append(headers_, line.c_str());

    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
    // Keeps a POST a POST after a 301, 302 or 303, where curl would otherwise go on with a GET.
    curl_easy_setopt(handle_, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a transfer waits for its name look-up.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    if (request_.method == HttpMethod::Post) {
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // Curl doesn't copy these bytes, so the body has to stay unchanged in request_ for as long
        // as the handle lives.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
    }
    curl_multi_add_handle(multi_, handle_);
}

CurlTransfer::~CurlTransfer() {
    // The handle must leave the multi handle before it is cleaned up, and the header list is freed
    // last because the handle refers to it until then.
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

HttpResponse CurlTransfer::response(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return HttpResponse::failed(request_, "The reply is too large");
    if (result != CURLE_OK) return HttpResponse::failed(request_, curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse::answered(request_, static_cast<int>(status), reply_);
}

std::size_t CurlTransfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // Checked before appending, so reply_ never outgrows the limit. This return value ends the
    // transfer with CURLE_WRITE_ERROR, which response() reports as a reply that is too large.
    if (transfer.reply_.size() + count > transfer.replyLimit_) return CURL_WRITEFUNC_ERROR;
    transfer.reply_.append(bytes, count);
    return count;
}

}  // namespace kestrune
