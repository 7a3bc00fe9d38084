// An HTTP client that sends nothing: it records every request in order and,
// when a test sets a reply, answers requests on the next pump(). For screens
// and services under test. Main thread only.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/net/http_client.h"

namespace lk::net {

class RecordingHttpClient : public HttpClient {
public:
    void send(HttpRequest request) override;
    void pump() override;
    void shutdown(long waitMs = 2000) override;

    // The reply every later request gets (default: a failure "offline").
    void setReply(HttpResponse reply) { reply_ = std::move(reply); }

    const std::vector<HttpRequest>& requests() const { return requests_; }
    std::vector<std::string> urls() const;
    void clear() { requests_.clear(); }

private:
    std::vector<HttpRequest> requests_;
    std::deque<HttpRequest> unanswered_;
    HttpResponse reply_ = {{}, {}, false, 0, "offline", {}};
    bool stopped_ = false;
};

}  // namespace lk::net
