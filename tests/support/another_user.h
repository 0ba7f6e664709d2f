// For the while, plays as a user that owns nothing here, as the owner of everything may open any
// file. Only the owner of everything can switch: any other owns what it made here already.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace ember {

class AsAnotherUser {
 public:
  static constexpr uid_t kNobody = 65534;

  AsAnotherUser() : switched_(geteuid() == 0 && setegid(kNobody) == 0 && seteuid(kNobody) == 0) {}
  ~AsAnotherUser() {
    if (switched_) {
      EXPECT_EQ(seteuid(0), 0);
      EXPECT_EQ(setegid(0), 0);
    }
  }
  AsAnotherUser(const AsAnotherUser&) = delete;
  AsAnotherUser& operator=(const AsAnotherUser&) = delete;

  bool Switched() const { return switched_; }

 private:
  bool switched_;
};

}  // namespace ember
