#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/depends/module/ModelLayer.h"

namespace game {

// What the makeup and spa layers share: a tray of tools that work on the model, and the ToolManager's callbacks as
// hooks.
class ToolLayer : public ModelLayer {
 public:
  // Makes the hooks below the ToolManager's callbacks.
  void onEnter() override;
  // The news goes no further, not even to the children.
  void onEnterTransitionDidFinish() override {}
  bool onBackKeyDown() override { return true; }

  ToolPageControl* getTray() const { return tray; }

 protected:
  // Takes the ToolManager over from whoever had it. It lies just below the content layer, so that a tray in that layer
  // or above hears a touch first. Logics put their foam and particles into its parent, which is this layer unless
  // named.
  void resetToolManager(Node* parent = nullptr);
  // A tray with the table's tools, for the caller to add; empty when the table cannot be read. The model has to exist
  // and the ToolManager to be registered by then.
  ToolPageControl* loadTools(const std::string& path, float height, float marginBottom);
  void changeBoneSkin(const std::string& boneName, const std::string& imagePath);
  // Null when there is no such bone, and with a log line when there is no model.
  Bone* findBone(const std::string& boneName) const;

  virtual void toolAdded(Tool* /*tool*/) {}
  // May this tool be used now?
  virtual bool touchTool(Tool* /*tool*/) { return true; }
  virtual void toolCanNotUse(Tool* /*tool*/) {}
  // Cuts the use short if touchTool() refuses it.
  virtual void toolBegin(Tool* tool) { admitTool(tool); }
  virtual void toolMove(Tool* /*tool*/) {}
  virtual void toolEnd(Tool* /*tool*/) {}
  // A swipe has turned the tray to this page.
  virtual void pageChange(long page) = 0;

  bool admitTool(Tool* tool);

  RefPtr<ToolPageControl> tray;
  long currentPage = 1;
};

}  // namespace game
