#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace game {

using TextList = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;

// An argument or result of a host method. The empty state stands for void, for null, and for a call that threw.
using HostValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, TextList, TextMap>;

// One object of the application layer, as a bridge sees it. It may live in a JVM or in this process.
class HostObject {
 public:
  using MethodId = size_t;
  using Arguments = std::span<const HostValue>;

  virtual ~HostObject() = default;

  // The two steps of taking hold of the object that can fail in a JVM.
  virtual bool holdClass() { return true; }
  virtual bool holdObject() { return true; }

  // `descriptor` is in JNI notation, such as "(IJ)V".
  virtual std::optional<MethodId> findMethod(const char* name, const char* descriptor) = 0;
  virtual HostValue call(MethodId method, Arguments arguments) = 0;
};

}  // namespace game
