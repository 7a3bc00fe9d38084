// The splash: the launch reports (to a real server on loopback and to the
// recording client), their addresses, "f_st", the timing with no network
// and the absence of input.
#include "scenes/scene_splash.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/hostcall/static_method_registry.h"
#include "engine/net/http_client.h"
#include "engine/net/recording_http_client.h"
#include "engine/storage/key_value_store.h"
#include "host/host_bridge.h"
#include "scenes/scene_menu.h"
#include "services/settings.h"
#include "tests/support/game_fixture.h"

namespace {

// Runs the splash against two kinds of HTTP client and checks what it sends, stores and plays.
// SetUp installs a recording client, so most tests compare URLs without traffic; the first test
// swaps in the real client and reads the request lines that LoopbackServer collects on its own
// thread. The reports are already issued when runSplash returns, so the "f_st" flag, the content
// address and the package name must be set before it. Time moves only through step, which lets the
// last test place the sound and the fade between two instants.
const std::string kKey = "0123456789abcdef0123456789abcdef";  // the fixture's settings

// A one-thread HTTP server on 127.0.0.1 that answers every request with an
// empty 204 and keeps the request lines in order.
class LoopbackServer {
public:
    LoopbackServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so bind picks a free one, and getsockname reads
        // it back for base().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(socket_, 4);
        // Started last, when the socket is listening and the members declared after thread_, which
        // serve() uses, are already constructed.
        thread_ = std::thread([this] { serve(); });
    }
    // The shutdown makes an accept blocked in serve() fail, which ends its loop; without that the
    // join could wait forever.
    ~LoopbackServer() {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns at once if enough lines are already there. After 10 seconds it returns whatever has
    // arrived, so callers must check the size before indexing.
    std::vector<std::string> waitForRequests(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return lines_.size() >= count; });
        return lines_;
    }

private:
    // Handles one connection at a time, so lines_ keeps the order in which connections were
    // accepted.
    void serve() {
        for (;;) {
            int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // One recv may bring only part of the headers, so it reads on until the blank line
            // that ends them or until the peer closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // One request is read per connection, hence "Connection: close"; the send leaves out
            // the array's final zero byte.
            const char reply[] = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
            ::close(client);
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(request.substr(0, request.find("\r\n")));
            arrived_.notify_all();
        }
    }
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> lines_;
};

class SceneSplashTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto client = std::make_unique<lk::net::RecordingHttpClient>();
        // Taken before the move empties the unique_ptr. Don't use http once a test has put another
        // client in.
        http = client.get();
        lk::net::setHttpClient(std::move(client));
    }
    void TearDown() override {
        // The registry and the HTTP client are process-wide, so both are put back for the next
        // test.
        lk::hostcall::StaticMethodRegistry::instance().clear();
        lk::net::setHttpClient(nullptr);
        GameFixture::TearDown();
    }
    void hostPackageName(const std::string& name) {
        // The lambda holds its own copy of the name, because the splash calls it after this method
        // has returned.
        lk::hostcall::StaticMethodRegistry::instance().define(
            bridge::kWrapperClass, "getPackageName", "()Ljava/lang/String;",
            [name](const lk::hostcall::Arguments&) -> lk::hostcall::Value { return name; });
    }
    void runSplash() { lk::director::Director::instance().runWithScene(SceneSplash::scene().get()); }
    template <typename T>
    T* running() const {
        return dynamic_cast<T*>(runningLayer());
    }
    lk::net::RecordingHttpClient* http = nullptr;
};

TEST_F(SceneSplashTest, FirstLaunchSendsInstallThenOpenToARealServerAndStoresFlag) {
    LoopbackServer server;
    // The port is known only once the server exists, so the address is set here, before the splash
    // runs.
    Settings::instance().set("contentBase", server.base());
    hostPackageName("org.lukira.game");
    lk::net::setHttpClient(nullptr);  // the real client
    lk::LogCapture log;
    runSplash();

    std::vector<std::string> lines = server.waitForRequests(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "GET /api/app_install?key=" + kKey + "&platform=android&package=org.lukira.game HTTP/1.1");
    EXPECT_EQ(lines[1], "GET /api/app_open?key=" + kKey + "&platform=android&package=org.lukira.game HTTP/1.1");
    EXPECT_TRUE(lk::storage::keyValueStore().contains("f_st"));
    // The default is true, so this passes only if false was really stored.
    EXPECT_FALSE(lk::storage::keyValueStore().getBool("f_st", true));
    EXPECT_FALSE(log.contains(kKey)) << "the API key reached the log";
    EXPECT_TRUE(log.contains("/api/app_install"));
}

