#include "engine/render/painter.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/font.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/text_layout.h"
#include "engine/render/textures.h"

namespace ember {
namespace {

constexpr float kMaxTilesAcross = 256;
// Plain filtering is exact at four texels to a pixel, which is how the art is usually seen.
constexpr float kMostTexelsPerPixel = 8;
// Room for a crowded battle, so that none of its frames has to make more.
constexpr size_t kReservedQuads = 4096;
// The least share of the screen that an opaque shape must hide to be worth a batch of its own.
constexpr float kSmallestOccluder = 1.0f / 16;
// What is still open of the screen under the opaque shapes is cut into at most so many rectangles,
// each a draw of its own; a shape that would cut it further is passed over.
constexpr size_t kMostOpenPieces = 6;
// How far a picture drawn with a texel on each pixel may stretch over its whole length, in pixels:
// within that, the nearest texel is the one that filtering would weigh the most.
constexpr float kSharpSlack = 0.5f;
// The least share of the screen that a shape must cover to take the nearest texel. Filtering
// smaller ones costs less than the batches that switching would cut.
constexpr float kSmallestSharp = 1.0f / 64;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

Rect PartOf(const Rect& rect, const Rect& part) { return {rect.At(part.min), rect.At(part.max)}; }

// The inverse of `PartOf`.
Rect FractionOf(const Rect& rect, const Rect& inner) {
  return {(inner.min - rect.min) / rect.Size(), (inner.max - rect.min) / rect.Size()};
}

// The sharpest picture that does not sparkle when `window` of it fills `rect`.
const Picture& PictureFor(const Sprite& sprite, const Affine& at, const Rect& rect,
                          const Rect& window) {
  const auto area = [](Vec2 size) { return std::abs(size.x * size.y); };
  const float pixels = area(rect.Size()) * std::abs(at.x.x * at.y.y - at.x.y * at.y.x);
  for (const Picture& picture : sprite.pictures) {
    if (area(picture.pixels * window.Size()) <= pixels * kMostTexelsPerPixel) return picture;
  }
  return sprite.pictures.back();
}

bool IsUpright(const Affine& at) { return at.x.y == 0 && at.y.x == 0; }

// Whether `window` of `picture` lies on `rect` with one texel on each pixel.
bool TexelOnEachPixel(const Picture& picture, const Affine& at, const Rect& rect,
                      const Rect& window) {
  if (!IsUpright(at)) return false;
  const Vec2 texels = picture.pixels * window.Size();
  const Vec2 pixels = glm::abs(Vec2(at.x.x, at.y.y) * rect.Size());
  return glm::all(glm::lessThanEqual(glm::abs(texels - pixels), Vec2(kSharpSlack)));
}

// The sprite's picture that puts a texel on each pixel, if it has one.
const Picture* PictureOnEachPixel(const Sprite& sprite, const Affine& at, const Rect& rect,
                                  const Rect& window) {
  for (const Picture& picture : sprite.pictures) {
    if (TexelOnEachPixel(picture, at, rect, window)) return &picture;
  }
  return nullptr;
}

// Keeps the part of a convex polygon whose `uv` is on one side of a line.
void Trim(std::span<const Vertex> corners, int axis, float line, float side,
          std::vector<Vertex>& kept) {
  kept.clear();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& from = corners[i];
    const Vertex& to = corners[(i + 1) % corners.size()];
    const float fromDepth = (from.uv[axis] - line) * side;
    const float toDepth = (to.uv[axis] - line) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth >= 0) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                    Lerp(from.color, to.color, t)});
  }
}

