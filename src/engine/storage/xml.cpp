/*
 * Turns records into XML text and back by walking their field descriptions. Read and Write each
 * choose by kind: a record goes member by member, a sequence item by item, and anything else is a
 * single text value. ReadXml parses the whole text and checks the root's name before it touches
 * the record, so a parse error or a wrong root leaves the record unchanged. The first problem
 * found deeper down ends the walk and is passed up to the caller.
 */
#include "engine/storage/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace ember {
namespace {

std::string ElementName(const FieldType& type) {
  return std::string(type.name.empty() ? "Item" : type.name);
}

std::string_view Trimmed(std::string_view text) {
  // Blank text needs no special case: the first search finds nothing and is cut to the size, which
  // empties the text, and then the second search's npos plus one wraps to 0.
  constexpr std::string_view kSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

Problem Read(pugi::xml_node node, FieldRef field);

Problem ReadRecord(pugi::xml_node node, FieldRef record) {
  const std::vector<FieldRef> members = record.Members();
  for (std::size_t i = 0; i < members.size(); ++i) {
    // Names and members share one index. The copy into a string supplies the terminating zero that
    // pugixml needs.
    const pugi::xml_node child = node.child(std::string(record.Type().memberNames[i]).c_str());
    if (!child) continue;
    if (Problem problem = Read(child, members[i])) return problem;
  }
  return std::nullopt;
}

Problem ReadSequence(pugi::xml_node node, FieldRef sequence) {
  const std::string name = ElementName(*sequence.Type().element);
  const auto named = node.children(name.c_str());
  const std::vector<pugi::xml_node> items(named.begin(), named.end());
  // The items are collected first because Refill needs their number; the loop then runs to the
  // count that Refill returns.
  const std::size_t count = sequence.Refill(items.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (Problem problem = Read(items[i], sequence[i])) return problem;
  }
  return std::nullopt;
}

Problem Read(pugi::xml_node node, FieldRef field) {
  if (field.Kind() == FieldKind::Record) return ReadRecord(node, field);
  if (field.Type().element) return ReadSequence(node, field);
  const std::string_view text = node.text().get();
  // Blanks are part of a string but not of other values, so " 12 " is passed on as "12" unless the
  // field is a string.
  if (field.FromText(field.Kind() == FieldKind::String ? text : Trimmed(text))) return std::nullopt;
  return fmt::format("\"{}\" is not a valid value at {}", Trimmed(text), node.path());
}

void Write(FieldRef field, const std::string& name, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(name.c_str());
  if (field.Kind() == FieldKind::Record) {
    const std::vector<FieldRef> members = field.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
      Write(members[i], std::string(field.Type().memberNames[i]), node);
    }
  } else if (const FieldType* element = field.Type().element) {
    for (std::size_t i = 0; i < field.Size(); ++i) Write(field[i], ElementName(*element), node);
  } else {
    node.text() = field.ToText().c_str();
  }
}

}  // namespace

Problem ReadXml(std::string_view text, FieldRef record) {
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
    return fmt::format("parse error at line {}: {}", line, result.description());
  }
  const std::string root = ElementName(record.Type());
  if (document.document_element().name() != root) {
    return fmt::format("expected the root element {}", root);
  }
  return Read(document.document_element(), record);
}

std::string WriteXml(FieldRef record) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  Write(record, ElementName(record.Type()), document);
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace ember
