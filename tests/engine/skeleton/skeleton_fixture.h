// A tiny skeleton for the runtime's tests: a root turned to point down and
// an arm on it with a "hand" picture, plus a looping "wave".
#pragma once

#include <string>

#include "engine/skeleton/atlas_attachment_loader.h"
#include "engine/skeleton/skeleton_json.h"

namespace lk::skeleton::testing {

inline const char* kAtlas =
    "# test page\n"
    "page.png\n"
    "size 64 64\n"
    "hand 0 0 32 16\n"
    "body 32 0 32 64\n";

// root at (100, 50) turned 90 degrees clockwise, so its x axis points down;
// arm 10 units along it. "wave" turns the arm 0 -> 90 -> 0 over 1 s and
// moves it by stepped x keys 0, 5 (at 0.5 s), 0 (at 1 s).
inline const char* kSkeleton = R"({
  "bones": [
    {"name": "root", "x": 100, "y": 50, "rotation": 90},
    {"name": "arm", "parent": "root", "x": 10, "length": 20}
  ],
  "slots": [
    {"name": "arm", "bone": "arm", "attachment": "hand"},
    {"name": "empty", "bone": "root"}
  ],
  "skin": {"arm": {"hand": {"x": 10, "width": 20, "height": 10}}},
  "animations": {
    "wave": {"bones": {"arm": {
      "rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}, {"time": 1, "value": 0}],
      "translate": [{"time": 0, "x": 0, "curve": "stepped"},
                    {"time": 0.5, "x": 5, "curve": "stepped"}, {"time": 1, "x": 0}]
    }}},
    "still": {}
  }
})";

inline RefPtr<SkeletonData> readFixture(float scale = 1.0f, const std::string& json = kSkeleton,
                                        const std::string& atlas = kAtlas) {
    RefPtr<TextureAtlas> parsed = TextureAtlas::parse(atlas, "test.atlas");
    SkeletonJson reader(makeRef<AtlasAttachmentLoader>(parsed.get()).get());
    reader.setScale(scale);
    return reader.readSkeletonData(json, "test.json");
}

}  // namespace lk::skeleton::testing
