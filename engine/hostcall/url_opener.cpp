/*
 * Keeps one handler in a function-local static and tests it before each call, since calling an
 * empty std::function throws; setting nullptr drops addresses again.
 */
#include "engine/hostcall/url_opener.h"

#include "engine/base/log.h"

namespace lk::hostcall {
namespace {

UrlHandler& currentHandler() {
    static UrlHandler handler;
    return handler;
}

}  // namespace

void setUrlHandler(UrlHandler handler) { currentHandler() = std::move(handler); }

bool openUrl(const std::string& url) {
    if (!currentHandler()) {
        LK_LOGW("hostcall", "no host opens addresses; dropped one");
        return false;
    }
    return currentHandler()(url);
}

}  // namespace lk::hostcall
