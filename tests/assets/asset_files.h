// Readers the asset tests share: PNG pixels, Ogg Vorbis samples, sheet frame
// lists, whole files. Test code, one thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assettest {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint8_t alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

struct FrameRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Sheet {
    std::string textureFileName;
    int width = 0, height = 0;  // as the metadata gives
    std::map<std::string, FrameRect> frames;
};

struct Decoded {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // first channel
};

std::optional<Pixels> readPng(const std::string& path);
std::optional<Sheet> readSheet(const std::string& plistPath, std::string* error);
std::optional<Decoded> decodeOgg(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
bool fileExists(const std::string& path);
std::string resourceFolder();  // LUKIRA_RESOURCES

// Loudness of the loudest 50 ms window in dBFS.
double loudestWindowDb(const Decoded& sound);

}  // namespace assettest
