#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// A value in an asset file. Asking it for what it is not abandons the file (see readDocument), so a reader states only
// what a good file looks like. Every number is finite and of a sane size, and the nesting is shallow.
class Field {
 public:
  enum class Syntax { Json, PropertyList };

  float number() const;
  // A whole number from 0 to below `count`.
  int index(int count) const;
  const std::string& text() const;
  Vec2 pair() const;
  // Three or four channels from 0 to 255.
  Color color() const;
  // The elements of a list, of which there must be `least` or more.
  const std::vector<Field>& items(size_t least = 0) const;
  // The members of an object, each with its key().
  const std::vector<Field>& members() const;
  const std::string& key() const { return key_; }

  // A member that must be there.
  const Field& operator[](std::string_view key) const;
  // These take members that may be left out.
  const Field* find(std::string_view key) const;
  float number(std::string_view key, float otherwise) const;
  bool flag(std::string_view key, bool otherwise) const;
  std::string text(std::string_view key, const std::string& otherwise) const;
  Vec2 pair(std::string_view key, Vec2 otherwise) const;
  const std::vector<Field>& list(std::string_view key) const;

  // Abandons the file; the complaint reads on from this field's name.
  [[noreturn]] void reject(const std::string& complaint) const;

 private:
  friend class FieldParser;
  enum class Kind { Nothing, Flag, Number, Text, List, Object };

  void expect(Kind kind, const char* description) const;

  Kind kind_ = Kind::Nothing;
  std::string key_;  // an element has that of its list
  float number_ = 0;
  std::string text_;
  std::vector<Field> children_;
};

// Parses `text` and hands its root to `read`. When either finds fault, logs one line under `name` and answers false.
bool readDocument(const std::string& name, std::string_view text, const std::function<void(const Field&)>& read,
                  Field::Syntax syntax = Field::Syntax::Json);

}  // namespace engine
