// The actions that change a node little by little.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressBar.h"

namespace engine::act {
namespace {

using Path = std::function<Vec2(float progress)>;

// Takes a property from its present value to the goal that `goalFrom` derives from it.
template <class Getter, class Setter, class Goal>
Action change(float seconds, Ease ease, Getter get, Setter set, Goal goalFrom) {
  // The present value is read and the goal worked out once, when the action starts; later changes
  // to the property by others are overwritten at the next update.
  return tween(seconds, ease, [=](Node& node) -> Apply {
    const auto from = (node.*get)();
    // Both sets of mix are needed: glm's serves floats and vectors, the engine's serves colours
    // and opacity bytes.
    return [&node, set, from, to = goalFrom(from)](float t) {
      using glm::mix, engine::mix;
      (node.*set)(mix(from, to, t));
    };
  });
}

template <class T>
auto always(T goal) {
  // Takes the starting value only to fit the shape of `goalFrom`, and ignores it.
  return [goal](T) { return goal; };
}

// Follows offsets from the node's place, and goes along when something else moves the node meanwhile.
Action travelBy(float seconds, Ease ease, Path offsetAt) {
  return tween(seconds, ease, [offsetAt](Node& node) -> Apply {
    return [&node, offsetAt, origin = node.getPosition(), last = node.getPosition()](float t) mutable {
      // Whatever moved the node since the last update shifts the origin too. If this wrote x = 110
      // from an origin of 100 and the node now stands at 115, the origin becomes 105, and an
      // offset of 12 leads to 117. Two such actions on one node thus add up.
      origin += node.getPosition() - last;
      node.setPosition(last = origin + offsetAt(t));
    };
  });
}

// The height of a row of parabolas.
Vec2 hop(float t, float height, int jumps) {
  // The phase starts again at each jump. With two jumps, t = 0.25 gives phase 0.5 and so the full
  // height; at t = 1 the phase is 0, which puts the node back on the ground.
  const float phase = glm::fract(t * jumps);
  return {0, 4 * height * phase * (1 - phase)};
}

// A tween that suits one class of node; on any other it is reported and only takes its time.
template <class T>
Action tweenOf(float seconds, std::function<Apply(T&)> begin) {
  return tween(seconds, Ease::Linear, [begin](Node& node) -> Apply {
    auto* suited = dynamic_cast<T*>(&node);
    // An empty Apply is one that tween() skips while it still counts the time, so a sequence keeps
    // its rhythm.
    return verify(suited, "the action does not suit this node") ? begin(*suited) : nullptr;
  });
}

}  // namespace

// `begin` is called when the run starts, and the elapsed time lives in the run, so every
// performance has its own. A length of zero is over at the first update, before any division by
// it.
Action tween(float seconds, Ease ease, std::function<Apply(Node&)> begin) {
  return Action([seconds, ease, begin = std::move(begin)](Node& node) -> Action::Run {
    return [seconds, ease, apply = begin(node), elapsed = 0.f](float step) mutable -> std::optional<float> {
      elapsed += step;
      // The slack keeps a rounding error in the summed steps from costing one more update.
      const bool over = elapsed + kTimeSlack >= seconds;
      // The last update passes exactly 1 and leaves the easing out, so that the goal is met
      // without rounding.
      if (apply) apply(over ? 1 : eased(ease, elapsed / seconds));
      // With 0.4 s of a 0.5 s tween gone, a step of 0.3 s brings it to 0.7 and answers 0.2 left
      // over. The clamp matters when the slack ended the tween early, as the difference is then
      // negative.
      return over ? std::optional(std::clamp(elapsed - seconds, 0.f, step)) : std::nullopt;
    };
  });
}

Action delay(float seconds) {
  return tween(seconds, Ease::Linear, [](Node&) { return Apply(); });
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
  return change(seconds, ease, &Node::getPosition, &Node::setPosition, always(position));
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
  return travelBy(seconds, ease, [=](float t) { return offset * t; });
}

// Follows a fixed line from the starting place, so unlike jumpBy it overrides any other movement
// of the node.
Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return tween(seconds, Ease::Linear, [=](Node& node) -> Apply {
    return [=, &node, from = node.getPosition()](float t) {
      node.setPosition(glm::mix(from, position, t) + hop(t, height, jumps));
    };
  });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return travelBy(seconds, Ease::Linear, [=](float t) { return offset * t + hop(t, height, jumps); });
}

Action scaleTo(float seconds, float scale, Ease ease) { return scaleTo(seconds, Vec2(scale), ease); }

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
  return change(seconds, ease, &Node::getScaleXY, &Node::setScaleXY, always(scale));
}

// The factor applies to the scale at the start of each performance, so a factor of 2 played twice
// in a row gives four times the size.
Action scaleBy(float seconds, float factor, Ease ease) {
  return change(seconds, ease, &Node::getScaleXY, &Node::setScaleXY, [=](Vec2 from) { return from * factor; });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
  return tween(seconds, ease, [=](Node& node) -> Apply {
    // The remainder lies between -180 and 180. From 350 to 10 the difference is -340 and the turn
    // 20, so the rotation runs from -10, the same angle as 350, up to 10.
    const float turn = std::remainder(degrees - node.getRotation(), 360.f);
    return [=, &node](float t) { node.setRotation(degrees - turn * (1 - t)); };
  });
}

// The angle is not reduced to one turn: 720 spins the node round twice.
Action rotateBy(float seconds, float degrees, Ease ease) {
  return change(seconds, ease, &Node::getRotation, &Node::setRotation, [=](float from) { return from + degrees; });
}

Action fadeTo(float seconds, uint8_t opacity) {
  return change(seconds, Ease::Linear, &Node::getOpacity, &Node::setOpacity, always(opacity));
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) {
  return change(seconds, Ease::Linear, &Node::getColor, &Node::setColor, always(color));
}

Action progressTo(float seconds, float percentage) {
  return tweenOf<ProgressBar>(seconds, [=](ProgressBar& bar) -> Apply {
    return [=, &bar, from = bar.getPercentage()](float t) { bar.setPercentage(glm::mix(from, percentage, t)); };
  });
}

Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
  // Without this the last index below, size() - 1, would wrap around for an empty list.
  if (frames.empty()) return delay(0);
  return tweenOf<Sprite>(frames.size() * secondsPerFrame, [frames](Sprite& sprite) -> Apply {
    // Each frame gets an equal share of the progress. Of four frames, t = 0.3 gives 1.2 and so
    // frame 1; t = 1 gives 4, which the minimum holds at frame 3.
    return
        [frames, &sprite](float t) { sprite.setFrame(frames[std::min<size_t>(t * frames.size(), frames.size() - 1)]); };
  });
}

Action animateFiles(const std::vector<std::string>& paths, float secondsPerFrame) {
  std::vector<SpriteFrame> frames;
  // The textures are loaded when the action is made, not when it runs. A file that yields none is
  // left out, which shortens the animation; if none loads, the result is an empty delay.
  for (const std::string& path : paths)
    if (Texture* texture = textures().load(path)) frames.emplace_back(texture);
  return animate(std::move(frames), secondsPerFrame);
}

}  // namespace engine::act
