/*
 * Plays the Cards page through scripts and checks that a research takes its time, is paid for once
 * and strengthens the ship. The fixture restarts the game with its clock moved forward, so minutes
 * of research pass at once, and reads the bonus off the ship in a battle, then again after a
 * restart. The last test checks the countdown's text alone and starts no game.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/state/setting_keys.h"
#include "engine/storage/clock.h"
#include "hangar/card_popup.h"
#include "hangar/hangar_test.h"
#include "services/analytics/analytics.h"

namespace ember {
namespace {

class Cards : public HangarTest {
 protected:
  void SetUp() override {
    // Enough stars to open cards 3 and 4, while card 5 still asks for 100.
    Progress().TotalStar = 70;
    ComeBackAfter(0);
  }

  // Counts from the game's own clock, so absences add up: 60, 60 and 600 seconds make 720, besides
  // the time played between them.
  void ComeBackAfter(double seconds) {
    driver.Restart(Engine::Get().Clock().Now().AddSeconds(seconds));
    PLAY("wait 0.5\n tap Cards\n wait 0.6");
  }

  // Parses each line of the file as a JSON object of its own. A line with no event counts for
  // nothing, and a missing file gives 0, but a line that is not JSON throws.
  static int ResearchesReported() {
    int reported = 0;
    std::ifstream file(Engine::Get().Config().home / AnalyticsClient::kFileName);
    for (std::string line; std::getline(file, line);) {
      reported += nlohmann::json::parse(line).value("event", "") == "skill_update_ev";
    }
    return reported;
  }

  void ExpectHullBonus(float percent) {
    InNextBattleAndAfterRestart([percent] {
      EXPECT_FLOAT_EQ(ShipInBattle().Data.HP,
                      Player().currentAircraft.HP_Base * (1 + percent / 100));
    });
  }
};

TEST_F(Cards, OneResearchRunsAtATimeAndItsBonusReachesTheBattle) {
  PLAY(R"(tap Research 5
          see Reach 100 Stars to unlock
          expect Data.CardIndex == 0
          tap Research 4
          see Research(02:00)
          see Gem(3)
          tap Research 4
          see Your teach is researching !!!
          tap OK
          tap Research 3
          see You can teach only one technology in same time !!!
          tap OK
          wait 115
          see Gem(1)
          expect Player.Tech_Player.3 == 0
          until page == MessagePopup 4
          see Your teach is done !!!
          tap OK
          see Level 2 26%)");
  // At level 2 the card shows 26%, which is what the battle gives at level 3; level 2 itself gives
  // 25%.
  ExpectHullBonus(25);
  EXPECT_EQ(Player().Tech_Level[tech::kHitPoints], 2);
}

TEST_F(Cards, GemsFinishAResearchAndArePaidOnce) {
  PLAY(R"(set Player.TotalDiamond 2
          tap Research 4
          tap Finish 4
          see Your gems are not enough ! Do you want to buy some ?
          tap OK
          set Player.TotalDiamond 10
          tap Finish 2)");
  // Two more presses after the tap on Finish, straight to the handler. The research costs 3 gems,
  // so 10 must become 7, not 4 or 1.
  CardPopup::Instance->OnButtonGem(tech::kHitPoints);
  CardPopup::Instance->OnButtonGem(tech::kHitPoints);
  PLAY("wait 1.1\n tap OK\n expect Player.TotalDiamond == 7\n expect Player.Tech_Level.3 == 2");
  ExpectHullBonus(25);

  // Leaving before the countdown's next step loses nothing.
  ComeBackAfter(0);
  PLAY("tap Research 4");
  CardPopup::Instance->OnButtonGem(tech::kHitPoints);
  ComeBackAfter(0);
  PLAY("expect Player.TotalDiamond == 0\n expect Player.Tech_Level.3 == 3");
  ExpectHullBonus(26);
}

TEST_F(Cards, AResearchIsRecordedAsItStartsAndKeepsThatStart) {
  PLAY("tap Research 4\n expect Data.CardIndex == 4");
  const DateTime start = Progress().CardResearchTime;
  PLAY("battle endless 1 easy\n wait 4\n hub");
  ComeBackAfter(60);
  PLAY("see Research(00:");
  EXPECT_EQ(Progress().CardResearchTime, start);

  // Together with the first absence this passes the two minutes that the research takes. The
  // second visit to the page must find no dialog, as the end is announced once.
  ComeBackAfter(60);
  PLAY(
      "see Your teach is done !!!\n tap OK\n tap Hangar\n tap Cards\n wait 1\n expect page == "
      "default");
  ComeBackAfter(600);
  PLAY("expect page == default\n expect Player.Tech_Level.3 == 2");
  ExpectHullBonus(25);
  // Picked up again at the next start of the menu, it is still one research.
  EXPECT_EQ(setting::kSkillUpgradeCount.Get(), (std::vector{0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(ResearchesReported(), 1);
}

// The tie at 2.5 goes to the even second, 2. 119.6 becomes 120 before it is split, so it reads
// 02:00 and not 01:60, and minutes run on past 99.
TEST(ResearchTimer, RoundsToTheNearestSecond) {
  const std::pair<float, std::string> cases[] = {
      {37.4f, "00:37"}, {0.4f, "00:00"}, {2.5f, "00:02"}, {119.6f, "02:00"}, {6000, "100:00"}};
  for (const auto& [seconds, shown] : cases) {
    EXPECT_EQ(CardPopup::UpdateLevelTimer(seconds), "Research(" + shown + ")");
  }
}

}  // namespace
}  // namespace ember
