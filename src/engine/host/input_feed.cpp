/*
 * Sorts SDL's events and passes them on to Input. The left mouse button and the fingers all go
 * through Report, which gives each pointer that is down a place in fingers_ and uses the place as
 * its number. Keys, text and the wheel go straight through. Positions depend on the last
 * SetMapping, so it has to be called before events are handled and again when the window changes.
 */
#include "engine/host/input_feed.h"

namespace ember {
namespace {

// Lets the mouse share the table of fingers under an id of its own.
constexpr SDL_FingerID kMouse = -1;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},
    {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},      {SDLK_RALT, Key::Alt},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) {
    // Needs Key to list its letters in alphabetical order without gaps: SDLK_c becomes Key::A + 2.
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  }
  for (const auto& [each, key] : kKeys) {
    if (each == code) return key;
  }
  return std::nullopt;
}

// A touch pad reports fingers too, but it is a mouse.
bool IsTouchPad(SDL_TouchID device) {
  // The indirect kinds of device come after SDL_TOUCH_DEVICE_DIRECT. An unknown device has a
  // negative type, and so counts as a touch screen.
  return SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(device) > SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

void InputFeed::SetMapping(Vec2 windowSize, const Affine& toScreen) {
  windowSize_ = windowSize;
  toScreen_ = toScreen;
}

void InputFeed::Handle(const SDL_Event& event) {
  Input& input = Input::Get();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event.button);
    case SDL_MOUSEMOTION:
      // Hovering is reported with or without a button down, while Report drops the movement unless
      // the left button holds a place.
      input.ReportHover(toScreen_.Point(Vec2(event.motion.x, event.motion.y)));
      return Report(kMouse, TouchPhase::Moved, Vec2(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input.ReportWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return HandleTouch(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return HandleTouch(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return HandleTouch(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) {
        input.ReportKey(*key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_TEXTINPUT:
      return input.ReportText(event.text.text);
    default:
      return;  // Nothing else is input.
  }
}

void InputFeed::CancelTouches() {
  // Each entry is copied, because Report empties the original.
  for (const std::optional<Finger> finger : fingers_) {
    if (finger) Report(finger->id, TouchPhase::Canceled, finger->position);
  }
}

void InputFeed::HandleButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button == SDL_BUTTON_RIGHT) Input::Get().ReportKey(Key::MouseRight, down);
  if (event.button == SDL_BUTTON_LEFT) {
    Report(kMouse, down ? TouchPhase::Began : TouchPhase::Ended, Vec2(event.x, event.y));
  }
}

void InputFeed::HandleTouch(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  if (IsTouchPad(event.touchId)) return;
  // SDL gives a finger's position as a fraction of the window: 0.5 across a width of 400 is 200.
  Report(event.fingerId, phase, Vec2(event.x, event.y) * windowSize_);
}

void InputFeed::Report(SDL_FingerID id, TouchPhase phase, Vec2 windowPoint) {
  auto place =
      std::ranges::find_if(fingers_, [id](const auto& each) { return each && each->id == id; });
  // Only a touch that begins may take a free place. Movements and releases of unknown pointers are
  // dropped, and so is an eleventh finger for as long as it stays down.
  if (place == fingers_.end() && phase == TouchPhase::Began) {
    place = std::ranges::find_if(fingers_, [](const auto& each) { return !each; });
  }
  if (place == fingers_.end()) return;

  // The place is freed only after this report, so the number stays the same from Began to Ended.
  // The position is kept in window points, for CancelTouches to send through the mapping again.
  Input::Get().ReportTouch(static_cast<int>(place - fingers_.begin()), phase,
                           toScreen_.Point(windowPoint));
  *place = Finger{id, windowPoint};
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) place->reset();
}

}  // namespace ember
