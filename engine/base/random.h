// The shared 32-bit Mersenne Twister. One generator for the whole process,
// seeded by the host (--seed) so that runs repeat. Main thread only.
#pragma once

#include <cstdint>
#include <random>

namespace lk {

std::mt19937& sharedRandom();
void setRandomSeed(uint32_t seed);

}  // namespace lk
