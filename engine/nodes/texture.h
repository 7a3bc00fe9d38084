// A texture as nodes hold it: a backend handle, its pixel size, and on
// request the decoded straight-alpha image (for pixel hit tests). The pixels
// are uploaded premultiplied. The handle belongs to the render device that
// was current at creation; it is released after the frame's pending
// drawing when the last reference goes. Main thread only.
#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/base/size.h"
#include "engine/image/image.h"
#include "engine/render/render_queue.h"

namespace lk::nodes {

class Texture : public Ref {
public:
    // Uploads `straight` (straight alpha); keeps it when `keepImage`. Null for an empty image.
    static RefPtr<Texture> create(const image::Image& straight, bool keepImage = false);
    // Uploads pixels already premultiplied (by a decode worker); keeps
    // `straight` when it is given. Null for an empty image.
    static RefPtr<Texture> createPremultiplied(const image::Image& premultiplied,
                                               const image::Image* straight = nullptr);
    // Storage for a picture of width x height pixels, owned as one made by
    // createPremultiplied, to be filled band by band with fillRows. Null
    // when the device makes none.
    static RefPtr<Texture> createEmpty(int width, int height);
    // Uploads `rowCount` rows from `firstRow` on (rows from the top) of
    // `premultiplied`, an image of this texture's size. False (nothing
    // uploaded) when it is not, the rows are outside it, the texture is not
    // owned or its device is no longer current.
    bool fillRows(const image::Image& premultiplied, int firstRow, int rowCount);
    // Wraps a handle owned elsewhere (e.g. a render target's colour texture).
    static RefPtr<Texture> wrap(render::TextureHandle handle, int width, int height);
    ~Texture() override;

    render::TextureHandle handle() const { return handle_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    uint64_t deviceSerial() const { return deviceSerial_; }
    // The decoded image when kept, else nullptr.
    const image::Image* image() const { return image_.get(); }
    void keepImage(const image::Image& straight) { image_ = std::make_unique<image::Image>(straight); }

private:
    Texture() = default;
    static RefPtr<Texture> own(render::TextureHandle handle, int width, int height);
    render::TextureHandle handle_;
    int width_ = 0;
    int height_ = 0;
    bool owned_ = false;
    uint64_t deviceSerial_ = 0;
    std::unique_ptr<image::Image> image_;
};

}  // namespace lk::nodes
