// Opens an address in the user's browser or mail program with xdg-open,
// started directly (posix_spawn, no shell). Only https: and mailto:
// addresses that the maker's settings file holds are opened (the page
// addresses, the mail address, the more-apps page, or an address under the
// store listing prefix); anything else is refused with a log line. In a
// headless run nothing is started: the address is logged. Main thread.
#pragma once

#include <string>

namespace lk::desktop {

// True when `url` may be opened: https: or mailto:, and from the settings.
bool isSettingsAddress(const std::string& url);
// False when refused or when xdg-open cannot be started.
bool openAddress(const std::string& url, bool headless);

}  // namespace lk::desktop
