// The HTTP client: requests are handed over and the caller may forget them;
// replies come back through the request's callback, on the main thread, when
// the host calls `pump()` between frames. `httpClient()` is the process-wide
// client: by default the libcurl one. send/pump/shutdown belong to the main
// thread.
#pragma once

#include <memory>

#include "engine/net/http_request.h"

namespace lk::net {

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void send(HttpRequest request) = 0;
    // Runs the callbacks of finished requests.
    virtual void pump() = 0;
    // Stops taking requests, waits up to `waitMs` for those under way, then
    // aborts the rest. Callbacks of aborted requests are not run.
    virtual void shutdown(long waitMs = 2000) = 0;
};

HttpClient& httpClient();
// Replaces the process-wide client (nullptr: the default one on next use).
void setHttpClient(std::unique_ptr<HttpClient> client);

}  // namespace lk::net
