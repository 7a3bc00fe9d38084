// PercentageTarget: what a node offers to be driven by ProgressTo (a
// progress bar's fill, 0 to 100). Implemented by drawable nodes.
#pragma once

namespace lk::actions {

class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

}  // namespace lk::actions
