// SkeletonJson: reads our JSON skeleton format (docs/skeleton.md) into
// SkeletonData, resolving region attachments through an attachment loader
// and multiplying positions, lengths and sizes by the scale. Parsing is
// iterative, so deeply nested input cannot overflow the stack; anything
// malformed gives nullptr, a log line and error(). Main thread only.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/skeleton/atlas_attachment_loader.h"
#include "engine/skeleton/skeleton_data.h"

namespace lk::skeleton {

class SkeletonJson {
public:
    explicit SkeletonJson(AtlasAttachmentLoader* loader) : loader_(loader) {}

    void setScale(float scale) { scale_ = scale; }
    // `sourceName` names the input in log lines.
    RefPtr<SkeletonData> readSkeletonData(const std::string& json, const std::string& sourceName);
    RefPtr<SkeletonData> readSkeletonDataFile(const std::string& path);
    // Why the last read failed; empty after a success.
    const std::string& error() const { return error_; }

private:
    RefPtr<AtlasAttachmentLoader> loader_;
    float scale_ = 1;
    std::string error_;
};

}  // namespace lk::skeleton
