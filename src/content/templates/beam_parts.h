// The lines that beams are drawn with. Widths are in world units.
#pragma once

#include <string_view>

#include "weapons/beams/beam_looks.h"

namespace ember {

LineRenderer& AddBeamLine(Object& holder, std::string_view sprite, float width, Color color,
                          int order);
BeamSheath& AddSheath(LineRenderer& line, int order);
// Crackling, in a faint halo.
LineRenderer& AddBolt(Object& holder, float width, Color color, int order);

}  // namespace ember
