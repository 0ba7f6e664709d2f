/*
 * Fills a record from a stream in two passes: ParseGraph builds a graph from the bytes, then
 * Binder walks the record's fields and looks up the matching values by member name. Bind chooses
 * by the kind of field and is reached again through BindAt for the parts of a record or sequence,
 * while `path_` holds the steps down to the current one. A mismatch throws Malformed, which
 * ReadNrbf turns into the returned message; fields bound before that keep their new values.
 */
#include <fmt/format.h>

#include <span>

#include "data/saves/nrbf.h"
#include "data/saves/nrbf_graph.h"
#include "engine/storage/utf8.h"

namespace ember::nrbf {
namespace {

// The top two bits of a date say whether it is local or universal time.
constexpr std::uint64_t kTicksMask = ~std::uint64_t{0} >> 2;

void Require(bool holds, const char* otherwise) {
  if (!holds) throw Malformed(otherwise);
}

std::uint64_t BitsOf(const Value& value, PrimitiveType type) {
  Require(value.primitive == type, "a member of another type");
  return value.bits;
}

int IntOf(const Value& value) { return static_cast<int>(BitsOf(value, PrimitiveType::Int32)); }

// A control character has no place in a saved text, a name above all: it cuts the text short, or
// has it refused, wherever the name goes. Each, C1 controls included, reads as U+FFFD like an
// ill-formed part. `text` is UTF-8.
std::string WithoutControls(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string mended;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // U+0080 to U+009F are written C2 80 to C2 9F, so A, C2 85, B gives A, U+FFFD, B, with both
    // bytes skipped. C2 A0, the no-break space, is kept.
    const bool c1 =
        byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (byte < 0x20 || byte == 0x7F || c1) {
      mended += kReplacement;
      i += c1 ? 1 : 0;
    } else {
      mended += text[i];
    }
  }
  return mended;
}

// Null if the object has no such member.
Value MemberOf(const Node& instance, std::string_view name) {
  const auto found = instance.layout->memberIndex.find(name);
  return found == instance.layout->memberIndex.end() ? Value{} : instance.values[found->second];
}

// Copies a graph into a record. It follows the record's shape and not the graph's, so a cycle in
// the stream cannot keep it going.
class Binder {
 public:
  Binder(const Graph& graph, std::vector<std::string>* mendedTexts)
      : graph_(graph), mendedTexts_(mendedTexts) {}

  void Bind(const Value& value, FieldRef field) {
    // A member that is null or missing leaves the field as it was, so the record keeps what it
    // held before.
    if (value.IsNull()) return;
    switch (field.Kind()) {
      case FieldKind::Bool:
        field.As<bool>() = BitsOf(value, PrimitiveType::Boolean) != 0;
        break;
      case FieldKind::Int:
        field.As<int>() = IntOf(value);
        break;
      case FieldKind::Float:
        field.As<float>() =
            std::bit_cast<float>(static_cast<std::uint32_t>(BitsOf(value, PrimitiveType::Single)));
        break;
      case FieldKind::Date:
        field.As<DateTime>().ticks = BitsOf(value, PrimitiveType::DateTime) & kTicksMask;
        Require(field.As<DateTime>().ticks <= DateTime::kMaxTicks, "a date beyond the calendar");
        break;
      case FieldKind::String:
        return BindText(Follow(value, Node::Kind::Text).text, field.As<std::string>());
      case FieldKind::Enum:
        // An enum comes as an object with its number inside, or as a bare Int32. An object without
        // the number gives a null here, which IntOf refuses.
        field.SetNumber(IntOf(value.isReference ? MemberOf(Instance(value), kEnumValue) : value));
        break;
      case FieldKind::Optional:
        field.Refill(1);
        return Bind(value, field[0]);
      case FieldKind::Record:
        return BindRecord(Instance(value), field);
      case FieldKind::List:
        return BindList(Instance(value), field);
      case FieldKind::Array:
        if (field.Type().element->kind == FieldKind::Array) return BindGrid(Array(value, 2), field);
        return BindItems(Array(value, 1).values, field);
    }
  }

