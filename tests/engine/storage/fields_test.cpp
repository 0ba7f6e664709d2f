/*
 * Sends a nested sample struct through JSON and XML and back, and checks that faulty text is
 * refused with the place of the fault. EMBER_FIELDS names the members of a struct, and the two
 * formats and the dotted paths of FieldRef reach them by those names. The readers return nullopt
 * on success, and structs are compared by their JSON text.
 */
#include "engine/storage/fields.h"

#include <gmock/gmock.h>

#include "engine/storage/json.h"
#include "engine/storage/xml.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::Optional;

EMBER_ENUM(Side, Left, Right);

struct Gun {
  float rate = 0.1f;
  Side side = Side::Left;
  EMBER_FIELDS(Gun, rate, side)
};

struct Hull {
  int armour = 7;
  bool lit = false;
  std::string name;
  std::array<int, 2> slots = {1, 2};
  std::vector<Gun> guns;
  EMBER_FIELDS(Hull, armour, lit, name, slots, guns)
};

// The name holds quotes, an ampersand, an angle bracket and a letter beyond ASCII, so both formats
// must escape and restore it. The first gun keeps its defaults.
const Hull kSample = {-3, true, "Zoë <\"&>", {4, 5}, {{}, {2, Side::Right}}};

TEST(Json, WritesEveryFieldInOrderAndReadsItBack) {
  const std::string text = WriteJson(kSample);
  EXPECT_EQ(text, R"({"armour":-3,"lit":true,"name":"Zoë <\"&>","slots":[4,5],)"
                  R"("guns":[{"rate":0.1,"side":0},{"rate":2,"side":1}]})");
  Hull hull;
  ASSERT_EQ(ReadJson(text, hull), std::nullopt);
  EXPECT_EQ(WriteJson(hull), text);
}

TEST(Json, KeepsDefaultsForWhatTheTextLeavesOut) {
  Hull hull;
  // Names match by case, so "Armour" is as unknown as "x" and armour stays 7. A null leaves the
  // default, and a short array replaces just its first elements: {1, 2} becomes {9, 2}.
  ASSERT_EQ(ReadJson(R"({"Armour": 1, "name": null, "slots": [9], "guns": [{}], "x": 0})", hull),
            std::nullopt);
  EXPECT_EQ(WriteJson(hull), WriteJson(Hull{.slots = {9, 2}, .guns = {{}}}));
}

TEST(Json, NamesThePlaceOfAProblem) {
  // 3000000000 does not fit an int, and 1.5 is not rounded. The 100,000 nested brackets must end
  // in an error rather than exhaust the stack.
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"armour\": }", "line 2"},
      {"", "line 1"},
      {R"({"armour": 1e999})", "1e999"},
      {R"({"armour": 3000000000})", "/armour"},
      {R"({"armour": 1.5})", "/armour"},
      {R"({"guns": [{}, {"rate": "fast"}]})", "/guns/1/rate"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "the top"},
  };
  for (const auto& [text, place] : cases) {
    Hull hull;
    EXPECT_THAT(ReadJson(text, hull), Optional(HasSubstr(place)));
  }
}

TEST(Xml, RoundTrips) {
  Hull hull;
  ASSERT_EQ(ReadXml(WriteXml(kSample), hull), std::nullopt);
  EXPECT_EQ(WriteJson(hull), WriteJson(kSample));
}

TEST(Xml, NamesThePlaceOfAProblem) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Hull>\n<armour>1</lit></Hull>", "line 2"},
      {"<Boat/>", "root element Hull"},
      {"<Hull><guns><Gun><rate>NaN</rate></Gun></guns></Hull>", "/Hull/guns/Gun/rate"},
  };
  for (const auto& [text, place] : cases) {
    Hull hull;
    EXPECT_THAT(ReadXml(text, hull), Optional(HasSubstr(place)));
  }
}

TEST(FieldPaths, ReachNestedValuesAndNothingElse) {
  Hull hull = kSample;
  const FieldRef root = hull;
  EXPECT_EQ(root.Find("guns.1.side")->ToText(), "Right");
  EXPECT_TRUE(root.Find("guns.0.side")->FromText("Right"));
  EXPECT_EQ(hull.guns[0].side, Side::Right);
  // Text that is a number only in part is refused as a whole, and the old value stays.
  EXPECT_FALSE(root.Find("armour")->FromText("12x"));
  EXPECT_EQ(hull.armour, -3);
  // There are two guns, so index 2 is one past the end.
  for (const char* path : {"", "guns.2", "guns.-1", "guns.", "armour.0", "Armour"}) {
    EXPECT_FALSE(root.Find(path)) << path;
  }
}

}  // namespace
}  // namespace ember
