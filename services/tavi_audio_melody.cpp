// The button melody of TaviAudio: a tune of note numbers walked one note per
// button tap.
#include "engine/json/json.h"
#include "engine/storage/file_utils.h"
#include "services/tavi_audio.h"
#include "services/tavi_res.h"

std::vector<int> TaviAudio::_arrMelody;
unsigned int TaviAudio::_idxArrMelody = 0;

namespace {

constexpr const char* kTouchSound = "sfx/touch";
// A tune of some hundred notes takes a few kilobytes.
constexpr size_t kMaxMelodyBytes = 256 * 1024;
constexpr const char* kNoteFolder = "sfx/melodi/";
constexpr const char* kNoteExtensions[] = {".mp3", ".aac", ".ogg"};

// The notes of a melody text, or false when it is not a melody: text that
// does not parse, a root that is not an object, or a "song" that is not an
// array of ints. A root object without "song" is a melody of no notes.
bool parseMelody(const std::string& text, std::vector<int>* notes) {
    lk::json::Value document;
    if (!lk::json::parse(text, document) || !document.is_object()) return false;
    const lk::json::Value* song = lk::json::member(document, "song");
    if (!song) return true;
    if (!song->is_array()) return false;
    for (const auto& note : *song) {
        int number = 0;
        if (!lk::json::integer(note, number)) return false;
        notes->push_back(number);
    }
    return true;
}

}  // namespace

void TaviAudio::setButtonMelodyData(std::string fileName) {
    std::string text = lk::storage::FileUtils::instance().readText(fileName, kMaxMelodyBytes);
    std::vector<int> notes;
    // A file that is not a melody changes nothing and adds no log line of its own.
    if (!parseMelody(text, &notes)) return;
    _arrMelody.insert(_arrMelody.end(), notes.begin(), notes.end());
}

void TaviAudio::playButtonEffect() {
    if (_arrMelody.empty()) {
        playEffect(kTouchSound);
        return;
    }
    if (_idxArrMelody >= _arrMelody.size()) _idxArrMelody = 0;
    std::string note = kNoteFolder + std::to_string(_arrMelody[_idxArrMelody]);
    std::string base = TaviRes::getResourcesPath() + note;
    auto& files = lk::storage::FileUtils::instance();
    for (const char* extension : kNoteExtensions) {
        if (!files.exists(base + extension)) continue;
        playEffect(note);
        ++_idxArrMelody;
        return;
    }
    playEffect(kTouchSound);
}
