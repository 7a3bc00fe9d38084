// The finished picture comes alive: once every part has paint on it, the
// figure hops twice and waves about its feet, as one snapshot of outline
// and colour, with a burst of stars and a cheer. The parts and the outline
// stand hidden while the snapshot moves, and the screen is frozen for the
// animation only; nothing of it reaches the saved work.
#include "engine/actions/actions.h"
#include "engine/nodes/clipping_node.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_texture.h"
#include "engine/nodes/sprite.h"
#include "scenes/colouring/scene_lukira_vector.h"
#include "services/tavi_audio.h"

using namespace lk::actions;
using lk::RefPtr;
using lk::Vec2;

namespace {

constexpr float kHopSeconds = 1.2f;
constexpr float kHopHeight = 40.0f;
constexpr float kWaveDegrees = 6.0f;
constexpr float kWaveStep = 0.3f;
constexpr float kStillAfter = 0.2f;
constexpr float kBurstRate = 300.0f;
constexpr float kBurstSeconds = 0.4f;

}  // namespace

void SceneLukiraVector::notePartRubbed(int part, bool erased) {
    if (erased) {
        paintProgress.erased(part);
        return;
    }
    if (paintProgress.painted(part)) celebrate();
}

void SceneLukiraVector::celebrate() {
    if (celebrationFigure) return;
    const lk::Size box = lineArt->getBoundingBox().size;
    const Vec2 centre = lineArt->getPosition();
    const int width = static_cast<int>(box.width), height = static_cast<int>(box.height);
    RefPtr<lk::scene::Layer> cut;
    RefPtr<lk::nodes::RenderTexture> figure = cutOutFigure(width, height, &cut);
    setPosition(0, 0);
    if (!figure) return;
    // The cut is drawn into the snapshot already; it stays out of sight until it goes.
    cut->setVisible(false);
    celebrationCut = cut.get();
    celebrationFigure = figure.get();
    // Anchored at its feet, so the wave turns about them.
    figure->setAnchorPoint(Vec2(0.5f, 0.0f));
    figure->setPosition(centre.x, centre.y - box.height * 0.5f);
    addChild(figure, 5);
    for (lk::nodes::ClippingNode* clip : partClips) clip->setVisible(false);
    lineArt->setVisible(false);

    freeze = true;
    figure->runAction(Spawn::create(
        JumpBy::create(kHopSeconds, Vec2(0, 0), kHopHeight, 2),
        Sequence::create(RotateTo::create(kWaveStep, kWaveDegrees),
                         RotateTo::create(kWaveStep, -kWaveDegrees),
                         RotateTo::create(kWaveStep, kWaveDegrees), RotateTo::create(kWaveStep, 0))));
    runAction(Sequence::create(DelayTime::create(kHopSeconds + kStillAfter),
                               CallFunc::create([this] { endCelebration(); })));
    sparkles->setPosition(centre);
    sparkles->setEmissionRate(kBurstRate);
    sparkles->runAction(
        Sequence::create(DelayTime::create(kBurstSeconds), CallFunc::create([this] { setEmitterZero(); })));
    TaviAudio::playEffect("sfx/cheer");
}

void SceneLukiraVector::endCelebration() {
    for (lk::nodes::ClippingNode* clip : partClips) clip->setVisible(true);
    lineArt->setVisible(true);
    if (celebrationFigure) celebrationFigure->removeFromParent();
    if (celebrationCut) celebrationCut->removeFromParent();
    celebrationFigure = nullptr;
    celebrationCut = nullptr;
    freeze = false;
}
