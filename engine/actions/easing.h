// Easing curves: map linear progress t (0..1) to eased progress. Each curve
// is a type with apply(t, parameter) and its default parameter, so that
// Ease<Curve> (ease.h) can be named after it. Back curves overshoot by the
// parameter (1.70158 by default); elastic curves take their period (0.3).
#pragma once

namespace lk::actions::easing {

float backIn(float t, float overshoot);
float backOut(float t, float overshoot);
float bounceOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

struct BackIn {
    static constexpr float kDefaultParameter = 1.70158f;
    static float apply(float t, float p) { return backIn(t, p); }
};
struct BackOut {
    static constexpr float kDefaultParameter = 1.70158f;
    static float apply(float t, float p) { return backOut(t, p); }
};
struct BounceOut {
    static constexpr float kDefaultParameter = 0.0f;  // unused
    static float apply(float t, float) { return bounceOut(t); }
};
struct ElasticIn {
    static constexpr float kDefaultParameter = 0.3f;
    static float apply(float t, float p) { return elasticIn(t, p); }
};
struct ElasticOut {
    static constexpr float kDefaultParameter = 0.3f;
    static float apply(float t, float p) { return elasticOut(t, p); }
};
struct ElasticInOut {
    static constexpr float kDefaultParameter = 0.3f;
    static float apply(float t, float p) { return elasticInOut(t, p); }
};

}  // namespace lk::actions::easing
