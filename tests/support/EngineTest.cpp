/*
 * Ties the engine's log to the test's result and supplies the stage and the tolerant comparisons.
 * stage() makes its scene when first asked and again if that scene has been freed.
 */
#include "tests/support/EngineTest.h"

namespace engine {

void expectNoFailures(Harness& harness) {
  for (const std::string& line : harness.takeFailures()) ADD_FAILURE() << "The log has a failure: " << line;
}

// The derived fixture is already gone here but the harness is not, so failures logged during the
// fixture's teardown count too.
EngineTest::~EngineTest() { expectNoFailures(*this); }

Scene& EngineTest::stage() {
  if (!stage_) {
    stage_ = Scene::create();
    director().replaceScene(stage_);
    // The step would free what the test has created and not yet attached.
    const auto unattached = takeFrameObjects();
    runFrames();
    for (const auto& object : unattached) keepForFrame(object);
  }
  return *stage_;
}

::testing::AssertionResult isNear(Color actual, Color expected, int tolerance) {
  const auto text = [](Color c) { return format("(%d, %d, %d, %d)", c.r, c.g, c.b, c.a); };
  // A difference equal to the tolerance still passes.
  for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
    if (std::abs(actual.*channel - expected.*channel) > tolerance)
      return ::testing::AssertionFailure() << text(actual) << " is not " << text(expected);
  return ::testing::AssertionSuccess() << text(actual) << " is near " << text(expected);
}

::testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
  return ::testing::AssertionResult(glm::distance(actual, expected) <= tolerance)
         << format("(%g, %g) against (%g, %g)", actual.x, actual.y, expected.x, expected.y);
}

}  // namespace engine
