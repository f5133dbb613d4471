#pragma once

namespace engine {

// One generator for the whole game: the same seed and the same input give the same run.
void seedRandom(unsigned seed);
// From 0 to count - 1; 0 when the count is not positive.
int randomBelow(int count);
float randomBetween(float low, float high);

}  // namespace engine
