// Frame cost of many nodes running actions: each node runs a sequence with a
// spawn inside (repeated, so it never ends). Reports time per node per frame.
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"

namespace {

using namespace lk;
using namespace lk::actions;

void BM_StepNodesRunningSequenceWithSpawn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    director::Director& director = director::Director::instance();
    director.reset();
    RefPtr<scene::Scene> scene = scene::Scene::create();
    for (int i = 0; i < count; ++i) {
        RefPtr<scene::Node> node = scene::Node::create();
        node->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
        node->runAction(RepeatForever::create(
            Sequence::create(Spawn::create(MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.5f, 1.01f),
                                           FadeTo::create(0.5f, 128)),
                             MoveBy::create(0.25f, {-10, 0}), DelayTime::create(0.1f))));
        scene->addChild(node);
    }
    director.runWithScene(scene);
    for (auto _ : state) director.step(1.0f / 60.0f);
    // Seconds per node per frame (printed with an SI prefix, e.g. "40n" = 40 ns).
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    director.reset();
}
BENCHMARK(BM_StepNodesRunningSequenceWithSpawn)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
