#pragma once

#include <functional>
#include <utility>

#include "Classes/bridge/wire/HostObject.h"

namespace game {

// A host object made of functions. Each is found under the descriptor that its C++ signature spells, so one that does
// not fit its bridge fails to register, as it would in a JVM.
class LocalHostObject final : public HostObject {
 public:
  template <class Callable>
  void define(std::string name, Callable callable) {
    add(std::move(name), std::function(std::move(callable)));
  }

  std::optional<MethodId> findMethod(const char* name, const char* descriptor) override {
    for (MethodId id = 0; id < methods_.size(); ++id)
      if (methods_[id].name == name && methods_[id].descriptor == descriptor) return id;
    return std::nullopt;
  }

  HostValue call(MethodId method, Arguments arguments) override { return methods_[method].body(arguments); }

 private:
  struct Method {
    std::string name;
    std::string descriptor;
    std::function<HostValue(Arguments)> body;
  };

  // In the order of HostValue's alternatives.
  static constexpr const char* kTypeCodes[] = {
      "V", "Z", "I", "J", "F", "Ljava/lang/String;", "Ljava/util/ArrayList;", "Ljava/util/HashMap;",
  };

  template <class T>
  static std::string codeOf() {
    return kTypeCodes[HostValue(std::conditional_t<std::is_void_v<T>, std::monostate, std::decay_t<T>>()).index()];
  }

  template <class Result, class... Parameters>
  void add(std::string name, std::function<Result(Parameters...)> function) {
    const std::string descriptor = (std::string("(") + ... + codeOf<Parameters>()) + ")" + codeOf<Result>();
    methods_.push_back({std::move(name), descriptor, [function](Arguments arguments) {
                          return apply(function, arguments, std::index_sequence_for<Parameters...>());
                        }});
  }

  template <class Result, class... Parameters, size_t... Index>
  static HostValue apply(const std::function<Result(Parameters...)>& function, [[maybe_unused]] Arguments arguments,
                         std::index_sequence<Index...>) {
    if constexpr (std::is_void_v<Result>) {
      function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
      return {};
    } else {
      return function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
    }
  }

  std::vector<Method> methods_;
};

}  // namespace game
