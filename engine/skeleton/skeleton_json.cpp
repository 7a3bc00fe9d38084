/*
 * Turns skeleton JSON into a SkeletonData, or returns nullptr with the reason in error_.
 * readSkeletonData checks the syntax and the scale, then has a SkeletonJsonReader fill a new
 * object, with small helpers fetching and checking one member at a time. A format problem is
 * thrown as a FormatError and ends the whole read, so a half-filled object is not handed out.
 * Positions and sizes are scaled during reading, while angles and scale factors stay as written.
 */
#include "engine/skeleton/skeleton_json.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/skeleton/skeleton_files.h"

namespace lk::skeleton {
namespace {

using json::Value;

// Thrown inside the reader only; readSkeletonData turns it into a log line.
struct FormatError {
    std::string message;
};

// Does not return, so callers can use the checked value right after the test without an else
// branch.
[[noreturn]] void fail(const std::string& message) { throw FormatError{message}; }

// Positions, angles, scales and times beyond this are not a drawing's.
constexpr double kLargestNumber = 1e6;

// The fallback stands in for an absent member only; one that is present but not numeric, or beyond
// the limit in either direction, fails the read. The limit applies to the number as written,
// before any scaling by the caller.
float number(const Value& object, const char* key, float fallback, const std::string& where) {
    const Value* v = json::member(object, key);
    if (!v) return fallback;
    double value = 0;
    if (!json::number(*v, value) || std::fabs(value) > kLargestNumber) {
        fail(where + ": \"" + key + "\" is not a number of a sensible size");
    }
    return static_cast<float>(value);
}

// A string member; `fallback` when absent (nullptr: the member is required).
std::string text(const Value& object, const char* key, const char* fallback, const std::string& where) {
    const Value* v = json::member(object, key);
    // An explicit null counts as absent, so a slot with "attachment": null reads like one without
    // that member.
    if (!v || v->is_null()) {
        if (!fallback) fail(where + ": \"" + key + "\" is missing");
        return fallback;
    }
    if (!v->is_string()) fail(where + ": \"" + key + "\" is not a string");
    return v->get<std::string>();
}

const Value& objectMember(const Value& object, const char* key, const std::string& where) {
    // Static because the function returns a reference: an absent member needs an empty object that
    // outlives the call. Callers can then loop over the result without a test.
    static const Value kEmptyObject = Value::object();
    const Value* v = json::member(object, key);
    if (!v) return kEmptyObject;
    if (!v->is_object()) fail(where + ": \"" + key + "\" is not an object");
    return *v;
}

// Like objectMember, an absent array reads as an empty one, while a member of another type fails.
const Value& arrayMember(const Value& object, const char* key, const std::string& where) {
    static const Value kEmptyArray = Value::array();
    const Value* v = json::member(object, key);
    if (!v) return kEmptyArray;
    if (!v->is_array()) fail(where + ": \"" + key + "\" is not an array");
    return *v;
}

}  // namespace

// Fills one SkeletonData in a single pass over the document. It borrows the data and the loader,
// so both must outlive it, and names are resolved to indices as they are met.
class SkeletonJsonReader {
public:
    SkeletonJsonReader(SkeletonData& data, const AtlasAttachmentLoader* loader, float scale)
        : data_(data), loader_(loader), scale_(scale) {}

    void read(const Value& root) {
        if (!root.is_object()) fail("the skeleton is not a JSON object");
        // The order matters: skin before slots, since a slot looks up its attachment there, and
        // bones before slots and animations, since both refer to bones by name.
        readBones(arrayMember(root, "bones", "skeleton"));
        readSkin(objectMember(root, "skin", "skeleton"));
        readSlots(arrayMember(root, "slots", "skeleton"));
        const Value& animations = objectMember(root, "animations", "skeleton");
        for (const auto& it : animations.items()) readAnimation(it.key(), it.value());
    }

private:
    void readBones(const Value& bones) {
        // An absent "bones" member arrives here as an empty array and fails the same way.
        if (bones.empty()) fail("the skeleton has no bones");
        for (const Value& b : bones) {
            if (!b.is_object()) fail("a bone is not an object");
            BoneData bone;
            bone.name = text(b, "name", nullptr, "bone");
            std::string where = "bone \"" + bone.name + "\"";
            // Names must be unique because slots, parents and timelines find their bone by name,
            // and findBone would only ever return the first.
            if (data_.findBone(bone.name) >= 0) fail(where + " is defined twice");
            std::string parent = text(b, "parent", "", where);
            if (!parent.empty()) {
                // Only bones already stored can be found, so a parent's index is always lower than
                // its child's. That rules out cycles and a bone that is its own parent, and lets
                // transforms be computed front to back.
                bone.parent = data_.findBone(parent);
                if (bone.parent < 0) fail(where + ": parent \"" + parent + "\" is not an earlier bone");
            }
            bone.x = number(b, "x", 0, where) * scale_;
            bone.y = number(b, "y", 0, where) * scale_;
            // Rotation and scale factors do not depend on the drawing's size, so scale_ is left
            // out. At scale 0.5, x = 100 becomes 50 but a rotation of 90 stays 90.
            bone.rotation = number(b, "rotation", 0, where);
            bone.scaleX = number(b, "scaleX", 1, where);
            bone.scaleY = number(b, "scaleY", 1, where);
            bone.length = number(b, "length", 0, where) * scale_;
            data_.bones_.push_back(bone);
        }
    }

