// Ease<Curve>: runs an interval action with its progress bent by an easing
// curve (easing.h). The eased action keeps the inner action's duration; the
// named easings are aliases, created as EaseBackOut::create(action) or
// EaseElasticOut::create(action, period).
#pragma once

#include "engine/actions/action_interval.h"
#include "engine/actions/easing.h"

namespace lk::actions {

template <typename Curve>
class Ease : public ActionInterval {
public:
    static RefPtr<Ease> create(RefPtr<ActionInterval> action, float parameter = Curve::kDefaultParameter) {
        return makeRef<Ease>(std::move(action), parameter);
    }
    Ease(RefPtr<ActionInterval> action, float parameter)
        : ActionInterval(action ? action->getDuration() : 0.0f), inner_(std::move(action)), parameter_(parameter) {}

    void startWithTarget(scene::Node* target) override {
        ActionInterval::startWithTarget(target);
        if (inner_) inner_->startWithTarget(target);
    }
    void update(float t) override {
        if (inner_) inner_->update(t >= 1.0f ? 1.0f : Curve::apply(t, parameter_));
    }
    void stop() override {
        if (inner_) inner_->stop();
        ActionInterval::stop();
    }
    RefPtr<Action> clone() const override { return create(inner_ ? inner_->cloneInterval() : nullptr, parameter_); }
    ActionInterval* getInnerAction() const { return inner_.get(); }
    float getParameter() const { return parameter_; }

private:
    RefPtr<ActionInterval> inner_;
    float parameter_;
};

using EaseBackIn = Ease<easing::BackIn>;
using EaseBackOut = Ease<easing::BackOut>;
using EaseBounceOut = Ease<easing::BounceOut>;
using EaseElasticIn = Ease<easing::ElasticIn>;
using EaseElasticOut = Ease<easing::ElasticOut>;
using EaseElasticInOut = Ease<easing::ElasticInOut>;

}  // namespace lk::actions
