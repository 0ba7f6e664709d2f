/*
 * Turns the bytes of a stream into a Graph in one forward pass: the header, then record after
 * record until the end mark. TakeObject is at the centre: it reads an id, has TakeNode read the
 * body and files the node under that id, while TakeValueRecord calls it again for objects nested
 * in place. `rest_` holds the bytes not yet read, so the order of the Take calls has to be the
 * order of the format. References stay as ids until Follow looks them up.
 */
#include "data/saves/nrbf_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace ember::nrbf {
namespace {

// Objects nested in place are read by recursion, so this bounds the depth of the call stack. The
// 33rd level throws.
constexpr int kMaxNesting = 32;
constexpr std::size_t kMaxRank = 32;
// Every value takes up a byte at least, except in a run of nulls. So a stream may hold as many
// values as it has bytes, and this many more.
constexpr std::size_t kSpareValues = 16 * 1024;

Value ReferenceTo(std::int32_t id) { return {.isReference = true, .objectId = id}; }

class Parser {
 public:
  explicit Parser(std::string_view bytes)
      : rest_(bytes), size_(bytes.size()), valuesLeft_(bytes.size() + kSpareValues) {}

  Graph Parse() && {
    TakeHeader();
    for (RecordType type; (type = TakeRecordType()) != RecordType::MessageEnd;) TakeObject(type);
    return std::move(graph_);
  }

 private:
  // The position is the number of bytes consumed so far: a read that does not fit is reported
  // where it starts, a bad value after it has been read.
  void Require(bool holds, std::string_view otherwise) const {
    if (!holds) throw Malformed(fmt::format("{} at byte {}", otherwise, size_ - rest_.size()));
  }

  std::string_view TakeBytes(std::size_t count) {
    Require(count <= rest_.size(), "the stream is cut short");
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  template <class T>
  T Take() {
    T value;
    std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
    return value;
  }

  std::int32_t TakeId() { return Take<std::int32_t>(); }

  std::size_t TakeCount() {
    const auto count = Take<std::int32_t>();
    Require(count >= 0, "a negative count");
    return count;
  }

  // The length comes first, seven bits to the byte, in five bytes at most.
  std::string_view TakeText() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Five bytes have the shifts 0 to 28; a sixth would come with 35 and is refused. For the
      // bytes AC 02 the length is 0x2C, which is 44, plus 2 << 7, which is 256: 300.
      Require(shift < 35, "an endless text length");
      const std::uint64_t byte = Take<std::uint8_t>();
      length |= (byte & 0x7F) << shift;
      if (byte < 0x80) return TakeBytes(length);
    }
  }

