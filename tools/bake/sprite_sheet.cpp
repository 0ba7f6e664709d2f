/*
 * Cuts a sheet into sprites, each with an SVG document of its own, and renders those to PNG. Load
 * parses the sheet and the palette and gives both to one Cutter; Cut then checks the attributes of
 * a symbol, and Drawing copies it together with the styles and definitions that it needs. The
 * resulting text is both what rsvg-convert draws and the cache key, so anything that alters the
 * picture must be in it. The Cutter holds nodes, which are mere handles, so both documents have to
 * outlive it.
 */
#include "bake/sprite_sheet.h"

#include <algorithm>
#include <glm/common.hpp>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "bake/atlas.h"

namespace ember::bake {
namespace {

using Node = pugi::xml_node;
using NodesById = std::map<std::string, Node>;

// Pixels for each art unit, unless the symbol has a data-scale.
constexpr float kDefaultDensity = 2;

pugi::xml_document ParseSvg(const fs::path& file) {
  const std::string text = ReadFile(file);
  pugi::xml_document document;
  // Spaces between the spans of a text matter.
  const auto result =
      document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw BakeError("{}:{}: {}", file.string(), line, result.description());
  }
  if (!document.child("svg")) throw BakeError("{}: there is no <svg> element", file.string());
  return document;
}

bool Is(Node node, std::string_view name) { return node.name() == name; }

template <typename Visit>
void ForEachNode(Node node, const Visit& visit) {
  visit(node);
  for (Node child : node) ForEachNode(child, visit);
}

void AddIds(Node root, NodesById& nodes) {
  ForEachNode(root, [&](Node node) {
    const std::string id = node.attribute("id").value();
    // emplace leaves the map alone when the id is there already, and its `second` is then false.
    if (!id.empty() && !nodes.emplace(id, node).second) {
      throw BakeError("the id \"{}\" is used twice", id);
    }
  });
}

// Every id that `root` and its descendants point at, with href="#id" or url(#id).
std::vector<std::string> References(Node root) {
  std::vector<std::string> ids;
  const auto addUrls = [&](std::string_view text) {
    for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
      // In url(#glow) the id starts at 5 and ends before the bracket. The cap at the text's size
      // keeps substr from throwing when nothing follows the opening bracket.
      const size_t start = std::min(text.find_first_not_of(" '\"#", at + 4), text.size());
      ids.emplace_back(text.substr(start, text.find_first_of(" '\")", start) - start));
    }
  };
  ForEachNode(root, [&](Node node) {
    // The text inside a <style> element is a node value, so ids that are used only in CSS are
    // found too.
    addUrls(node.value());
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view value = attribute.value();
      if (std::string_view(attribute.name()).ends_with("href")) {
        // The bool serves as an offset of 0 or 1, which drops the leading #. An href to something
        // outside the document is taken for an id as well, and fails in AddDefinitions.
        ids.emplace_back(value.substr(value.starts_with('#')));
      }
      addUrls(value);
    }
  });
  return ids;
}

glm::vec4 FourNumbers(Node node, const char* attribute) {
  std::string text = node.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  glm::vec4 numbers;
  if (!(stream >> numbers.x >> numbers.y >> numbers.z >> numbers.w)) {
    throw BakeError("{} needs four numbers", attribute);
  }
  return numbers;
}

// Copies the attributes that children inherit, leaving out those that name or place the element.
void CopyStyle(Node from, Node to) {
  // Drawing sets the size, the viewBox and the namespaces itself. With data-shrinks left out,
  // switching it on a sheet or a symbol does not draw any sprite again.
  static const std::set<std::string_view> kLeftOut = {
      "id",          "viewBox",     "width",
      "height",      "x",           "y",
      "xmlns",       "xmlns:xlink", "preserveAspectRatio",
      "data-shrinks"};
  for (const pugi::xml_attribute attribute : from.attributes()) {
    if (!kLeftOut.contains(attribute.name())) to.append_copy(attribute);
  }
}

class Cutter {
 public:
  Cutter(Node sheet, Node palette) : sheet_(sheet) {
    for (Node child : sheet) {
      if (!Is(child, "symbol")) AddIds(child, shared_);
    }
    // A merge keeps what is there already, so the sheet's definitions hide the palette's, and
    // neither is hidden by a sprite that happens to have the same name.
    NodesById others;
    AddIds(palette, others);
    shared_.merge(others);
    for (Node symbol : sheet.children("symbol")) {
      // Symbols are entered whole, along with the nodes inside them, so one sprite can use another
      // or a part of it. If two symbols share an id, the first in the sheet is kept.
      ForEachNode(symbol, [&](Node node) { shared_.emplace(node.attribute("id").value(), node); });
    }
    shared_.erase("");
    // These go into every drawing of the sheet, so an edit to one of them draws all its sprites
    // again.
    for (const pugi::xpath_node& style : sheet.select_nodes("style | defs/style")) {
      styles_.push_back(style.node());
    }
  }

