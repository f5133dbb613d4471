/*
 * Plays the whole tour on every screen shape, takes a numbered shot after each step, and finally
 * checks that the last saved photo can be loaded.
 */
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
  ASSERT_FALSE(host.photos().empty());
  EXPECT_TRUE(Image::load(host.photos().back()));
}
ON_EVERY_SCREEN(WholeGame);

}  // namespace
}  // namespace game
