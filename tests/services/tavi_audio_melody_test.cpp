/*
 * Checks the button melody: a JSON file gives a list of notes, and each button tap plays the next
 * one. The tune and the position in it are static fields, so they outlive a test and are emptied
 * in SetUp. The tests write small song files, load them, play a number of taps and compare the
 * recorded effects with the position reached.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/memory_key_value_store.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"
#include "tests/support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using lk::storage::FileUtils;

class ButtonMelody : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useOwnResources();
        // Loading adds to the tune instead of replacing it, so notes left by an earlier test would
        // come first.
        TaviAudio::_arrMelody.clear();
        TaviAudio::_idxArrMelody = 0;
        for (const char* name : {"sfx/touch.ogg", "sfx/melodi/1.ogg", "sfx/melodi/2.ogg", "sfx/melodi/3.ogg"})
            write(name, "");
    }

    void write(const std::string& name, const std::string& text) { writeResource(name, text); }
    // Returns the effects recorded since the last clearing, not just those of these calls.
    std::vector<std::string> playCalls(int calls) {
        for (int i = 0; i < calls; ++i) TaviAudio::playButtonEffect();
        return sound->playedEffects();
    }
};

// Five taps on three notes go once round and two further, so the position ends at 2. Other keys
// beside "song" are ignored.
TEST_F(ButtonMelody, ThreeNotesPlayedByFiveCallsStartAgainAfterTheLast) {
    write("song.json", R"({"song": [1, 2, 3], "tempo": "ignored"})");
    TaviAudio::setButtonMelodyData("song.json");
    EXPECT_EQ(playCalls(5),
              (std::vector<std::string>{"sfx/melodi/1.ogg", "sfx/melodi/2.ogg", "sfx/melodi/3.ogg",
                                        "sfx/melodi/1.ogg", "sfx/melodi/2.ogg"}));
    EXPECT_EQ(TaviAudio::_idxArrMelody, 2u);
}

// The position stays at 1 after the second load, so the next tap goes on with the second note.
TEST_F(ButtonMelody, ASecondFileExtendsTheTuneWithoutRewinding) {
    write("song.json", R"({"song": [1, 2, 3]})");
    TaviAudio::setButtonMelodyData("song.json");
    TaviAudio::playButtonEffect();
    TaviAudio::setButtonMelodyData("song.json");
    EXPECT_EQ(TaviAudio::_arrMelody, (std::vector<int>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(TaviAudio::_idxArrMelody, 1u);
}

// Finding the note's file and playing it are separate steps. An mp3 or aac form moves the position
// on although nothing is heard; with no form at all the position stays and the touch sound is
// played instead.
TEST_F(ButtonMelody, ANoteAdvancesWhenAnyOfItsThreeFormsExists) {
    struct Case {
        const char* file;  // the only form of note 7 on disk, or nullptr
        bool advances;
        const char* heard;  // the effect started, or nullptr for none
    };
    const Case cases[] = {
        {"sfx/melodi/7.mp3", true, nullptr},  // found, but only ".ogg" files play
        {"sfx/melodi/7.aac", true, nullptr},
        {"sfx/melodi/7.ogg", true, "sfx/melodi/7.ogg"},
        {nullptr, false, "sfx/touch.ogg"},
    };
    write("seven.json", R"({"song": [7]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Removes the notes from SetUp and the file of the row before, so that at most one form of
        // note 7 exists.
        fs::remove_all(dir / "res/sfx/melodi");
        if (c.file) write(c.file, "");
        TaviAudio::_arrMelody.clear();
        TaviAudio::_idxArrMelody = 0;
        TaviAudio::setButtonMelodyData("seven.json");
        sound->clearEvents();
        auto played = playCalls(1);
        EXPECT_EQ(TaviAudio::_idxArrMelody, c.advances ? 1u : 0u);
        EXPECT_EQ(played, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    }
}

// An empty tune has no position to advance, so the index stays 0.
TEST_F(ButtonMelody, WithNoTuneLoadedATapPlaysTheTouchSound) {
    EXPECT_EQ(playCalls(2), (std::vector<std::string>{"sfx/touch.ogg", "sfx/touch.ogg"}));
    EXPECT_EQ(TaviAudio::_idxArrMelody, 0u);
}

// A file is taken whole or not at all: in [4, 2.5] the 4 is valid, yet it must not be added. An
// empty text stands for a file that does not exist.
TEST_F(ButtonMelody, FilesThatAreNotMelodiesLeaveTheTuneAsItWas) {
    const std::string deep(200000, '[');
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"not json", "song: 1 2 3"},
        {"unclosed nesting", deep},
        {"root is an array", "[1, 2]"},
        {"song is text", R"({"song": "123"})"},
        {"a note is not an int", R"({"song": [4, 2.5]})"},
        {"no song", R"({"melody": [4]})"},
    };
    write("song.json", R"({"song": [1]})");
    TaviAudio::setButtonMelodyData("song.json");
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        if (!text.empty()) write("bad.json", text);
        TaviAudio::setButtonMelodyData(text.empty() ? "absent.json" : "bad.json");
        EXPECT_EQ(TaviAudio::_arrMelody, std::vector<int>{1});
    }
}

// Thirty-two levels beside the song are accepted. The deep file holds the same valid song, so had
// it been accepted the tune would have grown to 2, 3, 2, 3.
TEST_F(ButtonMelody, NestingBesideTheSongIsAcceptedUpToTheLimitAndHostileDepthChangesNothing) {
    auto nested = [](size_t depth) {
        return R"({"song": [2, 3], "extra": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    write("nested.json", nested(32));
    TaviAudio::setButtonMelodyData("nested.json");
    EXPECT_EQ(TaviAudio::_arrMelody, (std::vector<int>{2, 3}));
    write("deep.json", nested(200000));
    TaviAudio::setButtonMelodyData("deep.json");
    EXPECT_EQ(TaviAudio::_arrMelody, (std::vector<int>{2, 3}));
}

}  // namespace
