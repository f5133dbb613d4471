#pragma once

#include "Classes/util/Prelude.h"
#include "engine/scene/ProgressBar.h"

namespace game {

// Adds an empty gauge at the screen's right edge, this far below the top. Answers the bar, whose parent is the frame.
ProgressBar* addGauge(Node* parent, float belowTop);

}  // namespace game
