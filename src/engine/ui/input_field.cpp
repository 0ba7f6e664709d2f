/*
 * Edits one line of UTF-8 text, with the cursor kept as a byte offset into the value. A press
 * starts the editing; from then on Update checks the focus, reads the keys and places the caret
 * each frame. Every change of the value goes through Replace, which moves the cursor, refreshes
 * the label and tells the handlers. The cursor must stay at the start of a character or at the end
 * of the text, which is why single steps go through CharacterBefore and CharacterAfter.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace ember {
namespace {

constexpr uint64_t kBlinkFrames = 30;

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

size_t CharacterBefore(const std::string& text, size_t offset) {
  if (offset == 0) return 0;
  // With a two-byte character at the start, offset 2 steps to 1, which continues the character,
  // and then to 0.
  do {
    --offset;
  } while (offset > 0 && ContinuesCharacter(text[offset]));
  return offset;
}

size_t CharacterAfter(const std::string& text, size_t offset) {
  if (offset >= text.size()) return offset;
  do {
    ++offset;
  } while (offset < text.size() && ContinuesCharacter(text[offset]));
  return offset;
}

}  // namespace

void InputField::Awake() {
  Control::Awake();
  ShowValue();
  ShowCaret();
}

void InputField::SetValue(std::string value) {
  if (value == value_) return;
  Replace(0, value_.size(), value);
}

void InputField::Replace(size_t from, size_t to, const std::string& with) {
  // ReadKeys calls this even when nothing was typed, and Backspace at the start gives an empty
  // range; neither counts as an edit.
  if (from == to && with.empty()) return;
  value_.replace(from, to - from, with);
  // Set before the handlers run, so that a value set by one of them keeps its own cursor.
  cursor_ = from + with.size();
  ShowValue();
  // A copy, because a handler may well set the value again.
  onValueChanged(std::string(value_));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!interactable) return;
  editing_ = true;
  const Vec2 point = ToScreen(*label->object).Inverse().Point(event.position);
  // In a secret field a tap puts the cursor at the end, wherever it lands.
  cursor_ = secret ? value_.size()
                   : label->Lines().OffsetAt(point - RectOf(*label->object).LocalRect().min);
}

void InputField::Update() {
  // Checked before the keys are read, so a field that has lost the focus takes none of this
  // frame's typing.
  if (Pointers::Get().Focus() != object) EndEdit();
  if (editing_) ReadKeys();
  ShowCaret();
}

void InputField::ReadKeys() {
  const Input& input = Input::Get();
  if (input.Repeated(Key::Left)) cursor_ = CharacterBefore(value_, cursor_);
  if (input.Repeated(Key::Right)) cursor_ = CharacterAfter(value_, cursor_);
  if (input.Pressed(Key::Home)) cursor_ = 0;
  if (input.Pressed(Key::End)) cursor_ = value_.size();
  if (input.Repeated(Key::Backspace)) Replace(CharacterBefore(value_, cursor_), cursor_, "");
  if (input.Repeated(Key::Delete)) Replace(cursor_, CharacterAfter(value_, cursor_), "");
  // Typed text goes in whole or not at all: with 60 bytes present and a limit of 64, six more are
  // dropped. The limit applies to typing, not to SetValue.
  if (value_.size() + input.Typed().size() <= maxBytes) Replace(cursor_, cursor_, input.Typed());
  if (input.Pressed(Key::Enter)) EndEdit();
}

void InputField::EndEdit() {
  // The flag is cleared before the handlers run, so ending twice, as by Enter and then by
  // disabling, reports only once.
  if (std::exchange(editing_, false)) onEndEdit(std::string(value_));
}

void InputField::ShowValue() {
  // One star for each byte, so that offsets into the value and into the label agree.
  label->text = secret ? std::string(value_.size(), '*') : value_;
  if (placeholder) placeholder->SetActive(value_.empty());
}

void InputField::ShowCaret() {
  if (!caret) return;
  // Shown for frames 0 to 29, hidden for 30 to 59, and so on.
  caret->SetActive(editing_ && Time::Frame() / kBlinkFrames % 2 == 0);
  if (!editing_) return;
  const float x = RectOf(*label->object).LocalRect().min.x + label->Lines().Caret(cursor_).min.x;
  caret->SetLocalPosition({x, 0});
}

}  // namespace ember
