#include "engine/pacer.h"

#include <gtest/gtest.h>

namespace hooplane {
namespace {

TEST(pacer, keeps_thirty_five_steps_a_second_and_catches_up_a_few_at_most) {
  const pacer::clock::time_point start{};
  pacer pace(start);
  int steps = 0;
  for (auto now = start; now < start + std::chrono::seconds(10); now += std::chrono::milliseconds(1))
    steps += pace.steps_due(now);
  EXPECT_NEAR(steps, 350, 1);

  const auto stalled = start + std::chrono::seconds(12);
  EXPECT_EQ(pace.steps_due(stalled), pacer::most_caught_up);
  EXPECT_EQ(pace.steps_due(stalled), 0);
  EXPECT_GT(pace.next(), stalled);
}

TEST(pacer, sleeps_until_the_next_step) {
  const pacer::clock::time_point start{};
  pacer pace(start);
  EXPECT_EQ(pace.steps_due(start), 1);
  EXPECT_EQ(pace.steps_due(start + pacer::step_length / 2), 0);
  EXPECT_EQ(pace.next(), start + pacer::step_length);
}

}  // namespace
}  // namespace hooplane
