// Walks assets/asset_list.txt and checks every named asset in the built
// resource folder; the failure lists everything that is missing or wrong.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json/json.h"
#include "engine/skeleton/texture_atlas.h"
#include "scenes/catalogue/part_positions.h"
#include "tests/assets/asset_files.h"

using namespace assettest;

namespace {

// Checks one list entry per call to check() and collects complaints in `problems` instead of
// stopping, so a single run reports them all. The two archive readers are static because they need
// no resource folder, which lets the key test call one directly.
class Checker {
public:
    explicit Checker(std::string root) : root_(std::move(root)) {}
    std::vector<std::string> problems;

    // The stream arrives with the kind already taken off, so the next word is the name. Names are
    // split at white space and cannot contain any. A picture's name has to be a number, since
    // std::stoi throws on other text.
    void check(const std::string& kind, std::istringstream& in) {
        std::string name;
        in >> name;
        if (kind == "file")
            requireFile(name);
        else if (kind == "frame")
            checkFrame(name);
        else if (kind == "sheet")
            sheet(name);
        else if (kind == "picture")
            checkPicture(std::stoi(name));
        else if (kind == "sound")
            checkSound(name);
        else if (kind == "absent") {
            // Looks for anything at that path, so a folder counts as well as a file.
            if (std::filesystem::exists(path(name))) fail(name, "must not exist");
        } else if (kind == "json")
            checkJson(name);
        else if (kind == "skeleton")
            checkSkeleton(name);
        else if (kind == "keys") {
            std::string second;
            in >> second;
            checkKeys(name, second);
        } else if (kind == "archive")
            checkArchive(name);
        else
            fail(name, "unknown kind " + kind);
    }

private:
    std::string root_;
    // Sheets already read, by name. A failed one is kept as an empty optional, so its fault is
    // reported once however many frames refer to it.
    std::map<std::string, std::optional<Sheet>> sheets_;

    std::string path(const std::string& name) const { return root_ + "/" + name; }
    void fail(const std::string& name, const std::string& why) { problems.push_back(name + ": " + why); }
    bool requireFile(const std::string& name) {
        if (fileExists(path(name))) return true;
        fail(name, "missing");
        return false;
    }

    // The returned reference stays valid while further sheets are added, because a std::map does
    // not move its elements.
    const std::optional<Sheet>& sheet(const std::string& name) {
        auto found = sheets_.find(name);
        if (found != sheets_.end()) return found->second;
        // The empty entry is made before any check, so each early return below leaves the sheet
        // marked as failed.
        std::optional<Sheet>& s = sheets_[name];
        const std::string plist = "tpack/" + name + ".plist", page = "tpack/" + name + ".png";
        if (!requireFile(plist) || !requireFile(page)) return s;
        std::string error;
        s = readSheet(path(plist), &error);
        if (!s) {
            fail(plist, "does not parse: " + error);
            return s;
        }
        // A bad page is reported but the frame list is kept, so frames can still be looked up by
        // name.
        std::optional<Pixels> pixels = readPng(path(page));
        if (!pixels || pixels->width != s->width || pixels->height != s->height)
            fail(page, "missing, unreadable or not the size its frame list gives");
        if (s->textureFileName != name + ".png") fail(plist, "names the page " + s->textureFileName);
        // A frame may touch the page's edge: on a page 1024 wide, x 1000 with width 24 fits and
        // width 25 does not.
        for (const auto& [frame, r] : s->frames)
            if (r.x < 0 || r.y < 0 || r.w < 1 || r.h < 1 || r.x + r.w > s->width || r.y + r.h > s->height)
                fail(plist, "frame " + frame + " lies outside its page");
        return s;
    }

    void checkFrame(const std::string& name) {
        // Splits at the first slash: "ui/button.png" is frame "button.png" of sheet "ui". Later
        // slashes belong to the frame's name.
        size_t slash = name.find('/');
        const std::optional<Sheet>& s = sheet(name.substr(0, slash));
        // When the sheet itself failed nothing is added here, since sheet() has already reported
        // it.
        if (s && !s->frames.count(name.substr(slash + 1))) fail(name, "no such frame in its sheet");
    }

    void checkPicture(int id) {
        const std::string folder = "gfx/Art" + std::to_string(id) + "/";
        if (!std::filesystem::is_directory(path(folder))) {
            fail(folder, "missing (picture not drawn yet?)");
            return;
        }
        const int parts = catalogue::kTotalParts[id];
        // Runs one step past the count to catch surplus images: with 8 parts, 1.png to 8.png must
        // be readable and 9.png must not exist.
        for (int k = 1; k <= parts + 1; ++k) {
            const std::string name = folder + std::to_string(k) + ".png";
            if (k == parts + 1) {
                if (fileExists(path(name))) fail(name, "more part images than the catalogue's count");
                break;
            }
            std::optional<Pixels> p = readPng(path(name));
            if (!p) {
                fail(name, "missing or unreadable");
                continue;
            }
            bool opaque = false;
            // Alpha is the fourth byte of each pixel, so the scan starts at 3 and steps by 4,
            // ending at the first fully opaque pixel.
            for (size_t i = 3; i < p->rgba.size() && !opaque; i += 4) opaque = p->rgba[i] == 255;
            if (!opaque) fail(name, "has no opaque pixel");
        }
        std::optional<Pixels> lineart = readPng(path(folder + "LineArt.png"));
        if (!lineart) fail(folder + "LineArt.png", "missing or unreadable");
    }