  Sprite Cut(const std::string& name, Node symbol) const {
    const glm::vec4 box = FourNumbers(symbol, "viewBox");
    // The pivot is where the symbol's origin falls, measured from the top left: a viewBox of "-20
    // -30 40 60" puts it at (20, 30).
    Sprite sprite{.name = name, .size = {box.z, box.w}, .pivot = {0 - box.x, 0 - box.y}};
    sprite.tile = symbol.attribute("data-tile").as_bool();
    sprite.scattered = symbol.attribute("data-scattered").as_bool();
    sprite.cells = symbol.attribute("data-cells").as_bool();
    const bool shrinks =
        symbol.attribute("data-shrinks").as_bool(sheet_.attribute("data-shrinks").as_bool());
    sprite.shrinks = shrinks && !symbol.attribute("data-slice");
    if (symbol.attribute("data-slice")) sprite.slice = FourNumbers(symbol, "data-slice");
    const glm::vec4 slice = sprite.slice;
    if (std::min({slice.x, slice.y, slice.z, slice.w}) < 0) {
      throw BakeError("the borders of data-slice cannot be negative");
    }
    if (slice.x + slice.z > box.z || slice.y + slice.w > box.w) {
      throw BakeError("the borders of data-slice overlap");
    }

    const float density = symbol.attribute("data-scale").as_float(kDefaultDensity);
    // A side of 33.3 units at density 2 becomes 67 pixels.
    sprite.pixels = glm::round(sprite.size * density);
    const int limit = sprite.tile ? kPageWidth : kPageWidth - 2 * kSpriteMargin;
    // The clamp changes nothing if both sides are in range. This also catches an empty viewBox and
    // a density of zero or less, which give sides below 1.
    if (glm::clamp(sprite.pixels, 1, limit) != sprite.pixels) {
      throw BakeError("it would be {} x {} pixels, but each side must be from 1 to {}",
                      sprite.pixels.x, sprite.pixels.y, limit);
    }
    sprite.drawing = Drawing(symbol, sprite.pixels);
    return sprite;
  }

 private:
  std::string Drawing(Node symbol, glm::ivec2 pixels) const {
    pugi::xml_document document;
    Node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("width") = pixels.x;
    svg.append_attribute("height") = pixels.y;
    // The viewBox is stretched to fill the rounded size exactly; otherwise the rounding could
    // leave a thin clear strip along an edge.
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_copy(symbol.attribute("viewBox"));
    // The sheet's attributes go on the root and the symbol's on the group inside it, so a symbol
    // inherits from the sheet and can override it, as it does in the sheet.
    CopyStyle(sheet_, svg);

    for (Node style : styles_) svg.append_copy(style);
    Node body = svg.append_child("g");
    CopyStyle(symbol, body);
    for (Node child : symbol) body.append_copy(child);

    NodesById present;
    AddIds(body, present);
    // After the body, so that the sprite's own ids are the first to be found.
    AddDefinitions(svg, svg.append_child("defs"), present);

    std::ostringstream text;
    // Raw, because indentation would add spaces between the spans of a text.
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
  }

  // Copies into `defs` whatever `user` needs, directly or not, that is not yet present.
  void AddDefinitions(Node user, Node defs, NodesById& present) const {
    for (const std::string& id : References(user)) {
      if (present.contains(id)) continue;
      const auto found = shared_.find(id);
      if (found == shared_.end()) throw BakeError("nothing has the id \"{}\"", id);
      // Noted before going deeper, so that definitions that point at each other do not recurse for
      // ever, and one that is used twice is copied once.
      present[id] = defs.append_copy(found->second);
      AddDefinitions(found->second, defs, present);
    }
  }

  Node sheet_;
  NodesById shared_;
  std::vector<Node> styles_;
};

}  // namespace

void Sprite::Render(const Cache& cache) {
  picture = cache.Get(drawing, ".png", [&](const fs::path& png) {
    // `png` is a draft in the scratch folder that the cache makes for this file, so the fixed name
    // cannot clash with that of another sprite.
    const fs::path svg = png.parent_path() / "sprite.svg";
    WriteFile(svg, drawing);
    Run({"rsvg-convert", "--output", png, svg});
  });
}

SpriteSheet SpriteSheet::Load(const fs::path& file, const fs::path& palette) {
  const pugi::xml_document document = ParseSvg(file);
  const pugi::xml_document paints = ParseSvg(palette);
  return Blame(file, [&] {
    SpriteSheet sheet{.file = file};
    const Cutter cutter(document.child("svg"), paints);
    for (Node symbol : document.child("svg").children("symbol")) {
      const std::string name =
          symbol.attribute("data-name").as_string(symbol.attribute("id").value());
      if (name.empty()) throw BakeError("symbol {} has no name", sheet.sprites.size() + 1);
      sheet.sprites.push_back(Blame(name, [&] { return cutter.Cut(name, symbol); }));
      // Without data-atlas, the folder decides: a sheet at art/forest/trees.svg goes into
      // "forest".
      sheet.sprites.back().atlas = symbol.attribute("data-atlas").as_string(sheet.Atlas().c_str());
    }
    return sheet;
  });
}

}  // namespace ember::bake
