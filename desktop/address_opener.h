// Opens an address in the user's browser or mail program with xdg-open,
// started directly (posix_spawn, no shell, the address one argument). Two
// doors:
// - openAddress, for the host methods that open the maker's own pages
//   (mail, rating, more apps, another app): only https: and mailto:
//   addresses that the settings file holds (the page addresses, the mail
//   address, the more-apps page, or an address under the store listing
//   prefix);
// - openLink, the open-URL service, which pages and screens use (the
//   more-apps page's links, the social buttons): any secure web address
//   (https:), and the settings file's addresses; other schemes (http:,
//   store or app schemes) stay inside.
// Anything refused is logged with its scheme only. In a headless run
// nothing is started: the address is logged. Main thread.
#pragma once

#include <string>

namespace lk::desktop {

// True when `url` may be opened: https: or mailto:, and from the settings.
bool isSettingsAddress(const std::string& url);
// True when `url` is a secure web address (https://, any case) or a settings address.
bool isOpenableLink(const std::string& url);
// False when refused or when xdg-open cannot be started.
bool openAddress(const std::string& url, bool headless);
bool openLink(const std::string& url, bool headless);

}  // namespace lk::desktop
