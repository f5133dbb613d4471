// The actions that take no time of their own: single steps, and ways of combining other actions.
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

using Leftover = std::optional<float>;

// Plays `action` while `rounds` is not used up; without a count it never is.
Action loop(Action action, std::optional<int> rounds) {
  // Each start gets its own copy of the action and its own count, so one recipe can run on several
  // nodes without their rounds mixing.
  return Action([action = std::move(action), rounds](Node& node) -> Action::Run {
    return [&node, action, rounds = rounds, current = Action::Run()](float seconds) mutable -> Leftover {
      while (!rounds || *rounds > 0) {
        const bool fresh = !current;
        if (fresh) current = action.start(node);
        const Leftover left = current(seconds);
        if (!left) return std::nullopt;
        // Dropping the finished run makes the next pass start the action anew, so it reads the
        // node as the last round left it. A repeated moveBy therefore goes on from where it
        // arrived.
        current = nullptr;
        if (rounds) --*rounds;
        // An endless loop of something that takes no time gets one round a step.
        if (!rounds && fresh && *left >= seconds) return std::nullopt;
        // Time that a round did not need goes into the next one. With rounds of 0.3 s, a step of
        // 0.5 s ends one round and plays 0.2 s of the following.
        seconds = *left;
      }
      return seconds;
    };
  });
}

}  // namespace

// The callback runs at the first update, not at start, and the whole step is handed back, so the
// next action of a sequence runs within the same update.
Action callWithNode(std::function<void(Node&)> callback) {
  return Action([callback = std::move(callback)](Node& node) -> Action::Run {
    return [&node, callback](float seconds) {
      if (callback) callback(node);
      return Leftover(seconds);
    };
  });
}

Action call(std::function<void()> callback) {
  return callWithNode([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action after(float seconds, std::function<void()> callback) {
  return sequence({delay(seconds), call(std::move(callback))});
}

Action place(Vec2 position) {
  return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action show() {
  return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
  return Action([steps = std::move(steps)](Node& node) -> Action::Run {
    return [&node, steps, next = size_t{0}, current = Action::Run()](float seconds) mutable -> Leftover {
      while (current || next < steps.size()) {
        // A step is started only when its turn comes, so it takes its starting values from what
        // the earlier steps did to the node.
        if (!current) current = steps[next++].start(node);
        const Leftover left = current(seconds);
        if (!left) return std::nullopt;
        current = nullptr;
        // With a delay of 0.5 s before a call, a step of 0.6 s leaves 0.1 s after the delay, and
        // the call runs in that same update.
        seconds = *left;
      }
      return seconds;
    };
  });
}

Action together(std::vector<Action> parts) {
  return Action([parts = std::move(parts)](Node& node) -> Action::Run {
    std::vector<Action::Run> runs;
    for (const Action& part : parts) runs.push_back(part.start(node));
    return [runs = std::move(runs)](float seconds) mutable -> Leftover {
      // The part that ends last has the least time over: parts of 0.2 s and 0.5 s in a step of 0.6
      // s leave 0.4 and 0.1, and 0.1 is answered. Without any parts the whole step comes back.
      float least = seconds;
      for (Action::Run& run : runs) {
        const Leftover left = run(seconds);
        if (!left) continue;
        least = std::min(least, *left);
        run = nullptr;
      }
      // Finished runs are only blanked inside the loop and erased here, since erasing there would
      // upset the iteration. Once gone they are not called again.
      std::erase(runs, nullptr);
      return runs.empty() ? Leftover(least) : std::nullopt;
    };
  });
}

Action repeat(Action action, int times) { return loop(std::move(action), times); }

Action forever(Action action) { return loop(std::move(action), std::nullopt); }

}  // namespace engine::act
