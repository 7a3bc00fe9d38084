// One HTTP GET request and its outcome. A request without `onResponse` is
// fire-and-forget: the client sends it and drops whatever comes back.
#pragma once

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

struct HttpRequest {
    std::string url;
    std::string tag;          // handed back in the response
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    // Called on the main thread from `HttpClient::pump()`.
    std::function<void(const HttpResponse&)> onResponse;
};

}  // namespace lk::net
