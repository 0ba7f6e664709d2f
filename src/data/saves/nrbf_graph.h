// An MS-NRBF stream taken apart into its objects, knowing nothing of the game's records.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "data/saves/nrbf_format.h"

namespace ember::nrbf {

struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A member or an item: a primitive, a reference to an object, or null.
struct Value {
  bool IsNull() const { return primitive == PrimitiveType::None && !isReference; }

  PrimitiveType primitive = PrimitiveType::None;
  bool isReference = false;
  std::int32_t objectId = 0;
  std::uint64_t bits = 0;
};

// What all objects of one class share.
struct ClassLayout {
  std::string_view name;
  std::map<std::string_view, std::size_t> memberIndex;
  std::vector<PrimitiveType> memberTypes;
};

struct Node {
  enum class Kind { Text, Instance, Array };

  Kind kind = Kind::Text;
  std::string_view text;
  const ClassLayout* layout = nullptr;
  std::vector<std::size_t> lengths;  // of an array, one for each dimension
  std::vector<Value> values;         // members, or items row by row
};

struct Graph {
  // Throws Malformed for a null, a primitive or a dangling reference.
  const Node& Follow(const Value& value) const;

  Value root;
  std::map<std::int32_t, Node> nodes;
  std::map<std::int32_t, ClassLayout> layouts;
};

// Throws Malformed. The graph's texts point into `bytes`.
Graph ParseGraph(std::string_view bytes);

}  // namespace ember::nrbf