 private:
  // A step into a record, by member name, or into a sequence, by item number.
  struct Step {
    std::string_view member;
    std::size_t item = 0;
  };

  void BindAt(Step step, const Value& value, FieldRef field) {
    path_.push_back(step);
    Bind(value, field);
    path_.pop_back();
  }

  // As FieldRef::Find would take it.
  std::string Path() const {
    std::string path;
    // An empty member name marks an item: the steps `ships`, 2 and `name` give `ships.2.name`.
    for (const Step& step : path_) {
      if (!path.empty()) path += '.';
      path += step.member.empty() ? std::to_string(step.item) : std::string(step.member);
    }
    return path;
  }

  void BindText(std::string_view text, std::string& field) {
    // Ill-formed text is mended first, because WithoutControls finds C1 controls as pairs of bytes
    // in UTF-8. Comparing the result with the original catches both kinds of change.
    field = WithoutControls(IsUtf8(text) ? std::string(text) : MendedUtf8(text));
    if (field != text && mendedTexts_) mendedTexts_->push_back(Path());
  }

  const Node& Follow(const Value& value, Node::Kind kind) const {
    const Node& node = graph_.Follow(value);
    Require(node.kind == kind, "a member of another type");
    return node;
  }

  const Node& Instance(const Value& value) const { return Follow(value, Node::Kind::Instance); }

  const Node& Array(const Value& value, std::size_t rank) const {
    const Node& array = Follow(value, Node::Kind::Array);
    Require(array.lengths.size() == rank, "an array of another shape");
    return array;
  }

  void BindRecord(const Node& instance, FieldRef record) {
    const FieldType& type = record.Type();
    if (instance.layout->name != type.name) {
      throw Malformed(fmt::format("an object that is not a {}", type.name));
    }
    // Members are matched by name, so their order in the stream does not matter and those the
    // record lacks are ignored. StoredName gives the name in the stream, while the path keeps the
    // record's own.
    const std::vector<FieldRef> fields = record.Members();
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string_view name = type.memberNames[i];
      BindAt({.member = name}, MemberOf(instance, StoredName(type.name, name)), fields[i]);
    }
  }

  void BindItems(std::span<const Value> items, FieldRef sequence) {
    const std::size_t count = sequence.Refill(items.size());
    for (std::size_t i = 0; i < count; ++i) BindAt({.item = i}, items[i], sequence[i]);
  }

  void BindList(const Node& instance, FieldRef list) {
    // The array may be longer than the list, with spare places at its end: of 8 items and a size
    // of 5, the first 5 are bound.
    const std::span items(Array(MemberOf(instance, kListItems), 1).values);
    const int size = IntOf(MemberOf(instance, kListSize));
    Require(size >= 0 && size <= std::ssize(items), "a list longer than its items");
    BindItems(items.first(size), list);
  }

  void BindGrid(const Node& array, FieldRef grid) {
    const std::size_t columns = array.lengths[1];
    // An array of many rows and no columns holds no values, so the parser's budget does not limit
    // its rows. It is read as empty, or Refill would be asked for that many rows.
    const std::size_t rows = grid.Refill(columns > 0 ? array.lengths[0] : 0);
    for (std::size_t row = 0; row < rows; ++row) {
      // The path is extended by hand, because a row is a span of the flat array and not a Value
      // that BindAt could take. In a grid of 2 by 3, row 1 is items 3 to 5.
      path_.push_back({.item = row});
      BindItems(std::span(array.values).subspan(row * columns, columns), grid[row]);
      path_.pop_back();
    }
  }

  const Graph& graph_;
  std::vector<std::string>* mendedTexts_;
  std::vector<Step> path_;
};

}  // namespace
}  // namespace ember::nrbf

ember::Problem ember::ReadNrbf(std::string_view bytes, FieldRef record,
                               std::vector<std::string>* mendedTexts) {
  try {
    const nrbf::Graph graph = nrbf::ParseGraph(bytes);
    nrbf::Binder(graph, mendedTexts).Bind(graph.root, record);
    return std::nullopt;
  } catch (const nrbf::Malformed& malformed) {
    return malformed.what();
  }
}
