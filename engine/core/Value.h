#pragma once

#include <string>
#include <variant>

namespace engine {

// Nothing, a flag, a number or a text, readable as any of them. What makes no sense as a number reads as 0.
class Value {
 public:
  using Content = std::variant<std::monostate, bool, int, double, std::string>;

  Value() = default;
  Value(bool flag) : content_(flag) {}
  Value(int number) : content_(number) {}
  Value(double number) : content_(number) {}
  Value(std::string text) : content_(std::move(text)) {}
  Value(const char* text) : content_(std::string(text)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
  bool asBool() const;
  int asInt() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  std::string asString() const;
  const Content& content() const { return content_; }

  bool operator==(const Value&) const = default;

 private:
  Content content_;
};

}  // namespace engine