    // skin: { slot name: { attachment name: region attachment } }
    void readSkin(const Value& skin) {
        for (const auto& slot : skin.items()) {
            const std::string& slotName = slot.key();
            const Value& entries = objectMember(skin, slotName.c_str(), "skin");
            for (const auto& it : entries.items()) {
                if (!it.value().is_object()) fail("skin entry \"" + slotName + "\" is not an object");
                const Value& a = it.value();
                RegionAttachment attachment;
                attachment.name = it.key();
                std::string where = "attachment \"" + slotName + "/" + attachment.name + "\"";
                // Without a "region" member the attachment's own name is taken as the region name.
                attachment.regionName = text(a, "region", attachment.name.c_str(), where);
                attachment.x = number(a, "x", 0, where) * scale_;
                attachment.y = number(a, "y", 0, where) * scale_;
                attachment.rotation = number(a, "rotation", 0, where);
                attachment.scaleX = number(a, "scaleX", 1, where);
                attachment.scaleY = number(a, "scaleY", 1, where);
                attachment.width = number(a, "width", 0, where) * scale_;
                attachment.height = number(a, "height", 0, where) * scale_;
                // resolve also fills in the texture coordinates, so it has to run before the
                // attachment is copied into the data. With no loader, any skin entry fails the
                // read.
                if (!loader_ || !loader_->resolve(attachment)) {
                    fail(where + ": region \"" + attachment.regionName + "\" is not in the atlas");
                }
                // Pushed together with the attachment so that both vectors keep the same length
                // and index; findSkinAttachment relies on it.
                skinSlots_.push_back(slotName);
                data_.attachments_.push_back(attachment);
            }
        }
    }

    // Array order is kept, as it becomes the draw order.
    void readSlots(const Value& slots) {
        for (const Value& s : slots) {
            if (!s.is_object()) fail("a slot is not an object");
            SlotData slot;
            slot.name = text(s, "name", nullptr, "slot");
            std::string where = "slot \"" + slot.name + "\"";
            std::string boneName = text(s, "bone", nullptr, where);
            slot.bone = data_.findBone(boneName);
            if (slot.bone < 0) fail(where + ": bone \"" + boneName + "\" is unknown");
            std::string attachment = text(s, "attachment", "", where);
            // An absent or empty attachment name leaves the index at -1, a slot that shows
            // nothing; a name that is given must exist in the skin.
            if (!attachment.empty()) {
                slot.attachment = findSkinAttachment(slot.name, attachment);
                if (slot.attachment < 0)
                    fail(where + ": attachment \"" + attachment + "\" is not in the skin");
            }
            data_.slots_.push_back(slot);
        }
    }

