#pragma once

#include <string>
#include <vector>

#include "Classes/component/depends/DateHelper.h"
#include "Classes/ui/ScreenLock.h"
#include "Classes/ui/StudioLayer.h"
#include "Classes/ui/touch/Touching.h"

namespace engine {
class Armature;
}

namespace game {

// Everything in which UtilSet and GXHelper agree.
class CommonHelper : public DateHelper {
 public:
  static constexpr int kLockTag = 0x8801;

  // Removes one lock of either helper.
  static void unlockScreen() { ScreenLock::unlock({kLockTag}); }

  // Whether the node and all its ancestors are visible; true for null.
  static bool isAncestorsVisible(const Node* node) { return !node || node->isShown(); }
  static void setBonesBlendFuncAlpha(Armature* armature);

  static Widget* loadWidgetFromJson(const std::string& path);
  // The first node of that name under `root`; null unless it is a T. A widget of any kind takes the callback.
  template <class T = Widget>
  static T* findViewByName(Node* root, const std::string& name, const Widget::TouchCallback& callback = nullptr) {
    return dynamic_cast<T*>(StudioLayer::findViewByName<Widget>(root, name, callback));
  }
  // These give the callback to the widgets, or buttons, under `root`, but not to those inside one of them.
  static void setWidgetsEvent(Node* root, const Widget::TouchCallback& callback);
  static void setButtonsEvent(Node* root, const Widget::TouchCallback& callback);

  // True with a probability from 0 to 1, in whole percents.
  static bool percentToDo(float probability);

  // Empty pieces stay in the result.
  static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
  static std::string atos(int64_t value) { return std::to_string(value); }

  static bool isiPhoneSystem() { return false; }
  static bool isAndroidSystem() { return true; }

 protected:
  static constexpr const char* kBadRange = "最小值大于最大值错误";
  static constexpr const char* kNoBone = "The Bone is nullptr";

  using TouchReport = std::function<void(Widget::TouchEventType, const Touch&)>;
  using HitTest = std::function<bool(const Touch&)>;

  // Reports the touches that begin on the node while it is shown and, if `moves`, drags it along. Without a hit test
  // the bounding box counts.
  static void watchTouches(Node& node, bool moves, Swallow swallow, TouchReport report, HitTest hits = nullptr);
  // `min` plus a multiple of one in the last of `digits` decimals, below `max` + 1.
  static float randomDecimal(float min, float max, int digits);
};

// Both ends are included.
int randomInRange(int min, int max);

}  // namespace game
