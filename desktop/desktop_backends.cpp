#include "desktop/desktop_backends.h"

#include "engine/net/curl/curl_http_client.h"
#include "engine/sound/mixer/mixer_sound_service.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "engine/ui/gtk/helper_web_view_factory.h"
#include "engine/ui/sdl/sdl_message_box.h"

namespace lk::desktop {

void installDesktopBackends() {
    sound::setDefaultServiceMaker([] { return sound::MixerSoundService::open(); });
    storage::setDefaultKeyValueStoreMaker([] { return storage::SqliteKeyValueStore::openSettings(); });
    net::setDefaultHttpClientMaker([] { return std::make_unique<net::CurlHttpClient>(); });
    ui::setDefaultMessageBoxMaker([] { return ui::SdlMessageBox::openWhereShown(); });
    ui::setDefaultWebViewFactoryMaker([] { return ui::openHelperWebViewFactory(); });
}

}  // namespace lk::desktop
