#pragma once

#include <string>

#include "engine/ui/PictureWidget.h"

namespace engine {

// What buttons and check boxes share: they take touches from the start, unless they have faded away, and have an
// optional second picture.
class Control : public PictureWidget {
 public:
  // False when the first picture cannot be loaded.
  bool setPictures(const std::string& first, const std::string& second);

 protected:
  Control() { setTouchEnabled(true); }

  Texture* secondPicture() const { return second_; }
  // Whether it shows a press by shrinking a little.
  virtual bool shrinks() const { return true; }
  bool takesTouchAt(Vec2 location) const override;
  void drawContent(Renderer& renderer, const Transform& toTarget) override;

 private:
  RefPtr<Texture> second_;
};

}  // namespace engine
