/*
 * Feeds pacers made-up moments instead of reading a clock, so nothing here sleeps or depends on
 * the machine's speed. Moments go forward within a test, because each answer about due steps
 * changes the next one. The picture pacer is walked from one due moment to the following.
 */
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

  // The loop ended at ten seconds, so about 70 steps are owed here. Those beyond the cap are
  // dropped, not kept for the second call.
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

TEST(pacer, tells_how_far_a_moment_lies_past_the_last_step) {
  const pacer::clock::time_point start{};
  pacer pace(start);
  // The step was due at the start though it is taken a quarter late, so half a length lies 0.5
  // past it, not 0.25.
  ASSERT_EQ(pace.steps_due(start + pacer::step_length / 4), 1);
  EXPECT_DOUBLE_EQ(pace.ahead(start + pacer::step_length / 2), 0.5);
  EXPECT_EQ(pace.ahead(start + pacer::step_length * 3), 1) << "never past the next step";
  ASSERT_EQ(pace.steps_due(start + pacer::step_length * 20), pacer::most_caught_up);
  EXPECT_EQ(pace.ahead(start + pacer::step_length * 20), 0) << "a stall counts on from where it stands";
}

TEST(picture_pacer, keeps_the_reported_rate_or_sixty) {
  const pacer::clock::time_point start{};
  for (const auto& [reported, pictures] : {std::pair{144, 144}, std::pair{0, 60}}) {
    picture_pacer pace(start, reported);
    int shown = 0;
    for (auto due = start; due < start + std::chrono::seconds(1); due = pace.next(due)) ++shown;
    EXPECT_NEAR(shown, pictures, 1) << reported;
  }
  // Nothing was shown for a second, so the answer is the moment asked about, not one in the past.
  picture_pacer late(start, 60);
  EXPECT_EQ(late.next(start + std::chrono::seconds(1)), start + std::chrono::seconds(1))
      << "a late one at once";
}

}  // namespace
}  // namespace hooplane
