/*
 * Lets seeded random play run for 6,000 counts on a folder of its own and expects no faults.
 */
#include <gtest/gtest.h>

#include "playtest/monkey.h"
#include "support/temp_folder.h"

namespace hooplane {
namespace {

struct soak_case {
  std::uint64_t seed;
  bool online;
  bool late_save;
};

class soak_slice : public testing::TestWithParam<soak_case> {};

TEST_P(soak_slice, random_touches_break_nothing) {
  // Declared before the monkey, so destroyed after it: the folder outlasts its user.
  const temp_folder saves;
  monkey child({.seed = GetParam().seed,
                .saves = saves.path().string(),
                .online = GetParam().online,
                .late_save = GetParam().late_save});
  child.play(6'000);
  EXPECT_THAT(child.faults(), testing::IsEmpty());
}

// The four cases cover every pairing of online and late_save, each with its own seed.
INSTANTIATE_TEST_SUITE_P(seeds, soak_slice,
                         testing::Values(soak_case{1, true, false}, soak_case{2, false, false},
                                         soak_case{3, true, true}, soak_case{4, false, true}));

}  // namespace
}  // namespace hooplane
