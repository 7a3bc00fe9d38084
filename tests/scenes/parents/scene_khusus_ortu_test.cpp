/*
 * Drives the parents' menu by stepping time by hand and checks that what a tap changes agrees
 * everywhere: the toggle's index, the value in the store and the sounds started. Each test shows a
 * fresh screen, reads its nodes through the probe and, where the place matters, steps past the
 * entry before it taps. Stored switches outlive a screen, so a test that depends on one sets or
 * removes it before show(). Sound events pile up until clearEvents(), which is called just before
 * the action whose sounds are counted.
 */
#include "scenes/parents/scene_khusus_ortu.h"

#include <optional>

#include "engine/director/director.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/menu_item_toggle.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/texture_cache.h"
#include "engine/storage/key_value_store.h"
#include "scenes/custom_var.h"
#include "scenes/parents/scene_persetujuan.h"
#include "services/global_var.h"
#include "services/tavi_audio.h"
#include "tests/scenes/parents/scene_khusus_ortu_probe.h"
#include "tests/scenes/parents_fixture.h"

using Kind = lk::sound::SoundEvent::Kind;

namespace {
// Compared as text with the recorded paths, so it needs both the folder and the extension.
constexpr const char* kTouch = "sfx/touch.ogg";
// Long enough for every entry action to end.
constexpr float kOpened = 2.6f;
}  // namespace

class SceneKhususOrtuTest : public ParentsFixture {};

TEST_F(SceneKhususOrtuTest, ToggleOpensInTheStateOfTheStoredSwitch) {
    struct Case {
        std::optional<bool> stored;
        size_t state;
    };
    // The empty case leaves the key out of the store and expects index 1, so a missing switch
    // counts as on. Only a stored false gives index 0.
    for (const Case& c : {Case{std::nullopt, 1}, Case{true, 1}, Case{false, 0}}) {
        // Without this the value stored by one case would still be there for the next.
        store->remove("MUSIC");
        if (c.stored) TaviAudio::setMusicEnabled(*c.stored);
        SceneKhususOrtuProbe menu(show<SceneKhususOrtu>());
        ASSERT_NE(menu.screen(), nullptr);
        EXPECT_EQ(menu.musicToggle()->getSelectedIndex(), c.state);
    }
}

