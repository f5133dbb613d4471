#pragma once

namespace engine {}

// The game speaks the engine's vocabulary without a prefix.
namespace game {
using namespace engine;
}
