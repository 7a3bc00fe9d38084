/*
 * Holds one generator, built on first use with the standard default seed; reseeding restarts its
 * sequence.
 */
#include "engine/base/random.h"

namespace lk {

std::mt19937& sharedRandom() {
    static std::mt19937 generator(5489u);
    return generator;
}

void setRandomSeed(uint32_t seed) { sharedRandom().seed(seed); }

}  // namespace lk
