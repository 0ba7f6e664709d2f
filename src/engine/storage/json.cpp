/*
 * Turns JSON text into the fields of a record and back. Reading parses the whole text into a tree,
 * then walks tree and fields side by side: Read chooses by the field's kind and hands records and
 * sequences to helpers that call it again for their parts. The first value that does not fit ends
 * the walk, and its place is put together as the calls return. Writing walks the fields alone and
 * appends to one string.
 */
#include "engine/storage/json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace ember {
namespace {

using Json = nlohmann::json;

// Where and why a document does not fit its record. The place is built on the way back out.
struct Mismatch {
  // A view, so it must point at text that outlives the walk, as a string literal does.
  std::string_view expected;
  std::string place = {};
};
using Verdict = std::optional<Mismatch>;

Verdict Read(const Json& json, FieldRef field);

// Asked before a value is converted, since converting a double that the target cannot hold is
// undefined. For int, 3.0 passes, while 3.5 and 3000000000 do not.
template <class Number>
bool Holds(const Json& json) {
  using Limits = std::numeric_limits<Number>;
  if (!json.is_number()) return false;
  const double number = json.get<double>();
  return number >= Limits::lowest() && number <= Limits::max() &&
         (!Limits::is_integer || number == std::trunc(number));
}

// Puts a step in front of the place found deeper down: a bad "hp" in the third of "foes" grows
// from "/hp" to "/2/hp" to "/foes/2/hp".
Verdict Within(std::string_view step, Mismatch mismatch) {
  mismatch.place = fmt::format("/{}{}", step, mismatch.place);
  return mismatch;
}

Verdict ReadRecord(const Json& json, FieldRef record) {
  if (!json.is_object()) return Mismatch{"an object"};
  const std::vector<FieldRef> members = record.Members();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::string name(record.Type().memberNames[i]);
    const auto value = json.find(name);
    // A null member stops here, so it does not empty an optional that is already filled. A null
    // inside a list does reach Read.
    if (value == json.end() || value->is_null()) continue;
    if (Verdict wrong = Read(*value, members[i])) return Within(name, *wrong);
  }
  return std::nullopt;
}

Verdict ReadSequence(const Json& json, FieldRef sequence) {
  if (!json.is_array()) return Mismatch{"an array"};
  // The count from Refill bounds the loop, so elements of the JSON array beyond it are neither
  // read nor checked.
  const std::size_t count = sequence.Refill(json.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (Verdict wrong = Read(json[i], sequence[i])) return Within(std::to_string(i), *wrong);
  }
  return std::nullopt;
}

Verdict Read(const Json& json, FieldRef field) {
  switch (field.Kind()) {
    case FieldKind::Bool:
      if (!json.is_boolean()) return Mismatch{"true or false"};
      field.As<bool>() = json.get<bool>();
      break;
    case FieldKind::Int:
    case FieldKind::Enum:
      if (!Holds<int>(json)) return Mismatch{"a whole number"};
      field.SetNumber(json.get<int>());
      break;
    case FieldKind::Float:
      if (!Holds<float>(json)) return Mismatch{"a number"};
      field.As<float>() = json.get<float>();
      break;
    case FieldKind::String:
    case FieldKind::Date:
      if (!json.is_string() || !field.FromText(json.get_ref<const std::string&>())) {
        return Mismatch{field.Kind() == FieldKind::Date ? "a date" : "a text"};
      }
      break;
    case FieldKind::Record:
      return ReadRecord(json, field);
    case FieldKind::List:
    case FieldKind::Array:
      return ReadSequence(json, field);
    case FieldKind::Optional:
      if (field.Refill(json.is_null() ? 0 : 1) > 0) return Read(json, field[0]);
      break;
  }
  return std::nullopt;
}

// Written by hand so that a float keeps its shortest form: 0.1, not 0.10000000149011612.
void Write(FieldRef field, std::string& out) {
  switch (field.Kind()) {
    case FieldKind::Bool:
      out += field.ToText();
      break;
    case FieldKind::Int:
    case FieldKind::Enum:
      out += std::to_string(field.Number());
      break;
    case FieldKind::Float:
      // JSON has no form for infinity or NaN, so either is read back as 0.
      out += std::isfinite(field.As<float>()) ? field.ToText() : "0";
      break;
    case FieldKind::String:
    case FieldKind::Date:
      // The library quotes and escapes. Bytes that are not UTF-8 become U+FFFD, where its default
      // would throw.
      out += Json(field.ToText()).dump(-1, ' ', false, Json::error_handler_t::replace);
      break;
    case FieldKind::Record: {
      const std::vector<FieldRef> members = field.Members();
      out += '{';
      for (std::size_t i = 0; i < members.size(); ++i) {
        out += fmt::format("{}\"{}\":", i > 0 ? "," : "", field.Type().memberNames[i]);
        Write(members[i], out);
      }
      out += '}';
      break;
    }
    case FieldKind::List:
    case FieldKind::Array:
      out += '[';
      for (std::size_t i = 0; i < field.Size(); ++i) {
        if (i > 0) out += ',';
        Write(field[i], out);
      }
      out += ']';
      break;
    case FieldKind::Optional:
      if (field.Size() > 0) return Write(field[0], out);
      out += "null";
      break;
  }
}

}  // namespace

Problem ReadJson(std::string_view text, FieldRef record) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& error) {
    // The message opens with the library's own code in brackets, then gives line and column.
    const std::string_view message = error.what();
    // Without a space, find gives npos and adding 1 wraps to 0, which keeps the whole message.
    return std::string(message.substr(message.find(' ') + 1));
  }
  // The record is first touched here, so text that fails to parse leaves it unchanged.
  const Verdict wrong = Read(document, record);
  if (!wrong) return std::nullopt;
  return fmt::format("expected {} at {}", wrong->expected,
                     wrong->place.empty() ? "the top" : wrong->place);
}

std::string WriteJson(FieldRef record) {
  std::string text;
  Write(record, text);
  return text;
}

}  // namespace ember