// Where a ray from the middle of the unit square leaves it.
Vec2 SquareEdgeAt(float degrees) {
  const Vec2 ray = Rotated({1, 0}, degrees);
  return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

// Glyphs of a text that changes size come from a few sizes, a half octave apart.
float NextCommonSize(float pixels) { return std::exp2(std::ceil(2 * std::log2(pixels)) / 2); }

// A solid picture at its full strength hides what is under it, so it need not mix with it.
Blend BlendFor(const Paint& paint, bool solid) {
  if (paint.look == Look::Additive) return Blend::Additive;
  return solid && paint.look == Look::Normal && paint.tint.a >= 1 ? Blend::Solid : Blend::Normal;
}

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

// Leaves `pieces` as they were if the cut would make too many.
void CutOut(std::vector<Rect>& pieces, const Rect& hole, std::vector<Rect>& cut) {
  cut.clear();
  for (const Rect& piece : pieces) {
    const Rect inside = piece.Intersection(hole);
    if (inside.Empty()) {
      cut.push_back(piece);
      continue;
    }
    const Rect around[] = {{piece.min, {piece.max.x, inside.min.y}},
                           {{piece.min.x, inside.max.y}, piece.max},
                           {{piece.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
                           {{inside.max.x, inside.min.y}, {piece.max.x, inside.max.y}}};
    for (const Rect& part : around) {
      if (!part.Empty()) cut.push_back(part);
    }
  }
  if (cut.size() <= kMostOpenPieces) pieces.swap(cut);
}

bool IsUprightAndSquare(const Affine& at) {
  constexpr float kTolerance = 0.002f;
  return std::abs(at.x.y) + std::abs(at.y.x) + std::abs(at.x.x - at.y.y) < at.x.x * kTolerance;
}

}  // namespace

Painter::Painter(SDL_Renderer* device)
    : device_(device),
      textures_(std::make_unique<Textures>(device)),
      glyphs_(std::make_unique<GlyphCache>(*textures_)),
      premultiplied_(textures_->Premultiplied()) {
  vertices_.reserve(4 * kReservedQuads);
  indices_.reserve(6 * kReservedQuads);
}

Painter::~Painter() = default;

void Painter::Begin(const Rect& screen) {
  screen_ = screen;
  clips_.assign(1, {Vec2(0), screen.Size()});
  batches_ = 0;
  fill_ = {};
  clear_ = kBlack;
  occluders_.clear();
  textures_->ReleaseUnwanted();
  glyphs_->Fit(screen.Size());
  const glm::ivec2 corner = screen.min;
  const glm::ivec2 size = screen.Size();
  const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetViewport(device_, &viewport);
}

void Painter::End() { Submit(); }

void Painter::LoadPreloaded() { textures_->LoadPreloaded(); }

PainterCosts Painter::Costs() const {
  return {textures_->Bytes() + glyphs_->Sheet().Bytes(), textures_->Loads(), glyphs_->Rasterised()};
}

// Clearing is far cheaper than drawing, but it would also fill the bars of a letterbox, which stay
// black.
void Painter::Clear(const Color& color) {
  if (screen_.min != Vec2(0)) return DrawRect({}, Clip(), {color.WithAlpha(1)});
  clear_ = color;
}

void Painter::LeaveUncleared() {
  if (screen_.min == Vec2(0)) clear_.reset();
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& at, const Paint& paint) {
  const Rect rect = sprite.Bounds();
  if (Hidden(at, rect, paint.tint)) return;
  Occlude(at, rect, paint, sprite.solid);
  AddPatches(sprite, at, rect, kWhole, paint, Large(at, rect));
}

void Painter::DrawStretched(const Sprite& sprite, const Affine& at, const Rect& rect,
                            const Paint& paint, const Rect& part) {
  if (part.Empty() || Hidden(at, rect, paint.tint)) return;
  Occlude(at, PartOf(rect, part), paint, sprite.solid);
  AddPatches(sprite, at, PartOf(rect, part), part, paint, Large(at, PartOf(rect, part)));
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& at, const Rect& rect,
                         const Paint& paint, const Rect& part, float borderScale) {
  if (rect.Empty() || Hidden(at, rect, paint.tint)) return;
  Occlude(at, PartOf(rect, part), paint, sprite.solid);

  const Vec2 low(sprite.slice.left, sprite.slice.bottom);
  const Vec2 high(sprite.slice.right, sprite.slice.top);
  const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 1e-3f));
  const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 sourceCuts[] = {Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
  const auto cellOf = [](const Vec2* lines, int x, int y) {
    return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
  };

  const Rect wanted = PartOf(rect, part);
  const bool large = Large(at, wanted);
  if (!sprite.solid) {
    Occlude(at, cellOf(cuts, 1, 1).Intersection(wanted), paint, sprite.solidMiddle);
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell = cellOf(cuts, x, y);
      const Rect shown = cell.Intersection(wanted);
      if (shown.Empty()) continue;
      const Rect source = PartOf(cellOf(sourceCuts, x, y), FractionOf(cell, shown));
      AddPatches(sprite, at, shown, source, paint, large);
    }
  }
}

