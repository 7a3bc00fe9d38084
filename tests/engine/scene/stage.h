// A running scene on a freshly reset director, for tests that need nodes
// to tick, draw or hear input; steps time in frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace lk::testing {

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        scene = scene::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override { director().reset(); }

    static director::Director& director() { return director::Director::instance(); }
    // A new node added to the running scene.
    scene::Node* addNode(int z = 0) {
        RefPtr<scene::Node> node = scene::Node::create();
        scene->addChild(node, z);
        return node.get();
    }
    void stepFrames(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) director().step(dt);
    }

    // Declared before the scene so that probes can log their destruction at tear-down.
    std::vector<std::string> log;
    RefPtr<scene::Scene> scene;
};

// A node that records its life and drawing into a shared log.
class ProbeNode : public scene::Node {
public:
    ProbeNode(std::string name, std::vector<std::string>* log) : label_(std::move(name)), log_(log) {}
    ~ProbeNode() override { log_->push_back(label_ + " destroyed"); }
    void onEnter() override {
        Node::onEnter();
        log_->push_back(label_ + " enter");
    }
    void onExit() override {
        log_->push_back(label_ + " exit");
        Node::onExit();
    }
    void draw(render::RenderQueue&, const AffineTransform&, uint32_t) override { log_->push_back(label_); }

private:
    std::string label_;
    std::vector<std::string>* log_;
};

}  // namespace lk::testing
