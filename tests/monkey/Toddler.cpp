/*
 * Turns a stream of random numbers into touches, back presses and news from the host. A fidget
 * draws one gesture by weight; the gesture looks for places among what is on screen at that moment
 * and plays itself through the game session. Interruptions are rolled between gestures and also in
 * the middle of the longer ones, while a finger is still down. Chance comes only from roll, so a
 * run depends on the number and order of the rolls: one roll more, or two swapped, and a seed
 * plays a different game from there on.
 */
#include "tests/monkey/Toddler.h"

#include "Classes/bridge/wire/AdBridges.h"
#include "Classes/bridge/wire/RuntimePermissionJNI.h"
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "Classes/ui/HBSprite.h"
#include "Classes/ui/TouchLayer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/rig/Armature.h"
#include "engine/ui/Control.h"
#include "tests/support/Dragging.h"

namespace game {
namespace {

bool isOnScreen(Vec2 place) { return Rect({0, 0}, visibleSize()).contains(place); }

// True when the node is at least one of these kinds or derives from one.
template <class... Kinds>
bool isOneOf(const Node& node) {
  return (dynamic_cast<const Kinds*>(&node) || ...);
}

// The middles of the things on screen: small pictures and, on a figure, its displays. Toys are what answers a touch.
std::vector<Vec2> thingsInSight(bool onlyToys) {
  // Both limits are exclusive and apply to the width alone, so a backdrop 640 wide is no thing to
  // touch, however low it is.
  constexpr float kSmallest = 16, kLargest = 420;
  std::vector<Vec2> places;
  const auto consider = [&](const Node& node) {
    const Rect box = node.getWorldBounds();
    if (box.size.width > kSmallest && box.size.width < kLargest && isOnScreen(box.center()))
      places.push_back(box.center());
  };
  // The search serves as a walk over the nodes: the predicate answers false on both paths, so no
  // node ends it as a match.
  GameSession::findIf([&](Node& node) {
    if (!node.isShown() || (onlyToys && !isOneOf<Control, HBSprite, Tool, TouchLayer>(node))) return false;
    consider(node);
    // A figure can be wider than the limit while its parts are not, so the picture on each bone is
    // measured by itself. With onlyToys a figure gets this far only if it is also one of the four
    // kinds above.
    if (const auto* figure = dynamic_cast<Armature*>(&node))
      for (const Bone* bone : figure->getBones())
        if (const Skin* picture = bone->getDisplay<Skin>()) consider(*picture);
    return false;
  });
  return places;
}

}  // namespace

void Toddler::fidget() {
  using Whim = void (Toddler::*)();
  // The weights add up to 100, the range of the roll below. With a smaller sum the highest rolls
  // would choose nothing.
  static constexpr std::pair<Whim, int> kWhims[] = {
      {&Toddler::tap, 25},       {&Toddler::drum, 10},      {&Toddler::swipe, 8},
      {&Toddler::doubleTap, 10}, {&Toddler::hold, 6},       {&Toddler::drag, 20},
      {&Toddler::scribble, 11},  {&Toddler::twoFingers, 5}, {&Toddler::changeTheHostsMind, 5}};
  // Each weight is taken off until the rest turns negative. A roll of 40 leaves 15 after tap and 5
  // after drum, then -3 at swipe, which is played.
  int choice = roll(100);
  for (const auto& [whim, percent] : kWhims) {
    if ((choice -= percent) >= 0) continue;
    (this->*whim)();
    break;
  }
  maybeInterrupt();
  game_.runFrames(oneIn(6) ? roll(60) : roll(4));
}

Vec2 Toddler::anywhere() {
  // Two declarators are evaluated in order, whereas two arguments of one call may be rolled in
  // either order, and a seed could then give different places with another compiler.
  const int x = roll(visibleSize().width), y = roll(visibleSize().height);
  return Vec2(x, y);
}

Vec2 Toddler::somewhereInteresting(bool onlyToys) {
  constexpr int kShake = 10;
  // The HUD leads out of the scene, so it is visited mostly by accident.
  const Rect hud(0, visibleSize().height - 260, 180, 260);
  const std::vector<Vec2> places = thingsInSight(onlyToys);
  // The empty case has to return before the roll below, which would divide by zero.
  if (places.empty() || oneIn(5)) return anywhere();
  const Vec2 place = places[roll(places.size())];
  if (hud.contains(place) && !oneIn(6)) return anywhere();
  // The shake runs from -10 to 9 on each axis, so a place at the rim can end up slightly off
  // screen.
  const int x = roll(2 * kShake), y = roll(2 * kShake);
  return place + Vec2(x - kShake, y - kShake);
}

// A video badge is as bright as any toy.
Vec2 Toddler::somethingToTouch() {
  const std::vector<Sprite*> badges = oneIn(12) ? findPictures("public_btn_free") : std::vector<Sprite*>();
  // The -1 stands for no badge. It lies outside the screen, so the next line falls back to an
  // ordinary place, as it does for a badge that is out of sight.
  const Vec2 badge = badges.empty() ? Vec2(-1) : game_.centerOf(badges[roll(badges.size())]);
  return isOnScreen(badge) ? badge : somewhereInteresting(!oneIn(3));
}

void Toddler::release(int finger) { oneIn(25) ? game_.touchCancel(finger) : game_.touchUp(finger); }

void Toddler::tap() {
  const Vec2 place = somethingToTouch();
  if (!oneIn(4)) return game_.tap(place);
  // Down and up are posted with no frame run between them, which is how a tap shorter than a frame
  // looks to the game.
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) input().postTouch(phase, 0, place);
  game_.runFrames();
}

