/*
 * Draws every number from one process-wide Mersenne Twister, so each draw shifts the ones after
 * it; until it is seeded it starts from the library's fixed default seed.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct Generator : std::mt19937 {};

}  // namespace

void seedRandom(unsigned seed) { lasting<Generator>().seed(seed); }

// A count of 0 or less draws nothing and leaves the sequence where it was.
int randomBelow(int count) { return count > 0 ? std::uniform_int_distribution(0, count - 1)(lasting<Generator>()) : 0; }

float randomBetween(float low, float high) {
  return low + (high - low) * std::uniform_real_distribution<float>()(lasting<Generator>());
}

}  // namespace engine
