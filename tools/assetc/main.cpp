// lukira_assetc: builds the game's resource folder from the sources under
// assets/. One command per kind of output; the build runs one command per
// output file so that only changed sources are rebuilt. Exit status 1 and a
// message on stderr on any failure.

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "scenes/catalogue/part_positions.h"
#include "tools/assetc/audio.h"
#include "tools/assetc/image.h"
#include "tools/assetc/picture.h"
#include "tools/assetc/picture_check.h"
#include "tools/assetc/sheet_packer.h"
#include "tools/assetc/svg.h"
#include "tools/assetc/zip_writer.h"

using namespace assetc;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

constexpr float kVorbisQuality = 0.3f;
constexpr int kJpegQuality = 90;

// The arguments exclude the program and command names. Only a minimum is enforced: surplus
// arguments pass, which the commands with optional or repeated arguments rely on.
void needArgs(const Args& a, size_t count, const char* usage) {
    if (a.size() < count) throw std::runtime_error(std::string("usage: lukira_assetc ") + usage);
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because s.size() - tail.size() is unsigned and would wrap for a
    // short s. The comparison is case-sensitive.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Hashes source bytes into the serial number of an Ogg stream, so a rebuild from the same source
// repeats it. The product wraps modulo 2^32 by design, and reading bytes as unsigned char keeps
// values from 0x80 up from being sign-extended before the XOR.
uint32_t fnv1a(const std::string& bytes) {
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

// Renders one SVG at its own size.
Image renderSvgFile(const std::string& path) {
    Svg svg(path);
    return svg.render(svg.width(), svg.height());
}

void cmdFile(const Args& a) {
    needArgs(a, 2, "file IN.svg OUT.png|OUT.jpg [SIZE]");
    // A SIZE renders a square picture (an icon) at SIZE x SIZE pixels.
    Image image;
    if (a.size() > 2) {
        Svg svg(a[0]);
        int size = std::stoi(a[2]);
        // The scale comes from the width alone: a 48-pixel-wide SVG at SIZE 96 is drawn at 2.0.
        // The height plays no part, so the source should be square too.
        image = svg.render(size, size, 0, 0, static_cast<double>(size) / svg.width());
    } else {
        image = renderSvgFile(a[0]);
    }
    // Only the exact ending ".jpg" selects JPEG; every other name, ".jpeg" and ".JPG" included, is
    // written as PNG.
    if (endsWith(a[1], ".jpg"))
        writeJpeg(a[1], image, kJpegQuality);
    else
        writePng(a[1], image);
}

void cmdSheet(const Args& a) {
    needArgs(a, 3, "sheet OUT_DIR NAME FRAME.svg|FRAME.png...");
    std::vector<SheetFrame> frames;
    for (size_t i = 2; i < a.size(); ++i) {
        // Frame names drop the folder, and an SVG takes the name of the PNG it stands for, so
        // "art/star.svg" becomes "star.png" and matches a frame supplied as a ready PNG.
        std::string file = fs::path(a[i]).filename().string();
        SheetFrame f;
        if (endsWith(file, ".svg")) {
            f.name = file.substr(0, file.size() - 4) + ".png";
            f.image = renderSvgFile(a[i]);
        } else {
            f.name = file;
            f.image = readPng(a[i]);
        }
        frames.push_back(std::move(f));
    }
    Image page = packSheet(frames);
    writePng(a[0] + "/" + a[1] + ".png", page);
    // The property list is written last because it needs the packed page's size. It names the page
    // without a folder, as the two files lie side by side.
    writeWholeFile(a[0] + "/" + a[1] + ".plist", sheetPlist(frames, a[1] + ".png", page.width, page.height));
}

void cmdPicture(const Args& a) {
    needArgs(a, 3, "picture ID IN.svg OUT_DIR");
    buildPicture(std::stoi(a[0]), a[1], a[2]);
}

void cmdCard(const Args& a) {
    needArgs(a, 3, "card TEMPLATE.svg PICTURE.svg|- OUT.png");
    // A "-" becomes an empty path, for which buildCard draws the template alone.
    buildCard(a[0], a[1] == "-" ? std::string() : a[1], a[2]);
}

void cmdReview(const Args& a) {
    // 32 is the output folder, the card and thirty pictures.
    needArgs(a, 32, "review OUT_DIR CARD.svg ART0.svg|- ... ART29.svg|-");
    std::vector<std::string> svgs;
    // Picture n is argument n + 2, so ART29 is a[31]. A "-" still adds an empty entry, which keeps
    // later pictures at the index that serves as their id. The sheets loop up to
    // catalogue::kPictureCount, so these fixed bounds must change together with it.
    for (size_t i = 2; i <= 31; ++i) svgs.push_back(a[i] == "-" ? std::string() : a[i]);
    fs::create_directories(a[0]);
    buildReview(svgs, a[1], a[0]);
}

// Prints, per built picture, what a child would meet that is wrong; exit
// status 1 when any picture fails. Without ids it checks all thirty.
void cmdCheck(const Args& a) {
    needArgs(a, 1, "check RESOURCES_DIR [ID...]");
    std::vector<int> ids;
    for (size_t i = 1; i < a.size(); ++i) {
        size_t used = 0;
        // stoi stops at the first character that is not a digit: "12x" would give 12 with used =
        // 2, and the comparison with the length 3 rejects it. Text with no leading number makes
        // stoi throw.
        int id = std::stoi(a[i], &used);
        if (used != a[i].size() || id < 0 || id >= catalogue::kPictureCount)
            throw std::runtime_error("no picture " + a[i]);
        ids.push_back(id);
    }
    if (ids.empty())
        for (int id = 0; id < catalogue::kPictureCount; ++id) ids.push_back(id);
    int failing = 0;
    for (int id : ids) {
        PictureCheck check = checkBuiltPicture(id, a[0]);
        // The temporary string behind c_str() lives until the end of the whole printf call, so the
        // pointer stays valid while it is printed.
        std::printf(
            "Art%d %s: %s, outline %d x %d px from (%d, %d)\n", id, catalogue::kProfessionNames[id],
            check.failures.empty() ? "ok" : (std::to_string(check.failures.size()) + " failing").c_str(),
            check.inkX1 - check.inkX0, check.inkY1 - check.inkY0, check.inkX0, check.inkY0);
        for (const std::string& f : check.failures) std::printf("  %s\n", f.c_str());
        for (const std::string& n : check.notes) std::printf("  note: %s\n", n.c_str());
        // Counts pictures, not single failures, and notes do not make a picture fail.
        if (!check.failures.empty()) ++failing;
    }
    std::printf("%d of %zu pictures pass\n", static_cast<int>(ids.size()) - failing, ids.size());
    // Thrown only after every requested picture has been reported, so one run lists all problems;
    // main turns the exception into exit status 1. With 30 ids and 2 failing, the line above reads
    // "28 of 30 pictures pass".
    if (failing)
        throw std::runtime_error(std::to_string(failing) + " of " + std::to_string(ids.size()) + " failing");
}

// The score sets its own loudness through levelDb, so normalising has to wait until it is
// rendered. The serial number hashes the score text, not the samples.
void cmdSound(const Args& a) {
    needArgs(a, 2, "sound SCORE.txt OUT.ogg");
    std::string text = readWholeFile(a[0]);
    Sound sound = renderScore(text, a[0]);
    normalise(sound, sound.levelDb);
    writeOggVorbis(a[1], sound, kVorbisQuality, fnv1a(text));
}

void cmdVoice(const Args& a) {
    needArgs(a, 3, "voice IN.wav OUT.ogg LEVEL_DB");
    Sound sound = readWav(a[0]);
    // A recording carries no wanted level, so it comes from the command line. The serial hashes
    // only the WAV file; a new level alone leaves it unchanged.
    normalise(sound, std::stod(a[2]));
    writeOggVorbis(a[1], sound, kVorbisQuality, fnv1a(readWholeFile(a[0])));
}

// Accepts 0x20 to 0x7e, space included. An empty string passes, so callers must test the length
// themselves.
bool printable7Bit(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// The key archive: entry 1 gives 100 key characters, entry 2 gives 3.
void cmdKeys(const Args& a) {
    needArgs(a, 4, "keys ENTRY1 ENTRY2 OUT_FIRST_HALF OUT_SECOND_HALF");
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 2; ++i) {
        std::string data = readWholeFile(a[static_cast<size_t>(i)]);
        size_t need = i == 0 ? 100 : 3;
        // Only the first 100 or 3 characters are checked, but the whole file goes into the
        // archive, so anything after them, such as a final newline, is kept.
        if (data.size() < need || !printable7Bit(data.substr(0, need)))
            throw std::runtime_error(a[static_cast<size_t>(i)] + ": needs " + std::to_string(need) +
                                     " printable 7-bit characters at its start");
        entries.push_back({fs::path(a[static_cast<size_t>(i)]).filename().string(), data});
    }
    std::string archive = buildZip(entries, "");
    verifyZip(archive, entries, "", "key archive");
    // Joining the two files in order restores the archive. With an odd size the second half gets
    // the extra byte: 301 bytes split into 150 and 151.
    size_t half = archive.size() / 2;
    writeWholeFile(a[2], archive.substr(0, half));
    writeWholeFile(a[3], archive.substr(half));
}

lk::json::Value readJson(const std::string& path) {
    std::string text = readWholeFile(path), error;
    lk::json::Value doc;
    if (!lk::json::parse(text, doc, &error)) throw std::runtime_error(path + ": " + error);
    if (!doc.is_object()) throw std::runtime_error(path + ": the root must be an object");
    return doc;
}

// A missing field and one of another type give the same error. An empty string is returned as it
// is; whether that is allowed is for the caller to decide.
std::string stringField(const lk::json::Value& doc, const char* name, const std::string& path) {
    const lk::json::Value* field = lk::json::member(doc, name);
    if (!field || !field->is_string())
        throw std::runtime_error(path + ": needs the text field \"" + name + "\"");
    return field->get<std::string>();
}

// Checks the maker's settings file against the forms the game relies on, then copies it.
void cmdSettings(const Args& a) {
    needArgs(a, 2, "settings IN.json OUT.json");
    lk::json::Value doc = readJson(a[0]);
    // Takes a plain function pointer, to which the lambdas below convert because they capture
    // nothing. Characters are passed on as unsigned char values, since isdigit and isalnum are
    // undefined for negative ones.
    auto all = [](const std::string& s, int (*test)(int)) {
        for (unsigned char c : s)
            if (!test(c)) return false;
        return true;
    };
    auto isLowerHex = [](int c) { return (std::isdigit(c) || (c >= 'a' && c <= 'f')) ? 1 : 0; };
    auto isLower = [](int c) { return (c >= 'a' && c <= 'z') ? 1 : 0; };
    // Starts at 0x21, so unlike printable7Bit it refuses the space.
    auto isPrint = [](int c) { return (c >= 0x21 && c <= 0x7e) ? 1 : 0; };
    auto isAlnum = [](int c) { return std::isalnum(c); };
    // One row per required field. A null test skips the character check, and form is the wording
    // that follows "must be" in the error; an empty form reads "must be set".
    struct Rule {
        const char* field;
        size_t length;  // 0 = any
        int (*test)(int);
        const char* form;
    };
    const Rule rules[] = {
        {"contentBase", 0, nullptr, "a secure address, or empty to send no launch reports"},
        {"apiKey", 32, isLowerHex, "32 lowercase hexadecimal characters"},
        {"storeListingPrefix", 0, nullptr, "an address ending in \"id=\""},
        {"facebookUrl", 0, nullptr, ""},
        {"twitterUrl", 0, nullptr, ""},
        {"googlePlusUrl", 0, nullptr, ""},
        {"instagramUrl", 0, nullptr, ""},
        {"websiteUrl", 0, nullptr, ""},
        {"mailAddress", 0, nullptr, ""},
        {"moreAppsUrl", 0, nullptr, ""},
        {"archivePasswordPiece", 16, isPrint, "16 printable ASCII characters"},
        {"archiveMarker", 6, isAlnum, "6 ASCII letters and digits"},
        {"fallbackKey", 122, isLower, "122 lowercase ASCII letters"},
        {"displayTitle", 0, nullptr, ""},
        {"packageName", 0, nullptr, ""},
        {"melodyFile", 0, nullptr, ""},
    };
    for (const Rule& r : rules) {
        std::string v = stringField(doc, r.field, a[0]);
        // Only contentBase may be empty. For every other field emptiness fails even when the row
        // has neither a length nor a test.
        bool mayBeEmpty = std::string(r.field) == "contentBase";
        // Length is compared before the characters, in bytes: an apiKey of 31 valid digits fails
        // here and is reported with the full form text.
        bool ok = (!v.empty() || mayBeEmpty) && (r.length == 0 || v.size() == r.length) &&
                  (!r.test || all(v, r.test));
        if (!ok)
            throw std::runtime_error(a[0] + ": \"" + r.field + "\" must be " + (r.form[0] ? r.form : "set"));
    }
    // The remaining rules concern the start, end or content of a value, which the table cannot
    // express. They run after it, so the fields are known to exist as strings.
    const std::string contentBase = stringField(doc, "contentBase", a[0]);
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    if (!contentBase.empty() && contentBase.rfind("https://", 0) != 0)
        throw std::runtime_error(a[0] + ": \"contentBase\" must be a secure (https) address");
    if (!endsWith(stringField(doc, "storeListingPrefix", a[0]), "id="))
        throw std::runtime_error(a[0] + ": \"storeListingPrefix\" must end in \"id=\"");
    if (stringField(doc, "moreAppsUrl", a[0]).find("/brand/ombira") == std::string::npos)
        throw std::runtime_error(a[0] + ": \"moreAppsUrl\" must have the path \"/brand/ombira\"");
    // Copies the original bytes instead of writing the parsed document out again, so layout and
    // any fields without a rule arrive unchanged.
    writeWholeFile(a[1], readWholeFile(a[0]));
}

// The disguised resource archive: a password zip of Resources/ with the marker inserted.
void cmdArchive(const Args& a) {
    needArgs(a, 5, "archive SETTINGS.json PASSWORD_PIECE_FILE OUT.app ROOT FILE...");
    lk::json::Value settings = readJson(a[0]);
    const std::string marker = stringField(settings, "archiveMarker", a[0]);
    // The second piece is the file's full content, untrimmed: a newline at its end becomes part of
    // the password.
    const std::string password = stringField(settings, "archivePasswordPiece", a[0]) + readWholeFile(a[1]);
    std::vector<ZipEntry> entries{{"Resources/", ""}};
    std::map<std::string, std::string> files;  // sorted: the archive's order does not follow the command line
    // Names are relative to ROOT with forward slashes on every platform. A file given twice lands
    // on the same key and yields one entry.
    for (size_t i = 4; i < a.size(); ++i)
        files["Resources/" + fs::relative(a[i], a[3]).generic_string()] = readWholeFile(a[i]);
    for (auto& [name, data] : files) {
        // 10 is the length of "Resources/", which is already listed, so the search starts behind
        // it. "Resources/gfx/Art0/1.png" yields the folders "Resources/gfx/" and
        // "Resources/gfx/Art0/", each added once and ahead of the files inside it.
        for (size_t slash = name.find('/', 10); slash != std::string::npos;
             slash = name.find('/', slash + 1)) {
            std::string folder = name.substr(0, slash + 1);
            bool listed = false;
            for (const ZipEntry& e : entries) listed = listed || e.name == folder;
            if (!listed) entries.push_back({folder, ""});
        }
        entries.push_back({name, data});
    }
    std::string archive = buildZip(entries, password);
    // Runs on the plain zip, before the marker is put in, since the inserted bytes are not part of
    // the zip format.
    verifyZip(archive, entries, password, a[2]);
    // The marker goes in the middle of a small archive and at byte 4000 of a larger one: 6000
    // bytes give 3000, 20000 bytes give 4000.
    const size_t at = std::min<size_t>(archive.size() / 2, 4000);
    // The inserted marker has to be the first one a search finds, so an archive that already
    // contains it is refused.
    if (archive.find(marker) != std::string::npos)
        throw std::runtime_error(a[2] + ": the marker occurs in the archive");
    std::string disguised = archive.substr(0, at) + marker + archive.substr(at);
    // The insertion itself can create an earlier match across the seam. With marker "abcabc" and
    // archive bytes ending in "abc" just before it, the search hits three bytes too soon, which
    // the test above cannot see.
    if (disguised.find(marker) != at)
        throw std::runtime_error(a[2] + ": the marker is found before its place");
    writeWholeFile(a[2], disguised);
}

// The tray page of the review sheets: the right `width` columns of each
// screenshot (all 768 rows high, one pixel per design unit), side by side
// on grey, in the order given.
void cmdTraySheet(const Args& a) {
    needArgs(a, 3, "traysheet OUT.png WIDTH SHOT.png...");
    const int width = std::stoi(a[1]);
    constexpr int kGap = 16;
    std::vector<Image> shots;
    for (size_t i = 2; i < a.size(); ++i) {
        shots.push_back(readPng(a[i]));
        // The width test also keeps shot.width - width in the copy below from going negative.
        if (shots.back().width < width || shots.back().height != 768)
            throw std::runtime_error(a[i] + ": needs 768 rows and at least " + a[1] + " columns");
    }
    const int count = static_cast<int>(shots.size());
    // A gap stands before the first shot and after each one: three shots of 200 columns need 16 +
    // 3 * 216 = 664 pixels, and the height is 768 + 32 = 800.
    Image sheet(kGap + count * (width + kGap), 768 + 2 * kGap);
    // A new Image is fully transparent, so the grey needs alpha 255 as well.
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = sheet.rgba[i + 1] = sheet.rgba[i + 2] = 128;
        sheet.rgba[i + 3] = 255;
    }
    for (int n = 0; n < count; ++n) {
        const Image& shot = shots[n];
        // Rows are copied one by one because the shots and the sheet differ in width. For width
        // 200, a 1024-column shot is read from column 824, and the second shot lands at x = 16 +
        // 216 = 232.
        for (int y = 0; y < 768; ++y)
            std::memcpy(sheet.at(kGap + n * (width + kGap), kGap + y), shot.at(shot.width - width, y),
                        static_cast<size_t>(width) * 4);
    }
    writePng(a[0], sheet);
}

}  // namespace

int main(int argc, char** argv) {
    static const std::map<std::string, std::function<void(const Args&)>> commands = {
        {"file", cmdFile},         {"sheet", cmdSheet},   {"picture", cmdPicture},
        {"card", cmdCard},         {"review", cmdReview}, {"sound", cmdSound},
        {"voice", cmdVoice},       {"keys", cmdKeys},     {"archive", cmdArchive},
        {"settings", cmdSettings}, {"check", cmdCheck},   {"traysheet", cmdTraySheet},
    };
    // The count is tested first, so argv[1] is read only when it exists. An unknown command ends
    // here, so the at() below always finds its entry.
    if (argc < 2 || !commands.count(argv[1])) {
        std::fprintf(stderr, "usage: lukira_assetc COMMAND ARGS...; commands:");
        for (const auto& [name, run] : commands) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 1;
    }
    // Commands signal failure only by throwing. Standard exceptions such as those from stoi and
    // stod are caught here too, so a malformed number ends as a message and status 1.
    try {
        commands.at(argv[1])(Args(argv + 2, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lukira_assetc %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
