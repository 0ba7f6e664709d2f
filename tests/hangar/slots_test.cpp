/*
 * Plays through the hangar's drone and equipment slots with PLAY scripts, then checks the saved
 * player fields and the ship that the next battle builds from them. A test first sets the stars,
 * pieces or gems it needs, then opens the hangar and taps, since the popups are filled from that
 * player state. Drones and Equipment are both aliases of HangarTest, so they share one fixture and
 * differ just in the suite name. Checks handed to InNextBattleAndAfterRestart are lambdas because
 * they have to read the ship of a battle that does not exist yet.
 */
#include <gmock/gmock.h>

#include "data/state/setting_keys.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "hangar/equipmetn_controller.h"
#include "hangar/hangar_test.h"
#include "hangar/upgrade_plane_ui.h"
#include "weapons/drones/drones.h"
#include "weapons/shots/vly_base_shot.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

using testing::UnorderedElementsAre;

using Drones = HangarTest;
using Equipment = HangarTest;

// Drones that are inactive or disabled are dropped after the search, so an empty result means that
// none is flying, not that the ship has no drone objects. Callers compare without regard to order.
std::vector<BaseDrone*> DronesOf(const PlayerAircraft& ship) {
  std::vector<BaseDrone*> drones = ship.object->GetAllInChildren<BaseDrone>();
  std::erase_if(drones, [](const BaseDrone* drone) { return !drone->ActiveAndEnabled(); });
  return drones;
}

// Kinds count from 0 while the captions count from 1: "Drone 1" in a script is OfKind(0) here.
auto OfKind(int kind) { return testing::Field(&BaseDrone::droneIndex, kind); }

TEST_F(Drones, AreFittedAndReleasedOnBothSidesButNeverTheSameTwice) {
  // With 22 stars Drones 1 and 2 are open, at 11 and 22, while Drone 3 still asks for 33.
  Progress().TotalStar = 22;
  OpenHangar();
  // The first tap on a drone picks it and the second fits it, which is why currentDrone.0 is still
  // 0, an empty slot, between the two. On the right wing both taps on Drone 1 leave the slot at 0,
  // because the left side already holds it.
  PLAY(R"(tap Left drone
          tap Drone 3
          tap Drone 3
          see You need 33 star to open this drone
          tap Drone 1
          expect Player.currentDrone.0 == 0
          tap Drone 1
          tap Right wing
          tap Drone 1
          tap Drone 1
          expect Player.currentDrone.1 == 0
          tap Drone 2
          tap Drone 2
          tap Back)");
  InNextBattleAndAfterRestart(
      [] { EXPECT_THAT(DronesOf(ShipInBattle()), UnorderedElementsAre(OfKind(0), OfKind(1))); });

  PLAY("restart");
  OpenHangar();
  // Here one tap is enough to reach the remove button, since the drone tapped is the one already
  // fitted on that side.
  for (const char* side : {"tap Left drone\n tap Drone 1", "tap Right drone\n tap Drone 2"}) {
    PLAY(side);
    PLAY("tap Tap to remove\n tap Back");
  }
  InNextBattleAndAfterRestart([] { EXPECT_THAT(DronesOf(ShipInBattle()), testing::IsEmpty()); });
}

TEST_F(Drones, RiseToLevelThirtyForPiecesOrGems) {
  Progress().TotalStar = 11;
  // Level 28 leaves room for two upgrades. At level 28 the gem price is 28, so 27 gems are
  // refused; at level 29 the piece price is 290, so 289 pieces are refused. The last tap finds
  // level 30 and is turned down whatever is left to pay with.
  Player().ListDrone[0] = 28;
  // Slots store the kind plus one, with 0 for empty, so 1 fits kind 0 on the right.
  Player().currentDrone[1] = 1;
  Player().DronePiece = 290;
  Player().TotalDiamond = 27;
  // A short count is padded.
  setting::kDroneUpgradeCount.Set({4});
  OpenHangar();
  PLAY(R"(tap Right drone
          tap Upgrade with gems
          see Your gems are not enough !
          tap Close
          set Player.TotalDiamond 28
          tap Upgrade with gems
          set Player.DronePiece 289
          tap Upgrade with pieces
          see Your drone pieces are not enough !
          tap Close
          set Player.DronePiece 290
          tap Upgrade with pieces
          tap Upgrade with gems
          see Your drone is max level !)");
  // Two upgrades went through, so the first count goes from 4 to 6; refused taps add nothing.
  EXPECT_EQ(setting::kDroneUpgradeCount.Get(), (std::vector{6, 0, 0, 0, 0, 0, 0, 0}));
  InNextBattleAndAfterRestart([this] {
    PLAY(R"(expect Player.ListDrone.0 == 30
            expect Player.DronePiece == 0
            expect Player.TotalDiamond == 0
            wait 6)");
    for (const BaseDrone* drone : DronesOf(ShipInBattle())) {
      const BaseDroneConfig& row = drone->droneConfig;
      // Level 1 has the base attack, so level 30 adds 29 steps of atk_lv_up. The check after the
      // loop makes sure that there was a drone to measure.
      EXPECT_EQ(drone->weapon->_ShotList[0]._ShotObj->dame, row.base_atk + row.atk_lv_up * 29);
    }
    EXPECT_THAT(DronesOf(ShipInBattle()), UnorderedElementsAre(OfKind(0)));
  });
}

