#include "engine/image/png_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/image/image_decoder.h"
#include "engine/image/png_writer_worker.h"

using lk::Color4B;
using lk::image::Image;
using lk::image::PngSource;

namespace {

// Every channel random: the worst case for the compressor's bound.
Image noise(int w, int h, unsigned seed) {
    // The fixed seed makes the same bytes on each run, so a failure can be repeated.
    Image image(w, h);
    std::mt19937 random(seed);
    for (uint8_t& byte : image.bytes()) byte = static_cast<uint8_t>(random());
    return image;
}

// Flat areas with soft edges, like a painted canvas read back premultiplied.
Image painted(int w, int h) {
    Image image(w, h, Color4B(255, 255, 255, 255));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alpha grows by 9 per column away from the middle. For width 300 it is 0 at x 150,
            // 252 at 28 columns away and capped at 255 from 29 on. Colour is scaled by alpha and
            // so never exceeds it, as premultiplied data requires.
            uint8_t a = static_cast<uint8_t>(std::min(255, std::abs(x - w / 2) * 9));
            image.setPixel(x, y, Color4B(uint8_t(a * 200 / 255), uint8_t(a * 30 / 255), 0, a));
        }
    return image;
}

// Straight pixels are expected unchanged, premultiplied ones divided by alpha again, and opaque
// ones with each fourth byte, the alpha, set to 255.
Image expectedFrom(const Image& source, PngSource kind) {
    Image expected = source;
    if (kind == PngSource::Premultiplied) expected.unpremultiply();
    if (kind == PngSource::Opaque)
        for (size_t i = 3; i < expected.bytes().size(); i += 4) expected.bytes()[i] = 255;
    return expected;
}

}  // namespace

TEST(PngWriter, EveryKindOfSourceDecodesToTheStoredPixels) {
    struct Case {
        const char* name;
        Image image;
    } cases[] = {
        {"one pixel", Image(1, 1, Color4B(10, 20, 30, 40))},
        {"noise, odd width", noise(257, 3, 1)},
        {"noise, screen sized", noise(1024, 768, 2)},
        {"painted", painted(300, 40)},
    };
    for (PngSource kind : {PngSource::Straight, PngSource::Premultiplied, PngSource::Opaque}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(static_cast<int>(kind)));
            std::vector<uint8_t> file = lk::image::writePng(c.image, kind);
            // Signature and IHDR chunk make 33 bytes, so byte 25 exists: 8 signature, 8 chunk
            // head, 8 for the size and 1 for bit depth come before it.
            ASSERT_GT(file.size(), 33u);
            // IHDR's colour type: RGB for opaque sources, RGBA otherwise.
            EXPECT_EQ(file[25], kind == PngSource::Opaque ? 2 : 6);
            Image decoded = lk::image::decodeImage(file);
            ASSERT_EQ(decoded.width(), c.image.width());
            ASSERT_EQ(decoded.height(), c.image.height());
            EXPECT_TRUE(decoded.bytes() == expectedFrom(c.image, kind).bytes());
        }
    }
}

TEST(PngWriter, AnEmptyImageGivesNoFile) {
    EXPECT_TRUE(lk::image::writePng(Image(), PngSource::Straight).empty());
    // One side of zero is enough to count as empty, whatever the other is.
    EXPECT_TRUE(lk::image::writePng(Image(0, 5), PngSource::Opaque).empty());
}

// The encoder's buffers (a few megabytes after a screen-sized picture) are
// not kept for the life of the process: a thread may give them back, and
// the saving worker does so once its queue is empty, before the save counts
// as finished. Encoding after a release gives the same file.
TEST(PngWriter, BuffersAreGivenBackAndTheWorkerDropsThemWhenIdle) {
    const Image picture = painted(1024, 768);
    const std::vector<uint8_t> first = lk::image::writePng(picture, PngSource::Premultiplied);
    EXPECT_GE(lk::image::pngBufferBytes(), size_t{1024 * 768 * 4});
    lk::image::releasePngBuffers();
    EXPECT_EQ(lk::image::pngBufferBytes(), 0u);
    EXPECT_TRUE(lk::image::writePng(picture, PngSource::Premultiplied) == first);
    lk::image::releasePngBuffers();

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lk-png-release-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        lk::image::PngWriterWorker worker;
        int written = 0;
        for (const char* name : {"a.png", "b.png"})
            worker.save(picture, (dir / name).string(), true, [&](bool ok) { written += ok; });
        ASSERT_TRUE(worker.waitForAll(std::chrono::seconds(20)));
        EXPECT_EQ(written, 2);
        EXPECT_EQ(lk::image::pngBufferBytes(), 0u);
        EXPECT_TRUE(lk::image::decodeImageFile((dir / "b.png").string()).bytes() ==
                    expectedFrom(picture, PngSource::Premultiplied).bytes());
    }
    std::filesystem::remove_all(dir);
}
