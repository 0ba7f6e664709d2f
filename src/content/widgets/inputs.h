// The kit's controls that hold a value.
#pragma once

#include "content/widgets/kit.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"

namespace ember {

// A caption with a switch at its right; all of it takes the tap.
Toggle& AddToggle(Object& parent, std::string caption, const Placement& placement);
InputField& AddInputField(Object& parent, std::string name, std::string placeholder,
                          const Placement& placement);
Dropdown& AddDropdown(Object& parent, std::string name, const Placement& placement);

}  // namespace ember
