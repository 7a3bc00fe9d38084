// The built sounds: effects short and equally loud, music long enough and
// seamless where it loops, voices only in the language folders.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/assets/asset_files.h"

using namespace assettest;

namespace {

Decoded decode(const std::string& name) {
    std::optional<Decoded> d = decodeOgg(resourceFolder() + "/" + name + ".ogg");
    EXPECT_TRUE(d) << name;
    return d.value_or(Decoded{});
}

double seconds(const Decoded& d) { return d.rate ? static_cast<double>(d.samples.size()) / d.rate : 0; }

}  // namespace

TEST(Sounds, EffectsAreShortAndEquallyLoud) {
    const char* effects[] = {"sfx/touch", "sfx/pop",   "sfx/kamera",   "sfx/up",      "sfx/down",
                             "sfx/kuas",  "sfx/title", "sfx/melodi/1", "sfx/melodi/8"};
    double reference = loudestWindowDb(decode("sfx/touch"));
    for (const char* name : effects) {
        Decoded d = decode(name);
        EXPECT_GT(seconds(d), 0.05) << name;
        EXPECT_LT(seconds(d), 1.0) << name;
        EXPECT_NEAR(loudestWindowDb(d), reference, 1.5) << name;
    }
    Decoded jingle = decode("sfx/tavimedia");
    EXPECT_GT(seconds(jingle), 1.0);
    EXPECT_LT(seconds(jingle), 4.5);  // it plays under the 4.5 s logo
}

TEST(Sounds, MusicLoopsSeamlesslyAfterAtLeastThirtySeconds) {
    for (const char* name : {"sfx/theme", "sfx/gameplay1", "sfx/gameplay2"}) {
        Decoded d = decode(name);
        ASSERT_GE(seconds(d), 30.0) << name;
        // Across the loop point the wave goes on: the jump from the last sample to the
        // first is no bigger than the usual step between neighbouring samples.
        double step = 0;
        for (size_t i = 1; i < d.samples.size(); ++i)
            step = std::max(step, double(std::fabs(d.samples[i] - d.samples[i - 1])));
        double jump = std::fabs(d.samples.front() - d.samples.back());
        EXPECT_LT(jump, step) << name;
        EXPECT_GT(std::fabs(d.samples.front()) + std::fabs(d.samples[100]), 1e-4) << name << " starts silent";
        EXPECT_LT(loudestWindowDb(d), loudestWindowDb(decode("sfx/touch")))
            << name << " is gentler than effects";
    }
}

TEST(Sounds, GoodbyeIsSpokenInBothVoiceFolders) {
    for (const char* name : {"sfx/voices_id/bye", "sfx/voices_en/bye"}) {
        Decoded d = decode(name);
        EXPECT_GT(seconds(d), 0.5) << name;
        EXPECT_LT(seconds(d), 1.7) << name;  // the farewell ends 1.7 s after the voice starts
    }
    EXPECT_FALSE(fileExists(resourceFolder() + "/sfx/bye.ogg"));
}
