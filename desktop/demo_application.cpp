/*
 * Builds one scene from textures computed pixel by pixel and runs it through the director. Launch
 * settles the design resolution first, because the scene builder reads the visible size for its
 * render target. The scene then owns the nodes, and the z-orders from 0 to 5 set what covers what,
 * with the button on top. Going to the background and coming back only stop and start the
 * director's animation.
 */
#include "desktop/demo_application.h"

#include <cmath>

#include "engine/director/director.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/draw_node.h"
#include "engine/nodes/layer_color.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/menu_item_image.h"
#include "engine/nodes/particle_flower.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/scene.h"

namespace lk::desktop {
namespace {

using namespace lk::nodes;

// A disc of `colour` with a transparent outside.
RefPtr<Texture> discTexture(int size, Color4B colour) {
    image::Image image(size, size);
    float r = size * 0.5f;
    // Distances are taken from pixel centres, hence the 0.5. For size 256 the radius is 128, and
    // the corner pixel, about 180 away, is left as the new image had it.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (std::hypot(x + 0.5f - r, y + 0.5f - r) < r) image.setPixel(x, y, colour);
    return Texture::create(image, true);
}

// Vertical stripes, as a pattern to clip.
RefPtr<Texture> stripeTexture(int width, int height) {
    image::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (x / 16) % 2 ? Color4B(255, 153, 51, 255) : Color4B(79, 229, 255, 255));
    return Texture::create(image);
}

RefPtr<Texture> starTexture() {
    image::Image image(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Alpha falls in a straight line from the centre: pixel (15, 15) is 0.71 away and gets
            // 243, and from 16 outwards it is 0. The fmax matters in the corners, where the value
            // would go negative and could not be converted to uint8_t.
            float d = std::hypot(x - 15.5f, y - 15.5f);
            auto a = static_cast<uint8_t>(std::fmax(0.0f, 1.0f - d / 16.0f) * 255);
            image.setPixel(x, y, Color4B(255, 255, 255, a));
        }
    return Texture::create(image);
}

RefPtr<scene::Scene> buildDemoScene() {
    RefPtr<scene::Scene> scene = scene::Scene::create();
    Size visible = director::Director::instance().getVisibleSize();
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));

    // A clip: stripes drawn only inside a disc sprite, which is also shown.
    RefPtr<Sprite> disc = Sprite::createWithTexture(discTexture(256, Color4B(255, 207, 0, 255)));
    disc->setPosition(260, 420);
    scene->addChild(disc, 1);
    // The same disc is both a child of the scene and the stencil. The stripes cover y 316 to 444
    // and the disc 292 to 548, so yellow shows above and below them.
    RefPtr<ClippingNode> clip = ClippingNode::create(disc.get());
    clip->setAlphaThreshold(0);
    RefPtr<Sprite> stripes = Sprite::createWithTexture(stripeTexture(256, 128));
    stripes->setPosition(260, 380);
    clip->addChild(stripes);
    scene->addChild(clip, 2);

    // Strokes baked into a render target that covers the screen.
    RefPtr<RenderTexture> canvas =
        RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    canvas->setPosition(visible.width / 2, visible.height / 2);
    scene->addChild(canvas, 0);
    RefPtr<DrawNode> strokes = DrawNode::create();
    for (int i = 0; i < 12; ++i) {
        float x = 560 + i * 30.0f;
        strokes->drawSegment(Vec2(x, 200), Vec2(x + 60, 560), 12, Color4F(0.73f, 0.13f, 0.59f, 1));
    }
    scene->addChild(strokes, 3);
    // The strokes must be visited between begin and end, and before clear, since afterwards the
    // canvas is their only record. The node is then reused for one green line that is drawn live,
    // above the tops of the baked strokes.
    canvas->begin();
    canvas->visit(strokes.get());
    canvas->end();
    strokes->clear();
    strokes->drawSegment(Vec2(560, 620), Vec2(960, 660), 20, Color4F(0.12f, 0.59f, 0.05f, 1));

    // Additive particles with the flower preset.
    RefPtr<ParticleSystem> flower = ParticleFlower::create();
    flower->setTexture(starTexture());
    flower->setPosition(760, 380);
    scene->addChild(flower, 4);

    // A button that tints the disc when pressed.
    RefPtr<Sprite> normal = Sprite::createWithTexture(discTexture(120, Color4B(255, 18, 102, 255)));
    RefPtr<Sprite> pressed = Sprite::createWithTexture(discTexture(120, Color4B(255, 18, 102, 255)));
    pressed->setColor(Color3B(166, 166, 166));
    // The callback holds a plain pointer, which is good for as long as the scene keeps the disc
    // alongside the menu. Taking the disc out of the scene while the button remains would leave it
    // dangling.
    Sprite* discPointer = disc.get();
    RefPtr<MenuItemImage> button =
        MenuItemImage::create(normal.get(), pressed.get(), nullptr, [discPointer](scene::Node*) {
            // The current colour is the only state: white turns to blue, anything else back to
            // white. The tint leaves alpha alone, so the clip keeps its shape.
            discPointer->setColor(discPointer->getColor() == Color3B::white() ? Color3B(120, 200, 255)
                                                                              : Color3B::white());
        });
    button->setPosition(120, 120);
    RefPtr<Menu> menu = Menu::create({button.get()});
    scene->addChild(menu, 5);
    return scene;
}

}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    director::Director& director = director::Director::instance();
    director.setAnimationInterval(1.0f / 60.0f);
    director.setDesignResolution(1024, 768, director::ResolutionPolicy::FixedHeight);
    // With the height fixed at 768 the width follows the window: at 16:9 it would be about 1365,
    // more than the scene is laid out for, so ShowAll fits the whole 1024 x 768 instead. Narrower
    // windows keep the first policy. This has to be decided before buildDemoScene runs.
    if (director.getVisibleSize().width > 1024)
        director.setDesignResolution(1024, 768, director::ResolutionPolicy::ShowAll);
    director.runWithScene(buildDemoScene().get());
    return true;
}

void DemoApplication::applicationDidEnterBackground() { director::Director::instance().stopAnimation(); }

void DemoApplication::applicationWillEnterForeground() { director::Director::instance().startAnimation(); }

}  // namespace lk::desktop
