/*
 * Drives a world of probe actors through whole steps and compares the notes that their handlers
 * leave with the expected order. The fixture's step runs the phases in a fixed order, from touches
 * and timers to moving, collisions and drawing, and hands back the notes of that step alone. Tests
 * give probes small functions to run while a phase is going on, so that objects are added, removed
 * or held in the middle of it.
 */
#include "engine/world.h"

#include <gmock/gmock.h>

#include "engine/draw_list.h"
#include "engine/input.h"

namespace hooplane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto ball = solid{1};
constexpr auto wall = solid{2};
constexpr auto mist = solid{3};
// Only this pair collides. Mist is in no pair, so it passes through balls and walls alike.
constexpr std::array ball_meets_wall{std::pair{ball, wall}};

// Not an actor itself: it shows that objects can be looked up by any base they share.
struct marked {};

/// Writes down its handlers as they run.
struct probe : actor {
  probe(std::string own_name, std::vector<std::string>& shared_log)
      : name(std::move(own_name)), log(shared_log) {}

  void note(const char* what) { log.push_back(name + " " + what); }
  // Removing an object that is already on its way out must not report it again; the tests expect
  // one note for each.
  void on_remove() override { note("removed"), remove(); }
  void on_press(vec2) override { note("pressed"); }
  void on_release(vec2) override { note("released"); }
  void on_contact(actor&) override { note("touched"); }
  void on_step() override { stepped(); }
  void on_draw(draw_list&) override { drawn(); }

  std::string name;
  std::vector<std::string>& log;
  // Empty by default, not unset: calling an unset std::function would throw.
  std::function<void()> stepped = [] {}, drawn = [] {}, rung = [] {};
  timer bell{*this, [this] { note("rang"), rung(); }};
};

struct marked_probe : probe, marked {
  using probe::probe;
};

class world_test : public testing::Test {
protected:
  // The world keeps the object once this shared pointer is gone, so the reference is good only
  // while the world holds it.
  template <class Kind = probe>
  Kind& add(const char* name, vec2 at = {}) {
    const auto made = std::make_shared<Kind>(name, log);
    objects.add(made, at);
    return *made;
  }

  // Timers run before the objects' own step and drawing comes last, which the expected orders
  // below rely on. The exchange empties the log, so notes from one step never show up in the next.
  std::vector<std::string> step() {
    touches.begin_step();
    objects.begin_step();
    objects.run_timers();
    objects.deliver(touches);
    objects.step();
    objects.move();
    objects.simulate();
    objects.draw(picture);
    return std::exchange(log, {});
  }

  // Declared before the world, so it is destroyed after the probes that hold a reference to it.
  std::vector<std::string> log;
  world objects{{.gravity = 2400, .colliding_pairs = ball_meets_wall}};
  input touches;
  draw_list picture;
};

TEST_F(world_test, a_timer_started_by_a_timer_waits_a_whole_step_whichever_object_is_older) {
  probe& older = add("older");
  probe& middle = add("middle");
  probe& younger = add("younger");
  // The bell rings in the second step. The younger object may come later in that same pass, and
  // its one-step timer would ring at once if new timers were counted there; both must wait for the
  // third step.
  middle.rung = [&] { older.bell.start(1), younger.bell.start(1); };
  middle.bell.start(2);

  EXPECT_THAT(step(), IsEmpty());
  EXPECT_THAT(step(), ElementsAre("middle rang"));
  EXPECT_THAT(step(), ElementsAre("older rang", "younger rang"));
}

TEST_F(world_test, held_and_inactive_timers_stand_still) {
  probe& held = add("held");
  probe& asleep = add("asleep");
  // Timers run before this handler, so the hold has to make up for the count of its own step:
  // after five held steps the bell still needs both of its two.
  held.stepped = [&] { held.bell.hold(); };
  asleep.active = false;
  held.bell.start(2);
  asleep.bell.start(1);
  for (int i = 0; i < 5; ++i) EXPECT_THAT(step(), IsEmpty());
  // An inactive object is left out of the lookup as well.
  EXPECT_EQ(objects.all<probe>().count(), 1);

  held.stepped = [] {};
  asleep.active = true;
  EXPECT_THAT(step(), ElementsAre("asleep rang"));
  EXPECT_THAT(step(), ElementsAre("held rang"));
}

