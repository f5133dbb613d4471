/*
 * Parses JSON or an XML property list into one tree of Field values, then lets a reader pull typed
 * values out of it. readDocument picks the syntax, FieldParser builds the whole tree before the
 * reader sees any of it, and the accessors check kinds as they are asked. A fault in the text, in
 * the tree or in what the reader expects throws the same Malformed exception, which readDocument
 * turns into a log line and false. Readers therefore need no error handling of their own.
 */
#include "engine/data/Field.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;
constexpr double kLargestNumber = 1e6;

// Known only in this source file, so an accessor that fails outside the callback of readDocument
// throws past the one place that handles it.
struct Malformed : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace

// Turns either syntax into fields.
class FieldParser {
 public:
  static Field json(std::string_view text) {
    const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw Malformed("it is not JSON");
    return fromJson(root, "", 0);
  }

  static Field propertyList(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) throw Malformed("it is not XML");
    // Without a plist element, or with an empty one, pugixml yields a null node whose name is
    // empty. That becomes a field of kind Nothing, and the fault shows once the reader asks it for
    // something.
    return fromXml(document.child("plist").first_child(), "", 0);
  }

 private:
  using Kind = Field::Kind;

  static Field open(const std::string& key, int depth) {
    constexpr size_t kLongestKey = 200;
    // The root has depth 0, so 64 levels below it pass. Checking before the children are visited
    // is what bounds the recursion of fromJson and fromXml.
    if (depth > kDeepestNesting) throw Malformed("it is nested too deeply");
    if (key.size() > kLongestKey) throw Malformed("it has an overlong key");
    Field field;
    field.key_ = key;
    return field;
  }

  static void setNumber(Field& field, double number, Kind kind = Kind::Number) {
    // The negated comparison also refuses NaN, for which `<=` is false; `> kLargestNumber` would
    // let it through.
    if (!(std::abs(number) <= kLargestNumber)) field.reject("is out of range");
    field.kind_ = kind;
    field.number_ = static_cast<float>(number);
  }

  static void setText(Field& field, std::string text) {
    field.kind_ = Kind::Text;
    field.text_ = std::move(text);
  }

  // A JSON null matches no branch and stays Nothing. It still counts as present, so an optional
  // number set to null is a fault and does not fall back to its default.
  static Field fromJson(const nlohmann::json& value, const std::string& key, int depth) {
    Field field = open(key, depth);
    if (value.is_boolean()) setNumber(field, value.get<bool>(), Kind::Flag);
    if (value.is_number()) setNumber(field, value.get<double>());
    if (value.is_string()) setText(field, value.get<std::string>());
    if (value.is_structured()) {
      field.kind_ = value.is_object() ? Kind::Object : Kind::List;
      // Elements take the key of their list, so a bad element of "sizes" is reported under
      // "sizes".
      for (auto child = value.begin(); child != value.end(); ++child)
        field.children_.push_back(fromJson(*child, value.is_object() ? child.key() : key, depth + 1));
    }
    return field;
  }

  static Field fromXml(pugi::xml_node element, const std::string& key, int depth) {
    Field field = open(key, depth);
    const std::string_view tag = element.name();
    if (tag == "true" || tag == "false") setNumber(field, tag == "true", Kind::Flag);
    if (tag == "real" || tag == "integer") setNumber(field, element.text().as_double());
    if (tag == "string") setText(field, element.child_value());
    if (tag == "dict" || tag == "array") {
      field.kind_ = tag == "dict" ? Kind::Object : Kind::List;
      // A dict is a flat run of key and value elements, so the last key seen names the value that
      // follows. An array has no keys, and its elements keep the one passed in.
      std::string childKey = key;
      for (const pugi::xml_node child : element.children()) {
        if (std::string_view(child.name()) == "key")
          childKey = child.child_value();
        else
          field.children_.push_back(fromXml(child, childKey, depth + 1));
      }
    }
    return field;
  }
};

void Field::reject(const std::string& complaint) const {
  std::string line = (key_.empty() ? "it" : '"' + key_ + '"') + ' ' + complaint;
  // Keys come from the file and may contain line breaks, which would split the log line.
  std::ranges::replace(line, '\n', ' ');
  throw Malformed(line);
}

void Field::expect(Kind kind, const char* description) const {
  if (kind_ != kind) reject(std::string("is not ") + description);
}

float Field::number() const {
  expect(Kind::Number, "a number");
  return number_;
}

int Field::index(int count) const {
  // With a count of 256, 255.9 is cut down to 255 while 256 is refused.
  if (number() < 0 || number() >= static_cast<float>(count)) reject("is out of range");
  return static_cast<int>(number());
}

const std::string& Field::text() const {
  expect(Kind::Text, "a text");
  return text_;
}

Vec2 Field::pair() const {
  const auto& both = items(2);
  return {both[0].number(), both[1].number()};
}

Color Field::color() const {
  const auto& channels = items(3);
  // A missing fourth channel reads as 255, which makes three channels an opaque colour. Elements
  // past the fourth are ignored.
  const auto channel = [&](size_t i) -> uint8_t { return i < channels.size() ? channels[i].index(256) : 255; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

const std::vector<Field>& Field::items(size_t least) const {
  expect(Kind::List, "a list");
  if (children_.size() < least) reject("is too short");
  return children_;
}

const std::vector<Field>& Field::members() const {
  expect(Kind::Object, "an object");
  return children_;
}

const Field& Field::operator[](std::string_view key) const {
  const Field* member = find(key);
  if (!member) reject("lacks \"" + std::string(key) + '"');
  return *member;
}

const Field* Field::find(std::string_view key) const {
  // When a property list repeats a key, the first one counts. Since members() insists on an
  // object, even an optional lookup is a fault on any other kind.
  for (const Field& member : members())
    if (member.key_ == key) return &member;
  return nullptr;
}

float Field::number(std::string_view key, float otherwise) const {
  const Field* member = find(key);
  return member ? member->number() : otherwise;
}

bool Field::flag(std::string_view key, bool otherwise) const {
  const Field* member = find(key);
  if (!member) return otherwise;
  member->expect(Kind::Flag, "true or false");
  return member->number_ != 0;
}

std::string Field::text(std::string_view key, const std::string& otherwise) const {
  const Field* member = find(key);
  return member ? member->text() : otherwise;
}

Vec2 Field::pair(std::string_view key, Vec2 otherwise) const {
  const Field* member = find(key);
  return member ? member->pair() : otherwise;
}

const std::vector<Field>& Field::list(std::string_view key) const {
  // Static because the caller gets a reference, which must outlive this call.
  static const std::vector<Field> kNone;
  const Field* member = find(key);
  return member ? member->items() : kNone;
}

bool readDocument(const std::string& name, std::string_view text, const std::function<void(const Field&)>& read,
                  Field::Syntax syntax) {
  try {
    // The tree is a temporary that dies once `read` has returned, so a reader must copy what it
    // wants to keep. After a fault its own target may be half filled and is to be discarded.
    read(syntax == Field::Syntax::Json ? FieldParser::json(text) : FieldParser::propertyList(text));
    return true;
  } catch (const Malformed& fault) {
    logBadAsset(name, fault.what());
    return false;
  }
}

}  // namespace engine
