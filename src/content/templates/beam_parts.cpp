/*
 * Builds a beam as a line on its holder, with optional extras on the same object: a sheath around
 * the line and, for a bolt, a flicker that is given the line and its frames.
 */
#include "content/templates/beam_parts.h"

namespace ember {

LineRenderer& AddBeamLine(Object& holder, std::string_view sprite, float width, Color color,
                          int order) {
  auto& line = holder.Add<LineRenderer>();
  line.sprite = GetSprite(sprite);
  line.look = Look::Additive;
  line.gradient.colors = color;
  line.sortingOrder = order;
  line.SetWidth(width);
  return line;
}

BeamSheath& AddSheath(LineRenderer& line, int order) {
  auto& sheath = line.object->Add<BeamSheath>(line);
  sheath.sortingOrder = order;
  return sheath;
}

LineRenderer& AddBolt(Object& holder, float width, Color color, int order) {
  // Lightens the colour by 0.35 of the way to white: a channel at 0 rises to 0.35, one at 1 stays.
  auto& line = AddBeamLine(holder, "beam_lightning1", width, Lerp(color, kWhite, 0.35f), order);
  line.points.clear();

  auto& flicker = holder.Add<BoltFlicker>();
  flicker.line = line;
  flicker.frames = {line.sprite, GetSprite("beam_lightning2"), GetSprite("beam_lightning3")};

  BeamSheath& sheath = AddSheath(line, order);
  sheath.haloWidth = 1.2f;
  sheath.haloAlpha = 0.25f;
  sheath.coreWidth = 0;
  return line;
}

}  // namespace ember
