// The texture cache on the null render device: prefetched decodes, and
// files rewritten since their texture was read.
#include "engine/nodes/texture_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/image/decode_pool.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"

using lk::Color4B;
using lk::image::Image;
using lk::nodes::TextureCache;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("lk_texture_cache_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        TextureCache::shared().removeAllTextures();
    }
    void TearDown() override {
        TextureCache::shared().removeAllTextures();
        std::filesystem::remove_all(dir);
    }
    std::string write(const char* name, int width) {
        std::string path = (dir / name).string();
        EXPECT_TRUE(lk::image::writeFileAtomically(
            path, lk::image::encodePng(Image(width, 2, Color4B(9, 8, 7, 128)))));
        return path;
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(TextureCacheTest, APrefetchedDecodeIsTakenByTheNextLoad) {
    auto& cache = TextureCache::shared();
    std::string path = write("a.png", 5);
    cache.prefetch({path, path});
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    auto texture = cache.addImage(path, true);
    ASSERT_TRUE(texture);
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_EQ(texture->pixelsWide(), 5);
    // The kept image is the straight one, not the premultiplied upload.
    ASSERT_TRUE(texture->image());
    EXPECT_EQ(texture->image()->pixelAt(0, 0), Color4B(9, 8, 7, 128));
    // Loaded and unchanged: nothing more to decode.
    cache.prefetch({path});
    EXPECT_EQ(cache.prefetchedCount(), 0u);
}

TEST_F(TextureCacheTest, UnusedTexturesGoWhileDecodesForTheNextScreenMayStay) {
    auto& cache = TextureCache::shared();
    const std::string held = write("held.png", 3), unused = write("unused.png", 4),
                      ahead = write("ahead.png", 6);
    auto kept = cache.addImage(held);
    cache.addImage(unused);
    cache.prefetch({ahead});
    cache.removeUnusedTexturesKeepingPrefetched();
    EXPECT_EQ(cache.getTextureForKey(held), kept);
    EXPECT_FALSE(cache.getTextureForKey(unused));
    EXPECT_EQ(cache.prefetchedCount(), 1u) << "the decode waits for its screen";
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_EQ(cache.getTextureForKey(held), kept);
}

TEST_F(TextureCacheTest, ARewrittenFileIsReadAgainAndAnUnchangedOneIsNot) {
    auto& cache = TextureCache::shared();
    std::string path = write("work.png", 4);
    auto first = cache.addImage(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(cache.dropIfChanged(path));
    EXPECT_EQ(cache.addImage(path), first);

    write("work.png", 6);
    cache.prefetch({path});
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    EXPECT_TRUE(cache.dropIfChanged(path));
    auto second = cache.addImage(path);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->pixelsWide(), 6);
    EXPECT_EQ(cache.prefetchedCount(), 0u);

    std::filesystem::remove(path);
    EXPECT_TRUE(cache.dropIfChanged(path));
    EXPECT_FALSE(cache.addImage(path));
}

TEST_F(TextureCacheTest, IsReadyWhenALoadWouldNeitherReadNorDecode) {
    auto& cache = TextureCache::shared();
    std::string path = write("panel.png", 4);
    EXPECT_FALSE(cache.isReady(path)) << "a file not read yet";
    EXPECT_TRUE(cache.isReady((dir / "missing.png").string())) << "nothing to wait for";
    cache.prefetch({path});
    for (int call = 0; call < 100000 && !cache.isReady(path); ++call) std::this_thread::yield();
    EXPECT_TRUE(cache.isReady(path)) << "its decode has finished";
    ASSERT_TRUE(cache.addImage(path));
    EXPECT_TRUE(cache.isReady(path)) << "loaded";
    write("panel.png", 6);
    EXPECT_FALSE(cache.isReady(path)) << "rewritten since it was loaded";
}

TEST_F(TextureCacheTest, PrefetchedDecodesAreUploadedAtMostSoManyACallAndAFailedOneIsDropped) {
    auto& cache = TextureCache::shared();
    const std::vector<std::string> paths = {write("a.png", 3), write("b.png", 4), write("c.png", 5)};
    std::vector<std::string> asked = paths;
    asked.push_back((dir / "missing.png").string());
    cache.prefetch(asked);
    ASSERT_EQ(cache.prefetchedCount(), 4u);
    size_t left = 4;
    for (int call = 0; call < 100000 && left > 0; ++call) {
        const size_t before = cache.size();
        left = cache.uploadPrefetched(1);
        EXPECT_LE(cache.size(), before + 1);
        if (left > 0) std::this_thread::yield();
    }
    ASSERT_EQ(left, 0u);
    ASSERT_EQ(cache.size(), 3u);
    for (const std::string& path : paths) {
        auto texture = cache.getTextureForKey(path);
        ASSERT_TRUE(texture) << path;
        EXPECT_EQ(cache.addImage(path), texture);  // taken from the cache, not read again
    }
    EXPECT_FALSE(cache.getTextureForKey(asked.back()));
}

TEST(DecodePool, DroppedFuturesAndAnEarlyEndNeitherBlockNorLoseTheRest) {
    auto dir = std::filesystem::temp_directory_path() / ("lk_decode_pool_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "p.png").string();
    ASSERT_TRUE(
        lk::image::writeFileAtomically(path, lk::image::encodePng(Image(64, 64, Color4B(1, 2, 3, 255)))));
    {
        lk::image::DecodePool pool;
        for (int k = 0; k < 20; ++k) pool.decode(path);  // every future dropped at once
        auto kept = pool.decode(path);
        lk::image::DecodedImage decoded = kept.get();
        EXPECT_EQ(decoded.straight.width(), 64);
        EXPECT_EQ(decoded.premultiplied.pixelAt(3, 3), Color4B(1, 2, 3, 255));
        std::vector<std::future<lk::image::DecodedImage>> unfinished;
        for (int k = 0; k < 50; ++k) unfinished.push_back(pool.decode(path));
        // The pool ends here with requests still queued: they are dropped, not waited for.
    }
    std::filesystem::remove_all(dir);
}
