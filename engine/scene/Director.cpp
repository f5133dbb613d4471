/*
 * Scene calls merely edit a stack; once per step changeScene() compares its top with the running
 * scene and carries out the difference. A step ends by releasing the objects kept for the frame,
 * so what was removed during it stays valid until then. retire() is the common way off the stage
 * for plain changes, fades and shutdown.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <limits>

#include "engine/core/Lasting.h"
#include "engine/core/Mailbox.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

void releaseFrameObjects() {
  // What dies may hand in further objects.
  while (!takeFrameObjects().empty()) continue;
}

}  // namespace

Director& director() { return lasting<Director>(); }

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (!stack_.empty()) popScene();
  stack_.push_back(scene);
}

void Director::pushScene(Scene* scene) {
  if (scene) stack_.push_back(scene);
}

void Director::popScene() {
  if (stack_.empty()) return;
  // Holds the scene past pop_back(), which may drop the last other reference.
  const RefPtr<Scene> popped = stack_.back();
  stack_.pop_back();
  // One that is on stage retires when it leaves it. A covered one has left already.
  popped->isOnStage() ? keepForFrame(popped) : retire(popped);
}

bool Director::isFading() const { return dynamic_cast<FadeTransition*>(running_.get()) != nullptr; }

bool Director::isChangingScene() const { return isFading() || (!stack_.empty() && stack_.back() != running_); }

Layer& Director::overlay() {
  if (!overlay_) {
    overlay_ = makeRef<Layer>();
    // A root's z order comes before precedence in touchRank(), so the highest one puts the overlay
    // ahead of the scenes.
    overlay_->setZOrder(std::numeric_limits<int>::max());
    overlay_->enter();
    overlay_->finishTransition();
  }
  return *overlay_;
}

void Director::setFrameSize(Size pixels) {
  frameSize_ = pixels;
  setDesignResolution(pixels);
}

void Director::setDesignResolution(Size points) {
  visibleSize_ = points;
  overlay().setContentSize(points);
}

void Director::stopFrames() {
  stopped_ = true;
  input().cancelTouches();
}

void Director::step() {
  if (stopped_) return;
  ++steps_;
  runPostedWork();
  // A scene that has asked to leave takes no second tap in the same frame either.
  input().deliver([this] { return !isChangingScene(); });
  Timers::stepAll(frameInterval_);
  changeScene();
  input().cancelStrayClaims();
  releaseFrameObjects();
}

void Director::changeScene() {
  if (stack_.empty()) {
    if (running_) quit();
    return;
  }
  const RefPtr<Scene> next = stack_.back();
  auto* fade = dynamic_cast<FadeTransition*>(next.get());
  if (next == running_) {
    // The top stays the same while a fade runs, so this is where its end is noticed.
    if (fade && fade->isOver()) finishFade(*fade);
    return;
  }
  input().cancelTouches();
  if (fade)
    fade->outgoing_ = running_;
  else
    retire(running_);
  // Set before enter(), so that the scene's hooks already find it running.
  running_ = next;
  next->enter();
  next->finishTransition();
}

void Director::finishFade(FadeTransition& fade) {
  // Emptying incoming_ first keeps the fade's exit and clean-up from taking the new scene off the
  // stage. Replacing the stack's top next leaves the fade uncounted, so retire() also cleans it
  // up. The incoming scene was entered with the fade and lacks just finishTransition().
  const RefPtr<Scene> incoming = std::exchange(fade.incoming_, nullptr);
  stack_.back() = incoming;
  retire(&fade);
  running_ = incoming;
  incoming->finishTransition();
}

void Director::retire(Scene* scene) {
  if (!scene) return;
  keepForFrame(scene);
  scene->exit();
  // A scene still in the stack is covered and will return, so it keeps its actions and timers.
  // With A running and B pushed, A is counted once and merely exits; popping B leaves no B to
  // count, and B is cleaned up.
  if (std::count(stack_.begin(), stack_.end(), scene) == 0) scene->cleanup();
}

void Director::draw(const Rect& viewport) {
  renderer().setScreen(viewport, visibleSize_);
  renderer().clear(kBlack);
  if (running_) running_->drawAlone();
  overlay().drawAlone();
  renderer().flush();
}

void Director::shutDown() {
  input().cancelTouches();
  // With the stack emptied first, retire() counts no scene as covered and cleans them all up.
  const auto covered = std::exchange(stack_, {});
  retire(running_);
  running_.reset();
  for (Scene* scene : covered) retire(scene);
  overlay().removeAllChildren();
  stopped_ = quitting_ = false;
  releaseFrameObjects();
}

}  // namespace engine
