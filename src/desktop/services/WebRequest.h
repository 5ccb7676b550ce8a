#pragma once

#include <chrono>
#include <curl/curl.h>
#include <memory>
#include <optional>
#include <string>

namespace drov {

/// One HTTP or HTTPS post. It moves on only while `finished` is asked, and never waits.
class WebRequest {
public:
    static constexpr std::size_t LARGEST_REPLY = 64 << 10;  // bytes

    WebRequest(const std::string& address, const std::string& body, std::chrono::milliseconds timeout);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool finished();

    /// The body of a finished request's reply; none unless the server reported success.
    std::optional<std::string> reply() const;

    /// The text as the value of a form variable.
    static std::string escape(const std::string& text);

private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);

    CURL* transfer;
    CURLM* driver;
    std::optional<CURLcode> result;
    std::string received;
};

}