TEST_F(Drones, AnEmptySlotOpensWithNothingChosen) {
  Progress().TotalStar = 77;
  OpenHangar();
  // Drone 1 is in use on the left, and the right popup must not take over that choice or its
  // captions. Merely opening it also leaves currentDrone.1 empty.
  PLAY(R"(tap Left drone
          tap Drone 1
          tap Drone 1
          see Level up
          tap Back
          tap Right drone
          wait 0.3
          absent Level up
          absent In use
          absent Tap again
          tap Back
          expect Player.currentDrone.1 == 0
          expect Player.ListDrone.7 == 0)");
}

TEST_F(Drones, TheInfoButtonTellsWhatALockedDroneDoesInPlaceOfItsLock) {
  OpenHangar();
  // The info button is a switch between the two texts. Picking another drone while the info is
  // showing goes back to the lock text, now with the price of the new choice.
  PLAY(R"(tap Left drone
          see You need 11 star to open this drone
          absent fires straight ahead
          tap Drone info
          see A rapid gun that fires straight ahead.
          absent You need 11 star
          tap Drone info
          see You need 11 star to open this drone
          tap Drone info
          tap Drone 2
          see You need 22 star to open this drone)");
}

TEST_F(Drones, TheDetailsTitleEachKindsNumbersAndTheEntriesCloseWithThePopup) {
  struct Titles {
    int kind;
    bool attackTitled;
    std::string attack, speed;
  };
  // Kind 4 hides its attack title but keeps the text and the value beside it, and kind 6 renames
  // both titles. Visiting them in this order also checks that the title hidden for kind 4 returns
  // for kind 5.
  const Titles cases[] = {{0, true, "ATK : ", "ASP : "},
                          {3, true, "ATK : ", "ASP : "},
                          {4, false, "ATK : ", "ASP : "},
                          {5, true, "ATK : ", "ASP : "},
                          {6, true, "HP Regen : ", "Regen Speed : "}};
  Progress().TotalStar = 77;
  OpenHangar();
  PLAY("tap Left drone");
  auto& panel = *World::Get().SceneRoot().GetInChildren<UpgradePlaneUI>();
  for (const auto& [kind, attackTitled, attack, speed] : cases) {
    SCOPED_TRACE(kind);
    PLAY(fmt::format("tap Drone {}", kind + 1));
    EXPECT_EQ(panel.atkTitleTxt->object->ActiveSelf(), attackTitled);
    EXPECT_TRUE(panel.atkTxt->object->ActiveInHierarchy());
    EXPECT_EQ(panel.atkTitleTxt->text, attack);
    EXPECT_EQ(panel.aspTitleTxt->text, speed);
  }

  PLAY("tap Back");
  for (const Ref<RosterEntry>& entry : panel.lsDrone) EXPECT_FALSE(entry->object->ActiveSelf());
  PLAY("tap Right drone\n tap Drone 7\n see Mender");
}

