// Draws one frame as a few large batches of triangles. Every shape is given in its own units with
// `at`, which places those on the screen: pixels from the bottom left corner. Shapes appear in the
// order of the calls, and a batch ends when the texture or the clip rectangle changes. A shape that
// hides the whole screen drops what was drawn before it, and a large one that hides a part of it
// keeps what was drawn before it out of that part, so that none of that reaches the device.
//
// Pictures are filtered, unless a large one is drawn upright with a texel on each pixel: that one
// takes the nearest texel, which looks the same and costs the device far less.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ember {

class GlyphCache;
class TextLayout;
class Texture;
class Textures;

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

// Widths and offsets are in the units of the text's layout.
struct TextPaint {
  Color color = kWhite;  // A colour tag replaces all of it but its alpha.
  float outline = 0;
  Color outlineColor = Color::Hex(0x060a18);
  Vec2 shadow{0};
  Color shadowColor = kBlack.WithAlpha(0.55f);
};

// A part of a clock face, in degrees. The default is all of it, clockwise from the top.
struct Sector {
  float start = 90;
  float sweep = -360;
};

// What a frame has covered so far, in pixels: each pixel once for each time that it is drawn on.
struct PainterFill {
  double blended = 0;
  double solid = 0;
  // Of both, the pixels that took the nearest texel, which costs the device less than filtering.
  double sharp = 0;
  int clears = 0;

  double Drawn() const { return blended + solid; }
};

