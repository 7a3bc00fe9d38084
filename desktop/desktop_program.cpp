// The desktop program as a function: parses the command line, points the
// file service at the resource folder and the writable directory, loads the
// maker's settings, registers the desktop's host methods and runs the game
// (or, with --demo, the engine demo) in the host.
#include "desktop/desktop_program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/game_application.h"
#include "desktop/card_message_box.h"
#include "desktop/demo_application.h"
#include "desktop/desktop_backends.h"
#include "desktop/desktop_host_methods.h"
#include "desktop/desktop_paths.h"
#include "desktop/host.h"
#include "desktop/sound_log.h"
#include "engine/base/log.h"
#include "engine/base/program_path.h"
#include "engine/base/random.h"
#include "engine/platform/services.h"
#include "engine/sound/sound_service.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/message_box.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "scenes/colouring/scene_pilih_gambar.h"
#include "scenes/custom_var.h"
#include "scenes/start/scene_menu.h"
#include "services/global_var.h"
#include "services/settings.h"

namespace {

// The first screen that --start names; empty: the splash, as at launch.
GameApplication::SceneFactory firstScene(const lk::desktop::HostOptions& options) {
    if (options.start == "menu") return [] { return SceneMenu::scene(); };
    if (options.start == "chooser") return [] { return ScenePilihGambar::scene(); };
    if (options.start == "canvas") {
        int picture = options.startPicture;
        return [picture] {
            CustomVar::selected = picture;
            return SceneLukiraVector::scene();
        };
    }
    return nullptr;
}

// The language the user's session asks for, as the locale variables give
// it (the first of LANGUAGE's list, else LC_ALL, LC_MESSAGES, LANG).
std::string systemLanguage() {
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string first(list);
        return first.substr(0, first.find(':'));
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return std::string();
}

// Once on screen, in the game's language, for the parents: nothing is kept.
void showUnwritableDataNotice(const std::string& folder) {
    auto box = std::make_unique<lk::desktop::CardMessageBox>();
    box->showNotice([folder] {
        return GlobalVar::language == 0
                   ? "Folder data tidak bisa ditulis: gambar dan foto tidak tersimpan (" + folder + ")"
                   : "The data folder cannot be written: pictures and photos are not kept (" + folder + ")";
    });
    lk::ui::setMessageBox(std::move(box));
}

int fail(const std::string& message) {
    std::fprintf(stderr, "lukira: %s\n", message.c_str());
    return 1;
}

}  // namespace

namespace lk::desktop {

int runProgram(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!parseHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "lukira: %s\nTry 'lukira --help' for the options.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(hostVersion());
        return 0;
    }
    if (!createOutputFolders(options, error)) return fail(error);
    if (options.seed) lk::setRandomSeed(*options.seed);
    lk::platform::ServicesDesc desc;
    addDesktopBackends(desc);
    if (options.demo) {
        lk::platform::Services services(desc);
        auto demo = std::make_unique<DemoApplication>();
        return runHost(options, services, [&demo](const HostOptions&) { return demo.get(); });
    }

    DesktopPaths paths = resolveDesktopPaths(options, lk::programFolder());
    std::error_code missing;
    // A folder, or a zip archive read as one ("res.zip", "game.apk!/assets/").
    const std::string resourceFile =
        paths.resources.substr(0, paths.resources.find(lk::storage::FileUtils::kArchiveSeparator));
    if (!std::filesystem::is_directory(paths.resources, missing) &&
        !std::filesystem::is_regular_file(resourceFile, missing)) {
        return fail("no resource folder at " + paths.resources +
                    " (build the target resources, or give --resources DIR)");
    }
    desc.searchPaths = {paths.resources};
    desc.writablePath = paths.writable;
    if (!options.soundLog.empty()) {
        // The log wraps the desktop's sound and is handed over once.
        auto log = std::make_shared<std::unique_ptr<lk::sound::SoundService>>(
            createSoundLog(options.soundLog, desc.sound));
        if (!*log) return fail("cannot write the sound log " + options.soundLog);
        desc.sound = [log] { return std::move(*log); };
    }
    lk::platform::Services services(desc);
    // A data folder that cannot be written does not stop the game: it plays,
    // keeps nothing, and says so (once in the log here, once on screen).
    if (!services.ok() || !canWriteFolder(paths.writable)) {
        LK_LOGE("host", "the data folder %s cannot be written: work and photos are not kept in this run",
                paths.writable.c_str());
        showUnwritableDataNotice(paths.writable);
    }
    // Temporaries a kill left behind, older than any write in progress.
    using namespace std::chrono_literals;
    lk::storage::FileUtils::removeStaleTemporaries(paths.writable, true, 60s);
    lk::storage::FileUtils::removeStaleTemporaries(paths.gallery, false, 60s);

    Settings& settings = Settings::instance();
    if (!settings.load(&error)) return fail(error);
    if (options.contentBase) settings.set("contentBase", *options.contentBase);
    if (!options.moreAppsUrl.empty()) settings.set("moreAppsUrl", options.moreAppsUrl);
    if (!settings.displayTitle().empty()) options.windowTitle = settings.displayTitle();

    registerDesktopHostMethods(paths, options.headless);
    int code = runHost(options, services, [](const HostOptions& chosen) {
        GameApplication* game = lukira_create_application(nullptr);
        game->setFirstScene(firstScene(chosen));
        game->setSystemLanguage(systemLanguage());
        return static_cast<lk::director::Application*>(game);
    });
    lukira_destroy_application();
    return code;
}

}  // namespace lk::desktop
