/*
 * Sends a form post through a curl easy handle that a multi handle drives, so the transfer
 * advances a little at each `finished` call. When it ends, curl's verdict goes into `result`;
 * until then `receive` gathers the body in `received`. A request that cannot be started gets a
 * failed `result` in the constructor, and so counts as finished at once.
 */
#include "services/WebRequest.h"

namespace drov {

WebRequest::WebRequest(const std::string& address, const std::string& body, std::chrono::milliseconds timeout)
    : transfer(curl_easy_init()), driver(curl_multi_init())
{
    // Certificates are checked and redirections are not followed, both by default.
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl copies the body here, so the caller's string may go once the constructor returns.
    curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // a time-out does not wait for a stuck name look-up
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
    if (address.empty() || curl_multi_add_handle(driver, transfer) != CURLM_OK)
        result = CURLE_FAILED_INIT;
}

WebRequest::~WebRequest()
{
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(driver, transfer);
    curl_easy_cleanup(transfer);
    curl_multi_cleanup(driver);
}

bool WebRequest::finished()
{
    if (result)
        return true;
    int count = 0;
    if (curl_multi_perform(driver, &count) != CURLM_OK)
        result = CURLE_FAILED_INIT;
    else if (const CURLMsg* message = curl_multi_info_read(driver, &count))
        result = message->data.result;
    return result.has_value();
}

std::optional<std::string> WebRequest::reply() const
{
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // Integer division takes in the whole success range: 204 gives 2, while 302 gives 3 and so no
    // reply.
    if (result != CURLE_OK || status / 100 != 2)
        return std::nullopt;
    return received;
}

std::string WebRequest::escape(const std::string& text)
{
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.c_str(), 0),
                                                              curl_free);
    return escaped ? escaped.get() : "";
}

std::size_t WebRequest::receive(char* data, std::size_t size, std::size_t count, void* self)
{
    std::string& received = static_cast<WebRequest*>(self)->received;
    // Any count other than the one offered makes curl abort, so an oversized reply ends as a
    // failure, not as a truncated text.
    if (received.size() + size * count > LARGEST_REPLY)
        return CURL_WRITEFUNC_ERROR;
    received.append(data, size * count);
    return size * count;
}

}
