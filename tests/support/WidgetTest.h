#pragma once

#include <string>
#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/input/InputDispatcher.h"
#include "engine/rig/Armature.h"
#include "tests/support/EngineTest.h"

namespace game {

// Small pictures and a puppet to build widgets from, and a diary of what their callbacks heard.
class WidgetTest : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  // A finger that is still down must report its end while there is a diary to write in.
  void TearDown() override { input().cancelTouches(); }

  static constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

  // 100 by 100.
  std::string square(Color color = kRed) {
    return writePicture(format("square_%d_%d_%d.png", color.r, color.g, color.b), {100, 100}, color);
  }
  // 100 by 100, in two halves.
  std::string halves(Color top, Color bottom) {
    Image image(100, 100, bottom);
    std::fill_n(image.pixels().begin(), 100 * 50, top);
    return writePicture(format("halves_%d.png", ++pictures_), image);
  }

  // Loads the armature "puppet": a red square at its origin, and one of twice the size on the bone "hat" at (0, 200).
  std::string loadPuppet() {
    square();
    armatures().load(writeFile("puppet.ExportJson", R"({"name": "puppet", "bones": [
      {"name": "body", "displays": [{"picture": "square_255_0_0.png"}]},
      {"name": "hat", "at": [0, 200], "scale": [2, 2], "displays": [{"picture": "square_255_0_0.png"}]},
      {"name": "empty", "at": [200, 0]}], "clips": [
      {"name": "nod", "seconds": 0.2, "tracks": {}}, {"name": "bow", "seconds": 0.2, "tracks": {}},
      {"name": "idle", "seconds": 0.2, "loop": true, "tracks": {}}]})"));
    return "puppet";
  }

  void note(const std::string& event) { diary_ += (diary_.empty() ? "" : " ") + event; }
  // What was noted since the last call, separated by spaces.
  std::string heard() { return std::exchange(diary_, ""); }
  template <class Enum>
  static std::string nameOf(Enum value, const std::vector<std::string>& names) {
    return names.at(static_cast<size_t>(value));
  }

 private:
  std::string diary_;
  int pictures_ = 0;
};

}  // namespace game
