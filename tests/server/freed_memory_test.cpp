#include "server/freed_memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace ember::server {
namespace {

struct Case {
  const char* name;
  std::vector<int> changes;      // Connections opened, or closed when negative, in turn.
  std::vector<int> givenBackAt;  // How many were still open each time memory was given back.
};

// With the memory given back whenever the connections open have halved since the last time.
const std::vector<int> kDrainOf2000 = {1000, 500, 250, 125, 62, 31, 15, 7, 3, 1, 0};

const Case kCases[] = {
    {"a crowd that leaves", {2000, -2000}, kDrainOf2000},
    {"too few to matter", {63, -63}, {}},
    {"a crowd that stays while players come and go", {1000, -1, 1, -1, 1, -1, 1, -1, 1}, {}},
    {"a crowd that grows again", {2000, -1000, 1500, -1250}, {1000, 1250}},
    {"a second crowd",
     {64, -64, 2000, -2000},
     {32, 16, 8, 4, 2, 1, 0, 1000, 500, 250, 125, 62, 31, 15, 7, 3, 1, 0}},
    {"a few, once the crowd has gone", {64, -64, 63, -63}, {32, 16, 8, 4, 2, 1, 0}},
};

TEST(FreedMemory, IsGivenBackEachTimeACrowdHalves) {
  for (const Case& test : kCases) {
    FreedMemory memory;
    int open = 0;
    std::vector<int> givenBackAt;
    for (const int change : test.changes) {
      for (int i = 0; i < change; ++i, ++open) memory.Opened();
      for (int i = 0; i > change; --i) {
        if (memory.Closed()) givenBackAt.push_back(open - 1);
        --open;
      }
    }
    EXPECT_EQ(givenBackAt, test.givenBackAt) << test.name;
  }
}

}  // namespace
}  // namespace ember::server
