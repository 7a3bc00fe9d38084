/*
 * Creates textures on the current render device and gives their handles back when the last
 * reference goes. The creating functions meet in `own`, which marks the handle as this object's to
 * destroy, while `wrap` leaves that mark off. Both record the device's serial, which `fillRows`
 * and the destructor compare before they use the handle, since a handle means nothing to another
 * device.
 */
#include "engine/nodes/texture.h"

#include "engine/render/render_device.h"

namespace lk::nodes {

RefPtr<Texture> Texture::create(const image::Image& straight, bool keepImage) {
    if (straight.empty()) return nullptr;
    // Works on a copy, as the caller's straight pixels must stay intact and may be kept for hit
    // tests.
    image::Image premultiplied = straight;
    premultiplied.premultiply();
    return createPremultiplied(premultiplied, keepImage ? &straight : nullptr);
}

RefPtr<Texture> Texture::createPremultiplied(const image::Image& premultiplied,
                                             const image::Image* straight) {
    if (premultiplied.empty()) return nullptr;
    RefPtr<Texture> texture = own(render::renderDevice().createTexture(premultiplied), premultiplied.width(),
                                  premultiplied.height());
    if (texture && straight) texture->keepImage(*straight);
    return texture;
}

RefPtr<Texture> Texture::createEmpty(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return own(render::renderDevice().createTexture(width, height), width, height);
}

// A null handle from the device becomes a null texture here, so the creating functions need no
// check of their own.
RefPtr<Texture> Texture::own(render::TextureHandle handle, int width, int height) {
    if (!handle) return nullptr;
    RefPtr<Texture> texture(new Texture());
    texture->handle_ = handle;
    texture->width_ = width;
    texture->height_ = height;
    texture->owned_ = true;
    texture->deviceSerial_ = render::renderDevice().serial();
    return texture;
}

bool Texture::fillRows(const image::Image& premultiplied, int firstRow, int rowCount) {
    render::RenderDevice& device = render::renderDevice();
    // A wrapped handle is never written to, nor one made by an earlier device.
    if (!owned_ || device.serial() != deviceSerial_) return false;
    if (premultiplied.width() != width_ || premultiplied.height() != height_) return false;
    return device.updateTextureRows(handle_, premultiplied, firstRow, rowCount);
}

RefPtr<Texture> Texture::wrap(render::TextureHandle handle, int width, int height) {
    RefPtr<Texture> texture(new Texture());
    texture->handle_ = handle;
    texture->width_ = width;
    texture->height_ = height;
    texture->deviceSerial_ = render::renderDevice().serial();
    return texture;
}

Texture::~Texture() {
    if (!owned_) return;
    render::RenderDevice& device = render::renderDevice();
    if (device.serial() != deviceSerial_) return;  // its device is gone, and the handle with it
    // Drawing already queued may still use the handle: release it after that.
    render::TextureHandle handle = handle_;
    // The callback runs after this object is gone, so it carries copies and not `this`. The serial
    // is compared again inside it because the device may be replaced before it runs.
    uint64_t serial = deviceSerial_;
    device.deferred().addCallback([handle, serial] {
        if (render::renderDevice().serial() == serial) render::renderDevice().destroyTexture(handle);
    });
}

}  // namespace lk::nodes
