#pragma once

#include <gtest/gtest.h>

#include "tests/support/Harness.h"

namespace engine {

// A test on the real engine. It fails on any bad asset, failed assertion or error line that it has not taken with
// takeFailures(). Each test expects a process of its own, as ctest gives it.
class EngineTest : public ::testing::Test, public Harness {
 protected:
  explicit EngineTest(Size screen = kDefaultScreen) : Harness(screen) {}
  ~EngineTest() override;

  // A running scene to add nodes to, made on first use.
  Scene& stage();
  // Adds a node to the stage and answers it.
  template <class T>
  T* put(T* node, Vec2 position = {0, 0}) {
    node->setPosition(position);
    stage().addChild(node);
    return node;
  }

 private:
  WeakPtr<Scene> stage_;
};

inline void PrintTo(Size size, std::ostream* out) { *out << size.width << "x" << size.height; }

// Fails the test for each failure in the log that has not been taken.
void expectNoFailures(Harness& harness);

// EXPECT_TRUE(isNear(actual, expected)).
::testing::AssertionResult isNear(Color actual, Color expected, int tolerance = 3);
::testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

}  // namespace engine
