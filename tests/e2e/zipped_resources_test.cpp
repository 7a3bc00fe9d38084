// The game read from a zip archive of its resource folder (as a package
// holds it) plays the same visit, frame for frame, as from the folder; the
// start time and peak memory of both runs are printed side by side.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <regex>

#include "tests/e2e/lukira_run.h"

using namespace lukira_e2e;

namespace {

// Zips every file under `folder` with names relative to it.
bool zipFolder(const fs::path& folder, const fs::path& archivePath) {
    int code = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), folder).string();
        zip_source_t* source = zip_source_file(archive, entry.path().c_str(), 0, -1);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// "first frame drawn 812.3 ms after start" and "peak memory 201.4 MB".
std::string figures(const std::string& output) {
    std::smatch start, peak;
    std::regex_search(output, start, std::regex("first frame drawn ([0-9.]+) ms"));
    std::regex_search(output, peak, std::regex("peak memory ([0-9.]+) MB"));
    return "first frame " + (start.size() > 1 ? start[1].str() : "?") + " ms, peak " +
           (peak.size() > 1 ? peak[1].str() : "?") + " MB";
}

const char* kVisit =
    "wait 1.5\nshot splash.png\nwait 3.6\nshot title.png\nwait 1.0\n"
    "tap 763 285\nwait 1.2\nshot chooser.png\n"
    "tap 284 441\nwait 1.5\nshot canvas.png\n"
    "down 560 168\nmove 570 160\nmove 580 175\nmove 560 160\nmove 570 175\nup 570 175\n"
    "wait 0.7\nshot painted.png\n"
    "tap 60 708\nwait 2.0\nshot chooser-work.png\n";

}  // namespace

TEST(ZippedResources, TheVisitFromAnArchiveGivesTheSameScreensAsFromTheFolder) {
    if (!resourcesBuilt()) GTEST_SKIP() << "resources not built";
    LukiraRun fromFolder("folder"), fromArchive("archive");
    const fs::path archive = fromArchive.dir / "resources.zip";
    ASSERT_TRUE(zipFolder(LUKIRA_BUILT_RESOURCES, archive));

    ASSERT_EQ(fromFolder.run(kVisit, {"--resources", LUKIRA_BUILT_RESOURCES}), 0) << fromFolder.output;
    ASSERT_EQ(fromArchive.run(kVisit, {"--resources", archive.string()}), 0) << fromArchive.output;
    std::printf("resources from the folder: %s\nresources from the archive: %s\n",
                figures(fromFolder.output).c_str(), figures(fromArchive.output).c_str());

    for (const char* name :
         {"splash.png", "title.png", "chooser.png", "canvas.png", "painted.png", "chooser-work.png"}) {
        lk::image::Image folderShot = fromFolder.shot(name), archiveShot = fromArchive.shot(name);
        ASSERT_FALSE(folderShot.empty()) << name;
        EXPECT_TRUE(folderShot.bytes() == archiveShot.bytes()) << name << " differs";
    }
    EXPECT_EQ(fromFolder.sounds(), fromArchive.sounds()) << "the same sounds, found in the archive";
    EXPECT_EQ(fromArchive.output.find("HILANG"), std::string::npos) << fromArchive.output;
}
