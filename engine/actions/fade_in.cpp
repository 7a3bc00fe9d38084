/*
 * Creates fades to full opacity; the reverse is a FadeOut of equal duration, not a return to the
 * earlier opacity.
 */
#include "engine/actions/fade_in.h"

#include "engine/actions/fade_out.h"

namespace lk::actions {

RefPtr<FadeIn> FadeIn::create(float duration) { return makeRef<FadeIn>(duration); }
RefPtr<Action> FadeIn::clone() const { return create(duration_); }
RefPtr<Action> FadeIn::reverse() const { return FadeOut::create(duration_); }

}  // namespace lk::actions
