/*
 * Keeps each request sent before shutdown in requests_ for inspection, and those with a callback
 * also in unanswered_ until pump() answers them.
 */
#include "engine/net/recording_http_client.h"

#include "engine/base/log.h"

namespace lk::net {

void RecordingHttpClient::send(HttpRequest request) {
    if (stopped_) return;
    requests_.push_back(request);
    if (request.onResponse) unanswered_.push_back(std::move(request));
}

void RecordingHttpClient::pump() {
    std::deque<HttpRequest> due;
    // Swapped out first, so a request sent from a callback waits for the next pump().
    due.swap(unanswered_);
    for (auto& request : due) {
        // The reply in force at pump() counts, not the one at send().
        HttpResponse response = reply_;
        response.url = request.url;
        response.tag = request.tag;
        request.onResponse(response);
    }
}

void RecordingHttpClient::shutdown(long) {
    stopped_ = true;
    unanswered_.clear();
}

std::vector<std::string> RecordingHttpClient::urls() const {
    std::vector<std::string> found;
    for (const auto& request : requests_) found.push_back(request.url);
    return found;
}

}  // namespace lk::net