    // Matches slot and name together, because two slots may each have an attachment of the same
    // name. A skin entry listed under another slot is not found.
    int findSkinAttachment(const std::string& slotName, const std::string& name) const {
        for (size_t i = 0; i < data_.attachments_.size(); ++i) {
            if (skinSlots_[i] == slotName && data_.attachments_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // animations: { name: { "bones": { bone name: { "rotate"|"translate"|"scale": [keys] } } } }
    void readAnimation(const std::string& name, const Value& a) {
        std::string where = "animation \"" + name + "\"";
        if (!a.is_object()) fail(where + " is not an object");
        if (data_.findAnimation(name)) fail(where + " is defined twice");
        Animation animation;
        animation.name = name;
        const Value& bones = objectMember(a, "bones", where);
        for (const auto& bone : bones.items()) {
            std::string boneWhere = where + " bone \"" + bone.key() + "\"";
            int boneIndex = data_.findBone(bone.key());
            // A timeline stores the bone's index, which apply uses on the bone arrays without a
            // range check, so an unknown name must stop here.
            if (boneIndex < 0) fail(boneWhere + " is unknown");
            const Value& timelines = objectMember(bones, bone.key().c_str(), where);
            for (const auto& it : timelines.items()) {
                BoneTimeline timeline;
                timeline.bone = boneIndex;
                std::string kind = it.key();
                if (kind == "rotate")
                    timeline.kind = BoneTimeline::Kind::Rotate;
                else if (kind == "translate")
                    timeline.kind = BoneTimeline::Kind::Translate;
                else if (kind == "scale")
                    timeline.kind = BoneTimeline::Kind::Scale;
                else
                    fail(boneWhere + ": unknown timeline \"" + kind + "\"");
                readKeys(timeline, arrayMember(timelines, kind.c_str(), boneWhere), boneWhere + " " + kind);
                // Timelines without keys are dropped because BoneTimeline::sample reads the first
                // key unconditionally.
                if (!timeline.keys.empty()) {
                    // Keys are in time order, so the last one ends its timeline, and the duration
                    // is the latest of these ends: a rotate ending at 1 and a translate ending at
                    // 1.5 give 1.5.
                    animation.duration = std::fmax(animation.duration, timeline.keys.back().time);
                    animation.timelines.push_back(std::move(timeline));
                }
            }
        }
        // An animation without any keys is stored as well, with duration 0; playing it shows the
        // setup pose.
        data_.animations_.push_back(std::move(animation));
    }

    void readKeys(BoneTimeline& timeline, const Value& keys, const std::string& where) {
        bool rotate = timeline.kind == BoneTimeline::Kind::Rotate;
        // Only translate keys are lengths, so only they are multiplied by the skeleton's scale.
        float unit = timeline.kind == BoneTimeline::Kind::Translate ? scale_ : 1.0f;
        // The value that leaves the setup pose unchanged: 1 for scale, which multiplies, and 0 for
        // translate, which adds. A scale key with only "x": 2 therefore becomes (2, 1).
        float identity = timeline.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
        for (const Value& k : keys) {
            if (!k.is_object()) fail(where + ": a key is not an object");
            Key key;
            key.time = number(k, "time", 0, where);
            // Equal times are accepted and make the value jump at that moment; a time that goes
            // back is refused, since sample() scans forward and depends on the order.
            if (key.time < 0 || (!timeline.keys.empty() && key.time < timeline.keys.back().time)) {
                fail(where + ": key times must be non-negative and in order");
            }
            if (rotate) {
                // value[1] stays 0, as a rotation has a single component.
                key.value[0] = number(k, "value", 0, where);
            } else {
                key.value[0] = number(k, "x", identity, where) * unit;
                key.value[1] = number(k, "y", identity, where) * unit;
            }
            std::string curve = text(k, "curve", "linear", where);
            if (curve == "stepped")
                key.curve = Curve::Stepped;
            else if (curve != "linear")
                fail(where + ": unknown curve \"" + curve + "\"");
            timeline.keys.push_back(key);
        }
    }

    SkeletonData& data_;
    const AtlasAttachmentLoader* loader_;
    float scale_;
    std::vector<std::string> skinSlots_;  // the slot of each attachment, by index
};

// Each call starts with an empty error_, so a message from an earlier read does not linger after a
// success.
RefPtr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& text, const std::string& sourceName) {
    error_.clear();
    json::Value document;
    if (!json::parse(text, document, &error_)) {
        error_ = "JSON error: " + error_;
    } else if (!(scale_ > 0) || !std::isfinite(scale_)) {
        error_ = "the scale must be a positive number";
    } else {
        RefPtr<SkeletonData> data = makeRef<SkeletonData>();
        // The data holds the atlas itself, so the atlas outlasts this reader and its loader.
        data->atlas_ = loader_ ? loader_->atlas() : nullptr;
        data->scale_ = scale_;
        try {
            SkeletonJsonReader(*data, loader_.get(), scale_).read(document);
            return data;
        } catch (const FormatError& e) {
            // The partly filled data is released when this block ends, and control goes on to the
            // shared log line below.
            error_ = e.message;
        }
    }
    LK_LOGE("skeleton", "skeleton %s: %s", sourceName.c_str(), error_.c_str());
    return nullptr;
}

RefPtr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    std::string json;
    if (!readSkeletonFile(path, json)) {
        // No log call here, because readSkeletonFile already logs a missing file; error_ is still
        // set for the caller.
        error_ = "cannot read " + path;
        return nullptr;
    }
    return readSkeletonData(json, path);
}

}  // namespace lk::skeleton
