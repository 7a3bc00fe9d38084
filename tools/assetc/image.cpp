/*
 * Moves RGBA pixels and raw bytes between memory and disk for the asset commands. Each writer
 * first creates the parent folders, so an output path may name folders that do not exist yet. PNG
 * files go through libpng in both directions and reach memory as 8-bit RGBA whatever their stored
 * format. JPEG is only written, one scanline at a time, with alpha flattened because the format
 * has none. C file handles sit in a unique_ptr, so they close on return and when an exception
 * leaves the function.
 */
#include "tools/assetc/image.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace assetc {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so fclose never receives null, even
// when fopen failed.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

FilePtr openFile(const std::string& path, const char* mode) {
    FilePtr f(std::fopen(path.c_str(), mode));
    if (!f) throw std::runtime_error("cannot open " + path);
    return f;
}

}  // namespace

void makeParentFolders(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name such as "out.png" has an empty parent, which is skipped. Folders that
    // already exist are not an error.
    if (!parent.empty()) std::filesystem::create_directories(parent);
}

std::string readWholeFile(const std::string& path) {
    // Binary mode keeps every byte as stored; callers hash these bytes and pack them into
    // archives.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    // For an empty file this insertion sets failbit on s, which is not tested, so the result is
    // simply an empty string.
    s << in.rdbuf();
    return s.str();
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    makeParentFolders(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void writePng(const std::string& path, const Image& image) {
    makeParentFolders(path);
    FilePtr f = openFile(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp then returns non-zero.
    // The branch frees the libpng structs and turns the error into an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode " + path);
    }
    png_init_io(png, f.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.at(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

Image readPng(const std::string& path) {
    FilePtr f = openFile(path, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("cannot decode " + path);
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    // These transforms bring any PNG to the layout of Image: palette and low-depth grey expand to
    // 8 bits, 16-bit channels drop to 8, grey becomes RGB, and files without alpha get 255. They
    // must be set before png_read_update_info, and the rows are read only after it.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    Image image(static_cast<int>(png_get_image_width(png, info)),
                static_cast<int>(png_get_image_height(png, info)));
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) rows[static_cast<size_t>(y)] = image.at(0, y);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

void writeJpeg(const std::string& path, const Image& image, int quality) {
    makeParentFolders(path);
    FilePtr f = openFile(path, "wb");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* src = image.at(0, static_cast<int>(cinfo.next_scanline));
        for (int x = 0; x < image.width; ++x) {
            // Backgrounds are opaque; anything transparent is laid on white.
            unsigned a = src[x * 4 + 3];
            // Adding 127 before dividing by 255 rounds to the nearest value. Black at alpha 128
            // gives (0 + 255 * 127 + 127) / 255 = 127, and alpha 0 gives 255, pure white.
            for (int c = 0; c < 3; ++c)
                row[static_cast<size_t>(x) * 3 + c] =
                    static_cast<uint8_t>((src[x * 4 + c] * a + 255u * (255u - a) + 127u) / 255u);
        }
        JSAMPROW rowPtr = row.data();
        jpeg_write_scanlines(&cinfo, &rowPtr, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
}

}  // namespace assetc
