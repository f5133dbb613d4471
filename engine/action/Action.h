#pragma once

#include <functional>
#include <optional>

namespace engine {

class Node;

// A recipe for changing a node over time (see Actions.h). It is a plain value: one action may run on many nodes, or
// twice in one sequence. It reads the values that it starts from at its first update.
class Action {
 public:
  // One performance: advances by some seconds and, once it is over, answers how many of them it did not need.
  using Run = std::function<std::optional<float>(float seconds)>;

  explicit Action(std::function<Run(Node&)> start) : start_(std::move(start)) {}
  Run start(Node& node) const { return start_(node); }

 private:
  std::function<Run(Node&)> start_;
};

}  // namespace engine