void Painter::DrawRadial(const Sprite& sprite, const Affine& at, const Rect& rect, Sector sector,
                         const Paint& paint) {
  if (sector.sweep == 0 || Hidden(at, rect, paint.tint)) return;

  const auto corner = [&](Vec2 fraction) {
    return Vertex{at.Point(rect.At(fraction)), fraction, paint.tint};
  };
  const Picture& picture = PictureFor(sprite, at, rect, kWhole);
  const float sweep = std::clamp(sector.sweep, -360.0f, 360.0f);
  const float from = std::remainder(sector.start + std::min(sweep, 0.0f), 360.0f);
  const float to = from + std::abs(sweep);
  // One triangle for each side of the square that the sector reaches.
  float next = 45 + 90 * (std::floor((from - 45) / 90) + 1);
  for (float angle = from; angle < to; angle = next, next += 90) {
    const Vertex wedge[] = {corner(Vec2(0.5f)), corner(SquareEdgeAt(angle)),
                            corner(SquareEdgeAt(std::min(next, to)))};
    AddPolygon(sprite, picture, wedge, paint.look);
  }
}

// SDL cannot wrap texture coordinates, so each repetition is a quad of its own.
void Painter::DrawTiled(const Sprite& sprite, const Affine& at, const Rect& rect,
                        const Rect& window, const Paint& paint) {
  if (window.Empty() || Hidden(at, rect, paint.tint)) return;
  const bool allTiles =
      window.Size().x + 1 <= kMaxTilesAcross && window.Size().y + 1 <= kMaxTilesAcross;
  Occlude(at, rect, paint, sprite.solid && allTiles);

  const bool large = Large(at, rect);
  const Vec2 whole = glm::floor(window.min);
  const Rect near{window.min - whole, window.max - whole};
  for (float y = 0; y < std::min(near.max.y, kMaxTilesAcross); ++y) {
    for (float x = 0; x < std::min(near.max.x, kMaxTilesAcross); ++x) {
      const Rect tile{{x, y}, {x + 1, y + 1}};
      const Rect shown = tile.Intersection(near);
      AddPatches(sprite, at, PartOf(rect, FractionOf(near, shown)), FractionOf(tile, shown), paint,
                 large);
    }
  }
}

void Painter::DrawRect(const Affine& at, const Rect& rect, const Paint& paint) {
  if (Hidden(at, rect, paint.tint)) return;
  Occlude(at, rect, paint, true);
  // Small solid rectangles still blend, so that they share batches with those that are not.
  Use(nullptr, BlendFor(paint, ShareOfScreen(at, rect) >= kSmallestOccluder));
  AddQuad(at, rect, {}, paint.tint);
}

