/*
 * Turns sprites and rig poses into captioned figures, sets these in rows on pages, and paints each
 * page to a PNG. Every page is first described as text, which is its key in the cache. Figures
 * hold pointers to sprites and cells hold pointers to figures, so both must outlive the painting.
 * Art units become pixels one to one.
 */
#include "bake/contact_sheet.h"

#include <glm/common.hpp>
#include <span>

namespace ember::bake {
namespace {

// Not a hard limit: a figure larger than this is not cut, but its page grows to hold it.
constexpr glm::ivec2 kPageLimit(1680, 2000);
constexpr int kGap = 10;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionBaseline = 14;
constexpr int kPosesPerAnimation = 6;
// Debris that flies further than this from a rig's origin is cut off.
constexpr glm::vec2 kRigReach(410, 480);

struct Cell {
  const Figure* figure;
  glm::ivec2 corner;
  glm::ivec2 size;  // Without the caption.
};

struct Page {
  glm::ivec2 size{0};
  std::vector<Cell> cells;
};

// Sets the figures like words in a text.
std::vector<Page> LayOut(const std::vector<Figure>& figures, const CaptionFont& font) {
  std::vector<Page> pages;
  glm::ivec2 pen(kGap);
  for (const Figure& figure : figures) {
    const glm::ivec2 size = glm::ceil(figure.bounds.max - figure.bounds.min);
    // A caption wider than its figure claims the extra width, so that neighboring captions do not
    // overlap.
    const glm::ivec2 room(std::max(size.x, font.Width(figure.caption)) + kGap,
                          size.y + kCaptionHeight + kGap);
    if (!pages.empty() && (figure.startsRow || pen.x + room.x > kPageLimit.x)) {
      // The page's height already includes the tallest figure so far, its caption and the gap. A
      // figure 50 high at y = 10 puts the next row at 10 + 50 + 18 + 10 = 88.
      pen = {kGap, pages.back().size.y};
    }
    // Only this figure and those after it move on; the row's earlier ones stay on the old page.
    if (pages.empty() || pen.y + room.y > kPageLimit.y) {
      pages.emplace_back();
      pen = glm::ivec2(kGap);
    }
    pages.back().cells.push_back({&figure, pen, size});
    pages.back().size = glm::max(pages.back().size, pen + room);
    pen.x += room.x;
  }
  return pages;
}

// Lists what is drawn and where, so that a change to a caption, place, transform or color gives
// another key.
std::string Describe(const Page& page) {
  std::string text = "contact sheet";
  for (const auto& [figure, corner, size] : page.cells) {
    text += fmt::format("\n{} {} {} {} {}", figure->caption, corner.x, corner.y, size.x, size.y);
    for (const Stamp& stamp : figure->stamps) {
      // The spans read the matrix as nine floats in a row, column by column, and the color as
      // four.
      text += fmt::format(" {} {} {} {}", stamp.sprite->picture.stem().string(), stamp.additive,
                          fmt::join(std::span(&stamp.transform[0].x, 9), " "),
                          fmt::join(std::span(&stamp.color.x, 4), " "));
    }
  }
  return text;
}

void Paint(const Page& page, const CaptionFont& font, const fs::path& png) {
  Canvas canvas(page.size);
  for (const auto& [figure, corner, size] : page.cells) {
    canvas.Panel(corner, size);
    for (const Stamp& stamp : figure->stamps) {
      // Moves the lower bound onto the cell's corner: with a bound of (-20, -30) and a corner at
      // (10, 10), the origin is at (30, 40).
      canvas.Draw(stamp, glm::vec2(corner) - figure->bounds.min);
    }
    font.Draw(figure->caption, corner + glm::ivec2(0, size.y + kCaptionBaseline), canvas.image);
  }
  canvas.image.Save(png);
}

std::vector<Stamp> PoseStamps(const Rig& rig, const std::vector<const Sprite*>& sprites,
                              const Rig::Animation* animation, float time, const Rig::Skin* skin) {
  RigPose pose;
  std::vector<glm::mat3> bones;
  rig.Sample(animation, time, skin, pose);
  // The bones are worked out from the sampled pose, so the sampling comes first.
  rig.WorldTransforms(pose, bones);

  std::vector<Stamp> stamps;
  // Stamps keep the order of the slots, so later slots are painted over earlier ones.
  for (size_t i = 0; i < rig.slots.size(); ++i) {
    const Rig::Slot& slot = rig.slots[i];
    const auto [sprite, alpha] = pose.slots[i];
    if (sprite == Rig::kNone || alpha <= 0) continue;
    stamps.push_back({sprites[sprite], bones[slot.bone], {slot.color, alpha}, slot.additive});
  }
  return stamps;
}

// Gives the poses one frame, so that motion shows from one to the next.
void AddRow(std::vector<Figure> row, std::vector<Figure>& figures) {
  Bounds bounds;
  // Fresh bounds are inside out. This small box keeps them valid when no pose in the row shows a
  // sprite.
  bounds.Add({-1, -1});
  bounds.Add({1, 1});
  for (const Figure& figure : row) {
    for (const Stamp& stamp : figure.stamps) stamp.Extend(bounds);
  }
  // A whole lower bound puts the origin on a whole pixel. The upper one may stay a fraction, as
  // the layout rounds the size up.
  bounds = {glm::floor(glm::max(bounds.min, -kRigReach)), glm::min(bounds.max, kRigReach)};

  // The row must not be empty. Both callers ensure it, with the set-up pose or a fixed number of
  // poses.
  row.front().startsRow = true;
  for (Figure& figure : row) {
    figure.bounds = bounds;
    figures.push_back(std::move(figure));
  }
}

}  // namespace

std::vector<Figure> SheetFigures(const SpriteSheet& sheet) {
  std::vector<Figure> figures;
  figures.reserve(sheet.sprites.size());
  for (const Sprite& sprite : sheet.sprites) {
    figures.push_back({sprite.name, {Stamp{&sprite}}, {-sprite.pivot, sprite.size - sprite.pivot}});
  }
  return figures;
}

std::vector<Figure> RigFigures(const Rig& rig, const std::vector<const Sprite*>& sprites) {
  std::vector<Figure> figures;
  std::vector<Figure> setUps = {{"set-up", PoseStamps(rig, sprites, nullptr, 0, nullptr)}};
  for (const Rig::Skin& skin : rig.skins) {
    setUps.push_back({"skin " + skin.name, PoseStamps(rig, sprites, nullptr, 0, &skin)});
  }
  AddRow(std::move(setUps), figures);

  // Animations are shown in the first skin only, if there is one.
  const Rig::Skin* skin = rig.skins.empty() ? nullptr : &rig.skins.front();
  for (const Rig::Animation& animation : rig.animations) {
    std::vector<Figure> poses;
    for (int i = 0; i < kPosesPerAnimation; ++i) {
      // Both ends are included: a duration of 1 s is sampled at 0, 0.2, 0.4, 0.6, 0.8 and 1.
      const float time = animation.duration * i / (kPosesPerAnimation - 1);
      poses.push_back({fmt::format("{} {:.2f}", animation.name, time),
                       PoseStamps(rig, sprites, &animation, time, skin)});
    }
    AddRow(std::move(poses), figures);
  }
  return figures;
}

std::vector<fs::path> RenderContactSheet(const std::vector<Figure>& figures,
                                         const CaptionFont& font, const Cache& cache) {
  std::vector<fs::path> files;
  for (const Page& page : LayOut(figures, font)) {
    files.push_back(
        cache.Get(Describe(page), ".png", [&](const fs::path& png) { Paint(page, font, png); }));
  }
  return files;
}

}  // namespace ember::bake
