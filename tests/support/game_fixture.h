// A scripted platform for game tests, set up as a host sets up its services:
// a fresh temporary writable directory, an in-memory key-value store, the
// recording sound service, settings with
// known values, the resource folder of the build on the search path (when
// it exists), a reset director at 1024 x 768, a known random seed and the
// scrambled store's key set up. Tests step time with `step(seconds)`.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/frame.h"
#include "engine/platform/services.h"
#include "engine/sound/recording_sound_service.h"
#include "engine/storage/memory_key_value_store.h"

namespace lk::scene {
class Node;
class Scene;
}  // namespace lk::scene

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances game time in frames of 1/60 s (the last frame takes the rest).
    void step(float seconds);
    // The resource folder of this build ("" when the assets are not built).
    static std::string resourceFolder();
    // Sound events of one kind, as paths in order.
    std::vector<std::string> played(lk::sound::SoundEvent::Kind kind) const;
    // The running scene's first child: the screen's layer.
    lk::scene::Node* runningLayer() const;
    // Taps at a design point (down and up in one frame).
    void tap(float x, float y);
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void backKey();
    // Replaces the build's resource folder by an empty one of the test's
    // own (dir/res), and writes a file into it.
    void useOwnResources();
    void writeResource(const std::string& path, const std::string& text);

    std::filesystem::path dir;
    std::optional<lk::platform::Services> services;
    // Logic only: no surface, and replies and boxes are the test's to pump.
    lk::platform::Frame loop{{nullptr, false}};
    lk::sound::RecordingSoundService* sound = nullptr;
    lk::storage::MemoryKeyValueStore* store = nullptr;
};