void Toddler::doubleTap() {
  // The place is chosen once, so the two or three taps hit the same spot. A drum chooses anew for
  // each tap.
  const Vec2 place = somethingToTouch();
  for (int taps = 2 + roll(2); taps > 0; --taps) {
    game_.tap(place);
    game_.runFrames(roll(10));
  }
}

void Toddler::drum() {
  for (int taps = 3 + roll(8); taps > 0; --taps) tap();
}

void Toddler::swipe() {
  // Left is listed twice, which gives it two swipes in five.
  constexpr Vec2 kWays[] = {{-200, 0}, {-200, 0}, {200, 0}, {0, 200}, {0, -200}};
  const Vec2 from = somewhereInteresting();
  const Vec2 to = from + kWays[roll(std::size(kWays))];
  game_.drag(from, to, 2 + roll(4));
}

void Toddler::hold() {
  game_.touchDown(somethingToTouch());
  game_.runFrames(20 + roll(100));
  maybeInterrupt();
  release();
}

void Toddler::drag() {
  game_.touchDown(somethingToTouch());
  if (oneIn(3)) game_.runFrames(30);
  for (int stops = 1 + roll(3); stops > 0; --stops) {
    const Vec2 stop = somewhereInteresting();
    game_.slideTo(stop, 1 + roll(20));
    maybeInterrupt();
    if (oneIn(4)) game_.runFrames(roll(90));
  }
  release();
}

void Toddler::scribble() {
  game_.touchDown(somethingToTouch());
  const Vec2 middle = somewhereInteresting();
  game_.slideTo(middle);
  for (int strokes = 4 + roll(12); strokes > 0; --strokes) {
    // A sixth of the way from the screen's middle to a random point is at most a twelfth of the
    // screen to each side: 50 on a screen 600 wide.
    const Vec2 reach = (anywhere() - visibleSize().center()) / 6.f;
    game_.slideTo(middle + reach, 4);
    maybeInterrupt();
  }
  release();
}

void Toddler::twoFingers() {
  for (const int finger : {0, 1}) game_.touchDown(somethingToTouch(), finger);
  for (const int finger : {0, 1}) game_.slideTo(somewhereInteresting(), 5, finger);
  // Either finger may lift first, and half the time it lands again elsewhere while the other is
  // still down.
  const int first = roll(2);
  release(first);
  if (oneIn(2)) game_.touchDown(somethingToTouch(), first);
  game_.runFrames(roll(20));
  for (const int finger : {0, 1}) release(finger);
}

void Toddler::maybeInterrupt() {
  if (oneIn(250)) game_.pressBack();
  if (oneIn(120)) leaveAndReturn();
  if (oneIn(40)) hearFromTheHost();
  // Without an open ad the second condition is not rolled, so an open ad also changes the rolls
  // that follow.
  if (game_.host.isAdOpen() && oneIn(3)) game_.host.closeAd();
}

void Toddler::leaveAndReturn() {
  game_.app.onBackground();
  game_.clock().advance(roll(100));
  game_.app.onForeground();
}

// Ads are loaded ahead and a permission can be answered late, so such news comes unasked.
void Toddler::hearFromTheHost() {
  // Drawn before the switch, so each kind of news costs this roll, whether it uses the number or
  // not.
  const int photographer = 1 + roll(2);
  switch (roll(5)) {
    case 0: return InterstitialAdsJNI::getInstance()->onInterstitialLoaded();
    case 1: return InterstitialAdsJNI::getInstance()->onInterstitialFailed("no fill");
    case 2: return RewardedAdsJNI::getInstance()->onRewardedLoaded();
    case 3: return RewardedAdsJNI::getInstance()->onRewardedFailed("no fill");
    default: return RuntimePermissionJNI::getInstance()->onNotifyGranted(photographer, oneIn(2));
  }
}

void Toddler::changeTheHostsMind() {
  using Host = ScriptedHost;
  // Picks from the enumerators up to and including the last one named, which relies on their
  // values running from 0 without gaps.
  const auto upTo = [this]<class Outcome>(Outcome last) {
    return static_cast<Outcome>(roll(static_cast<int>(last) + 1));
  };
  game_.host.interstitial = upTo(Host::Interstitial::StaysOpen);
  game_.host.video = upTo(Host::Video::StaysOpen);
  // Granted gets at least half of the rolls, so that what lies behind a permission is reached
  // often.
  game_.host.permission = oneIn(2) ? Host::Permission::Granted : upTo(Host::Permission::Unanswered);
  game_.host.adSeconds = roll(30) / 10.f;
  game_.host.network = !oneIn(5);
}

}  // namespace game
