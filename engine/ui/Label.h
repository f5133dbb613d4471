#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

// A text in a TrueType or OpenType font, white until it is given a colour.
class Label : public Sprite {
 public:
  // Null, with a log line, when the font is bad. With a width, longer lines are wrapped and all are centred.
  static Label* create(const std::string& text, const std::string& fontPath, int fontSize, int wrapWidth = 0);

  const std::string& getText() const { return text_; }

 private:
  bool typeset(const std::string& fontPath, int fontSize, int wrapWidth);

  std::string text_;
};

}  // namespace engine
