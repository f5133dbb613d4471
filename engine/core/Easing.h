#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, Hold, In, Out, InOut, BackIn, BackOut, BackInOut, ElasticOut, BounceOut };

// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1 but may overshoot between.
float eased(Ease ease, float t);
// The names used in asset files: "linear", "step", "in", "out", "smooth", "back_in", "back_out", and so on.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