TEST_F(SceneSplashTest, ReportAddressesFollowTheStoredFlagAndThePackageName) {
    struct Case {
        const char* name;
        bool storedFirstRun;  // false: "f_st" already stored false
        const char* package;  // nullptr: the host has no getPackageName
        std::vector<std::string> urls;
    };
    const std::string base = "https://content.lukira.example";
    const std::string tail = "&platform=android&package=";
    const Case cases[] = {
        {"first launch", true, "org.lukira.game",
         {base + "/api/app_install?key=" + kKey + tail + "org.lukira.game",
          base + "/api/app_open?key=" + kKey + tail + "org.lukira.game"}},
        {"later launch", false, "org.lukira.game", {base + "/api/app_open?key=" + kKey + tail + "org.lukira.game"}},
        {"no package name", false, nullptr, {base + "/api/app_open?key=" + kKey + tail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's getPackageName, so the nullptr case really runs without one
        // and its URL ends in "package=".
        lk::hostcall::StaticMethodRegistry::instance().clear();
        if (c.package) hostPackageName(c.package);
        // A missing "f_st" counts as the first launch, which adds the install report before the
        // open report.
        if (c.storedFirstRun) lk::storage::keyValueStore().remove("f_st");
        else lk::storage::keyValueStore().setBool("f_st", false);
        http->clear();
        runSplash();
        EXPECT_EQ(http->urls(), c.urls);
        for (const auto& request : http->requests()) EXPECT_FALSE(request.onResponse);
        lk::director::Director::instance().reset();
    }
}

TEST_F(SceneSplashTest, AnEmptyContentAddressSendsNoReportAndKeepsTheFirstRunFlag) {
    const std::string kept = Settings::instance().contentBase();
    Settings::instance().set("contentBase", "");
    lk::storage::keyValueStore().remove("f_st");
    runSplash();
    EXPECT_TRUE(http->urls().empty());
    // With the flag still missing, a later launch that has an address will still send the install
    // report.
    EXPECT_FALSE(lk::storage::keyValueStore().contains("f_st"));
    Settings::instance().set("contentBase", kept);
}

TEST_F(SceneSplashTest, WithoutNetworkTheSplashRunsExactlyAsTimedAndTakesNoInput) {
    runSplash();
    step(0.45f);
    // The sound starts between 0.45 s and 0.55 s: none yet here, exactly one after the next step.
    EXPECT_TRUE(played(lk::sound::SoundEvent::Kind::PlayEffect).empty());
    step(0.1f);
    ASSERT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect).size(), 1u);
    EXPECT_NE(played(lk::sound::SoundEvent::Kind::PlayEffect)[0].find("sfx/tavimedia"), std::string::npos);

    backKey();
    tap(512, 384);
    http->pump();  // the failed replies come back and change nothing
    step(3.9f);    // 4.45 s
    ASSERT_NE(running<SceneSplash>(), nullptr);
    EXPECT_FALSE(lk::director::Director::instance().hasPendingReplacement());
    EXPECT_EQ(played(lk::sound::SoundEvent::Kind::PlayEffect).size(), 1u);

    step(0.1f);  // 4.55 s: the fade to the title has begun
    EXPECT_TRUE(lk::director::Director::instance().isInTransition());
    // The title is already the running layer while the fade is still going on.
    EXPECT_NE(running<SceneMenu>(), nullptr);
    step(0.5f);
    EXPECT_FALSE(lk::director::Director::instance().isInTransition());
    EXPECT_NE(running<SceneMenu>(), nullptr);
}

}  // namespace
