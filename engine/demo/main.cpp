// lukira_engine_demo: builds a scene of coloured nodes running actions,
// advances it in frames of 1/60 s and prints the scene graph after each
// second. Usage: lukira_engine_demo [seconds]   (default 3)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace {

using namespace lk;
using namespace lk::actions;

// Prints a node before its children, each level indented by two more spaces; depth 2 gives four.
// Nodes without a name appear as "node".
void printTree(const scene::Node& node, int depth) {
    Vec2 p = node.getPosition();
    Color3B c = node.getDisplayedColor();
    std::printf("%*s%s  pos (%.1f, %.1f)  scale (%.3f, %.3f)  rot %.1f  opacity %u  colour (%u, %u, %u)%s\n",
                depth * 2, "", node.getName().empty() ? "node" : node.getName().c_str(), p.x, p.y,
                node.getScaleX(), node.getScaleY(), node.getRotation(), node.getDisplayedOpacity(), c.r, c.g,
                c.b, node.isVisible() ? "" : "  hidden");
    for (const auto& child : node.getChildren()) printTree(*child, depth + 1);
}

RefPtr<scene::Node> coloured(const char* name, Vec2 position, Color3B colour) {
    RefPtr<scene::Node> node = scene::Node::create();
    node->setName(name);
    node->setContentSize({100, 100});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(position);
    node->setColor(colour);
    return node;
}

RefPtr<scene::Scene> buildScene() {
    RefPtr<scene::Scene> scene = scene::Scene::create();
    scene->setName("scene");
    RefPtr<scene::Layer> layer = scene::Layer::create();
    layer->setName("layer");
    scene->addChild(layer);

    RefPtr<scene::Node> title = coloured("title", {512, 600}, {255, 200, 0});
    // One swing takes 1.5 + 1.5 = 3 s. The jump below repeats every 2 + 0.5 = 2.5 s on its own, so
    // the two loops line up again after 15 s.
    title->runAction(
        RepeatForever::create(Sequence::create(RotateTo::create(1.5f, 10), RotateTo::create(1.5f, 0))));
    title->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2.0f), JumpBy::create(0.5f, {0, 0}, 30, 1))));
    layer->addChild(title, 2);

    RefPtr<scene::Node> dialog = coloured("dialog", {512, 480}, {255, 255, 255});
    // Starts transparent so that the fade-in has something to raise. The move runs beside it for
    // the same second and ends at y = 480 - 100 = 380.
    dialog->setOpacity(0);
    dialog->runAction(
        Spawn::create(EaseBackOut::create(MoveBy::create(1.0f, {0, -100})), FadeIn::create(1.0f)));
    layer->addChild(dialog, 1);

    RefPtr<scene::Node> button = coloured("button", {512, 220}, {0, 160, 255});
    // Grows from nothing to full size in a quarter of a second, so the printout at 1 s already
    // shows the final scale.
    button->setScale(0);
    button->runAction(EaseBackOut::create(ScaleTo::create(0.25f, 1.0f)));
    layer->addChild(button, 1);

    RefPtr<scene::Node> word = coloured("word", {300, 400}, {255, 255, 255});
    // Tint and fade take 0.2 + 0.5 = 0.7 s, then the node removes itself; the tree printed at 1 s
    // no longer lists it.
    word->runAction(
        Sequence::create(TintTo::create(0.2f, 255, 0, 0), FadeOut::create(0.5f), RemoveSelf::create()));
    layer->addChild(word, 1);

    RefPtr<scene::Node> loader = coloured("loader", {900, 100}, {255, 102, 0});
    // Turns in jumps of 30 degrees after each pause: 12 jumps of 0.075 s make a full circle in 0.9
    // s.
    loader->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.075f), RotateBy::create(0, 30))));
    layer->addChild(loader, 10);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, which passes the range check and prints just the
    // starting state.
    int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
    if (seconds < 0 || seconds > 3600) {
        std::fprintf(stderr, "usage: %s [seconds 0..3600]\n", argv[0]);
        return 2;
    }
    director::Director& director = director::Director::instance();
    // The frame size has to come first, because setDesignResolution chooses the visible area from
    // the frame size of that moment.
    director.setFrameSize(1024, 768);
    director.setDesignResolution(1024, 768, director::ResolutionPolicy::FixedHeight);
    director.runWithScene(buildScene());

    // Time is simulated: 60 steps make one printed second, however long they take to compute.
    const float frame = 1.0f / 60.0f;
    std::printf("t = 0 s\n");
    printTree(*director.getRunningScene(), 1);
    for (int s = 1; s <= seconds; ++s) {
        for (int f = 0; f < 60; ++f) director.step(frame);
        std::printf("t = %d s\n", s);
        printTree(*director.getRunningScene(), 1);
    }
    // Exits and releases the scene while main is still running instead of leaving it to static
    // destruction.
    director.reset();
    return 0;
}
