/*
 * Bends a linear progress from 0 to 1 into the curve that an Ease names. eased() settles both ends
 * first and then picks the formula, so the curves only deal with what lies between. Curves that
 * start gently or do so at both ends are derived from the arriving ones by departure() and
 * bothEnds(). easeNamed() finds an Ease by its text name.
 */
#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written as its arrival; the departure is that curve turned around.
float sineOut(float t) { return std::sin(t * kPi / 2); }

float backOut(float t) {
  constexpr float kOvershoot = 1.7f;  // about a tenth past the goal
  const float rest = 1 - t;
  // Passes 1 as soon as 2.7 * t exceeds 1, then comes back: t = 0.5 gives 1.0875.
  return 1 - rest * rest * (1 - (kOvershoot + 1) * t);
}

float elasticOut(float t) {
  constexpr float kSwings = 3.25f, kDamping = 7;
  // After 3.25 swings the cosine is zero, so the curve meets 1 at the end although the damping
  // never quite reaches nothing.
  return 1 - std::exp(-kDamping * t) * std::cos(2 * kPi * kSwings * t);
}

float bounceOut(float t) {
  constexpr float kQuarterTurns = 7;  // a fall and three hops
  // The goal is touched wherever 7 * t * t is odd, at about 0.38, 0.65, 0.85 and 1. The absolute
  // value turns swings into hops on one side, and 1 - t makes them lower and lower.
  return 1 - std::abs(std::cos(kQuarterTurns * kPi / 2 * t * t)) * (1 - t);
}

float departure(float (*arrival)(float), float t) { return 1 - arrival(1 - t); }

// Each half is squeezed to half the time and half the way. With backOut, t = 0.25 gives about
// -0.04 and t = 0.75 about 1.04, so it overshoots at both ends.
float bothEnds(float (*arrival)(float), float t) {
  return t < 0.5f ? departure(arrival, 2 * t) / 2 : 0.5f + arrival(2 * t - 1) / 2;
}

}  // namespace

float eased(Ease ease, float t) {
  // Progress outside the range is pinned here, before any curve sees it. For Hold, the check for 1
  // below is what makes the jump to the goal.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Hold: return 0;
    case Ease::In: return departure(sineOut, t);
    case Ease::Out: return sineOut(t);
    case Ease::InOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::BackIn: return departure(backOut, t);
    case Ease::BackOut: return backOut(t);
    case Ease::BackInOut: return bothEnds(backOut, t);
    case Ease::ElasticOut: return elasticOut(t);
    case Ease::BounceOut: return bounceOut(t);
  }
  return t;
}

// The name must match exactly, including case; an unknown one gives nullopt and leaves the choice
// to the caller.
std::optional<Ease> easeNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {{"linear", Ease::Linear},
                                                                 {"step", Ease::Hold},
                                                                 {"in", Ease::In},
                                                                 {"out", Ease::Out},
                                                                 {"smooth", Ease::InOut},
                                                                 {"back_in", Ease::BackIn},
                                                                 {"back_out", Ease::BackOut},
                                                                 {"back_in_out", Ease::BackInOut},
                                                                 {"elastic", Ease::ElasticOut},
                                                                 {"bounce", Ease::BounceOut}};
  for (const auto& [known, ease] : kNames)
    if (known == name) return ease;
  return std::nullopt;
}

}  // namespace engine
