/*
 * Tests the binary save format from both sides, then the save file around it. Streams spelled out
 * by hand with Bytes and the record tags below pin what WriteNrbf emits and what ReadNrbf accepts
 * or refuses; sample records go through round trips, truncations and random mutations. ReadNrbf
 * returns nothing on success and a reason on failure, so an empty result means the record was
 * loaded. LargestAllocation watches that a lying length does not turn into a huge block. The last
 * tests kill a process in the middle of saving and damage a save in a folder that cannot be
 * written.
 */
#include "data/saves/nrbf.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "data/records/game_data.h"
#include "data/records/player_data.h"
#include "data/saves/record_repair.h"
#include "data/saves/save_file.h"
#include "data/tables/tables.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/temporary_folder.h"
#include "support/another_user.h"

#ifdef __SANITIZE_ADDRESS__
// Declared by hand and only for AddressSanitizer builds, whose runtime defines it; elsewhere there
// would be nothing to link to.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*,
                                                                          std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace ember {
namespace {

// The largest block asked of the allocator since the last Reset. Only the sanitizers' allocator
// tells, so elsewhere it stays 0.
class LargestAllocation {
 public:
  // The static makes the hooks install once per process, however many objects are made. The figure
  // itself is shared and restarts with each object, so only one measurement can run at a time.
  LargestAllocation() {
#ifdef __SANITIZE_ADDRESS__
    [[maybe_unused]] static const int installed =
        __sanitizer_install_malloc_and_free_hooks(&Note, [](const volatile void*) {});
#endif
    largest_ = 0;
  }
  std::size_t Bytes() const { return largest_; }

 private:
  // Runs inside the allocator, on whichever thread allocates, so it must not allocate itself.
  static void Note(const volatile void*, std::size_t size) {
    // Raises the maximum without a lock. A failed exchange loads the current value into `seen`,
    // and the loop ends once the size is stored or no longer larger: after 300, a block of 200
    // changes nothing.
    for (std::size_t seen = largest_; size > seen && !largest_.compare_exchange_weak(seen, size);) {
    }
  }

  // Static because the hook is a plain function pointer and receives no object.
  static inline std::atomic<std::size_t> largest_ = 0;
};

// A save is some 16 KB, and reading one needs a few hundred at most, whatever its lengths say.
constexpr std::size_t kMostAReadMayAllocate = 4 << 20;

using testing::HasSubstr;
using testing::Optional;

// Spells out a stream by hand: a char is one byte, an int four, and a text has its length first.
template <class... Pieces>
std::string Bytes(Pieces... pieces) {
  // Taking pieces by value turns a literal into const char*, which the lambda tests for.
  // Bytes(kString, 3, "hi") gives 06, 03 00 00 00, 02, 68 69 on a little-endian machine, which the
  // format needs.
  std::string bytes;
  const auto append = [&]<class Piece>(Piece piece) {
    if constexpr (std::is_same_v<Piece, const char*>) {
      // One length byte is enough only below 128; a longer text would need a second one, so
      // literals passed here must stay short.
      bytes += static_cast<char>(std::string_view(piece).size());
      bytes += piece;
    } else {
      // The type decides the width: '\2' is one byte, 2 is four, 0.5f is four and 1.5 is eight. A
      // std::string must not be passed, as the bytes of the object would be copied, not its text.
      bytes.append(reinterpret_cast<const char*>(&piece), sizeof piece);
    }
  };
  (append(pieces), ...);
  return bytes;
}

// The byte that opens each record. These and the constants below are char so that Bytes writes
// them as one byte; as int they would take four and shift the rest of the stream.
constexpr char kWithId = 1, kUntypedSystemClass = 2, kUntypedClass = 3, kSystemClass = 4,
               kClass = 5, kString = 6, kArray = 7, kBoxed = 8, kReference = 9, kNull = 10,
               kEnd = 11, kLibrary = 12, kFewNulls = 13, kNulls = 14, kPrimitives = 15,
               kObjects = 16;
// How a class describes each member. Some kinds are followed by more detail after the whole list,
// such as the primitive's type or the class name.
constexpr char kIsPrimitive = 0, kIsString = 1, kIsObject = 2, kIsSystemClass = 3, kIsClass = 4,
               kIsPrimitives = 7;
constexpr char kChar = 3, kDouble = 6, kInt32 = 8, kSingle = 11;
constexpr char kOneDimension = 0, kRectangular = 2;

// The root's id need not be 1: the reader must look up the record by this number, as the stream
// with root 70 shows.
std::string Header(int rootId) { return Bytes('\0', rootId, -1, 1, 0); }

PlayerData SamplePlayer() {
  PlayerData player;
  player.currentAircraft = {.ID = 2, .Class = "B", .FireRate = 0.2f, .Skill = {3, 4}};
  player.PlayerIDUsed = 2;
  player.PlayerClass.assign(kShipCount, CharacterClass::B);
  player.PlayerAircraftLevels = player.AirPlanePiece = {1, 2, 3, 4, 5, 6};
  player.TotalCoin = -5;
  player.EquipWeapon = {{3, 1, 2}, {15, 1, 4}};
  // Points at the second weapon above, so the index is a valid one.
  player.EquipUsed[0] = 1;
  // 4 + 200 = 204 bytes, more than one length byte can express, so the round trip covers the
  // longer form too.
  player.UserName = "Zoë" + std::string(200, '!');
  return player;
}

GameData SampleProgress() {
  GameData progress;
  progress.CurrentLevel = 12;
  // Marks near the start of one grid and in the very last cell of another, where a mix-up of rows
  // and columns or an early stop would show.
  progress.HardStar[0][1] = progress.BossStar[299][2] = 1;
  progress.DailyMission = {{0, -1}, {2, 40}};
  progress.CardResearchTime = DateTime::FromDate(2026, 3, 5);
  progress.isOnlineReward[4] = true;
  progress.TokenUser = "token";
  return progress;
}

template <class Record>
void ExpectRoundTrip(Record record) {
  Record loaded;
  ASSERT_EQ(ReadNrbf(WriteNrbf(record), loaded), std::nullopt);
  // Compares the records as JSON, which covers their fields at once and shows the difference as
  // text when it fails.
  EXPECT_EQ(WriteJson(loaded), WriteJson(record));
}

TEST(Nrbf, BothRecordsRoundTrip) {
  ExpectRoundTrip(SamplePlayer());
  ExpectRoundTrip(SampleProgress());
  ExpectRoundTrip(PlayerData{});
  ExpectRoundTrip(GameData{});

  GameData progress;
  // Pins the number of members, their stored names and the order of the first three, which saves
  // already on disk depend on.
  EXPECT_THAT(WriteNrbf(progress),
              HasSubstr(Bytes("GameData", 22, "<IsFirstTimePlay>k__BackingField",
                              "<CurrentLevel>k__BackingField", "TotalStar")));
}

// One field for each shape that is stored differently: a text, a list of enum values, a
// rectangular grid and an array of primitives.
struct Sample {
  std::string text = "hi";
  std::vector<CharacterClass> classes = {CharacterClass::C, CharacterClass::A};
  std::array<std::array<int, 2>, 1> grid = {{{5, 6}}};
  std::array<float, 1> rates = {0.5f};
  EMBER_FIELDS(Sample, text, classes, grid, rates)
};

// Ids are given in the order objects are met: root 1, library 2, text 3, then 4, 5 and 6 for the
// fields stored by reference. The list's own items become 7 and so come after 5 and 6. Enum values
// sit inline with negative ids: -8 carries the class description, and -9 refers back to it with
// the value 3.
TEST(Nrbf, WritesThePublishedLayout) {
  const char* list = "System.Collections.Generic.List`1[[CharacterClass, Emberwake]]";
  const std::string expected =
      Header(1) + Bytes(kLibrary, 2, "Emberwake") +
      Bytes(kClass, 1, "Sample", 4, "text", "classes", "grid", "rates", kIsString, kIsSystemClass,
            kIsSystemClass, kIsPrimitives, list, "System.Int32[,]", kSingle, 2) +
      Bytes(kString, 3, "hi", kReference, 4, kReference, 5, kReference, 6) +
      Bytes(kSystemClass, 4, list, 3, "_items", "_size", "_version", kIsClass, kIsPrimitive,
            kIsPrimitive, "CharacterClass[]", 2, kInt32, kInt32, kReference, 7, 2, 0) +
      Bytes(kArray, 5, kRectangular, 2, 1, 2, kIsPrimitive, kInt32, 5, 6) +
      Bytes(kPrimitives, 6, 1, kSingle, 0.5f) +
      Bytes(kArray, 7, kOneDimension, 1, 2, kIsClass, "CharacterClass", 2) +
      Bytes(kClass, -8, "CharacterClass", 1, "value__", kIsPrimitive, kInt32, 2, 1) +
      Bytes(kWithId, -9, -8, 3, kEnd);
  Sample sample;
  EXPECT_EQ(WriteNrbf(sample), expected);
}

TEST(Nrbf, ReadsWhatAnotherWriterMayEmit) {
  // Object 32 is used before it is defined and borrows the layout of 31, so its values 2 and 6 are
  // classEquip and id. The array of 1,024 is filled by two references, one null and a run of
  // 1,021. Unknown members must be skipped by their exact width, the char ë being two bytes, and
  // `self` points back at the root, which must not send the reader round in circles.
  const std::string stream =
      Header(70) + Bytes(kLibrary, 9, "Another") +
      // A text, and a piece of equipment, that come before the root.
      Bytes(kString, 5, "Ada") +
      Bytes(kClass, 31, "EquipData", 2, "classEquip", "id", kIsPrimitive, kIsPrimitive, kInt32,
            kInt32, 9, 4, 11) +
      // The root: members out of order, unknown, boxed, null and missing.
      Bytes(kClass, 70, "PlayerData", 8, "UserName", "weight", "initial", "TotalCoin", "EquipAmor",
            "UserID", "EquipUsed", "self", kIsString, kIsPrimitive, kIsPrimitive, kIsObject,
            kIsSystemClass, kIsString, kIsPrimitives, kIsObject, kDouble, kChar, "List", kInt32,
            9) +
      Bytes(kReference, 5, 1.5, '\xC3', '\xAB', kBoxed, kInt32, 250, kReference, 20, kFewNulls,
            '\2', kReference, 70) +
      Bytes(kSystemClass, 20, "List", 3, "_items", "_size", "_version", kIsObject, kIsPrimitive,
            kIsPrimitive, kInt32, kInt32, kReference, 21, 2, 77) +
      // Two items in a store of 1,024.
      Bytes(kArray, 21, kOneDimension, 1, 1024, kIsClass, "EquipData", 9, kReference, 32,
            kReference, 31, kNull, kNulls, 1021) +
      Bytes(kLibrary, 10, "Late", kWithId, 32, 31, 2, 6, kEnd);

  PlayerData player;
  ASSERT_EQ(ReadNrbf(stream, player), std::nullopt);
  // Members that are null, missing or unknown leave the defaults in place, which is why only three
  // fields are named.
  EXPECT_EQ(WriteJson(player),
            WriteJson(PlayerData{
                .TotalCoin = 250, .EquipAmor = {{6, 0, 2}, {11, 0, 4}}, .UserName = "Ada"}));

  // Classes described without their member types, whose values all come as records.
  const std::string untyped = Header(1) + Bytes(kLibrary, 2, "Another") +
                              Bytes(kUntypedClass, 1, "PlayerData", 2, "TotalCoin", "listRewarded",
                                    2, kBoxed, kInt32, 7, kReference, 3) +
                              Bytes(kUntypedSystemClass, 3, "List", 2, "_items", "_size",
                                    kReference, 4, kBoxed, kInt32, 1) +
                              Bytes(kPrimitives, 4, 2, kInt32, 5, 6, kEnd);
  // Reset first, so that nothing from the stream above can pass for a value read from this one.
  player = {};
  ASSERT_EQ(ReadNrbf(untyped, player), std::nullopt);
  EXPECT_EQ(player.TotalCoin, 7);
  // The array holds 5 and 6, but _size is 1: the list's size decides, not the length of its store.
  EXPECT_THAT(player.listRewarded, testing::ElementsAre(5));
}

TEST(Nrbf, ATextThatIsNotUtf8IsMendedAsItIsReadAndWritten) {
  const std::string stream =
      Header(1) + Bytes(kLibrary, 2, "Another") +
      Bytes(kClass, 1, "PlayerData", 3, "UserName", "UserID", "currentAircraft", kIsString,
            kIsString, kIsClass, "BaseCharacterData", 2, 2) +
      Bytes(kString, 3, "Zo\xEB", kString, 4, "Zoë", kReference, 5) +
      Bytes(kClass, 5, "BaseCharacterData", 1, "Name", kIsString, 2, kString, 6, "\xFF!", kEnd);
  PlayerData player;
  std::vector<std::string> mended;
  // A bad text is no reason to refuse a save; the field is mended and its path added to the list.
  ASSERT_EQ(ReadNrbf(stream, player, &mended), std::nullopt);
  EXPECT_EQ(player.UserName, "Zo\uFFFD");
  EXPECT_EQ(player.UserID, "Zoë");
  EXPECT_EQ(player.currentAircraft.Name, "\uFFFD!");
  // UserID holds a valid ë and is not listed. The paths do not follow the stream, where UserName
  // comes first.
  EXPECT_THAT(mended, testing::ElementsAre("currentAircraft.Name", "UserName"));

  // Whatever a field holds, the stream holds UTF-8.
  player.UserName = "\xC0\xAF";
  PlayerData loaded;
  // Emptied so that the check below speaks of this read alone. Nothing is mended there, because
  // the writer had already replaced both bad bytes, each with its own U+FFFD.
  mended.clear();
  ASSERT_EQ(ReadNrbf(WriteNrbf(player), loaded, &mended), std::nullopt);
  EXPECT_EQ(loaded.UserName, "\uFFFD\uFFFD");
  EXPECT_THAT(mended, testing::IsEmpty());
}

TEST(Nrbf, NeverTrustsLengthsOrNesting) {
  constexpr int kHuge = 0x7FFFFFFF;
  std::string nested, manyRuns;
  // Each array holds only the next one, 49,999 deep, which would exhaust the stack of a reader
  // that recursed without a limit.
  for (int id = 1; id < 50'000; ++id) nested += Bytes(kObjects, id, 1);
  // Each array is within reason, but 999 of them ask for 9,990,000 slots in about 14 KB of stream,
  // so the limit has to count the whole stream.
  for (int id = 1; id < 1'000; ++id) manyRuns += Bytes(kObjects, id, 10'000, kNulls, 10'000);
  const std::string ownsList =
      Bytes(kClass, 1, "PlayerData", 1, "listRewarded", kIsObject, 2, kSystemClass, 3, "List", 2,
            "_items", "_size", kIsObject, kIsPrimitive, kInt32);

  // Four sides of 65,536 multiply to 2^64, which wraps to 0 in 64 bits, so the product must be
  // checked as it grows. The text length FF FF FF FF 07 is 2^31 - 1, seven bits to a byte. The
  // last case with ownsList makes a list its own store of items.
  const std::pair<std::string, const char*> cases[] = {
      {Bytes(kPrimitives, 1, kHuge, kInt32), "more values"},
      {Bytes(kObjects, 1, kHuge, kNulls, kHuge), "more values"},
      {Bytes(kObjects, 1, 2, kNulls, kHuge), "too many nulls"},
      {Bytes(kArray, 1, kRectangular, 4, 65536, 65536, 65536, 65536, kIsObject), "more values"},
      {Bytes(kString, 1, '\xFF', '\xFF', '\xFF', '\xFF', '\x07'), "cut short"},
      {Bytes(kClass, 1, "PlayerData", kHuge), "cut short"},
      {manyRuns, "more values"},
      {nested, "nested too deeply"},
      {ownsList + Bytes(kPrimitives, 4, 1, kInt32, 0, kHuge), "longer than its items"},
      {ownsList + Bytes(kReference, 3, 0), "another type"},
      {Bytes(kClass, 1, "GameData", 0, 2), "not a PlayerData"},
  };
  // Made after the streams are built, so their growth is not counted; the copies joined inside the
  // loop are, and they stay well under the limit.
  const LargestAllocation allocation;
  for (const auto& [body, reason] : cases) {
    PlayerData player;
    EXPECT_THAT(ReadNrbf(Header(1) + body + kEnd, player), Optional(HasSubstr(reason)));
  }
  EXPECT_LT(allocation.Bytes(), kMostAReadMayAllocate);
}

template <class Record>
void ExpectEveryTruncationRefused(Record record) {
  const std::string whole = WriteNrbf(record);
  // Starts with an empty stream and stops one byte short of the whole, so losing just the end mark
  // must be refused too.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // A copy, so that the sanitizers see any read past the end.
    const std::vector<char> cut(whole.begin(), whole.begin() + length);
    ASSERT_TRUE(ReadNrbf({cut.data(), length}, record)) << length;
  }
}

TEST(Nrbf, RefusesEveryTruncation) {
  ExpectEveryTruncationRefused(SamplePlayer());
  ExpectEveryTruncationRefused(SampleProgress());
}

// Changes a few bytes, always near one that is not zero: the rest is the inside of the star grids.
std::string Mutated(std::string bytes, Random& random) {
  // The upper bound of Range is exclusive, as the indexing below relies on. So one to three
  // changes are made, and the switch sees 0 to 3.
  constexpr int kAwkward[] = {0, 1, -1, 255, 65536, 0x7FFFFFFF};
  for (int changes = random.Range(1, 4); changes > 0; --changes) {
    int at;
    // Ends only if some byte is not zero, which a written save guarantees through its tags.
    do at = random.Range(0, static_cast<int>(bytes.size()));
    while (bytes[at] == 0);
    at = std::min<int>(at + random.Range(0, 3), bytes.size() - 1);
    switch (random.Range(0, 4)) {
      case 0:
        bytes[at] = random.Range(0, 256);
        break;
      case 1:
        // 0 to 17 covers the record tags and one value just past them, so one record often turns
        // into another kind.
        bytes[at] = random.Range(0, 18);
        break;
      case 2:
        // Overwrites four bytes with a number at the edge of a range; near the end of the stream,
        // replace takes what is left and the stream grows.
        bytes.replace(at, sizeof(int), Bytes(kAwkward[random.Range(0, 6)]));
        break;
      default:
        // Swaps up to seven bytes for up to six from earlier on, which shifts all that follows.
        bytes.replace(at, random.Range(0, 8), bytes.substr(random.Range(0, at), 6));
    }
  }
  return bytes;
}

TEST(Nrbf, SurvivesAHundredThousandMutations) {
  PlayerData wholePlayer = SamplePlayer();
  GameData wholeProgress = SampleProgress();
  const std::string playerBytes = WriteNrbf(wholePlayer), progressBytes = WriteNrbf(wholeProgress);
  const ListQuestInfo quests{std::vector<QuestInfo>(5)};
  // A fixed seed, so a failing mutation comes back in the next run.
  Random random(1);
  int loaded = 0;
  const LargestAllocation allocation;
  for (int i = 0; i < 50'000; ++i) {
    if (PlayerData player; !ReadNrbf(Mutated(playerBytes, random), player)) {
      Repair(player);
      // Repair must leave an index that fits. ssize is signed, so -1 for nothing equipped also
      // passes when the list is empty.
      ASSERT_LT(player.EquipUsed[0], std::ssize(player.EquipWeapon));
      ++loaded;
    }
    if (GameData progress; !ReadNrbf(Mutated(progressBytes, random), progress)) {
      Repair(progress, quests, quests);
      ++loaded;
    }
  }
  // Both outcomes must be common, or the mutations test little.
  EXPECT_GT(loaded, 5'000);
  EXPECT_LT(loaded, 95'000);
  // Outside AddressSanitizer builds the figure is 0 and this holds by itself.
  EXPECT_LT(allocation.Bytes(), kMostAReadMayAllocate);
}

TEST(SaveFile, AProcessKilledWhileSavingLeavesTheOldRecordOrTheNew) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save";
  GameData record;
  // There must be an old record for the first round to fall back on.
  ASSERT_TRUE(WriteSave(file, record));
  Random random(2);
  // At least 200 rounds, and more until one child has finished a save before its kill; otherwise
  // only the first record would have been read.
  for (int round = 0; round < 200 || record.TotalStar == 0; ++round) {
    const int before = record.TotalStar;
    const pid_t saver = fork();
    // Must come before the kill below: with -1 from a failed fork, kill would signal every process
    // this user may signal.
    ASSERT_GE(saver, 0);
    // The child never leaves this loop, so it cannot run on into the rest of the test; in the
    // parent the condition is false at once.
    while (saver == 0) {
      // Near the beginning of the file, and near its end.
      record.BossStar.back().back() = ++record.TotalStar;
      WriteSave(file, record);
    }
    usleep(random.Range(0, 3'000));
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so nothing writes while the file is read.
    waitpid(saver, nullptr, 0);

    // Loads into the record the next child inherits, so the count goes on from what the disk
    // holds. A file mixed from two saves would show different numbers at its two ends.
    ASSERT_TRUE(ReadSave(file, record));
    ASSERT_GE(record.TotalStar, before);
    ASSERT_EQ(record.BossStar.back().back(), record.TotalStar);
  }
}

TEST(SaveFile, ADamagedSaveThatCannotBeKeptAsideIsToldInOneLine) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save";
  ASSERT_FALSE(ReplaceFile(file, "worse", Durability::Cached, Readers::Everyone));
  std::filesystem::permissions(
      folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  // Declared after the folder, so it is destroyed first and the user is switched back before the
  // folder is removed. The permissions are set before it, while the folder's owner is still
  // acting.
  const AsAnotherUser other;
  // Still root here means that the switch did not take effect.
  if (geteuid() == 0) GTEST_SKIP() << "the owner of everything renames anything";
  testing::internal::CaptureStderr();
  GameData record;
  EXPECT_FALSE(ReadSave(file, record));
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr(file.string() + " is damaged ("));
  EXPECT_THAT(log, testing::HasSubstr("Cannot keep " + file.string() + " aside"));
  // Both facts, the damage and the failed move, have to share one line of the log.
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  EXPECT_EQ(ReadFile(file), "worse");
}

}  // namespace
}  // namespace ember
