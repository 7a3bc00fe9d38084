/*
 * Runs execute() once per start; done_ is set first, so a nested advance() cannot fire it again.
 */
#include "engine/actions/action_instant.h"

namespace lk::actions {

double ActionInstant::advance(double dt) {
    if (done_) return dt;
    done_ = true;
    elapsed_ = dt;
    execute();
    return dt;
}

}  // namespace lk::actions
