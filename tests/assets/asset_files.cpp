/*
 * Turns asset files on disk into plain in-memory values that the asset tests can compare. Each
 * reader takes a path, decodes the whole file and returns an empty optional when it cannot be
 * opened or decoded; readSheet also puts the reason into its error text. Nothing is kept between
 * calls, so they may come in any order, and loudestWindowDb works on the samples decodeOgg
 * returns.
 */
#include "tests/assets/asset_files.h"

#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace assettest {

std::string resourceFolder() {
    // The build's own folder when the test runner does not pass one on.
    const char* env = std::getenv("LUKIRA_RESOURCES");
    // A variable that is set but empty counts as not set.
    return env && *env ? env : LUKIRA_BUILT_RESOURCES;
}

bool fileExists(const std::string& path) { return std::filesystem::is_regular_file(path); }

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
    return s.str();
}

std::optional<Pixels> readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // The format must be chosen between the two libpng calls: it makes the second convert any
    // colour type to four bytes per pixel, and PNG_IMAGE_SIZE depends on it. A 2x3 image needs 2 *
    // 3 * 4 = 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    Pixels p;
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) return std::nullopt;
    return p;
}

std::optional<Sheet> readSheet(const std::string& plistPath, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(plistPath.c_str());
    if (!parsed) {
        *error = parsed.description();
        return std::nullopt;
    }
    // Values of a plist dict follow their <key> element.
    auto value = [](pugi::xml_node dict, const char* key) {
        for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
            if (std::string(k.text().get()) == key) return k.next_sibling();
        // An empty node reads as empty text, so a missing key ends in the callers' format checks,
        // not in a crash.
        return pugi::xml_node();
    };
    pugi::xml_node top = doc.child("plist").child("dict");
    pugi::xml_node frames = value(top, "frames"), meta = value(top, "metadata");
    if (!frames || !meta) {
        *error = "no frames or metadata";
        return std::nullopt;
    }
    Sheet sheet;
    sheet.textureFileName = value(meta, "textureFileName").text().get();
    if (std::sscanf(value(meta, "size").text().get(), "{%d,%d}", &sheet.width, &sheet.height) != 2) {
        *error = "bad metadata size";
        return std::nullopt;
    }
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        FrameRect r;
        const char* text = value(k.next_sibling(), "frame").text().get();
        // "{{2,4},{100,50}}" gives x 2, y 4, w 100, h 50. Only whole numbers pass: a fraction
        // stops the scan before the fourth value.
        if (std::sscanf(text, "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) != 4) {
            *error = std::string("bad frame of ") + k.text().get();
            return std::nullopt;
        }
        sheet.frames[k.text().get()] = r;
    }
    return sheet;
}

std::optional<Decoded> decodeOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    vorbis_info* info = ov_info(&file, -1);
    Decoded d;
    d.rate = static_cast<int>(info->rate);
    d.channels = info->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&file, &pcm, 4096, &section);
        // A negative count also covers a gap in the data, which a player could skip; here it fails
        // the whole file.
        if (n < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (n == 0) break;
        // The decoder owns the pcm buffers and reuses them on the next read, so the samples are
        // copied now. n counts samples per channel.
        d.samples.insert(d.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return d;
}

double loudestWindowDb(const Decoded& sound) {
    size_t window = static_cast<size_t>(sound.rate / 20);
    double loudest = 0;
    // Windows overlap by half, so a short peak is not split between two of them: at 44100 Hz a
    // window is 2205 samples and the step 1102.
    for (size_t start = 0; start < sound.samples.size(); start += window / 2) {
        double sum = 0;
        for (size_t i = start; i < std::min(sound.samples.size(), start + window); ++i)
            sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        // The sum is divided by the full window even at the end of the sound, so a short tail
        // counts as if padded with silence.
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    // The mean square is a power, hence the factor 10: a constant 0.5 gives 0.25, about -6 dB.
    // Silence or no samples gives -200, as the logarithm of zero is not finite.
    return loudest > 0 ? 10.0 * std::log10(loudest) : -200.0;
}

}  // namespace assettest
