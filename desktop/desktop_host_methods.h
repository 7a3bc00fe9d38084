// The host methods a desktop offers, registered in the engine's host-call
// registry under the class paths, names and signatures of the Java host's
// wrapper classes, so the game's bridge finds them as it would on Android:
// - copyFileToSD copies a photo into the gallery folder (whole or not at
//   all, never over another file, named after the picture and the time),
//   then calls CreativeWrapperListener::onCopyFileToSDSuccess with a short
//   confirmation;
// - showMail, showRate, showMore, openOtherApp and the open-URL service open
//   addresses of the settings file in the user's browser or mail program;
// - shareText (of both wrapper classes) puts the text on the clipboard;
// - getUUID is a random id kept in the writable directory; getCountry comes
//   from the locale; getPackageName from the settings file; getSoundDuration
//   reads the Ogg file's length;
// - the analytics methods append JSON lines to analytics.jsonl in the
//   writable directory and send nothing.
// Main thread only.
#pragma once

#include "desktop/desktop_paths.h"

namespace lk::desktop {

// The confirmation text handed to the game after a gallery copy.
inline constexpr const char* kGalleryConfirmation = "Foto sudah disimpan di galeri.";

void registerDesktopHostMethods(const DesktopPaths& paths, bool headless);

// Parts of the methods, for tests.
// The country code of a locale name such as "id_ID.UTF-8" ("ID"); "" when none.
std::string countryOfLocale(const std::string& locale);
// Length in seconds of an Ogg Vorbis file; 0 when it cannot be read.
float oggDuration(const std::string& path);
// The id kept in `writable`/uuid, made on first use.
std::string desktopUuid(const std::string& writable);

}  // namespace lk::desktop
