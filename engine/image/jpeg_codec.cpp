/*
 * Decodes a JPEG row by row through libjpeg, widening RGB to RGBA. libjpeg reports a fatal error
 * through a callback that must not return, so the callback jumps back to the setjmp in decodeJpeg,
 * which frees everything and returns an empty image. Refusals made by decodeJpeg itself return in
 * the ordinary way and destroy the decompressor first. The order is fixed: error handlers, setjmp,
 * create, source, header, budget, start, rows, finish.
 */
#include "engine/image/jpeg_codec.h"

#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <vector>

namespace lk::image {
namespace {

struct ErrorManager {
    // Must stay the first member: exitOnError casts libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void exitOnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    // The text goes into a plain array in the struct, so no destructor is skipped by the jump.
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Replaces libjpeg's default, which prints to stderr.
void silentMessage(j_common_ptr) {}

}  // namespace

bool looksLikeJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

Image decodeJpeg(const uint8_t* data, size_t size, const Budget& budget, std::string& error) {
    if (!looksLikeJpeg(data, size)) {
        error = "jpeg: not a JPEG stream";
        return {};
    }
    jpeg_decompress_struct info;
    ErrorManager errors;
    errors.message[0] = '\0';
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitOnError;
    errors.base.output_message = silentMessage;
    // Declared before setjmp so that a longjmp leaves them in a defined state.
    Image* volatile result = nullptr;
    std::vector<JSAMPLE>* volatile row = nullptr;
    // Zero on the first pass; a longjmp comes back here with 1. Either pointer may still be null
    // then, which delete allows.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete result;
        delete row;
        error = std::string("jpeg: ") + (errors.message[0] ? errors.message : "decoding failed");
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!budget.allows(info.image_width, info.image_height)) {
        error = "jpeg: " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
                " is over the budget of " + std::to_string(budget.maxWidth) + " x " +
                std::to_string(budget.maxHeight);
        jpeg_destroy_decompress(&info);
        return {};
    }
    // Grayscale is widened to RGB by libjpeg; a source it cannot convert, such as CMYK, ends in
    // exitOnError.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || !budget.allows(info.output_width, info.output_height)) {
        error = "jpeg: unsupported layout";
        jpeg_destroy_decompress(&info);
        return {};
    }
    int width = static_cast<int>(info.output_width);
    // Alpha is filled with 255 here, so the loop below writes only the three colours.
    result = new Image(width, static_cast<int>(info.output_height), Color4B(0, 0, 0, 255));
    row = new std::vector<JSAMPLE>(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rowPointer = row->data();
        if (jpeg_read_scanlines(&info, &rowPointer, 1) != 1) break;
        uint8_t* out = result->bytes().data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            out[x * 4] = (*row)[x * 3];
            out[x * 4 + 1] = (*row)[x * 3 + 1];
            out[x * 4 + 2] = (*row)[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    Image out = std::move(*result);
    delete result;
    delete row;
    return out;
}

}  // namespace lk::image
