#include "engine/net/http_client.h"

#include "engine/net/curl_http_client.h"

namespace lk::net {
namespace {

std::unique_ptr<HttpClient>& currentClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

}  // namespace

HttpClient& httpClient() {
    auto& client = currentClient();
    if (!client) client = std::make_unique<CurlHttpClient>();
    return *client;
}

void setHttpClient(std::unique_ptr<HttpClient> client) { currentClient() = std::move(client); }

}  // namespace lk::net
