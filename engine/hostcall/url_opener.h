// The application's open-URL service: hands an address to whatever the host
// opens addresses with (a browser, a mail program). The host installs the
// handler; without one, the address is logged and dropped. Main thread.
#pragma once

#include <functional>
#include <string>

namespace lk::hostcall {

using UrlHandler = std::function<bool(const std::string& url)>;

void setUrlHandler(UrlHandler handler);
// False when no handler is installed or the handler refused the address.
bool openUrl(const std::string& url);

}  // namespace lk::hostcall
