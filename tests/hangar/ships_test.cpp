/*
 * Drives the Ships page through scripts: unlocking by stars, buying, upgrading, evolving and
 * trying a ship. Most tests stock the save, play the page, then start battles to see which ship
 * really flies, before and after a restart. The last one kills the game in the middle of a trial
 * and starts a new one on the same folder.
 */
#include "data/saves/save_file.h"
#include "data/shared/common.h"
#include "data/state/setting_keys.h"
#include "engine/core/world.h"
#include "hangar/evolution_character_popup.h"
#include "hangar/fleet.h"
#include "hangar/hangar_test.h"
#include "screens/dialogs/reward_popup.h"
#include "support/killed_game.h"

namespace ember {
namespace {

// Ships are numbered from 1 here and in the object's name, but from 0 in CharacterData and in the
// player's arrays. The hit points must equal the bare base for that level and class, so this holds
// only while no research adds to them.
void ExpectFlying(int number, int level, CharacterClass shipClass) {
  const PlayerAircraft& ship = *UnitController::Instance->SamplePlayer;
  EXPECT_EQ(ship.object->name, fmt::format("Ship0{}", number));
  EXPECT_EQ(ship.Data.HP, Common::CharacterData(number - 1, level, shipClass).HP_Base);
}

class Ships : public HangarTest {
 protected:
  void OpenShips() {
    OpenHangar();
    PLAY("tap Ships\n wait 0.3");
  }
};

// Ten stars are too few for ship 3, which needs 20, but open ship 2. One tap followed by Back
// leaves ship 1 in use; only after two taps does ship 2 fly.
TEST_F(Ships, StarsUnlockAShipAndTheSecondTapChoosesIt) {
  Progress().TotalStar = 10;
  OpenShips();
  PLAY(R"(tap Ship 3
          tap Ship 3
          see You need 20 star to open this ship
          tap Ship 2
          see Tap again
          expect Player.PlayerAircraftLevels.1 == 1
          tap Back
          expect Player.PlayerIDUsed == 1
          tap Ships
          tap Ship 2
          tap Ship 2
          key Escape
          wait 0.3
          expect page == default
          see Lancer)");
  InNextBattleAndAfterRestart([] { ExpectFlying(2, 1, CharacterClass::D); });
}

TEST_F(Ships, APurchaseTakesExactlyItsPriceOrNothing) {
  // One gem short of the price, so that the refusal is tested at its very edge. Later, with
  // exactly 200, answering No must cost nothing and Yes must leave 0.
  Player().TotalDiamond = 199;
  OpenShips();
  PLAY("tap Ship 3\n tap Buy\n see 200 gems");
  // The ship's own portrait, whatever its class.
  EXPECT_EQ(World::Get().SceneRoot().GetInChildren<RewardPopupUI>()->avatar_item->sprite,
            GetSprite("Character3"));
  PLAY(R"(tap Yes
          see Your gems are not enough !
          tap OK
          expect Player.PlayerAircraftLevels.2 == 0
          set Player.TotalDiamond 200
          tap Buy
          tap No
          expect page == default
          expect Player.TotalDiamond == 200
          tap Ships
          tap Ship 3
          tap Buy
          tap Yes
          expect Player.TotalDiamond == 0
          tap Ship 3
          tap Back)");
  InNextBattleAndAfterRestart([] { ExpectFlying(3, 1, CharacterClass::D); });
}

TEST_F(Ships, LevelsRiseToTheCapAndEvolutionLiftsIt) {
  // Each sum fits one step. Gold is one short of the 38,000 for level 38, so 380 gems pay for that
  // level, 39,000 gold for the next, and the last 400 gems for level 40 once the ship has evolved.
  // Pieces are one short of the 100 that evolving takes. The class is still D after the animation,
  // until OK is tapped.
  Player().PlayerAircraftLevels[0] = 38;
  Player().TotalCoin = 37'999;
  Player().TotalDiamond = 380 + 400;
  Player().AirPlanePiece[0] = 99;
  setting::kPlaneUpgradeCount.Set({});
  OpenShips();
  PLAY(R"(tap Upgrade with gold
          see Your golds are not enough !
          tap Close
          tap Upgrade with gems
          set Player.TotalCoin 39000
          tap Upgrade with gold
          expect Player.TotalCoin == 0
          tap Upgrade with gold
          see Your golds are not enough !
          tap Close
          absent Level up
          expect Player.PlayerAircraftLevels.0 == 40
          tap Evolution
          wait 0.3
          tap Evolve
          see You don't have enough airplane pieces
          tap OK
          set Player.AirPlanePiece.0 100
          tap Evolve
          wait 3
          expect Player.PlayerClass.0 == D
          tap OK
          expect Player.AirPlanePiece.0 == 0
          tap Close
          tap Upgrade with gems
          expect Player.TotalDiamond == 0
          tap Back)");
  // Three levels were bought, 38 to 41, with gold and gems counted alike; the refused taps and the
  // evolution add nothing.
  EXPECT_EQ(setting::kPlaneUpgradeCount.Get(), (std::vector{3, 0, 0, 0, 0, 0}));
  InNextBattleAndAfterRestart([] { ExpectFlying(1, 41, CharacterClass::C); });
}

TEST_F(Ships, TheBackKeyAppliesAnEvolutionOnce) {
  Player().AirPlanePiece[0] = 700;
  OpenShips();
  PLAY("tap Evolution\n wait 0.3");
  // The popup must be open by now, as the result is used without a check. The same popup is read
  // again after the evolutions, so it has to stay open throughout.
  const auto& popup = *World::Get().SceneRoot().GetInChildren<EvolutionCharacterPopup>();
  EXPECT_EQ(popup.affterEvo->maxLevel->text, "50");
  EXPECT_EQ(popup.affterEvo->name->text, ShipName(0));
  // The second is so late that the animation ends while its page is still fading.
  for (const float delay : {0.5f, 2.1f, 3.0f}) {
    // Escape comes during the animation, near its end or after it. Whichever it is, the class must
    // rise by one and the page must return to the evolution popup.
    PLAY(fmt::format("tap Evolve\n wait {}\n key Escape\n wait 3", delay));
    PLAY("expect page == EvolutionPopup");
  }
  PLAY("tap Evolve\n see Your plane are max!");
  EXPECT_EQ(popup.pieceMaxTxt->text, "MAX");
  EXPECT_EQ(Player().PlayerClass[0], CharacterClass::A);
  // Three evolutions, D to A, took 600 of the 700 pieces. Applying one twice would leave less, and
  // the refused fourth takes nothing.
  EXPECT_EQ(Player().AirPlanePiece[0], 100);
}

TEST_F(Ships, HoweverATrialEndsThePlayerHasTheirOwnShipBack) {
  for (const char* ending : {"hub", "restart"}) {
    SCOPED_TRACE(ending);
    OpenShips();
    PLAY("tap Ship 6\n tap Try\n until scene == Game 5\n wait 4");
    ExpectFlying(6, 1, CharacterClass::D);
    PLAY(ending);
    // The trial must leave no trace: no ship marked as being tried, the player's own ship current
    // again, and ship 6 still at level 0, which means not owned.
    PLAY(R"(wait 0.5
            expect Global.ShipSelected == 1
            expect Global.ShipIDToTry == -1
            expect Player.currentAircraft.Name == ship_1_1
            expect Player.PlayerAircraftLevels.5 == 0)");
    InNextBattleAndAfterRestart([] { ExpectFlying(1, 1, CharacterClass::D); });
    // The check above ends in a battle, and the next ending has to begin from the menu.
    PLAY("restart");
  }
}

TEST(KilledTrial, LeavesThePlayerTheirOwnShip) {
  const TemporaryFolder home;
  PlayAndKill(home.Path(), R"(tap Hangar
                              tap Ships
                              tap Ship 6
                              tap Try
                              until scene == Game 5
                              fly 10)");
  // Reads the file before any new game can mend it. Unless the trial ship had reached the save,
  // the start below would prove nothing.
  PlayerData saved;
  ASSERT_TRUE(ReadSave(home.Path() / DataController::kPlayerFile, saved));
  ASSERT_EQ(saved.currentAircraft.Name, "ship_6_1");

  pilot::Driver driver({.home = home.Path()});
  PLAY("wait 0.5\n expect Player.currentAircraft.Name == ship_1_1");
  PLAY("battle endless 1 easy\n wait 1");
  ExpectFlying(1, 1, CharacterClass::D);
}

}  // namespace
}  // namespace ember
