#pragma once

#include "Classes/depends/component/scribble/ScribbleNode.h"

namespace game {

// A canvas that paints by itself under the finger. It claims touches anywhere on the screen for as long as it exists.
class ScribbleTouchNode : public ScribbleNode {
 public:
  static ScribbleTouchNode* create(Size size) { return createObject<ScribbleTouchNode>(size); }
  bool init(Size size) override;

  bool isEnabled() const { return enabled_; }
  // Leaves the painting to the owner, for good.
  void disable() { enabled_ = false; }

  virtual bool touchBegan(const Touch& touch);
  // Dabs are laid from the finger backwards, because a segment leaves out its end and that one is painted already.
  virtual void touchMoved(const Touch& touch) { paint(touch.location, touch.previous); }
  virtual void touchEnded(const Touch& touch) { paint(touch.location); }

 protected:
  RefPtr<TouchListener> touchListener_;

 private:
  bool enabled_ = true;
};

}  // namespace game
