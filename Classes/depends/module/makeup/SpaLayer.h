#pragma once

#include "Classes/depends/module/makeup/ToolLayer.h"
#include "engine/core/Events.h"

namespace game {

// The base of the screens that have tools but no item grid. It binds no tap callback: that is left to each of them.
class SpaLayer : public ToolLayer {
 public:
  // False for a bone that shows nothing or is transparent; true when there is no such bone.
  bool isBoneShow(const std::string& boneName) const;

 protected:
  // Hides the bones that appear only later.
  virtual void preHideModel() = 0;

  // These hear the logics of every tool, also of another layer's. The payload is a LogicData.
  virtual void logicDone(const Event& /*event*/) {}
  virtual void logicBegin(const Event& /*event*/) {}
  virtual void logicMove(const Event& /*event*/) {}
  // Clears what the tools of the page just left have made.
  void pageChange(long page) override;

  void hideBone(const std::string& boneName) { setBoneOpacity(boneName, 0); }
  void showBone(const std::string& boneName) { setBoneOpacity(boneName, 255); }
  // A canvas is left empty rather than transparent, and so does not fade in.
  void fadeBoneSkinOut(const std::string& boneName, float seconds);
  void fadeBoneSkinIn(const std::string& boneName, float seconds);

 private:
  void initModule() final;
  void setBoneOpacity(const std::string& boneName, uint8_t opacity);
  Node* displayOf(const std::string& boneName) const { return model ? model->getDisplay(boneName) : nullptr; }

  Subscription doneListener_, beginListener_, moveListener_;
};

}  // namespace game
