// One HTTP GET request and its outcome. A request without `onResponse` is
// fire-and-forget: the client sends it and drops whatever comes back. A reply
// whose body grows past the request's `maxBodyBytes` ends the transfer as a
// failure: nothing the game asks for needs more than a few KB, and a server
// that streams on must not fill the memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lk::net {

struct HttpResponse {
    std::string url;
    std::string tag;
    bool succeeded = false;  // a reply arrived (any status)
    long status = 0;         // the HTTP status, 0 without a reply
    std::string error;       // why no reply arrived
    std::vector<char> body;
};

// A launch report's reply is a few bytes; 16 KB leaves room for any error page.
inline constexpr std::size_t kDefaultMaxBodyBytes = 16 * 1024;

struct HttpRequest {
    std::string url;
    std::string tag;  // handed back in the response
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    // Called on the main thread from `HttpClient::pump()`.
    std::function<void(const HttpResponse&)> onResponse;
    // The longest body taken; a caller that expects more raises it.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

}  // namespace lk::net
