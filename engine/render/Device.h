#pragma once

#include "engine/core/Geometry.h"

// The one GL context of the process.
namespace engine::device {

// Every device that the game runs on holds textures of this many pixels a side.
inline constexpr float kLargestSide = 4096;

inline bool canHold(Size size) {
  return size.width >= 1 && size.height >= 1 && size.width <= kLargestSide && size.height <= kLargestSide;
}

// The window calls these when it has made the context current, and before it deletes it.
void open();
void close();
// Objects that outlive the context, or that are made before it, leave the device alone.
bool isOpen();
// The GL error flag, which this clears; 0 when there is no error.
unsigned takeError();

// Where the vertex fields are bound in every program.
enum Attribute : unsigned { kPosition, kTexCoord, kColor, kExtra };

}  // namespace engine::device
