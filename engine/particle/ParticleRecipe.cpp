/*
 * Fills a ParticleRecipe from a property list and evaluates its ranges and ramps. Each take
 * overload passes the current value as the fallback, so the defaults live in the struct alone.
 * Checks that involve several values, or a sign, follow once everything is read, and a failed one
 * makes parse return nothing.
 */
#include "engine/particle/ParticleRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/data/Field.h"

namespace engine {
namespace {

// Each of these leaves the default in place when the file lacks the key.
void take(const Field& root, const char* key, float& value) { value = root.number(key, value); }
void take(const Field& root, const char* key, bool& value) { value = root.flag(key, value); }
void take(const Field& root, const char* key, Vec2& value) { value = root.pair(key, value); }

void take(const Field& root, const char* key, ParticleRecipe::Range& range) {
  // A range is written as a list of two numbers, which lets it share the reading of a Vec2.
  const Vec2 ends = root.pair(key, {range.least, range.most});
  range = {ends.x, ends.y};
}

void take(const Field& root, const char* key, ParticleRecipe::Ramp& ramp) {
  const Field* stops = root.find(key);
  if (!stops) return;
  ramp.stops.clear();
  // Asking for at least one stop keeps the list from being empty, which Ramp::at relies on when it
  // subtracts 1 from the size. The defaults are cleared first, as stops replace them and do not
  // add to them.
  for (const Field& stop : stops->items(1)) ramp.stops.push_back(stop.number());
}

void read(const Field& root, ParticleRecipe& recipe) {
  recipe.picture = root["picture"].text();
  take(root, "rate", recipe.rate);
  take(root, "burst", recipe.burst);
  take(root, "duration", recipe.duration);
  take(root, "position", recipe.position);
  take(root, "area", recipe.area);
  take(root, "gravity", recipe.gravity);
  take(root, "drag", recipe.drag);
  take(root, "life", recipe.life);
  take(root, "direction", recipe.direction);
  take(root, "speed", recipe.speed);
  take(root, "sway", recipe.sway);
  take(root, "sway_rate", recipe.swayRate);
  take(root, "size", recipe.size);
  take(root, "rotation", recipe.rotation);
  take(root, "spin", recipe.spin);
  take(root, "sizes", recipe.sizes);
  take(root, "opacities", recipe.opacities);
  take(root, "additive", recipe.additive);
  take(root, "attached", recipe.attached);
  for (const Field& color : root.list("colours")) recipe.colors.push_back(color.color());

  if (std::min({recipe.rate, recipe.burst, recipe.drag}) < 0) root.reject("has a negative rate, burst or drag");
  // The default life is positive, so a failure means that the file has the key and root["life"]
  // finds it. Ages are later divided by the life, so zero must not pass.
  if (std::min(recipe.life.least, recipe.life.most) <= 0) root["life"].reject("is not positive");
}

}  // namespace

float ParticleRecipe::Range::draw() const { return randomBetween(least, most); }

// With stops 1, 1, 0 and a share of 0.75, the place is 1.5, halfway between the second and third
// stops, which gives 0.5. At a share of 1 the place is the last index, and the min keeps the
// following stop within the list. A single stop gives a constant.
float ParticleRecipe::Ramp::at(float share) const {
  const size_t last = stops.size() - 1;
  const float place = std::clamp(share, 0.f, 1.f) * static_cast<float>(last);
  const auto before = static_cast<size_t>(place);
  return std::lerp(stops[before], stops[std::min(before + 1, last)], place - static_cast<float>(before));
}

std::optional<ParticleRecipe> ParticleRecipe::parse(std::string_view text, const std::string& path) {
  ParticleRecipe recipe;
  const auto fill = [&](const Field& root) { read(root, recipe); };
  // A recipe that was partly filled before a fault is thrown away here.
  return readDocument(path, text, fill, Field::Syntax::PropertyList) ? std::optional(recipe) : std::nullopt;
}

}  // namespace engine
