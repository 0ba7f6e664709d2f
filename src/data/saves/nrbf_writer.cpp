/*
 * Turns a record into the bytes of a stream. Write puts the header and the library, then works
 * through a queue: PutObject writes the object at the front, and PutValue writes its parts, with
 * primitives, texts and enums in place but only a reference for a record, list or array, which
 * joins the back of the queue. Ids are handed out as objects are mentioned, and `described_`
 * remembers which object first described each class.
 */
#include <fmt/format.h>

#include <deque>
#include <map>

#include "data/saves/nrbf.h"
#include "data/saves/nrbf_format.h"
#include "engine/storage/utf8.h"

namespace ember::nrbf {
namespace {

constexpr std::string_view kLibraryName = "Emberwake";
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaderId = -1;

PrimitiveType PrimitiveOf(const FieldType& type) {
  switch (type.kind) {
    case FieldKind::Bool:
      return PrimitiveType::Boolean;
    case FieldKind::Int:
      return PrimitiveType::Int32;
    case FieldKind::Float:
      return PrimitiveType::Single;
    case FieldKind::Date:
      return PrimitiveType::DateTime;
    default:
      return PrimitiveType::None;
  }
}

bool IsPrimitive(const FieldType& type) { return PrimitiveOf(type) != PrimitiveType::None; }

// An array of arrays is stored as one array of two dimensions.
bool IsGrid(const FieldType& array) { return array.element->kind == FieldKind::Array; }

// One of ours, or an array of them, as opposed to a type that every reader knows.
bool IsOurs(const FieldType& type) {
  return type.kind == FieldKind::Array ? IsOurs(*type.element) : !type.name.empty();
}

std::string TypeName(const FieldType& type) {
  switch (type.kind) {
    case FieldKind::Bool:
      return "System.Boolean";
    case FieldKind::Int:
      return "System.Int32";
    case FieldKind::Float:
      return "System.Single";
    case FieldKind::Date:
      return "System.DateTime";
    case FieldKind::String:
      return "System.String";
    case FieldKind::Optional:
      return TypeName(*type.element);
    case FieldKind::Array:
      return IsGrid(type) ? TypeName(*type.element->element) + "[,]"
                          : TypeName(*type.element) + "[]";
    case FieldKind::List: {
      std::string element = TypeName(*type.element);
      // Inside the brackets a class of ours is followed by the library name; a list of ints gets
      // [[System.Int32]] alone.
      if (IsOurs(*type.element)) element += fmt::format(", {}", kLibraryName);
      return fmt::format("System.Collections.Generic.List`1[[{}]]", element);
    }
    default:
      return std::string(type.name);
  }
}

BinaryType BinaryTypeOf(const FieldType& type) {
  if (type.kind == FieldKind::Optional) return BinaryTypeOf(*type.element);
  if (type.kind == FieldKind::String) return BinaryType::String;
  if (IsPrimitive(type)) return BinaryType::Primitive;
  if (type.kind == FieldKind::Array && IsPrimitive(*type.element)) {
    return BinaryType::PrimitiveArray;
  }
  return IsOurs(type) ? BinaryType::Class : BinaryType::SystemClass;
}

// Writes the root, then each object that was referred to, in the order of first mention.
class Writer {
 public:
  std::string Write(FieldRef root) && {
    Put(RecordType::SerializedStreamHeader, kRootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    Put(RecordType::BinaryLibrary, kLibraryId);
    PutText(kLibraryName);
    for (waiting_.push_back({kRootId, root, root.Kind()}); !waiting_.empty();
         waiting_.pop_front()) {
      PutObject(waiting_.front());
    }
    Put(RecordType::MessageEnd);
    return std::move(bytes_);
  }

 private:
  struct Waiting {
    std::int32_t id;
    FieldRef value;
    FieldKind as;  // a list is written twice: as itself, then as the array of its items
  };

  struct Member {
    std::string_view name;
    const FieldType* type;
  };

  // Copies the arguments as they lie in memory, so the type of each decides how many bytes it
  // takes. Counts go through PutCount for that reason: a 64-bit size_t would take eight bytes
  // where the format has four.
  template <class... Values>
  void Put(Values... values) {
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

  // The length comes first, seven bits to the byte. A reader may refuse a text that is not UTF-8.
  void PutText(std::string_view text) {
    // This relies on MendedUtf8 giving valid UTF-8, or the calls would not end.
    if (!IsUtf8(text)) return PutText(MendedUtf8(text));
    std::size_t length = text.size();
    // 300 is 0x12C: its low seven bits with the flag give AC, and the 2 that is left goes last,
    // without the flag.
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    bytes_ += text;
  }

  void PutTypeDetails(const FieldType& type) {
    switch (BinaryTypeOf(type)) {
      case BinaryType::Primitive:
        return Put(PrimitiveOf(type));
      case BinaryType::PrimitiveArray:
        return Put(PrimitiveOf(*type.element));
      case BinaryType::SystemClass:
        return PutText(TypeName(type));
      case BinaryType::Class:
        PutText(TypeName(type));
        return Put(kLibraryId);
      default:
        return;
    }
  }

  // The first object of a class describes it, and the later ones point back to the first.
  void PutClass(std::int32_t id, const FieldType& type, const std::vector<Member>& members) {
    // Classes are told apart by the address of their FieldType, so a class needs one lasting
    // FieldType object, and a temporary one must not be passed as `type`.
    const auto [first, isNew] = described_.try_emplace(&type, id);
    if (!isNew) return Put(RecordType::ClassWithId, id, first->second);

    const bool ours = IsOurs(type);
    Put(ours ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes,
        id);
    PutText(TypeName(type));
    PutCount(members.size());
    for (const Member& member : members) PutText(member.name);
    // The format fixes the order: all names, all types, all details, then the library. The
    // caller's values come after that, in the order of `members`.
    for (const Member& member : members) Put(BinaryTypeOf(*member.type));
    for (const Member& member : members) PutTypeDetails(*member.type);
    if (ours) Put(kLibraryId);
  }

  void PutReference(FieldRef value, FieldKind as) {
    // The id is fixed now and the object written later, which keeps it out of the one being
    // written and the call depth small however deep the record goes.
    waiting_.push_back({nextId_++, value, as});
    Put(RecordType::MemberReference, waiting_.back().id);
  }

  void PutValue(FieldRef value) {
    switch (value.Kind()) {
      case FieldKind::Bool:
        // Primitives are written bare, with no record type before them, because the class or array
        // has already named their type.
        return Put(value.As<bool>());
      case FieldKind::Int:
        return Put(value.As<int>());
      case FieldKind::Float:
        return Put(value.As<float>());
      case FieldKind::Date:
        return Put(value.As<DateTime>().ticks);
      case FieldKind::String:
        Put(RecordType::BinaryObjectString, nextId_++);
        return PutText(value.As<std::string>());
      case FieldKind::Enum:
        // Written in place. Nothing may refer to it, which a negative id says.
        PutClass(-nextId_++, value.Type(), {{kEnumValue, &FieldTypeOf<int>()}});
        return Put(value.Number());
      case FieldKind::Optional:
        return value.Size() > 0 ? PutValue(value[0]) : Put(RecordType::ObjectNull);
      default:
        return PutReference(value, value.Kind());
    }
  }

  void PutItems(FieldRef sequence) {
    for (std::size_t i = 0, count = sequence.Size(); i < count; ++i) PutValue(sequence[i]);
  }

  void PutRecord(std::int32_t id, FieldRef record) {
    const FieldType& type = record.Type();
    const std::vector<FieldRef> fields = record.Members();
    std::vector<Member> members;
    members.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      members.push_back({StoredName(type.name, type.memberNames[i]), &fields[i].Type()});
    }
    PutClass(id, type, members);
    for (const FieldRef& field : fields) PutValue(field);
  }

  void PutList(std::int32_t id, FieldRef list) {
    // This type lives only for the call: PutClass reads it as the type of a member and does not
    // keep its address.
    const FieldType items{.kind = FieldKind::Array, .element = list.Type().element};
    const FieldType* number = &FieldTypeOf<int>();
    PutClass(id, list.Type(), {{kListItems, &items}, {kListSize, number}, {kListVersion, number}});
    // The three values follow the order of the members above: the items, as this same list queued
    // a second time under a new id, then the size, then a version of 0.
    PutReference(list, FieldKind::Array);
    PutCount(list.Size());
    PutCount(0);
  }

  void PutArray(std::int32_t id, FieldRef array) {
    const FieldType& element = *array.Type().element;
    if (IsPrimitive(element)) {
      Put(RecordType::ArraySinglePrimitive, id);
      PutCount(array.Size());
      Put(PrimitiveOf(element));
    } else {
      PutArrayShape(id, {array.Size()}, element);
    }
    PutItems(array);
  }

  void PutGrid(std::int32_t id, FieldRef grid) {
    // Every row has to be as long as the first, whose size is written as the number of columns.
    // Three rows of two give the lengths 3 and 2 and then six items; with no rows, grid[0] is not
    // touched.
    const std::size_t rows = grid.Size();
    PutArrayShape(id, {rows, rows > 0 ? grid[0].Size() : 0}, *grid.Type().element->element);
    for (std::size_t row = 0; row < rows; ++row) PutItems(grid[row]);
  }

  void PutArrayShape(std::int32_t id, std::initializer_list<std::size_t> lengths,
                     const FieldType& element) {
    Put(RecordType::BinaryArray, id,
        lengths.size() > 1 ? ArrayType::Rectangular : ArrayType::Single);
    PutCount(lengths.size());
    for (const std::size_t length : lengths) PutCount(length);
    Put(BinaryTypeOf(element));
    PutTypeDetails(element);
  }

  void PutObject(const Waiting& object) {
    if (object.as == FieldKind::Record) return PutRecord(object.id, object.value);
    if (object.as == FieldKind::List) return PutList(object.id, object.value);
    if (IsGrid(object.value.Type())) return PutGrid(object.id, object.value);
    PutArray(object.id, object.value);
  }

  std::string bytes_;
  // PutObject holds a reference to the front while new objects are pushed at the back, which a
  // deque allows and a vector would not.
  std::deque<Waiting> waiting_;
  std::map<const FieldType*, std::int32_t> described_;
  // The root has 1 and the library 2, so objects start at 3. In a root with a text and then a list
  // of ints, the text takes 3, the list 4, and its items, once the list is written, 5.
  std::int32_t nextId_ = kLibraryId + 1;
};

}  // namespace
}  // namespace ember::nrbf

std::string ember::WriteNrbf(FieldRef record) { return nrbf::Writer().Write(record); }
