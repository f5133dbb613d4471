#include "tests/monkey/Toddler.h"

#include "engine/input/InputDispatcher.h"
#include "engine/rig/Armature.h"

namespace game {
namespace {

// The middles of the things on screen: small pictures and, on a figure, its displays.
std::vector<Vec2> thingsInSight() {
  constexpr float kSmallest = 16, kLargest = 420;
  std::vector<Vec2> places;
  const auto consider = [&](const Node& node) {
    const Rect box = node.getWorldBounds();
    if (box.size.width > kSmallest && box.size.width < kLargest && Rect({0, 0}, visibleSize()).contains(box.center()))
      places.push_back(box.center());
  };
  GameSession::findIf([&](Node& node) {
    if (!node.isShown()) return false;
    consider(node);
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
  static constexpr std::pair<Whim, int> kWhims[] = {{&Toddler::tap, 30},
                                                    {&Toddler::doubleTap, 10},
                                                    {&Toddler::hold, 8},
                                                    {&Toddler::drag, 25},
                                                    {&Toddler::scribble, 15},
                                                    {&Toddler::twoFingers, 6},
                                                    {&Toddler::changeTheHostsMind, 6}};
  int choice = roll(100);
  for (const auto& [whim, percent] : kWhims) {
    if ((choice -= percent) >= 0) continue;
    (this->*whim)();
    break;
  }
  maybeInterrupt();
  game_.runFrames(oneIn(4) ? roll(60) : roll(4));
}

Vec2 Toddler::anywhere() {
  const int x = roll(visibleSize().width), y = roll(visibleSize().height);
  return Vec2(x, y);
}

Vec2 Toddler::somewhereInteresting() {
  constexpr int kShake = 10;
  // The HUD leads out of the scene, so it is visited mostly by accident.
  const Rect hud(0, visibleSize().height - 260, 180, 260);
  const std::vector<Vec2> places = thingsInSight();
  if (places.empty() || oneIn(5)) return anywhere();
  const Vec2 place = places[roll(places.size())];
  if (hud.contains(place) && !oneIn(4)) return anywhere();
  const int x = roll(2 * kShake), y = roll(2 * kShake);
  return place + Vec2(x - kShake, y - kShake);
}

void Toddler::release(int finger) { oneIn(25) ? game_.touchCancel(finger) : game_.touchUp(finger); }

void Toddler::tap() {
  const Vec2 place = somewhereInteresting();
  if (!oneIn(4)) return game_.tap(place);
  for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) input().postTouch(phase, 0, place);
  game_.runFrames();
}

void Toddler::doubleTap() {
  const Vec2 place = somewhereInteresting();
  for (int taps = 2 + roll(2); taps > 0; --taps) {
    game_.tap(place);
    game_.runFrames(roll(10));
  }
}

void Toddler::hold() {
  game_.touchDown(somewhereInteresting());
  game_.runFrames(20 + roll(100));
  maybeInterrupt();
  release();
}

void Toddler::drag() {
  game_.touchDown(somewhereInteresting());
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
  game_.touchDown(somewhereInteresting());
  const Vec2 middle = somewhereInteresting();
  game_.slideTo(middle);
  for (int strokes = 4 + roll(12); strokes > 0; --strokes) {
    const Vec2 reach = (anywhere() - visibleSize().center()) / 6.f;
    game_.slideTo(middle + reach, 4);
    maybeInterrupt();
  }
  release();
}

void Toddler::twoFingers() {
  for (const int finger : {0, 1}) game_.touchDown(somewhereInteresting(), finger);
  for (const int finger : {0, 1}) game_.slideTo(somewhereInteresting(), 5, finger);
  const int first = roll(2);
  release(first);
  if (oneIn(2)) game_.touchDown(somewhereInteresting(), first);
  game_.runFrames(roll(20));
  for (const int finger : {0, 1}) release(finger);
}

void Toddler::maybeInterrupt() {
  if (oneIn(250)) game_.pressBack();
  if (oneIn(120)) leaveAndReturn();
  if (game_.host.isAdOpen() && oneIn(3)) game_.host.closeAd();
}

void Toddler::leaveAndReturn() {
  game_.app.onBackground();
  game_.clock().advance(roll(100));
  game_.app.onForeground();
}

void Toddler::changeTheHostsMind() {
  using Host = ScriptedHost;
  const auto upTo = [this]<class Outcome>(Outcome last) {
    return static_cast<Outcome>(roll(static_cast<int>(last) + 1));
  };
  game_.host.interstitial = upTo(Host::Interstitial::StaysOpen);
  game_.host.video = upTo(Host::Video::StaysOpen);
  game_.host.permission = upTo(Host::Permission::Unanswered);
  game_.host.adSeconds = roll(30) / 10.f;
  game_.host.network = !oneIn(5);
}

}  // namespace game
