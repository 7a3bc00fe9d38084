#include "desktop/desktop_backends.h"

#include "engine/net/curl/curl_http_client.h"
#include "engine/sound/mixer/mixer_sound_service.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "engine/ui/gtk/helper_web_view_factory.h"
#include "engine/ui/sdl/sdl_message_box.h"

namespace lk::desktop {

void addDesktopBackends(platform::ServicesDesc& desc) {
    desc.sound = [] { return sound::MixerSoundService::open(); };
    desc.store = [] { return storage::SqliteKeyValueStore::openSettings(); };
    desc.http = [] { return std::make_unique<net::CurlHttpClient>(); };
    desc.messageBox = [] { return ui::SdlMessageBox::openWhereShown(); };
    desc.webViews = [] { return ui::openHelperWebViewFactory(); };
}

}  // namespace lk::desktop
