#pragma once

#include "Classes/ui/StudioLayer.h"

namespace game {

// The yes/no question. Its panel flies out of the node that asked, and back again before the answer is acted on.
// Only one is open at a time.
class PopDialog : public StudioLayer {
 public:
  using Callback = std::function<void()>;

  // Answers the open dialog, which is the earlier one if there was one; null when the layout is unusable.
  // The title key "title1" shows the layout's second title, an empty one both, and any other the first.
  static PopDialog* showInNode(Node* parent, const std::string& titleKey, Callback onYes, Node* from, Callback onNo,
                               const std::string& layoutFile);
  // Removes the open dialog at once, unanswered.
  static void clearDialog();
  static PopDialog* getOpenDialog() { return m_pPopDialog; }

  static PopDialog* create(const std::string& layoutFile, Node* from) {
    return createObject<PopDialog>(layoutFile, from);
  }
  bool init(const std::string& layoutFile, Node* from);

  void setYesBtnCall(Callback callback) { onYes_ = std::move(callback); }
  void setNoBtnCall(Callback callback) { onNo_ = std::move(callback); }
  // Only the first answer counts.
  void dialogClose(bool yes);

 protected:
  void onButtonClick(Widget* sender, Widget::TouchEventType type) override;

 private:
  void dialogShow(const std::string& titleKey);

  static inline WeakPtr<PopDialog> m_pPopDialog;

  Vec2 startPoint_;
  RefPtr<Node> backdrop_, panel_;
  Callback onYes_, onNo_;
  bool answered_ = false;
};

}  // namespace game