  void TakeHeader() {
    Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "no header");
    graph_.root = ReferenceTo(TakeId());
    TakeId();
    // The && fixes the order: the major version is read before the minor one.
    Require(TakeId() == kMajorVersion && TakeId() == kMinorVersion, "an unknown version");
  }

  // A library may be declared before any record. Classes are told apart by name alone.
  RecordType TakeRecordType() {
    RecordType type;
    while ((type = Take<RecordType>()) == RecordType::BinaryLibrary) {
      TakeId();
      TakeText();
    }
    return type;
  }

  PrimitiveType TakePrimitiveType() {
    const auto type = Take<PrimitiveType>();
    Require(type != PrimitiveType::None, "an unknown primitive type");
    return type;
  }

  // Gives the primitive type if values of this type are written bare, and None if as records.
  PrimitiveType TakeTypeDetails(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "an unknown member type");
    if (type == BinaryType::Primitive) return TakePrimitiveType();
    if (type == BinaryType::PrimitiveArray) TakePrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
    if (type == BinaryType::Class) TakeId();
    return PrimitiveType::None;
  }

  // The bits are kept unsigned and are not sign-extended, so an Int32 of -1 is held as 0xFFFFFFFF,
  // and whoever uses the value casts it back.
  std::uint64_t TakePrimitiveBits(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
      case Boolean:
      case Byte:
      case SByte:
        return Take<std::uint8_t>();
      case Int16:
      case UInt16:
        return Take<std::uint16_t>();
      case Int32:
      case UInt32:
      case Single:
        return Take<std::uint32_t>();
      case Int64:
      case UInt64:
      case Double:
      case TimeSpan:
      case DateTime:
        return Take<std::uint64_t>();
      // No record has a field of the last two types: they are only stepped over.
      case Char:
        // A Char is one UTF-8 character, whose first byte tells the length by its leading ones.
        // 0xE2 has three, so two more bytes follow; an ASCII byte has none, and max turns the -1
        // into 0.
        TakeBytes(std::max(std::countl_one(Take<std::uint8_t>()) - 1, 0));
        return 0;
      case Decimal:
        TakeText();
        return 0;
      default:
        Require(false, "an unknown primitive type");
        return 0;
    }
  }

  Value TakePrimitive(PrimitiveType type) {
    return {.primitive = type, .bits = TakePrimitiveBits(type)};
  }

  // Appends one value, or a run of nulls.
  void TakeValueRecord(std::vector<Value>& values, std::size_t wanted) {
    const auto appendNulls = [&](std::size_t count) {
      Require(count <= wanted - values.size(), "too many nulls");
      values.resize(values.size() + count);
    };
    switch (const RecordType type = TakeRecordType()) {
      case RecordType::ObjectNull:
        return appendNulls(1);
      case RecordType::ObjectNullMultiple256:
        return appendNulls(Take<std::uint8_t>());
      case RecordType::ObjectNullMultiple:
        return appendNulls(TakeCount());
      case RecordType::MemberPrimitiveTyped:
        return values.push_back(TakePrimitive(TakePrimitiveType()));
      case RecordType::MemberReference:
        return values.push_back(ReferenceTo(TakeId()));
      default:
        // An object written in place is filed like any other and leaves a reference here, so a
        // user of the graph need not tell the two forms apart.
        return values.push_back(ReferenceTo(TakeObject(type)));
    }
  }

  template <class TypeAt>
  std::vector<Value> TakeValues(std::size_t count, TypeAt typeAt) {
    // The budget is shared by the whole stream and is checked before the reserve, so a short
    // stream that claims two billion items throws and does not allocate them.
    Require(count <= valuesLeft_, "more values than the stream can hold");
    valuesLeft_ -= count;
    std::vector<Value> values;
    values.reserve(count);
    while (values.size() < count) {
      // A run of nulls can fill several places, so the type is looked up by the number of values
      // already there. After three nulls from place 1 on, the next is place 4.
      const PrimitiveType type = typeAt(values.size());
      if (type == PrimitiveType::None) {
        TakeValueRecord(values, count);
      } else {
        values.push_back(TakePrimitive(type));
      }
    }
    return values;
  }

  // Without the member types, every value comes as a record of its own.
  const ClassLayout& TakeLayout(std::int32_t id, bool namesLibrary, bool namesTypes) {
    // The layout is filed before the values of its first object are read, so objects nested in
    // that one can already name it by id. Map entries stay where they are, which lets nodes hold
    // pointers to them even after the graph is moved; a copied graph would still point into the
    // old one.
    const auto [entry, isNew] = graph_.layouts.try_emplace(id);
    Require(isNew, "an id used twice");
    ClassLayout& layout = entry->second;
    layout.name = TakeText();
    const std::size_t count = TakeCount();
    for (std::size_t i = 0; i < count; ++i) layout.memberIndex.emplace(TakeText(), i);
    if (namesTypes) {
      // The type bytes stand together ahead of their details, so all are taken at once and the
      // details are then read in step.
      for (const char type : TakeBytes(count)) {
        layout.memberTypes.push_back(TakeTypeDetails(static_cast<BinaryType>(type)));
      }
    } else {
      layout.memberTypes.assign(count, PrimitiveType::None);
    }
    if (namesLibrary) TakeId();
    return layout;
  }

  const ClassLayout& TakeEarlierLayout() {
    const auto found = graph_.layouts.find(TakeId());
    Require(found != graph_.layouts.end(), "a class that was never described");
    return found->second;
  }

  Node TakeInstance(const ClassLayout& layout) {
    const auto typeAt = [&](std::size_t i) { return layout.memberTypes[i]; };
    return {.kind = Node::Kind::Instance,
            .layout = &layout,
            .values = TakeValues(layout.memberTypes.size(), typeAt)};
  }

  Node TakeItems(std::vector<std::size_t> lengths, PrimitiveType type) {
    std::size_t count = 1;
    // Capped at each step, so that the product cannot wrap round to something small.
    for (const std::size_t length : lengths) count = std::min(count * length, valuesLeft_ + 1);
    return {.kind = Node::Kind::Array,
            .lengths = std::move(lengths),
            .values = TakeValues(count, [type](std::size_t) { return type; })};
  }

  Node TakeBinaryArray() {
    const auto shape = Take<ArrayType>();
    const std::size_t rank = TakeCount();
    Require(shape <= ArrayType::RectangularOffset && rank >= 1 && rank <= kMaxRank,
            "an unknown array shape");
    std::vector<std::size_t> lengths(rank);
    for (std::size_t& length : lengths) length = TakeCount();
    // The shapes with offsets come last in the enum. Their lower bounds are skipped, so items are
    // counted from zero whatever the stream says.
    const bool hasLowerBounds = shape >= ArrayType::SingleOffset;
    if (hasLowerBounds) TakeBytes(rank * sizeof(std::int32_t));
    return TakeItems(std::move(lengths), TakeTypeDetails(Take<BinaryType>()));
  }

  Node TakeNode(RecordType type, std::int32_t id) {
    switch (type) {
      case RecordType::BinaryObjectString:
        return {.kind = Node::Kind::Text, .text = TakeText()};
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembers: {
        const bool namesLibrary =
            type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
        const bool namesTypes = type == RecordType::ClassWithMembersAndTypes ||
                                type == RecordType::SystemClassWithMembersAndTypes;
        return TakeInstance(TakeLayout(id, namesLibrary, namesTypes));
      }
      case RecordType::ClassWithId:
        return TakeInstance(TakeEarlierLayout());
      case RecordType::BinaryArray:
        return TakeBinaryArray();
      case RecordType::ArraySinglePrimitive: {
        // The arguments of a call may be evaluated in any order, so the length, which comes first
        // in the stream, is taken in a statement of its own.
        const std::size_t length = TakeCount();
        return TakeItems({length}, TakePrimitiveType());
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return TakeItems({TakeCount()}, PrimitiveType::None);
      default:
        Require(false, "an unexpected record");
        return {};
    }
  }

  std::int32_t TakeObject(RecordType type) {
    Require(++nesting_ <= kMaxNesting, "objects nested too deeply");
    const std::int32_t id = TakeId();
    Node node = TakeNode(type, id);
    Require(graph_.nodes.emplace(id, std::move(node)).second, "an id used twice");
    --nesting_;
    return id;
  }

  std::string_view rest_;
  std::size_t size_;
  std::size_t valuesLeft_;
  int nesting_ = 0;
  Graph graph_;
};

}  // namespace

const Node& Graph::Follow(const Value& value) const {
  const auto found = value.isReference ? nodes.find(value.objectId) : nodes.end();
  if (found == nodes.end()) throw Malformed("an object is missing");
  return found->second;
}

Graph ParseGraph(std::string_view bytes) { return Parser(bytes).Parse(); }

}  // namespace ember::nrbf