TEST_F(SceneKhususOrtuTest, MusicSwitchStoresAndTakesEffectAtOnce) {
    struct Case {
        const char* what;
        bool storedBefore;
        const char* playing;  // music started before the screen, or nullptr
        bool storedAfter;
        bool stops;
        bool startsTheme;
    };
    // The last row is the one that is easy to break: with "sfx/gameplay1" already playing,
    // switching on must neither stop it nor start the theme over it, so both flags are false.
    const Case cases[] = {
        {"off while the theme plays", true, "sfx/theme", false, true, false},
        {"on while nothing plays", false, nullptr, true, false, true},
        {"on while other music plays", false, "sfx/gameplay1", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second row ends with the theme playing, so each row first returns to silence. The
        // switch is then stored before the row's own music is started.
        TaviAudio::stopBackgroundMusic();
        TaviAudio::setMusicEnabled(c.storedBefore);
        if (c.playing) TaviAudio::playBackgroundMusic(c.playing, true);
        SceneKhususOrtuProbe menu(show<SceneKhususOrtu>());
        step(kOpened);
        // Drops the events of the row's own setup and of the entry, so the counts below belong to
        // the tap alone.
        sound->clearEvents();

        tapNode(menu.musicToggle());

        EXPECT_EQ(menu.musicToggle()->getSelectedIndex(), c.storedAfter ? 1u : 0u);
        // The fallback is the opposite of the expected value, so a key that was never written
        // fails the check instead of passing by default.
        EXPECT_EQ(store->getBool("MUSIC", !c.storedAfter), c.storedAfter);
        EXPECT_EQ(effects(), std::vector<std::string>{kTouch});
        EXPECT_EQ(sound->eventsOf(Kind::StopMusic).size(), c.stops ? 1u : 0u);
        auto starts = sound->eventsOf(Kind::PlayMusic);
        // Must stop the test on a wrong count, since starts[0] is read right after it.
        ASSERT_EQ(starts.size(), c.startsTheme ? 1u : 0u);
        if (c.startsTheme) {
            EXPECT_EQ(starts[0].path, "sfx/theme.ogg");
            EXPECT_TRUE(starts[0].loop);
        }
        // Holds for all three rows: the theme was stopped in the first, started in the second, and
        // the other music simply goes on in the third.
        EXPECT_EQ(TaviAudio::isBackgroundMusicPlaying(), c.storedAfter);
        EXPECT_EQ(menu.musicToggle()->getSelectedIndex(), c.storedAfter ? 1u : 0u);
        EXPECT_EQ(screen<SceneKhususOrtu>(), menu.screen()) << "the switch does not leave the screen";
    }
}

TEST_F(SceneKhususOrtuTest, EntryBringsTheButtonsInToPlacesThatFollowTheWindowWidth) {
    struct Case {
        float width;
        lk::Vec2 toggleStart, toggleRest, settingsStart, settingsRest;
    };
    // Both buttons travel 500 units, from -194 to 306 and from 1218 to 718. A window 64 units
    // narrower moves each of them 32 units inwards, to 338 and 686, so the pair stays centred on
    // 512.
    const Case cases[] = {
        {1024, {-194, 354}, {306, 354}, {1218, 354}, {718, 354}},
        {960, {-162, 354}, {338, 354}, {1186, 354}, {686, 354}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto& director = lk::director::Director::instance();
        // The frame is as high as the design, so with the height fixed one unit is one pixel and
        // the visible width is c.width.
        director.setFrameSize(c.width, 768);
        director.setDesignResolution(1024, 768, lk::director::ResolutionPolicy::FixedHeight);
        SceneKhususOrtuProbe menu(show<SceneKhususOrtu>());
        EXPECT_EQ(menu.musicToggle()->getPosition(), c.toggleStart);
        EXPECT_EQ(menu.settingsButton()->getPosition(), c.settingsStart);
        // The heading starts one window width left of its rest at 704: -320 for 1024 and -256 for
        // 960.
        EXPECT_FLOAT_EQ(menu.heading()->getPositionX(), 704 - c.width);
        step(1.45f);
        EXPECT_EQ(menu.musicToggle()->getPosition(), c.toggleStart) << "the buttons wait 1.5 s";
        // Makes 2.6 s together with the 1.45 s above, the same time as kOpened.
        step(1.15f);
        EXPECT_NEAR(menu.musicToggle()->getPositionX(), c.toggleRest.x, 0.01);
        EXPECT_NEAR(menu.settingsButton()->getPositionX(), c.settingsRest.x, 0.01);
        EXPECT_NEAR(menu.heading()->getPositionX(), 704, 0.01);
        EXPECT_EQ(menu.heading()->getOpacity(), 255);
        EXPECT_NEAR(menu.welcomeText()->getPositionY(), 563, 0.01);
        EXPECT_EQ(menu.welcomeText()->getOpacity(), 255);
    }
}

TEST_F(SceneKhususOrtuTest, SettingsButtonOpensTheGateLeadingToTheAboutPage) {
    // Cleared first, so that the 2 expected below can only come from the tap.
    CustomVar::persetujuanPath = 0;
    SceneKhususOrtuProbe menu(show<SceneKhususOrtu>());
    step(kOpened);
    tapNode(menu.settingsButton());
    tapNode(menu.settingsButton());  // a second tap while closing does nothing
    EXPECT_EQ(CustomVar::persetujuanPath, 2);
    EXPECT_EQ(countOf(kTouch), 1u);
    EXPECT_EQ(sound->events().back().kind, Kind::PlayEffect) << "the tap sound comes after the effects stop";
    // The change of screen shows only once time has moved, hence a short step before looking at
    // the running screen.
    step(0.02f);
    EXPECT_NE(screen<ScenePersetujuan>(), nullptr);
}

TEST_F(SceneKhususOrtuTest, CloseButtonAndBackKeyReturnToTheTitle) {
    for (bool useKey : {false, true}) {
        SCOPED_TRACE(useKey ? "back key" : "close button");
        show<SceneKhususOrtu>();
        sound->clearEvents();
        // Either way out is used twice, and the single touch sound below shows that the second use
        // is ignored.
        if (useKey) {
            backKey();
            backKey();
        } else {
            tap(60, 708);
            tap(60, 708);
        }
        EXPECT_EQ(countOf(kTouch), 1u);
        step(0.02f);
        EXPECT_EQ(screen<SceneKhususOrtu>(), nullptr);
        EXPECT_EQ(screen<ScenePersetujuan>(), nullptr);
    }
}

TEST_F(SceneKhususOrtuTest, EffectsSwitchStoresItsStateAndIsHeardOnlyWhenItTurnsOn) {
    store->remove("EFFECT");
    SceneKhususOrtuProbe menu(show<SceneKhususOrtu>());
    EXPECT_EQ(menu.effectsToggle()->getSelectedIndex(), 1u) << "effects are on until switched off";
    step(kOpened + 0.3f);
    // Confirms that the switch has arrived before it is tapped.
    EXPECT_NEAR(menu.effectsToggle()->getPositionY(), SceneKhususOrtu::kSwitchesY, 0.01);
    sound->clearEvents();

    tapNode(menu.effectsToggle());
    EXPECT_FALSE(store->getBool("EFFECT", true));
    EXPECT_TRUE(effects().empty()) << "switching effects off is silent";

    tapNode(menu.effectsToggle());
    EXPECT_TRUE(store->getBool("EFFECT", false));
    // Events were cleared before the first of the two taps, so exactly one sound here means that
    // only switching on was heard.
    EXPECT_EQ(effects(), std::vector<std::string>{kTouch});
}

TEST_F(SceneKhususOrtuTest, LanguageSwitchIsStoredAndTheNextScreenIsDrawnInIt) {
    // Has to come before show(), because a screen keeps the pictures it was built with.
    GlobalVar::setLanguage(0);
    SceneKhususOrtuProbe menu(show<SceneKhususOrtu>());
    step(kOpened + 0.3f);
    lk::nodes::Texture* indonesianPage = menu.welcomeText()->getTexture();
    ASSERT_NE(indonesianPage, nullptr);
    EXPECT_EQ(menu.languageToggle()->getSelectedIndex(), 0u);

    tapNode(menu.languageToggle());
    // -1 is neither language, so a missing key cannot pass for a stored one.
    EXPECT_EQ(store->getInt("USER_LANG", -1), 1);
    EXPECT_EQ(GlobalVar::language, 1);
    EXPECT_EQ(menu.welcomeText()->getTexture(), indonesianPage) << "the screen shown keeps its pictures";

    // The next screen takes the English sheet laid over the Indonesian one:
    // translated frames come from its page, the others from the usual one.
    tap(60, 708);
    step(0.5f);
    // A new probe is needed, as the old one reads the screen that has been left.
    menu = SceneKhususOrtuProbe(show<SceneKhususOrtu>());
    ASSERT_NE(menu.screen(), nullptr);
    auto& textures = lk::nodes::TextureCache::shared();
    auto english = textures.getTextureForKey("en/tpack/SceneKhususOrtu.png");
    ASSERT_TRUE(english) << "the English sheet is loaded";
    EXPECT_EQ(menu.welcomeText()->getTexture(), english.get());
    EXPECT_EQ(menu.languageToggle()->getSelectedIndex(), 1u);
    EXPECT_EQ(static_cast<lk::nodes::Sprite*>(menu.settingsButton()->getNormalImage())->getTexture(),
              textures.getTextureForKey("tpack/SceneKhususOrtu.png").get())
        << "a picture without lettering stays the Indonesian sheet's";

    tapNode(menu.languageToggle());
    EXPECT_EQ(store->getInt("USER_LANG", -1), 0);
    // The language is static and outlives this test, so it is put back for the tests that follow.
    GlobalVar::setLanguage(0);
}
