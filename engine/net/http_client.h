// The HTTP client: requests are handed over and the caller may forget them;
// replies come back through the request's callback, on the main thread, when
// the host calls `pump()` between frames. `httpClient()` is the process-wide
// client: by default the one the host's HTTP backend makes (engine/net/curl
// on the desktop); without a backend every request fails on the next pump.
// send/pump/shutdown belong to the main thread.
#pragma once

#include <functional>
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
// The current client, or nullptr when none has been made yet.
HttpClient* installedHttpClient();
// Replaces the process-wide client (nullptr: the default one on next use).
void setHttpClient(std::unique_ptr<HttpClient> client);
using HttpClientMaker = std::function<std::unique_ptr<HttpClient>()>;
// The backend the default client comes from (empty: none). Set by the host
// before the first use; the current client stays until it is replaced.
void setDefaultHttpClientMaker(HttpClientMaker maker);

}  // namespace lk::net
