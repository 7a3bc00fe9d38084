#include "desktop/desktop_backends.h"

#include "desktop/card_message_box.h"
#include "engine/net/curl/curl_http_client.h"
#include "engine/sound/mixer/mixer_sound_service.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "engine/ui/gtk/helper_web_view_factory.h"

namespace lk::desktop {

void addDesktopBackends(platform::ServicesDesc& desc) {
    desc.sound = [] { return sound::MixerSoundService::open(); };
    desc.store = [] { return storage::SqliteKeyValueStore::openSettings(); };
    desc.http = [] { return std::make_unique<net::CurlHttpClient>(); };
    // Boxes are cards inside the game window, also in a headless run (where
    // screenshots show them): a system box would stop the game and could
    // open behind a full-screen window.
    desc.messageBox = [] { return std::make_unique<CardMessageBox>(); };
    desc.webViews = [] { return ui::openHelperWebViewFactory(); };
}

}  // namespace lk::desktop
