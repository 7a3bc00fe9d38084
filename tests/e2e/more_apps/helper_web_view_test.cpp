// The desktop web view when its helper program is missing or ends at once:
// the game runs on, and each load fails through the failure callback.
#include "engine/ui/gtk/helper_web_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/log.h"

namespace {

TEST(HelperWebView, WithoutAWorkingHelperEveryLoadFailsWithALogLine) {
    const char* helpers[] = {"/nonexistent/lukira-webview", "/bin/true"};
    for (const char* helper : helpers) {
        lk::LogCapture log;
        lk::ui::HelperWebView view(helper, nullptr);
        std::vector<std::string> asked, failed;
        view.setOnShouldStartLoading([&](const std::string& url) {
            asked.push_back(url);
            return true;
        });
        view.setOnDidFailLoading([&](const std::string& url) { failed.push_back(url); });
        view.setVisible(true);
        view.loadURL("https://apps.lukira.example/more");
        for (int i = 0; i < 200 && failed.empty(); ++i) {
            view.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(failed, std::vector<std::string>{"https://apps.lukira.example/more"}) << helper;
        EXPECT_FALSE(view.isHelperRunning()) << helper;
        EXPECT_TRUE(log.contains("web view helper")) << helper;
        view.reload();
        view.pump();
        EXPECT_EQ(failed.size(), 2u) << helper;
        EXPECT_EQ(asked.back(), "https://apps.lukira.example/more") << helper;
    }
}

}  // namespace