TEST_F(world_test, a_newcomer_is_drawn_at_once_by_depth_and_stepped_from_the_next_step) {
  const auto add_talker = [&](const char* name, int depth) -> probe& {
    probe& made = add(name);
    made.depth = depth;
    made.stepped = [&made] { made.note("stepped"); };
    made.drawn = [&made] { made.note("drawn"); };
    return made;
  };
  add_talker("front", -5);
  probe& maker = add("maker");
  maker.stepped = [&] { add_talker("back", 5); };
  maker.drawn = [&] { add_talker("late", -1); };

  // Greater depth is drawn first: back at 5, late at -1, front at -5. Back joins during the
  // stepping and is not stepped, while late joins during the drawing and still gets its turn.
  EXPECT_THAT(step(), ElementsAre("front stepped", "back drawn", "late drawn", "front drawn"));
}

TEST_F(world_test, families_and_handles_follow_creation_and_removal) {
  add("plain");
  const handle<probe> first = add<marked_probe>("first");
  ASSERT_EQ(objects.all<marked>().count(), 1);
  add<marked_probe>("second");

  // Heirs added inside the loop must not be visited by it, or each would be removed and make
  // another without end.
  for (actor& each : objects.all<marked>()) {
    each.remove();
    add<marked_probe>("heir");
  }
  // The handle goes empty at the removal itself, though the object is told only in the step that
  // follows.
  EXPECT_FALSE(first);
  EXPECT_THAT(step(), ElementsAre("first removed", "second removed"));
  EXPECT_EQ(objects.all<marked>().count(), 2);
  EXPECT_EQ(objects.everyone().size(), 3U);
}

TEST_F(world_test, a_scene_ends_silently_and_spares_the_persistent) {
  add("passing");
  add("lasting").persistent = true;
  objects.end_scene();

  EXPECT_THAT(step(), IsEmpty());
  ASSERT_EQ(objects.all<probe>().count(), 1);
  EXPECT_EQ(objects.all<probe>().first()->name, "lasting");
}

TEST_F(world_test, a_tap_shorter_than_a_step_reaches_everything_under_it_as_a_press_then_a_release) {
  // Hit boxes are relative to the position: under spans 80 to 120 across and over spans 90 to 130,
  // so a touch at 105 meets both, while aside stays around the origin.
  add("under", {100, 100}).hit_box = add("over", {110, 100}).hit_box = add("aside").hit_box =
      rect{-20, -20, 20, 20};
  touches.press(3, {105, 100});
  touches.release(3);

  EXPECT_THAT(step(), testing::UnorderedElementsAre("under pressed", "over pressed"));
  EXPECT_THAT(step(), testing::UnorderedElementsAre("under released", "over released"));
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(world_test, a_forgotten_finger_is_never_released) {
  add("button").hit_box = scene_bounds;
  touches.press(0, {5, 5});
  // Delivers the press and drops its note, so that a release would be the only thing left to
  // report.
  step();
  touches.forget(0);
  touches.release(0);
  EXPECT_THAT(step(), IsEmpty());
}

TEST_F(world_test, bodies_collide_only_in_the_listed_pairs_and_wake_when_their_floor_opens) {
  rigid_body& floor =
      add("floor", {0, 300}).attach_body({.kind = wall, .shapes = {rect{-99, 0, 99, 50}}, .fixed = true});
  probe& heavy = add("ball");
  probe& light = add("mist");
  heavy.attach_body({.kind = ball, .shapes = {circle{20}}, .mass = 6.25e-5});
  light.attach_body({.kind = mist, .shapes = {circle{20}}});

  std::vector<std::string> contacts;
  for (int i = 0; i < 100; ++i) std::ranges::copy(step(), std::back_inserter(contacts));
  // The ball rests on the floor for many steps, yet each side is told once, when the touch begins.
  EXPECT_THAT(contacts, testing::UnorderedElementsAre("floor touched", "ball touched"));
  // The floor's top lies at 300 and the radius is 20, so the ball's middle comes to rest near 280.
  EXPECT_NEAR(heavy.position.y, 280, 2);
  EXPECT_GT(light.position.y, 1000);

  // The ball may be asleep by now and must be woken, as its support is gone. A second of free fall
  // at 2400 covers about 1200, from 280 to near 1480.
  floor.become(mist);
  for (int i = 0; i < 35; ++i) step();
  EXPECT_GT(heavy.position.y, 1000);
}

}  // namespace
}  // namespace hooplane