// What the painter holds, and the slow work that it has done so far.
struct PainterCosts {
  size_t textureBytes = 0;
  int loads = 0;
  int glyphsRasterised = 0;
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* device);
  ~Painter();

  // The picture is `screen`, in the target's pixels from its top left corner. The target is
  // cleared to black once, before the first shape, unless `Clear` or `LeaveUncleared` says
  // otherwise.
  void Begin(const Rect& screen);
  void End();
  // For when a frame is on the screen: loads what has been preloaded and not yet drawn.
  void LoadPreloaded();

  Vec2 ScreenSize() const { return screen_.Size(); }
  // How many batches the frame has taken so far, and what they covered.
  int Batches() const { return batches_; }
  const PainterFill& Fill() const { return fill_; }
  PainterCosts Costs() const;

  // Before anything else is drawn.
  void Clear(const Color& color);
  // For a frame whose first shape hides the whole screen, so that clearing would be wasted.
  void LeaveUncleared();

  // In art units, with the pivot at the origin.
  void DrawSprite(const Sprite& sprite, const Affine& at, const Paint& paint = {});
  // `part` picks fractions of both the picture and `rect`: {{0, 0}, {0.3, 1}} is a bar at 30%.
  void DrawStretched(const Sprite& sprite, const Affine& at, const Rect& rect,
                     const Paint& paint = {}, const Rect& part = kWhole);
  // The borders are `borderScale` units for each art unit, or less where `rect` is too small.
  void DrawSliced(const Sprite& sprite, const Affine& at, const Rect& rect, const Paint& paint = {},
                  const Rect& part = kWhole, float borderScale = 1);
  void DrawRadial(const Sprite& sprite, const Affine& at, const Rect& rect, Sector sector,
                  const Paint& paint = {});
  // `window` is what shows of the endlessly repeated picture, counted in pictures.
  void DrawTiled(const Sprite& sprite, const Affine& at, const Rect& rect, const Rect& window,
                 const Paint& paint = {});
  void DrawRect(const Affine& at, const Rect& rect, const Paint& paint);
  // The layout's box runs from the origin to the right and up.
  void DrawText(const TextLayout& layout, const Affine& at, const TextPaint& paint = {});

  // A convex polygon in screen pixels. Its `uv` are fractions of the sprite, from the bottom left;
  // without a sprite it is solid.
  void DrawPolygon(const Sprite* sprite, std::span<const Vertex> corners, Look look = Look::Normal);
  // Triangles in screen pixels. Their `uv` are fractions of the texture, from the top left.
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const uint16_t> indices);
  // From rows of red, green, blue and straight alpha, top row first. It lasts as long as the
  // painter, which lasts as long as the engine draws.
  const Texture* CreateTexture(int width, int height, const uint8_t* rgba);

  // In screen pixels. Clips nest.
  void PushClip(const Rect& rect);
  void PopClip();
  // What can still be drawn on.
  const Rect& Clip() const { return clips_.back(); }

  static inline const Rect kWhole{{0, 0}, {1, 1}};

 private:
  struct DeviceVertex {
    Vec2 position;
    uint8_t rgba[4];
    Vec2 uv;
  };

  // Whole pixels that an opaque shape covers, and the number of batches before it.
  struct Occluder {
    Rect covered;
    size_t beforeBatch;
  };

  // Some of `openPieces_`.
  struct Pieces {
    size_t first;
    size_t count;
  };

  // A batch's vertices and indices begin where those of the one before end. It is drawn once for
  // each piece of the screen that the opaque shapes after it leave open.
  struct Batch {
    const Texture* texture;
    Blend blend;
    bool sharp;  // Takes the nearest texel.
    Rect clip;
    size_t endVertex;
    size_t endIndex;
    Pieces open;
  };

  void Use(const Texture* texture, Blend blend, bool sharp = false);
  // Returns the patch's texture coordinates.
  Rect Use(const Sprite& sprite, const Picture& picture, const Patch& patch, Look look, Blend blend,
           bool sharp);
  // Fills `rect` with `window`, which is in fractions of the sprite.
  // What the shape covers of the screen, within the clip.
  float ShareOfScreen(const Affine& at, const Rect& rect) const;
  // A large shape's parts may take the nearest texel.
  bool Large(const Affine& at, const Rect& rect) const;
  void AddPatches(const Sprite& sprite, const Affine& at, const Rect& rect, const Rect& window,
                  const Paint& paint, bool large);
  void AddPolygon(const Sprite& sprite, const Picture& picture, std::span<const Vertex> corners,
                  Look look);
  DeviceVertex ToDevice(Vec2 position, Vec2 uv, const Color& color) const;
  void AddQuad(const Affine& at, const Rect& rect, const Rect& uv, const Color& color);
  void AddFan(int cornerCount);
  void DrawGlyphs(const TextLayout& layout, const Affine& at, float outline, const Color& color,
                  bool useTags);
  bool Hidden(const Affine& at, const Rect& rect, const Color& color) const;
  // `solid` says that the shape leaves no pixel of `rect` clear.
  void Occlude(const Affine& at, const Rect& rect, const Paint& paint, bool solid);
  void LeaveOutWhatIsHidden();
  int VerticesInBatch() const;
  void EndBatch();
  void Submit();
  void ApplyClip(const Rect& clip);
  SDL_Texture* Prepare(const Batch& batch);
  void Sample(SDL_Texture* texture, bool sharp);
  void CountFill(const Batch& batch, const Rect& clip, std::span<const DeviceVertex> vertices,
                 std::span<const int> indices);
  // In screen pixels.
  Rect Reach(std::span<const DeviceVertex> vertices) const;

  SDL_Renderer* device_;
  std::unique_ptr<Textures> textures_;
  std::unique_ptr<GlyphCache> glyphs_;
  bool premultiplied_;

  Rect screen_;
  std::vector<Rect> clips_;
  std::optional<Color> clear_;
  const Texture* texture_ = nullptr;
  Blend blend_ = Blend::Normal;
  bool sharp_ = false;
  std::vector<DeviceVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> waiting_;
  std::vector<Occluder> occluders_;
  std::vector<Rect> openPieces_;
  std::vector<Rect> piecesLeft_;
  std::vector<Rect> cutPieces_;
  std::vector<Vertex> polygon_;
  std::vector<Vertex> trimmed_;
  int batches_ = 0;
  PainterFill fill_;
};

}  // namespace ember
