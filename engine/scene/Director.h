#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Owns the stack of scenes and makes the frames.
class Director {
 public:
  // Changes take effect when the current step ends. Each gives the new scene enter and transition-finished; the old
  // one exits and, unless it is only covered, is cleaned up. A null scene is ignored; popping the last one quits.
  void runScene(Scene* scene) { pushScene(scene); }
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  Scene* getRunningScene() const { return running_; }
  bool hasNoScene() const { return stack_.empty(); }
  bool isFading() const;
  // Whether a fade is running or a change is waiting for the step's end.
  bool isChangingScene() const;

  // Always on stage, drawn above every scene and asked first for touches.
  Layer& overlay();

  // The drawing surface in pixels. Setting it also makes a point one pixel.
  Size getFrameSize() const { return frameSize_; }
  void setFrameSize(Size pixels);
  // The size in points that fills the surface, from (0, 0).
  Size getVisibleSize() const { return visibleSize_; }
  void setDesignResolution(Size points);

  float getFrameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  // While stopped, no steps are made. Stopping cancels the touches in progress.
  void stopFrames();
  void startFrames() { stopped_ = false; }
  bool isStopped() const { return stopped_; }
  // Asks the program to end.
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

  // One fixed step: posted work, input, actions and timers, scene changes.
  void step();
  long getStepCount() const { return steps_; }
  // Draws scene and overlay into a rectangle of the window's pixels, with black around it.
  void draw(const Rect& viewport);
  // Takes every scene off the stage and empties the overlay.
  void shutDown();

 private:
  friend class FadeTransition;
  void changeScene();
  void finishFade(FadeTransition& fade);
  // Takes a scene off the stage, and cleans it up unless it is only covered.
  void retire(Scene* scene);

  std::vector<RefPtr<Scene>> stack_;
  RefPtr<Scene> running_;
  RefPtr<Layer> overlay_;
  Size frameSize_, visibleSize_;
  float frameInterval_ = 1.f / 60;
  long steps_ = 0;
  bool stopped_ = false, quitting_ = false;
};

Director& director();
inline Size visibleSize() { return director().getVisibleSize(); }

}  // namespace engine
