// ImmediateGui's ties to the engine: its context, its input and its drawing.

#include "editors/map/immediate_gui.h"

#include <imgui.h>

#include "editors/map/gui_fonts.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_Home, Key::Home},     {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_End, Key::End},       {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Space, Key::Space},   {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},   {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},           {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},           {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},           {ImGuiKey_Z, Key::Z},
};

bool IsPressing(const Touch& touch) {
  return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

// The library's y points down.
Vec2 Flipped(float x, float y) { return {x, ImGui::GetIO().DisplaySize.y - y}; }

// The vertices are converted once for the whole list, and its commands then share them.
void DrawList(Painter& painter, const ImDrawList& list) {
  const Texture* texture = GuiFonts::Get().TextureFor(painter);
  std::vector<Vertex> vertices;
  vertices.reserve(list.VtxBuffer.size());
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    vertices.push_back({Flipped(vertex.pos.x, vertex.pos.y),
                        {vertex.uv.x, vertex.uv.y},
                        {color.x, color.y, color.z, color.w}});
  }

  // The painter copies every vertex that it is given, so each command passes only its own.
  std::vector<uint16_t> indices;
  for (const ImDrawCmd& command : list.CmdBuffer) {
    // An empty command has no smallest or largest index to find.
    if (command.ElemCount == 0) continue;
    const std::span used(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    // Indices are moved to start at 0. A command that uses 40 to 43 passes four vertices, with the
    // indices 0 to 3.
    const auto [first, last] = std::ranges::minmax(used);
    indices.clear();
    for (const ImDrawIdx index : used) indices.push_back(static_cast<uint16_t>(index - first));

    const ImVec4& clip = command.ClipRect;
    // The clip holds left, top, right and bottom. Flipping swaps the upper and lower edges, so the
    // bottom goes into the minimum: on a screen 800 high, 100 to 300 becomes 500 to 700.
    painter.PushClip({Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)});
    // Indices count from the command's own vertex offset, which the constructor's renderer flag
    // allows, so it is added here.
    painter.DrawTriangles(
        texture, std::span(vertices).subspan(command.VtxOffset + first, last - first + 1), indices);
    painter.PopClip();
  }
}

}  // namespace

// The atlas is shared and stays with GuiFonts: destroying a context leaves a font atlas that was
// passed in alone.
ImmediateGui::ImmediateGui() : context_(ImGui::CreateContext(&GuiFonts::Get().atlas)) {
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Keeps the library from saving window places to a file.
  io.IniFilename = nullptr;
  io.DeltaTime = Time::kFixedDelta;
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  // The library looks its keys up by the engine's key numbers, which FeedInput uses as indices as
  // well.
  for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
}

ImmediateGui::~ImmediateGui() { ImGui::DestroyContext(context_); }

void ImmediateGui::Update() {
  // Several of these may exist, and the library works on one current context, so Update and Draw
  // each set their own first.
  ImGui::SetCurrentContext(context_);
  FeedInput();
  ApplySkin();
  // OnGUI fills these lists anew, so they describe one frame.
  controls_.clear();
  texts_.clear();
  placements_.clear();
  popups_.clear();

  ImGui::NewFrame();
  OnGUI();
  ImGui::Render();
  // Cleared after the frame whether or not the control was found, so a request lasts for one
  // frame.
  revealed_.clear();
}

// The library reads all this when a frame begins, so it is set before NewFrame.
void ImmediateGui::FeedInput() {
  const Input& input = Input::Get();
  const Vec2 screen = Engine::Get().ScreenSize();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {screen.x, screen.y};
  io.MousePos = {input.Pointer().x, screen.y - input.Pointer().y};
  // Any touch that is still down counts as the left button.
  io.MouseDown[ImGuiMouseButton_Left] = std::ranges::any_of(input.Touches(), IsPressing);
  io.MouseWheel = input.Wheel();

  // A key may go down and up again within one frame.
  const auto down = [&input](Key key) { return input.Held(key) || input.Pressed(key); };
  for (const auto& [theirs, ours] : kKeys) io.KeysDown[io.KeyMap[theirs]] = down(ours);
  io.KeyCtrl = down(Key::Control);
  io.KeyShift = down(Key::Shift);
  io.AddInputCharactersUTF8(input.Typed().c_str());
}

void ImmediateGui::Draw(Painter& painter) {
  ImGui::SetCurrentContext(context_);
  const ImDrawData* frame = ImGui::GetDrawData();
  // There is nothing to draw until Update has finished a first frame.
  if (frame == nullptr) return;
  for (int i = 0; i < frame->CmdListsCount; ++i) DrawList(painter, *frame->CmdLists[i]);
}

}  // namespace ember
