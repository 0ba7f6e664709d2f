/*
 * Checks reward grants, item name parsing, ship stats, icons, sound settings, singletons,
 * component copying and angles, mostly on the engine that the DataTest fixture supplies. The
 * reward tests call Common directly and then compare the stock read back by its field path, the
 * letters a listener component has gathered, and the save file on disk. The player and the
 * listener last for a whole test, so grants made in a loop build on one another and their order
 * matters.
 */
#include <gmock/gmock.h>

#include "data/audio/data_setting.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/save_file.h"
#include "data/shared/common.h"
#include "data/shared/ovrin_singleton_persistent.h"
#include "data/shared/utility.h"
#include "data/state/field_paths.h"
#include "data/state/notifications.h"
#include "data/state/setting_keys.h"
#include "engine/ui/image.h"
#include "support/data_test.h"

namespace ember {
namespace {

// Writes down the notifications of a grant: R for a reward, I for the currencies, w or a for a
// piece.
struct Listener : Component {
  void Awake() override {
    kExposeReward.Observe(*this, &Listener::OnReward);
    kSetPlayerInfoUI.Observe(*this, &Listener::OnInfo);
    kExposeEquip.Observe(*this, &Listener::OnEquip);
  }
  void OnReward(const RewardInfo&) { heard += 'R'; }
  void OnInfo() { heard += 'I'; }
  // The kind is appended as it arrives, so a piece adds a single letter as long as the sender
  // passes "w" or "a".
  void OnEquip(const EquipData&, std::string_view kind) { heard += kind; }

  std::string heard;
};

class Rewards : public DataTest {
 protected:
  // Reads the save into a fresh PlayerData and compares both as JSON, so every field that is
  // written out counts, not just the one granted. If the file can't be read, ASSERT_TRUE leaves
  // only this helper and the calling test goes on.
  void ExpectSaved() {
    PlayerData stored;
    ASSERT_TRUE(ReadSave(home.Path() / "bs.gd", stored));
    EXPECT_EQ(WriteJson(stored), WriteJson(Player()));
  }

