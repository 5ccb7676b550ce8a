/*
 * Binds a non-blocking TCP socket to a loopback port at construction, then handles one connection
 * in short steps. A test hands over the response with `listens` and calls `serve` in turn with its
 * client, since both share a thread. `request` grows as data arrives.
 */
#pragma once

#include <arpa/inet.h>
#include <array>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace drov {

/// A web server for one request, which runs on the test's own thread.
class LoopbackServer {
public:
    /// Until it `listens`, connections are refused.
    LoopbackServer()
    {
        // The port stays 0, so the kernel picks a free one, which getsockname then reads back into
        // `local`.
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        if (bind(listener, generic, size) != 0 || getsockname(listener, generic, &size) != 0)
            throw std::runtime_error("no port on loopback");
        address = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port)) + "/mail";
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    ~LoopbackServer()
    {
        close(connection);
        close(listener);
    }

    /// With an empty response it takes the request and never answers.
    void listens(std::string response)
    {
        unsent = std::move(response);
        listen(listener, 1);
    }

    void serve()
    {
        // Until a client has connected, this yields -1, recv fails, `request` stays empty, and the
        // next call tries again.
        if (connection < 0)
            connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        std::array<char, 4096> buffer{};
        if (const auto size = recv(connection, buffer.data(), buffer.size(), 0); size > 0)
            request.append(buffer.data(), size);
        if (request.empty())
            return;
        // A send may take only part of the response, so what it took is erased and the next call
        // sends the rest.
        if (const auto size = send(connection, unsent.data(), unsent.size(), MSG_NOSIGNAL); size > 0)
            unsent.erase(0, size);
    }

    std::string address;
    std::string request;

private:
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection = -1;
    std::string unsent;
};

}
