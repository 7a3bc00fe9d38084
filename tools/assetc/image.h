// Straight-alpha RGBA images and their PNG / JPEG files, for the asset tools.
// PNG output carries no time or text chunks, so the same pixels always give
// the same bytes. Single-threaded tool code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // row-major, top row first, 4 bytes per pixel

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Throw std::runtime_error naming the path on failure.
void writePng(const std::string& path, const Image& image);
Image readPng(const std::string& path);
void writeJpeg(const std::string& path, const Image& image, int quality);

// Creates the folders of a file path (like mkdir -p of its parent).
void makeParentFolders(const std::string& path);
std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);

}  // namespace assetc