TEST_F(Equipment, FittedPiecesAddUpInBattleAndTwinSlotsNeverShareOne) {
  const LevelDataController& tables = *LevelDataController::Instance;
  // Piece ids count from 1 and table rows from 0, so the gun with id 2 is row 1.
  const Equip gun = tables.loadedEquipStats.listEquipW[1];
  const Equip vest = tables.loadedEquipAmorStats.listEquipA[0];
  const Equip plate = tables.loadedEquipAmorStats.listEquipA[1];
  // Each class doubles the table's values.
  Player().EquipWeapon = {{.id = 2, .level = 9, .classEquip = 3}};
  Player().EquipAmor = {{.id = 1, .level = 1, .classEquip = 1},
                        {.id = 2, .level = 1, .classEquip = 2}};
  OpenHangar();
  // EquipUsed holds indices into the owned pieces, with -1 for an empty slot. The second weapon
  // slot stays at -1 because the single gun is already in the first.
  PLAY(R"(tap Weapon 1
          tap Piece 1
          tap Piece 1
          tap Back
          tap Weapon 2
          tap Piece 1
          tap Piece 1
          tap Back
          expect Player.EquipUsed.1 == -1
          tap Armour 1
          tap Piece 2
          tap Piece 2
          tap Back)");
  PLAY(fmt::format("see + {}", 4 * gun.Hp + 2 * plate.Hp));
  const auto adding = [](int hull, int attack) {
    // The numbers are captured by copy because the returned lambda outlives this call; references
    // to the parameters would dangle.
    return [=] {
      EXPECT_EQ(ShipInBattle().Data.HP, Player().currentAircraft.HP_Base + hull);
      EXPECT_EQ(ShipInBattle().BaseBulletDamage, Player().currentAircraft.Atk_Base + attack);
    };
  };
  InNextBattleAndAfterRestart(adding(4 * gun.Hp + 2 * plate.Hp, 4 * gun.Atk + 2 * plate.Atk));

  // Quitting with the popup still open loses nothing.
  PLAY("restart\n tap Hangar\n tap Armour 2\n tap Piece 1\n tap Piece 1");
  RestartIntoBattle();
  EXPECT_EQ(Player().hpTotal, 4 * gun.Hp + 2 * plate.Hp + vest.Hp);

  PLAY("restart");
  OpenHangar();
  // Two taps on the fitted piece take it off again, so the gun's share drops out of the sums below
  // while plate and vest stay.
  PLAY("tap Weapon 1\n tap Piece 1\n tap Piece 1\n key Escape");
  InNextBattleAndAfterRestart(adding(2 * plate.Hp + vest.Hp, 2 * plate.Atk + vest.Atk));
}

TEST_F(Equipment, ALongListScrollsAndReopensAtTheFittedPiece) {
  Player().EquipWeapon.assign(500, {.id = 1, .level = 1, .classEquip = 1});
  OpenHangar();
  // Piece 500 is index 499. Dragging the list hides the "In use" caption, which shows that it had
  // been visible because the popup opened scrolled to that piece.
  PLAY(R"(tap Weapon 1
          tap Piece 500
          tap Piece 500
          tap Back
          tap Weapon 1
          wait 0.3
          see In use
          drag 270 400 270 900 0.2
          wait 1
          absent In use
          expect Player.EquipUsed.0 == 499)");
}

TEST_F(Equipment, TheEquipModePicksAPieceWithoutFittingIt) {
  Player().EquipWeapon = {{.id = 1, .level = 1, .classEquip = 1},
                          {.id = 2, .level = 3, .classEquip = 2}};
  Player().EquipUsed[0] = 0;
  OpenHangar();
  PLAY("tap Weapon 1");
  auto& panel = *World::Get().SceneRoot().GetInChildren<EquipmetnController>();
  // Nothing is picked yet, so there is nothing to measure.
  panel.OnButtonEquip();
  EXPECT_TRUE(panel.fillObj->ActiveSelf());
  EXPECT_EQ(panel.fillBar->fillAmount, 0);

  // The piece picked in the mode is marked, the fitted one is not, and the slot stays as it is.
  const auto caption = [&panel](std::string_view piece) {
    // The entry is looked up by name at each call, so no reference to one is kept while the list
    // changes.
    return panel.content->Find(piece)->Get<RosterEntry>()->descTxt->text;
  };
  // Outside the mode these two taps would fit Piece 2; here the slot must keep index 0, Piece 1.
  PLAY("tap Piece 2\n tap Piece 2\n expect Player.EquipUsed.0 == 0");
  EXPECT_EQ(caption("Piece 2"), "In use");
  EXPECT_NE(caption("Piece 1"), "In use");
  // This leaves the mode but not the popup: the bar goes, and the mark returns to the piece that
  // is really fitted.
  panel.OnButtonBackOrSell();
  EXPECT_FALSE(panel.fillObj->ActiveSelf());
  EXPECT_EQ(caption("Piece 1"), "In use");
  EXPECT_NE(caption("Piece 2"), "In use");
  PLAY("tap Back\n expect Player.EquipUsed.0 == 0");
}

}  // namespace
}  // namespace ember
