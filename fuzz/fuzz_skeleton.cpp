// Feeds arbitrary bytes to the skeleton readers: the text before the first
// line "---" is the atlas, the rest the skeleton JSON. A skeleton that reads
// is posed and each of its animations played, looping and not, over a few
// seconds. Any crash, sanitizer report or abort is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas_attachment_loader.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/texture_atlas.h"

using namespace lk::skeleton;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        lk::setLogSink([](lk::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n---\n");
    const std::string atlasText = split == std::string::npos ? std::string() : input.substr(0, split);
    const std::string json = split == std::string::npos ? input : input.substr(split + 5);
    lk::RefPtr<TextureAtlas> atlas = TextureAtlas::parse(atlasText, "fuzz.atlas");
    if (!atlas) atlas = TextureAtlas::parse("fuzz.png\nsize 64 64\nhand 0 0 8 8\n", "fuzz.atlas");
    SkeletonJson reader(new AtlasAttachmentLoader(atlas.get()));
    lk::RefPtr<SkeletonData> skeletonData = reader.readSkeletonData(json, "fuzz.json");
    if (!skeletonData) return 0;
    Skeleton skeleton(skeletonData.get());
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    for (const Animation& animation : skeletonData->animations()) {
        for (bool loop : {false, true}) {
            AnimationState state(skeletonData.get());
            if (!state.setAnimation(0, animation.name, loop)) std::abort();
            for (int frame = 0; frame < 12; ++frame) {
                state.update(0.25f);
                state.apply(skeleton);
                skeleton.updateWorldTransform();
            }
        }
    }
    return 0;
}