void Painter::DrawText(const TextLayout& layout, const Affine& at, const TextPaint& paint) {
  const float scale = std::max(glm::length(at.x), glm::length(at.y));
  const bool drawnJustNow = layout.drawnScale_ > 0 && Time::Frame() - layout.drawnFrame_ <= 4;
  layout.resizing_ = drawnJustNow && std::abs(scale - layout.drawnScale_) > scale * 1e-5f;
  layout.drawnScale_ = scale;
  layout.drawnFrame_ = Time::Frame();

  const Rect reach = Rect::Around(layout.Bounds().Centre(), layout.Size() + layout.FontSize());
  if (layout.Glyphs().empty() || scale * layout.FontSize() < 1 || Hidden(at, reach, paint.color)) {
    return;
  }
  // What lies under a fading text shows through it, so that has to fade faster.
  const Color fade = kWhite.WithAlpha(paint.color.a * paint.color.a);
  if (paint.shadow != Vec2(0)) {
    DrawGlyphs(layout, at * Affine::From(paint.shadow), paint.outline, paint.shadowColor * fade,
               false);
  }
  if (paint.outline > 0) DrawGlyphs(layout, at, paint.outline, paint.outlineColor * fade, false);
  DrawGlyphs(layout, at, 0, paint.color, true);
}

void Painter::DrawGlyphs(const TextLayout& layout, const Affine& at, float outline,
                         const Color& color, bool useTags) {
  const float onScreen = layout.FontSize() * layout.drawnScale_;
  const float pixels =
      std::min(layout.resizing_ ? NextCommonSize(onScreen) : onScreen, GlyphCache::kMaxPixels);
  const float unitsPerPixel = layout.FontSize() / pixels;
  const bool snapped = pixels == onScreen && IsUprightAndSquare(at);
  // A snapped glyph's texels fall on whole pixels.
  Use(&glyphs_->Sheet(), Blend::Normal, snapped);

  GlyphCache::Key key{.pixels = pixels,
                      .outline = std::min(outline / unitsPerPixel, GlyphCache::kMaxOutline)};
  Affine pen = snapped ? Affine{} : Affine{at.x * unitsPerPixel, at.y * unitsPerPixel};
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    if (glyph.code <= ' ') continue;
    key.code = glyph.code;
    key.bold = glyph.bold;
    pen.origin = at.Point(glyph.position);
    if (snapped) {
      const float steps = std::round(pen.origin.x * Font::kPhases);
      pen.origin = {std::floor(steps / Font::kPhases), std::round(pen.origin.y)};
      key.phase = static_cast<int>(steps - pen.origin.x * Font::kPhases);
    }

    const GlyphCache::Entry* entry = glyphs_->Find(key);
    if (entry == nullptr) {
      Submit();
      glyphs_->Clear();
      entry = glyphs_->Find(key);
    }
    const bool tagged = useTags && glyph.color;
    AddQuad(pen, entry->box, entry->uv, tagged ? *glyph.color * kWhite.WithAlpha(color.a) : color);
  }
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const Vertex> corners, Look look) {
  if (sprite != nullptr) return AddPolygon(*sprite, sprite->pictures.front(), corners, look);
  Use(nullptr, BlendFor({.look = look}, false));
  for (const Vertex& corner : corners) {
    vertices_.push_back(ToDevice(corner.position, Vec2(0), corner.color));
  }
  AddFan(static_cast<int>(corners.size()));
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices) {
  Use(texture, Blend::Normal);
  const int first = VerticesInBatch();
  for (const Vertex& vertex : vertices) {
    vertices_.push_back(ToDevice(vertex.position, vertex.uv, vertex.color));
  }
  for (const uint16_t index : indices) indices_.push_back(first + index);
}

const Texture* Painter::CreateTexture(int width, int height, const uint8_t* rgba) {
  return &textures_->Create(width, height, rgba);
}

void Painter::PushClip(const Rect& rect) {
  EndBatch();
  clips_.push_back(rect.Intersection(Clip()));
}

void Painter::PopClip() {
  EndBatch();
  clips_.pop_back();
}

