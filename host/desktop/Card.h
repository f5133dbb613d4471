#pragma once

#include "Classes/util/Prelude.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Layout.h"

namespace game {

// One of the desktop host's layouts, host/<name>.csb. It lies on the director's overlay: above every scene, first for
// touches, and never in a photo. Each way of showing one answers null when its layout cannot be loaded.
class Card : public Node {
 public:
  // Stays until its button "close" or the back key is pressed.
  static Card* showDialog(const std::string& name, const std::string& message = "");
  // Passes by itself, and takes no input.
  static Card* showToast(const std::string& message);
  // Plays once through, and cannot be skipped.
  static Card* showClip(const std::string& name);
  // Stays beneath the other cards until it is removed.
  static Card* showStrip(const std::string& name);

  // Calls `tapped` whenever the named widget is.
  void onTap(const std::string& widgetName, std::function<void()> tapped);

  // Called when a dialog, toast or clip has gone.
  std::function<void()> onClosed;

 private:
  enum Level { kStrips, kDialogs, kToasts };

  static Card* show(const std::string& name, Level level);
  void write(const std::string& message);
  void dismiss();
  void closeAfterAnimation(const std::string& animation);

  RefPtr<Layout> layout_;
  Subscription backKey_;
};

}  // namespace game