  // Runs after the DataTest part is built, which it needs for NewObject. It is a plain reference:
  // the component belongs to its object.
  Listener& listener = NewObject().Add<Listener>();
};

TEST_F(Rewards, EachKindGoesToItsStockAndIsAnnounced) {
  using enum RewardKind;
  constexpr int kMost = std::numeric_limits<int>::max();
  // The rows add up on one player. Gold goes 0, 50, then 50 + 2147483647, which stops at the
  // largest int instead of wrapping; gems go to -15 and then stop at the smallest. Equipment
  // granted this way leaves the weapon list empty, and the unknown kind 8 leaves the energy at the
  // 2 of an earlier row, yet both are announced.
  const struct {
    RewardInfo item;
    bool isInGame;
    const char* stock;
    const char* total;
    const char* heard;
  } grants[] = {
      {{Gold, 0}, false, "Player.TotalCoin", "0", "I"},
      {{Gold, 50}, false, "Player.TotalCoin", "50", "RI"},
      {{Gold, kMost}, true, "Player.TotalCoin", "2147483647", "R"},
      {{Gems, -15}, false, "Player.TotalDiamond", "-15", "I"},
      {{Gems, -kMost}, true, "Player.TotalDiamond", "-2147483648", ""},
      {{Energy, 2}, false, "Player.TotalEnergy", "2", "RI"},
      {{ShipPieces, 3, "Piece6"}, false, "Player.AirPlanePiece", "[0,0,0,0,0,3]", "R"},
      {{DronePieces, 4}, false, "Player.DronePiece", "4", "R"},
      {{PowerUpItem, 5, "PowerUp_5"}, false, "Player.SpecialItems", "[0,0,0,0,5]", "R"},
      {{Equipment, 1, "EBox_1"}, false, "Player.EquipWeapon", "[]", "R"},
      {{RewardKind{8}, 100}, false, "Player.TotalEnergy", "2", "R"},
  };
  for (const auto& grant : grants) {
    listener.heard.clear();
    Common::Reward(grant.item, grant.isInGame);
    EXPECT_EQ(GetByPath(grant.stock), grant.total) << grant.stock;
    EXPECT_EQ(listener.heard, grant.heard) << grant.stock;
    // Nothing here asks for a save, so the grant itself must have written the file.
    ExpectSaved();
  }
}

TEST_F(Rewards, ANameWithoutAUsableNumberChangesNothing) {
  const std::string before = WriteJson(Player());
  // Digits of another script count as digits, but they are not a number that can be read.
  for (const char* name : {"", "Piece", "Piece0", "Piece99999999999", "Piece1\u0663"}) {
    // Piece0 fails because pieces count from one, Piece99999999999 because it doesn't fit an int,
    // and the last name because its digits mix two scripts.
    Common::Reward({RewardKind::ShipPieces, 1, name}, false);
    Common::RandomEquip({RewardKind::Equipment, 1, name});
  }
  // This number can be read, but it lies past the five entries of SpecialItems.
  Common::Reward({RewardKind::PowerUpItem, 1, "PowerUp_6"}, false);
  EXPECT_EQ(WriteJson(Player()), before);
  EXPECT_EQ(listener.heard, "");
}

TEST_F(Rewards, RandomEquipmentCoversBothListsAndEveryKind) {
  // If the draws are even, 300 of them give each pairing of two lists and fifteen ids about ten,
  // so the lowest and highest id turn up in both lists. With far fewer the checks below would fail
  // now and then.
  for (int i = 0; i < 300; ++i) Common::RandomEquip({RewardKind::Equipment, 1, "EBox_4"});
  EXPECT_EQ(std::ranges::count(listener.heard, 'a'), std::ssize(Player().EquipAmor));
  for (const auto& owned : {Player().EquipAmor, Player().EquipWeapon}) {
    EXPECT_EQ(std::ranges::min(owned, {}, &EquipData::id).id, 1);
    EXPECT_EQ(std::ranges::max(owned, {}, &EquipData::id).id, 15);
    // The number in the box name becomes the class: EBox_4 gives 4.
    EXPECT_EQ(owned.back().classEquip, 4);
  }
  ExpectSaved();
}

TEST(Names, SplitIntoDigitsOfAnyScriptAndTheRest) {
  // Each row holds the text, the expected letters and the expected digits. Letters on both sides
  // of a digit are joined, as the last row shows. Its literal is broken after \xff because a hex
  // escape takes in every hex digit that follows and would swallow the 1.
  const std::array<std::string_view, 3> cases[] = {
      {"EBox_3", "EBox_", "3"},
      {"a12", "a", "12"},
      {"Piece\u0663", "Piece", "\u0663"},                  // Arabic-Indic three
      {"x\u00b2\u00bd\u216b", "x", "\u00b2\u00bd\u216b"},  // squared, a half, Roman twelve
      {"\u00c9toile 7", "\u00c9toile ", "7"},
      {"a\xff"
       "1\xe2\x82",
       "a\xff\xe2\x82", "1"},  // stray bytes are kept as they were
  };
  for (const auto& [text, letters, digits] : cases) {
    EXPECT_THAT(Common::SplitNumberAndLetters(text), testing::ElementsAre(letters, digits)) << text;
  }
}

using Shared = DataTest;

// Level 1 has the plain base values, so level 11 adds ten times the growth per level.
TEST_F(Shared, AShipGrowsFromItsSecondLevel) {
  const BaseCharacterData& row = Tables().lsCharacters[2].listCharacterStarts[1];
  const BaseCharacterData ship = Common::CharacterData(2, 11, CharacterClass::C);
  EXPECT_EQ(ship.Atk_Base, row.Atk_Base + 10 * row.Atk_Lvlup);
  EXPECT_EQ(ship.HP_Base, row.HP_Base + 10 * row.HP_Lvlup);
}

TEST_F(Shared, TheCooldownTechnologyShortensBars) {
  Player().Tech_Player[tech::kCooldown] = 20;
  Image& bar = NewObject().Add<Image>();
  Common::LoadImageBar(bar, 0, 1);
  RunFor(0.15f);
  EXPECT_NEAR(bar.fillAmount, 0.5f, 0.01f);
}

TEST_F(Shared, EveryRankHasItsEmblemAndATestFlightSetsNoIcon) {
  Image& image = NewObject().Add<Image>();
  for (int cups = 800; cups <= 3600; cups += 200) {
    // The sprite of the step before; on the first pass, whatever a new image starts with. Only
    // neighbouring steps are compared.
    const Sprite* lower = image.sprite;
    DataController::GetAvatarRankUser(image, cups);
    EXPECT_TRUE(image.sprite != nullptr && image.sprite != lower) << cups;
  }

  // Puts a known icon in place first, so that the ignored call for EBox_2 can be told from one
  // that clears the image.
  Common::SetIconImageReward(image, "EBox_1", true);
  Global::Instance->Test = true;
  Common::SetIconImageReward(image, "EBox_2", true);
  EXPECT_EQ(image.sprite, FindSprite("EBox_1"));
}

TEST_F(Shared, StoredSwitchesSetTheVolumes) {
  EXPECT_EQ(SoundController::Instance->musicSource->volume, 0.5f);
  EXPECT_FALSE(Global::Instance->isVibrate);

  setting::kIsMusicOn.Set(false);
  setting::kIsVibrateOn.Set(true);
  // The stored switches take hold through this restart. The checks after it go through Instance
  // again and keep no reference from before.
  Reboot();
  EXPECT_EQ(SoundController::Instance->musicSource->volume, 0);
  EXPECT_EQ(SoundController::Instance->efxSource2->volume, 1);
  EXPECT_TRUE(Global::Instance->isVibrate);
}

TEST_F(Shared, EffectsTakeTheChannelsInTurnAndMusicKeepsItsOwn) {
  const SoundController& sound = *SoundController::Instance;
  for (const Ref<AudioSource>& channel : {sound.efxSource1, sound.efxSource2, sound.efxSource3}) {
    EXPECT_FALSE(channel->IsPlaying());
    // The same clip is played three times, so a change of channel can't come from a change of
    // sound.
    PlaySound(&UISfxController::Sfx_Win);
    EXPECT_TRUE(channel->IsPlaying());
  }

  DataSetting::Instance->PlayBGMusic(Music::Boss);
  // Current keeps the boss music going, and with Test set the request for Main is ignored, so the
  // boss clip is still there at the end.
  DataSetting::Instance->PlayBGMusic(Music::Current);
  Global::Instance->Test = true;
  DataSetting::Instance->PlayBGMusic(Music::Main);
  EXPECT_TRUE(sound.musicSource->IsPlaying());
  EXPECT_EQ(sound.musicSource->clip, UISfxController::Instance->SfxBG_Boss);
}

struct Lonely : OvrinSingletonPersistent<Lonely> {
  static constexpr std::string_view kName = "Lonely";
  int age = 0;
  Ref<Object> companion;
  EMBER_FIELDS(Lonely, age, companion)
};

TEST_F(Shared, ASingletonIsMadeOnDemandAndASecondCopyDestroysItself) {
  Lonely& first = Lonely::Instance();
  const Ref<Object> second = NewObject();
  // The result of Add isn't kept, because the second copy takes its whole object down with it. The
  // Ref then reads as false.
  second->Add<Lonely>();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Lonely::Instance(), &first);
  EXPECT_EQ(first.object->name, "Lonely");
}

TEST_F(Shared, CopyingAComponentTakesOnlyItsListedFields) {
  // A bare component that was never added to an object. Copying more than the listed fields would
  // overwrite the link from the singleton to its own object, which the last check guards.
  Lonely source;
  source.age = 4;
  source.companion = NewObject();
  Utility::CopyComponent(source, Lonely::Instance());
  EXPECT_EQ(Lonely::Instance().age, 4);
  EXPECT_EQ(Lonely::Instance().companion.Get(), source.companion.Get());
  EXPECT_NE(Lonely::Instance().object, nullptr);
}

// Zero is straight up and angles grow to the left, so (-1, 0) gives 90 and (1, 0) gives -90. Down
// to the right comes out as 225 and not as the equivalent -135. Equal positions give 0.
TEST(Utility, AnglesTurnUpTowardsTheTarget) {
  const std::pair<Vec2, float> cases[] = {{{0, 0}, 0},    {{1, 1}, -45}, {{0, -1}, 180},
                                          {{1, -1}, 225}, {{-1, 0}, 90}, {{1, 0}, -90}};
  for (const auto& [way, angle] : cases) {
    EXPECT_NEAR(Utility::GetAngleBetweenPos({2, 3}, Vec2(2, 3) + way), angle, 1e-4f);
  }
}

}  // namespace
}  // namespace ember
