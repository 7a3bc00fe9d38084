// Cost of one touch (began and ended) through a scene whose nodes carry 1,000
// touch listeners that all look at the touch and refuse it (the worst case:
// nobody swallows).
#include <benchmark/benchmark.h>

#include "engine/director/director.h"
#include "engine/input/event_touch_listener.h"
#include "engine/scene/scene.h"

namespace {

using namespace lk;

void BM_DispatchTouchThroughListeners(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    director::Director& director = director::Director::instance();
    director.reset();
    RefPtr<scene::Scene> scene = scene::Scene::create();
    int asked = 0;
    for (int i = 0; i < count; ++i) {
        RefPtr<scene::Node> node = scene::Node::create();
        scene->addChild(node, i % 7);
        RefPtr<input::EventTouchListener> listener = input::EventTouchListener::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [&asked](const input::Touch&) { return ++asked < 0; };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener.get(), node.get());
    }
    director.runWithScene(scene);
    const std::vector<int> ids{1};
    const std::vector<Vec2> at{{500, 300}};
    for (auto _ : state) {
        director.handleTouchesBegan(ids, at);
        director.handleTouchesEnded(ids, at);
    }
    benchmark::DoNotOptimize(asked);
    state.SetItemsProcessed(state.iterations());
    director.reset();
}
BENCHMARK(BM_DispatchTouchThroughListeners)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
