/*
 * Creates fades to zero opacity; the reverse is a FadeIn, which ends at 255 whatever the node had
 * before.
 */
#include "engine/actions/fade_out.h"

#include "engine/actions/fade_in.h"

namespace lk::actions {

RefPtr<FadeOut> FadeOut::create(float duration) { return makeRef<FadeOut>(duration); }
RefPtr<Action> FadeOut::clone() const { return create(duration_); }
RefPtr<Action> FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace lk::actions
