/*
 * Finds a text at run time by the name of its member, using the field list that EMBER_FIELDS
 * declares.
 */
#include "data/tables/language_key.h"

namespace ember {

std::string LanguageKey::Text(std::string_view key) const {
  const std::optional<FieldRef> field = FieldRef::Viewing(*this).Find(key);
  return field ? field->ToText() : "";
}

}  // namespace ember
