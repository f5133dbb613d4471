#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/GameSession.h"

namespace game {

// A playthrough. Like an EngineTest, it fails on any failure in the log that it has not taken.
class GameTest : public ::testing::Test, public GameSession {
 protected:
  explicit GameTest(Size screen = kDefaultScreen) : GameSession(screen) {}
  ~GameTest() override { expectNoFailures(*this); }
};

// A playthrough on each screen shape:
//
//     using MapShapes = EveryScreenTest;
//     TEST_P(MapShapes, Glides) { ... }
//     ON_EVERY_SCREEN(MapShapes);
class EveryScreenTest : public GameTest, public ::testing::WithParamInterface<Size> {
 protected:
  EveryScreenTest() : GameTest(GetParam()) {}
};

#define ON_EVERY_SCREEN(suite)                                                        \
  INSTANTIATE_TEST_SUITE_P(Screen, suite, ::testing::ValuesIn(GameSession::kScreens), \
                           ::testing::PrintToStringParamName())

}  // namespace game
