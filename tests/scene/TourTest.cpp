#include "tests/scene/Tour.h"

#include "tests/support/GameTest.h"

namespace game {
namespace {

using WholeGame = EveryScreenTest;

TEST_P(WholeGame, IsPlayedByTouchFromTheLogoToASavedPhoto) {
  int number = 0;
  ASSERT_EQ(
      tour::playAll(*this, [&](const std::string& step) { shoot(format("tour/%02d-%s", ++number, step.c_str())); }),
      "");
}
ON_EVERY_SCREEN(WholeGame);

}  // namespace
}  // namespace game
