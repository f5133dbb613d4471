#pragma once

#include <string>

#include "Classes/util/Prelude.h"
#include "engine/scene/Sprite.h"

namespace game {

// A tray's row of page dots, centred on its lower edge. It has none until it is given pictures.
class PageDots {
 public:
  explicit PageDots(Node& tray) : tray_(tray) {}

  // Removes the dots made so far. Without a normal picture it answers false and changes nothing.
  bool setPictures(const std::string& normal, const std::string& selected);
  // Adds dots until there is one for each page, and lines them up.
  void layOut(long pageCount);
  // Counts from 0.
  void select(long index);

 private:
  void addDot();

  Node& tray_;
  RefPtr<Texture> normal_, selected_;
  std::vector<RefPtr<Sprite>> dots;
};

}  // namespace game
