/*
 * Creates a wait whose only effect is the time it takes.
 */
#include "engine/actions/delay_time.h"

namespace lk::actions {

RefPtr<DelayTime> DelayTime::create(float duration) { return makeRef<DelayTime>(duration); }

}  // namespace lk::actions