void Painter::Use(const Texture* texture, Blend blend, bool sharp) {
  sharp = sharp && texture != nullptr;
  // Premultiplied colours mix both ways in one mode of the device.
  const bool shareMode = premultiplied_ && blend != Blend::Solid && blend_ != Blend::Solid;
  if (texture != texture_ || (blend != blend_ && !shareMode) || sharp != sharp_) EndBatch();
  texture_ = texture;
  blend_ = blend;
  sharp_ = sharp;
}

Rect Painter::Use(const Sprite& sprite, const Picture& picture, const Patch& patch, Look look,
                  Blend blend, bool sharp) {
  const Textures::Source source = textures_->Get(*sprite.page, picture, patch, look);
  Use(source.texture, blend, sharp);
  return source.uv;
}

float Painter::ShareOfScreen(const Affine& at, const Rect& rect) const {
  return Area(at.Bounds(rect).Intersection(Clip())) / Area({Vec2(0), ScreenSize()});
}

bool Painter::Large(const Affine& at, const Rect& rect) const {
  return ShareOfScreen(at, rect) >= kSmallestSharp;
}

// Part of a large upright shape takes a picture that puts a texel on each pixel, where the sprite
// has one.
void Painter::AddPatches(const Sprite& sprite, const Affine& at, const Rect& rect,
                         const Rect& window, const Paint& paint, bool large) {
  const Picture* onEachPixel = large ? PictureOnEachPixel(sprite, at, rect, window) : nullptr;
  const bool sharp = onEachPixel != nullptr;
  const Picture& picture = sharp ? *onEachPixel : PictureFor(sprite, at, rect, window);
  for (const Patch& patch : picture.patches) {
    const Rect shown = patch.part.Intersection(window);
    if (shown.Empty()) continue;
    const Rect uv = Use(sprite, picture, patch, paint.look, BlendFor(paint, sprite.solid), sharp);
    AddQuad(at, PartOf(rect, FractionOf(window, shown)), PartOf(uv, FractionOf(patch.part, shown)),
            paint.tint);
  }
}

void Painter::AddPolygon(const Sprite& sprite, const Picture& picture,
                         std::span<const Vertex> corners, Look look) {
  for (const Patch& patch : picture.patches) {
    polygon_.assign(corners.begin(), corners.end());
    for (const int axis : {0, 1}) {
      Trim(polygon_, axis, patch.part.min[axis], 1, trimmed_);
      Trim(trimmed_, axis, patch.part.max[axis], -1, polygon_);
    }
    const Rect uv = Use(sprite, picture, patch, look, BlendFor({.look = look}, false), false);
    for (const Vertex& corner : polygon_) {
      const Vec2 inPatch = (corner.uv - patch.part.min) / patch.part.Size();
      vertices_.push_back(ToDevice(corner.position, uv.At(inPatch), corner.color));
    }
    AddFan(static_cast<int>(polygon_.size()));
  }
}

Painter::DeviceVertex Painter::ToDevice(Vec2 position, Vec2 uv, const Color& color) const {
  const float scale = premultiplied_ ? Clamp01(color.a) : 1;
  const float alpha = premultiplied_ && blend_ == Blend::Additive ? 0 : color.a;
  // SDL refuses a whole batch for one texture coordinate that rounding has pushed out of range.
  return {
      {position.x, screen_.Size().y - position.y},
      {ToByte(color.r * scale), ToByte(color.g * scale), ToByte(color.b * scale), ToByte(alpha)},
      glm::clamp(uv, 0.0f, 1.0f)};
}

void Painter::AddQuad(const Affine& at, const Rect& rect, const Rect& uv, const Color& color) {
  const auto add = [&](float x, float y, float u, float v) {
    vertices_.push_back(ToDevice(at.Point({x, y}), {u, v}, color));
  };
  add(rect.min.x, rect.max.y, uv.min.x, uv.max.y);
  add(rect.max.x, rect.max.y, uv.max.x, uv.max.y);
  add(rect.max.x, rect.min.y, uv.max.x, uv.min.y);
  add(rect.min.x, rect.min.y, uv.min.x, uv.min.y);
  AddFan(4);
}

