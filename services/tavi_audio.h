// The one door through which the game makes sound, on the engine's sound
// service: the stored "MUSIC" and "EFFECT" switches, sound names resolved to
// files under the resource root with a fall-back into the voice folder of
// the current language, the title and gameplay themes, and a stepped fade
// of the music volume. Static members only; main thread.
#pragma once

#include <string>
#include <vector>

namespace lk::scene {
class Node;
}

class TaviAudio {
public:
    static bool _autoLanguage;
    static float targetVolume;
    static float volumeNow;
    static float difPerUpdate;
    static int totalUpdate;

    static bool isMusicEnabled();
    static void setMusicEnabled(bool on);
    static bool isEffectEnabled();
    static void setEffectEnabled(bool on);

    static void playBackgroundMusic(std::string name, bool loop);
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void playMainTheme();
    static void playGameTheme();
    static void playGameTheme(int n);
    static void playGameTheme(int min, int max);
    // Fades the music volume to `target` in steps of 0.06 s, as an action on `layer`.
    static void setVolume(lk::scene::Node* layer, float duration, float target);

    // The sound id, or all ones (-1) when nothing was started.
    static unsigned int playEffect(std::string name, float volume = 1.0f, bool loop = false,
                                   bool rawPath = false);
    static unsigned int playEffectLoop(std::string name, bool rawPath);
    static unsigned int playVoice(std::string name, bool rawPath);
    static void preloadEffect(std::string name, bool rawPath);
    static void unloadEffect(std::string name, bool rawPath);
    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void setMaxStream(int n);
    static void end();

    static std::string getFullPath(std::string name);
    // 0: nowhere; 1: under the resource root; 2: in the language folder.
    static int isSFXExist(std::string path);
    static std::string getNewPath(std::string path);
    static void setAutoLanguage(bool on);
    static float getDuration(std::string name);

private:
    static constexpr float kFadeStep = 0.06f;
    static constexpr float kMaxFadeSeconds = 30.0f;
    // The resolved path for the sound service, or false when nothing may play.
    static bool resolveEffect(const std::string& name, bool rawPath, std::string* path);
    // The sound service takes paths of at most 1023 characters.
    static std::string limitPath(const std::string& path);
    static void fadeStep();

    // --- button melody ---
    // Note numbers loaded from melody files; each playButtonEffect() plays
    // "sfx/melodi/<n>" for the next one and wraps at the end.
public:
    static std::vector<int> _arrMelody;
    static unsigned int _idxArrMelody;

    // Appends the "song" array of a JSON file (read through the file
    // service's search paths) to the tune; an unreadable or malformed file
    // leaves the tune as it was.
    static void setButtonMelodyData(std::string fileName);
    // Plays the next note, or "sfx/touch" when it has no file or no tune is loaded.
    static void playButtonEffect();
};