    void checkSound(const std::string& name) {
        if (!requireFile(name + ".ogg")) return;
        std::optional<Decoded> d = decodeOgg(path(name + ".ogg"));
        if (!d || d->samples.empty()) fail(name + ".ogg", "does not decode as Ogg Vorbis");
    }

    // Reports its own failures, so callers only need to test the result. A document whose top
    // level is an array or a plain value is refused.
    std::optional<lk::json::Value> json(const std::string& name) {
        std::optional<std::string> text = readFile(path(name));
        if (!text) {
            fail(name, "missing");
            return std::nullopt;
        }
        lk::json::Value doc;
        if (!lk::json::parse(*text, doc) || !doc.is_object()) {
            fail(name, "is not a JSON object");
            return std::nullopt;
        }
        return doc;
    }

    void checkJson(const std::string& name) { json(name); }

    void checkSkeleton(const std::string& name) {
        // The result is not needed: a bad JSON file is reported by json(), and the atlas is still
        // checked after it.
        json(name + ".json");
        std::optional<std::string> atlas = readFile(path(name + ".atlas"));
        if (!atlas) {
            fail(name + ".atlas", "missing");
            return;
        }
        auto parsed = lk::skeleton::TextureAtlas::parse(*atlas, name + ".atlas");
        if (!parsed) {
            fail(name + ".atlas", "does not parse as an atlas");
            return;
        }
        std::string page = parsed->pageName();
        // The atlas gives its page relative to its own folder, so that folder is put in front.
        std::string folder = std::filesystem::path(name).parent_path().string();
        if (page.empty() || !fileExists(path(folder + "/" + page)))
            fail(name + ".atlas", "its page \"" + page + "\" is missing");
    }

    void checkKeys(const std::string& first, const std::string& second) {
        std::optional<std::string> a = readFile(path(first)), b = readFile(path(second));
        if (!a || !b) {
            fail(first, "key archive halves missing");
            return;
        }
        // The order of the halves matters: the second is appended to the first to form one zip.
        std::string key = keyFromArchive(*a + *b);
        // 103 is the 3 + 100 characters keyFromArchive joins. It returns an empty string on any
        // failure, which shows up here as 0 characters.
        if (key.size() != 103)
            fail(first, "the joined archive gives " + std::to_string(key.size()) + " key characters");
        // Bytes above 0x7f fail whether char is signed or not: they are either negative or greater
        // than 0x7e. One complaint per key is enough.
        for (char c : key)
            if (c < 0x20 || c > 0x7e) {
                fail(first, "a key character is not printable 7-bit ASCII");
                break;
            }
    }

    void checkArchive(const std::string& name) {
        std::optional<lk::json::Value> settings = json("settings/lukira.json");
        std::optional<std::string> bytes = readFile(path(name)),
                                   piece = readFile(path("internal/data/log_xs.bdc"));
        if (!settings || !bytes || !piece) {
            fail(name, "archive, password piece or settings missing");
            return;
        }
        std::string marker = settings->value("archiveMarker", "");
        size_t at = bytes->find(marker);
        if (at == std::string::npos || at >= 20000) {
            fail(name, "has no marker below position 20000");
            return;
        }
        // The marker has to come out before the zip is opened, because the extra bytes would shift
        // the offsets stored in the archive.
        bytes->erase(at, marker.size());
        // The settings' piece comes first, then the file's content byte for byte; a newline at the
        // end of that file would become part of the password.
        std::string password = settings->value("archivePasswordPiece", "") + *piece;
        std::vector<std::string> names = entryNames(*bytes, password);
        // An empty list means the archive did not open or an entry could not be read. Otherwise
        // the first entry must be the folder itself.
        if (names.empty() || names[0] != "Resources/")
            fail(name, "does not open with its password as Resources/");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        for (const std::string& n : names)
            if (n.rfind("Resources/", 0) != 0) fail(name, "entry outside Resources/: " + n);
    }

public:
    // The key as the game builds it: 3 bytes of the second entry, then 100 of the first.
    static std::string keyFromArchive(const std::string& archive) {
        std::vector<std::string> data;
        zip_error_t error;
        zip_error_init(&error);
        // The 0 leaves the buffer with the caller: libzip reads straight from `archive`, which has
        // to outlive the open zip.
        zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
        zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
        zip_error_fini(&error);
        if (!zip) {
            // A successful open takes over the source and zip_close releases it; after a failed
            // one it is still ours to free.
            if (src) zip_source_free(src);
            return "";
        }
        for (zip_uint64_t i = 0; i < 2 && i < static_cast<zip_uint64_t>(zip_get_num_entries(zip, 0)); ++i) {
            zip_file_t* f = zip_fopen_index(zip, i, 0);
            std::string d(100, '\0');
            zip_int64_t n = f ? zip_fread(f, d.data(), d.size()) : -1;
            if (f) zip_fclose(f);
            // An unreadable entry is stored as an empty string, so that data[0] and data[1] keep
            // matching entries 0 and 1. A short entry keeps just the bytes that were read.
            data.push_back(n > 0 ? d.substr(0, static_cast<size_t>(n)) : "");
        }
        zip_close(zip);
        if (data.size() < 2 || data[0].size() < 100 || data[1].size() < 3) return "";
        return data[1].substr(0, 3) + data[0].substr(0, 100);
    }