// Makes triangles of the last vertices that were added.
void Painter::AddFan(int cornerCount) {
  const int first = VerticesInBatch() - cornerCount;
  for (int i = 2; i < cornerCount; ++i) {
    for (const int corner : {0, i - 1, i}) indices_.push_back(first + corner);
  }
}

bool Painter::Hidden(const Affine& at, const Rect& rect, const Color& color) const {
  return color.a <= 0 || !at.Bounds(rect).Overlaps(Clip());
}

// Only an upright shape can be told to cover pixels from its bounds alone.
void Painter::Occlude(const Affine& at, const Rect& rect, const Paint& paint, bool solid) {
  const bool opaque = solid && paint.look == Look::Normal && paint.tint.a >= 1;
  if (!opaque || !IsUpright(at)) return;
  // The pixels that it covers whole.
  const Rect shown = at.Bounds(rect).Intersection(Clip());
  const Rect covered{glm::ceil(shown.min), glm::floor(shown.max)};
  const Rect whole{Vec2(0), ScreenSize()};
  if (covered.Empty() || Area(covered) < kSmallestOccluder * Area(whole)) return;
  if (covered.Intersection(whole) == whole) {
    waiting_.clear();
    vertices_.clear();
    indices_.clear();
    occluders_.clear();
    LeaveUncleared();
    return;
  }
  // It hides only what was drawn in the batches before its own.
  EndBatch();
  occluders_.push_back({covered, waiting_.size()});
}

// From the last batch back, what the occluders drawn after each batch leave open of the screen.
void Painter::LeaveOutWhatIsHidden() {
  openPieces_.assign(1, {Vec2(0), ScreenSize()});
  if (occluders_.empty()) return;
  std::vector<Rect>& pieces = piecesLeft_;
  pieces = openPieces_;
  const auto cutOut = [&](const Occluder& occluder) {
    CutOut(pieces, occluder.covered, cutPieces_);
    openPieces_.insert(openPieces_.end(), pieces.begin(), pieces.end());
    return Pieces{openPieces_.size() - pieces.size(), pieces.size()};
  };
  Pieces open{0, 1};
  auto occluder = occluders_.rbegin();
  for (size_t batch = waiting_.size(); batch-- > 0;) {
    for (; occluder != occluders_.rend() && occluder->beforeBatch > batch; ++occluder) {
      open = cutOut(*occluder);
    }
    waiting_[batch].open = open;
  }
  for (; occluder != occluders_.rend(); ++occluder) cutOut(*occluder);
  if (pieces.empty()) LeaveUncleared();
  occluders_.clear();
}

int Painter::VerticesInBatch() const {
  return static_cast<int>(vertices_.size() - (waiting_.empty() ? 0 : waiting_.back().endVertex));
}

void Painter::EndBatch() {
  if (VerticesInBatch() == 0) return;
  waiting_.push_back({texture_, blend_, sharp_, Clip(), vertices_.size(), indices_.size(), {0, 1}});
}

