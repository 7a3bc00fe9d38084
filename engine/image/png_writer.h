// PngWriter: the PNG encoder of saves and screenshots. One pass over the
// rows turns the given pixels into what the file stores (straight alpha
// from premultiplied, or opaque RGB) straight into the scanline buffer,
// which one whole-buffer deflate (libdeflate, a fast level) then
// compresses; rows use no filter, which on the game's flat-coloured
// pictures is both the fastest and, with deflate, the smallest choice.
// Files are plain 8-bit RGBA (or RGB when opaque) that any PNG reader
// takes. Any thread; a thread keeps its scanline and output buffers between
// calls (a set of saves does not fault fresh pages in for each file) until
// it releases them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/image.h"

namespace lk::image {

// What the pixels handed to writePng are, and so what the file keeps.
enum class PngSource {
    Straight,       // straight-alpha RGBA, kept as it is
    Premultiplied,  // premultiplied RGBA (textures, read-backs): stored straight
    Opaque,         // alpha ignored: stored as RGB, every pixel opaque
};

// Empty result when the image is empty or too large for one buffer.
std::vector<uint8_t> writePng(const Image& image, PngSource source);

// Frees the calling thread's buffers and compressor (a few megabytes after
// a full-screen picture); its next writePng makes them again.
void releasePngBuffers();
// The bytes the buffers of every thread hold together.
size_t pngBufferBytes();

}  // namespace lk::image
