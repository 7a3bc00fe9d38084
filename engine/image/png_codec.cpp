/*
 * Turns PNG bytes in memory into 8-bit RGBA rows, and passes encoding on to writePng. Decoding
 * checks the signature, reads the header, applies the budget, then sets up conversions that bring
 * the accepted layouts to four bytes per pixel before the rows are read. libpng pulls its input
 * through readFromMemory and reports errors through reportError, which jumps back to the setjmp in
 * decodePng, where everything is freed.
 */
#include "engine/image/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/image/png_writer.h"

namespace lk::image {
namespace {

const char* kTag = "image";

struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // The offset never passes the size, so the subtraction cannot wrap: with 100 bytes and offset
    // 90, a request for 12 exceeds the 10 left and fails before the copy.
    if (length > reader->size - reader->offset) png_error(png, "truncated data");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

// The error pointer is the caller's error text when decoding, null otherwise.
void reportError(png_structp png, png_const_charp message) {
    if (auto* error = static_cast<std::string*>(png_get_error_ptr(png)))
        *error = std::string("png: ") + message;
    else
        LK_LOGE(kTag, "png: %s", message);
    // An error handler must not return to libpng. The temporary string above is gone by now, so
    // the jump skips no destructor here.
    png_longjmp(png, 1);
}

void reportWarning(png_structp, png_const_charp message) { LK_LOGD(kTag, "png: %s", message); }

}  // namespace

bool looksLikePng(const uint8_t* data, size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

Image decodePng(const uint8_t* data, size_t size, const Budget& budget, std::string& error) {
    if (!looksLikePng(data, size)) {
        error = "png: not a PNG stream";
        return {};
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, reportError, reportWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "png: out of memory";
        return {};
    }
    MemoryReader reader{data, size, 0};
    // Declared before setjmp so that a longjmp leaves them in a defined state.
    Image* volatile result = nullptr;
    std::vector<png_bytep>* volatile rows = nullptr;
    // Errors raised from here on land in this branch; the pointers may still be null, which delete
    // accepts.
    if (setjmp(png_jmpbuf(png))) {
        delete rows;
        delete result;
        png_destroy_read_struct(&png, &info, nullptr);
        if (error.empty()) error = "png: decoding failed";
        return {};
    }
    png_set_read_fn(png, &reader, readFromMemory);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    if (!budget.allows(width, height)) {
        char message[96];  // no std::string here: png_error jumps over destructors
        std::snprintf(message, sizeof message, "%u x %u is over the budget of %d x %d",
                      static_cast<unsigned>(width), static_cast<unsigned>(height), budget.maxWidth,
                      budget.maxHeight);
        png_error(png, message);
    }
    int colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    // Transparency stored apart from the pixels becomes a real alpha channel; the filler below
    // then adds opaque alpha only to pixels that still have none.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below assume this stride: at width 10 a row takes 40 bytes and row 2 starts
    // at byte 80.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4)
        png_error(png, "unsupported pixel layout");
    result = new Image(static_cast<int>(width), static_cast<int>(height));
    rows = new std::vector<png_bytep>(height);
    for (png_uint_32 y = 0; y < height; ++y)
        (*rows)[y] = result->bytes().data() + static_cast<size_t>(y) * width * 4;
    // Interlaced pictures take several passes over the same rows, so the whole picture must be in
    // memory.
    png_read_image(png, rows->data());
    // Reads through to the end chunk, so an error after the pixels still discards the picture.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    Image out = std::move(*result);
    delete result;
    delete rows;
    return out;
}

std::vector<uint8_t> encodePng(const Image& image) { return writePng(image, PngSource::Straight); }

}  // namespace lk::image
