/*
 * Holds the process-wide client and the maker of its default in function-local statics, and
 * creates the client on the first httpClient() call that finds none.
 */
#include "engine/net/http_client.h"

#include "engine/base/log.h"
#include "engine/net/recording_http_client.h"

namespace lk::net {
namespace {

std::unique_ptr<HttpClient>& currentClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

HttpClientMaker& defaultMaker() {
    static HttpClientMaker maker;
    return maker;
}

}  // namespace

void setDefaultHttpClientMaker(HttpClientMaker maker) { defaultMaker() = std::move(maker); }

HttpClient& httpClient() {
    auto& client = currentClient();
    if (client) return *client;
    if (defaultMaker()) client = defaultMaker()();
    if (!client) {
        // Its default reply is a failure, so every caller hears "offline".
        LK_LOGW("Http", "no HTTP backend; every request fails");
        // Kept like any other client: a maker set afterwards takes effect only once
        // setHttpClient(nullptr) has cleared this one.
        client = std::make_unique<RecordingHttpClient>();
    }
    return *client;
}

HttpClient* installedHttpClient() { return currentClient().get(); }

void setHttpClient(std::unique_ptr<HttpClient> client) { currentClient() = std::move(client); }

}  // namespace lk::net
