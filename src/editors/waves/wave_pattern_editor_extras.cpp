// WavePatternEditor, on what a wave has besides its units: drop rules and a meteor shower.
#include "editors/waves/wave_pattern_editor.h"
#include "weapons/meteorite.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kSlantedPush = 0.90333915f;
constexpr float kEntryMargin = 1;
constexpr float kSmallestMeteor = 0.5f;
constexpr float kLargestMeteor = 1.5f;

// -1 for the left edge, 1 for the right, and 0 for neither.
int SideOf(MeteorOrigin origin) {
  if (origin == MeteorOrigin::Left) return -1;
  return origin == MeteorOrigin::Right ? 1 : 0;
}

// A random spot one unit outside the screen. The left entry is the right one with x negated, so
// kBattleScreen has to be centred on x = 0: with max.x at 5, side -1 gives x = -6.
Vec2 EntryPoint(int side) {
  const Rect& screen = kBattleScreen;
  const Vec2 beyond = screen.max + kEntryMargin;
  const Vec2 within = screen.max - screen.Size() * GameRandom().Value();
  return side != 0 ? Vec2(beyond.x * static_cast<float>(side), within.y) : Vec2(within.x, beyond.y);
}

}  // namespace

void WavePatternEditor::SetDropRules(const std::vector<DropRule>& rules) {
  // Emptying the chooser takes it back to the top, and leaves the three inputs as they are.
  ddDropRules->SetOptions({});
  currentDropRule = 0;
  // Slot 0 is a blank rule that stands for "none picked": adding appends while it is picked,
  // removing refuses it, and Record skips it.
  listDropRules = {DropRule{}};
  listDropRules.insert(listDropRules.end(), rules.begin(), rules.end());
  ListDropRules();
}

void WavePatternEditor::ListDropRules() {
  std::vector<std::string> options;
  options.reserve(listDropRules.size());
  for (const DropRule& rule : listDropRules) options.push_back(rule.Text());
  ddDropRules->SetOptions(std::move(options));
}

void WavePatternEditor::OnDropRuleChanged(int index) {
  const DropRule& rule = listDropRules[index];
  Show(*inpDropGoal, rule.Goal);
  Show(*inpDropType, rule.Type);
  Show(*inpDropItem, rule.Item);
  currentDropRule = index;
}

void WavePatternEditor::OnDropRuleAdd() {
  const DropRule rule{dropGoal, dropType, dropItem};
  // A picked rule that was not edited equals itself in the list, so adding it again changes
  // nothing.
  if (!rule.IsStorable() || std::ranges::count(listDropRules, rule) > 0) return;
  if (currentDropRule == 0) {
    listDropRules.push_back(rule);
  } else {
    listDropRules[currentDropRule] = rule;
  }
  ListDropRules();
}

void WavePatternEditor::OnDropRuleRemove() {
  if (currentDropRule == 0) return;
  listDropRules.erase(listDropRules.begin() + currentDropRule);
  // The rule that moves into the gap is picked next, or the new last one. With the blank, A and B,
  // removing B at 2 leaves two entries, so min(2, 1) picks A.
  const int next = std::min(currentDropRule, static_cast<int>(listDropRules.size()) - 1);
  ListDropRules();
  ddDropRules->SetValue(next);
  OnDropRuleChanged(next);
}

void WavePatternEditor::OnMeteorChanged(bool isOn) {
  isMeteorShower = isOn;
  unitScroll->object->SetActive(!isOn);
  mapTileScroll->object->SetActive(!isOn);
  unitMenu->SetActive(!isOn);
  meteorField->SetActive(isOn);
}

void WavePatternEditor::OnPreviewMeteor() {
  if (!isMeteorShower) return;
  StopAllRoutines();
  // Comes after the stop, so that a count of 0 still ends a running preview, and before the
  // division by the count.
  if (meteorSpawnCount <= 0) return;
  const int side = SideOf(static_cast<MeteorOrigin>(meteorStart));
  const Vec2 direction = side != 0 ? Vec2(-side, -1) * kSlantedPush : Vec2(0, -1);
  // A duration of 10 with 20 meteors gives one every 0.5 seconds.
  const float delay = meteorDuration / static_cast<float>(meteorSpawnCount);
  StartRoutine(CoSpawnMeteorites(delay, side, direction * meteorSpeed));
}

Routine WavePatternEditor::CoSpawnMeteorites(float delay, int side, Vec2 force) {
  // The count is read afresh on each pass but the delay is not, so a count changed during the
  // shower alters its length and not its pace.
  for (int count = 0; count < meteorSpawnCount; ++count) {
    co_await Seconds(delay);
    // Half of a shower from the side still comes over the top.
    const bool overTheTop = GameRandom().Range(0, 10) < 5;
    const float scale = GameRandom().Range(kSmallestMeteor, kLargestMeteor);
    // Only the entry point moves to the top; the push stays slanted.
    auto* meteor = ObjectPool::Spawn<Meteorite>("Meteorite", editorSpawnField->GameField,
                                                EntryPoint(overTheTop ? 0 : side));
    meteor->HP = meteor->object->LocalScale().x * meteorHPBase;
    meteor->Activate(force, scale);
  }
}

}  // namespace ember