// Batches wait for the end of the frame, because a new glyph can only be put on a sheet that has
// been drawn from once the device has finished drawing.
void Painter::Submit() {
  EndBatch();
  LeaveOutWhatIsHidden();
  if (clear_) {
    const Color& color = *clear_;
    SDL_SetRenderDrawColor(device_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderClear(device_);
    ++fill_.clears;
    clear_.reset();
  }
  size_t vertex = 0;
  size_t index = 0;
  for (const Batch& batch : waiting_) {
    const auto vertices = std::span(vertices_).first(batch.endVertex).subspan(vertex);
    const auto indices = std::span(indices_).first(batch.endIndex).subspan(index);
    vertex = batch.endVertex;
    index = batch.endIndex;
    if (indices.empty()) continue;

    const Rect reach = batch.open.count > 1 ? Reach(vertices) : Rect{Vec2(0), ScreenSize()};
    SDL_Texture* texture = nullptr;
    bool prepared = false;
    for (const Rect& piece : std::span(openPieces_).subspan(batch.open.first, batch.open.count)) {
      const Rect clip = batch.clip.Intersection(piece);
      if (clip.Empty() || !clip.Overlaps(reach)) continue;
      if (!std::exchange(prepared, true)) texture = Prepare(batch);
      ApplyClip(clip);
      CountFill(batch, clip, vertices, indices);
      const DeviceVertex& first = vertices.front();
      constexpr int kStride = sizeof(DeviceVertex);
      SDL_RenderGeometryRaw(device_, texture, &first.position.x, kStride,
                            reinterpret_cast<const SDL_Color*>(first.rgba), kStride, &first.uv.x,
                            kStride, static_cast<int>(vertices.size()), indices.data(),
                            static_cast<int>(indices.size()), sizeof(int));
      ++batches_;
    }
  }
  waiting_.clear();
  vertices_.clear();
  indices_.clear();
}

void Painter::ApplyClip(const Rect& clip) {
  const glm::ivec2 min = glm::round(clip.min);
  const glm::ivec2 max = glm::round(clip.max);
  const SDL_Rect rect{min.x, static_cast<int>(ScreenSize().y) - max.y, max.x - min.x,
                      max.y - min.y};
  SDL_RenderSetClipRect(device_, &rect);
}

// What the device needs to draw the batch, which is not drawn at all if it is wholly hidden.
SDL_Texture* Painter::Prepare(const Batch& batch) {
  if (batch.texture == nullptr) {
    SDL_SetRenderDrawBlendMode(device_, textures_->BlendMode(batch.blend));
    return nullptr;
  }
  textures_->Ready(*batch.texture);
  SDL_Texture* texture = batch.texture->handle.get();
  if (texture != nullptr) {
    Sample(texture, batch.sharp);
    SDL_SetTextureBlendMode(texture, textures_->BlendMode(batch.blend));
  }
  return texture;
}

// The device filters with the texture's own setting when it draws, so the shapes waiting for it
// are drawn before that changes.
void Painter::Sample(SDL_Texture* texture, bool sharp) {
  const SDL_ScaleMode wanted = sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &mode) == 0 && mode == wanted) return;
  SDL_RenderFlush(device_);
  SDL_SetTextureScaleMode(texture, wanted);
}

// A triangle that the clip cuts counts for the share of its box that is kept, which is exact for
// the upright quads that nearly everything is drawn with.
void Painter::CountFill(const Batch& batch, const Rect& batchClip,
                        std::span<const DeviceVertex> vertices, std::span<const int> indices) {
  const float height = ScreenSize().y;
  const Rect clip{{batchClip.min.x, height - batchClip.max.y},
                  {batchClip.max.x, height - batchClip.min.y}};
  double pixels = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a = vertices[indices[i]].position;
    const Vec2 b = vertices[indices[i + 1]].position;
    const Vec2 c = vertices[indices[i + 2]].position;
    const Rect box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    const float boxArea = Area(box);
    if (boxArea <= 0) continue;
    const Vec2 ab = b - a;
    const Vec2 ac = c - a;
    pixels += std::abs(ab.x * ac.y - ab.y * ac.x) / 2 * Area(box.Intersection(clip)) / boxArea;
  }
  (batch.blend == Blend::Solid ? fill_.solid : fill_.blended) += pixels;
  if (batch.sharp) fill_.sharp += pixels;
}

Rect Painter::Reach(std::span<const DeviceVertex> vertices) const {
  Vec2 low = vertices.front().position;
  Vec2 high = low;
  for (const DeviceVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const float height = ScreenSize().y;
  return {{low.x, height - high.y}, {high.x, height - low.y}};
}

}  // namespace ember