    // Entry names, each entry read through with the password; empty on any failure.
    static std::vector<std::string> entryNames(const std::string& archive, const std::string& password) {
        std::vector<std::string> names;
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
        // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive with damaged
        // structure fails at opening.
        zip_t* zip = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
        zip_error_fini(&error);
        if (!zip) {
            if (src) zip_source_free(src);
            return names;
        }
        // Must be set before the first entry is opened, as zip_fopen_index uses the default
        // password.
        zip_set_default_password(zip, password.c_str());
        for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
            zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
            char buffer[4096];
            bool ok = f != nullptr;
            // Reads to the end because libzip compares an entry's checksum only there. n starts at
            // 1 just to enter the loop; 0 ends it normally and a negative count is a failure.
            for (zip_int64_t n = 1; ok && n > 0;) {
                n = zip_fread(f, buffer, sizeof buffer);
                ok = n >= 0;
            }
            if (f) zip_fclose(f);
            if (!ok) {
                // Names gathered so far are dropped, so a partly readable archive looks the same
                // to the caller as one that never opened.
                names.clear();
                break;
            }
            names.push_back(zip_get_name(zip, static_cast<zip_uint64_t>(i), 0));
        }
        zip_close(zip);
        return names;
    }
};

std::string joinLines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "  " + l + "\n";
    return all;
}

}  // namespace

TEST(AssetList, EveryNamedAssetIsInTheResourceFolder) {
    std::ifstream list(LUKIRA_ASSET_LIST);
    ASSERT_TRUE(list) << "cannot read " << LUKIRA_ASSET_LIST;
    Checker checker(resourceFolder());
    int entries = 0;
    for (std::string line; std::getline(list, line);) {
        std::istringstream in(line);
        std::string kind;
        // Blank lines and lines whose first word starts with # are skipped and not counted.
        if (!(in >> kind) || kind[0] == '#') continue;
        ++entries;
        checker.check(kind, in);
    }
    // Guards against a truncated or empty list, which would otherwise pass with no problems found.
    EXPECT_GT(entries, 100);
    EXPECT_TRUE(checker.problems.empty())
        << checker.problems.size() << " of " << entries << " listed assets are missing or wrong in "
        << resourceFolder() << ":\n"
        << joinLines(checker.problems);
}

TEST(Catalogue, CountsAndPositionsMatchTheTables) {
    int total = 0;
    for (int count : catalogue::kTotalParts) total += count;
    EXPECT_EQ(total, 392);  // the sum of the thirty counts
    // Indices count from 0 while parts are numbered from 1, so index 14 in the position table
    // below is part 15.
    EXPECT_EQ(catalogue::kTotalParts[14], 29);
    EXPECT_EQ(catalogue::kTotalParts[16], 8);
    EXPECT_EQ(catalogue::kTotalParts[22], 8);
    EXPECT_EQ(catalogue::kPartPositions[0][0], lk::Vec2(512, 246));
    EXPECT_EQ(catalogue::kPartPositions[29][10], lk::Vec2(500, 537));
    EXPECT_EQ(catalogue::kPartPositions[5][0], lk::Vec2(403.6f, 274.7f));
    EXPECT_EQ(catalogue::kPartPositions[12][13], lk::Vec2(581.25f, 493.0f));
    EXPECT_EQ(catalogue::kPartPositions[6][14],
              catalogue::kPartPositions[6][20]);  // parts 15 and 21 share a place
    EXPECT_EQ(sizeof(catalogue::kArtPenjahit) / sizeof(lk::Vec2), 29u);
}

TEST(KeyArchive, JoinedHalvesGiveTheSameKeyEveryBuild) {
    std::optional<std::string> a = readFile(resourceFolder() + "/internal/data/aadt.tavi");
    std::optional<std::string> b = readFile(resourceFolder() + "/internal/data/abdt.tavi");
    ASSERT_TRUE(a && b);
    // The key material is committed: this is what stored settings are scrambled with.
    EXPECT_EQ(Checker::keyFromArchive(*a + *b).substr(0, 13), "EOmz6ZX<-<M=r");
    // A zip is found through the directory record at its end; with the halves swapped that record
    // is no longer there.
    EXPECT_EQ(Checker::keyFromArchive(*b + *a), "") << "halves swapped must not open";
}
