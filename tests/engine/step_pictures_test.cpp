#include "engine/step_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "generated/sprites.h"

namespace hooplane {
namespace {

/// One object's draws in one step.
using drawing = std::function<void(draw_list&, int step)>;

/// The pictures after `steps` steps of one scene, the object of serial 1 drawing each.
step_pictures run(const drawing& draw, int steps = 3, int scene_change_at = -1) {
  step_pictures pictures;
  for (int step = 0; step < steps; ++step) {
    draw_list list;
    list.restart(scene_bounds, step >= scene_change_at && scene_change_at >= 0 ? 2 : 1);
    list.begin_owner(1);
    draw(list, step);
    pictures.take(list);
  }
  return pictures;
}

vec2 origin_of(const step_pictures& pictures, std::size_t index, double ahead) {
  return std::get<sprite_command>(pictures.placed(index, ahead)).placement.origin;
}

TEST(step_pictures, what_rolls_steadily_moves_on_between_steps) {
  const step_pictures pictures = run([](draw_list& out, int step) {
    out.draw(sprite::spr_ball, {100.0 + 12 * step, 600}, {.alpha = 0.9 - 0.1 * step});
  });
  EXPECT_EQ(origin_of(pictures, 0, 0).x, 124);
  EXPECT_DOUBLE_EQ(origin_of(pictures, 0, 0.5).x, 130);
  EXPECT_DOUBLE_EQ(origin_of(pictures, 0, 1).x, 136);
  EXPECT_DOUBLE_EQ(origin_of(pictures, 0, 3).x, 136) << "never more than a step past the latest";
  EXPECT_NEAR(std::get<sprite_command>(pictures.placed(0, 0.5)).alpha, 0.65, 1e-9);
  EXPECT_EQ(pictures.moving(), 1U);
}

TEST(step_pictures, what_spins_as_it_flies_moves_on_and_keeps_its_size) {
  // A thrown ball and a shard turn about 20 degrees a step about their middles as they fly.
  const auto turned = [](vec2 corner, int step) {
    return affine::placing({100.0 + 12 * step, 300}, {}, 20.0 * step)(corner);
  };
  const step_pictures ball = run([](draw_list& out, int step) {
    out.draw(sprite::spr_ball, {100.0 + 12 * step, 300}, {.scale = {1.5, 1.5}, .angle = 20.0 * step});
  });
  const step_pictures shard = run([&](draw_list& out, int step) {
    out.draw_triangle(
        {.picture = sprite::spr_ball,
         .frame = 0,
         .corners = {turned({-20, -10}, step), turned({30, -10}, step), turned({-10, 20}, step)},
         .texture = {vec2{0, 0}, vec2{1, 0}, vec2{0, 1}},
         .alpha = 1});
  });
  EXPECT_EQ(ball.moving(), 1U);
  EXPECT_EQ(shard.moving(), 1U);
  for (const double ahead : {0.5, 1.0}) {
    const affine placed = std::get<sprite_command>(ball.placed(0, ahead)).placement;
    EXPECT_NEAR(std::hypot(placed.x_axis.x, placed.x_axis.y), 1.5, 1e-9) << ahead;
    EXPECT_NEAR(std::hypot(placed.y_axis.x, placed.y_axis.y), 1.5, 1e-9) << ahead;
    EXPECT_NEAR(degrees(std::atan2(placed.x_axis.y, placed.x_axis.x)), 40 + 20 * ahead, 1e-9) << ahead;
    EXPECT_NEAR(placed.origin.x, 124 + 12 * ahead, 1e-9) << ahead;

    const auto [a, b, c] = std::get<triangle_command>(shard.placed(0, ahead)).corners;
    const vec2 expected_a = affine::placing({124 + 12 * ahead, 300}, {}, 40 + 20 * ahead)({-20, -10});
    EXPECT_NEAR(a.x, expected_a.x, 1e-9) << ahead;
    EXPECT_NEAR(a.y, expected_a.y, 1e-9) << ahead;
    EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 50, 1e-9) << ahead;
    EXPECT_NEAR(std::hypot(c.x - a.x, c.y - a.y), std::hypot(10, 30), 1e-9) << ahead;
  }
}

TEST(step_pictures, what_slides_unturned_stays_unturned_exactly) {
  // A floor or a crowd that slides, as drawn, mirrored or upside down, is still drawn in rows and columns
  // of pixels, which no axis a hair off its side of the scene would be.
  for (const scaling scale : {scaling(1.5, 0.75), scaling(-1, 1), scaling(1, -1), scaling(-0.5, -2)}) {
    const step_pictures pictures = run([&](draw_list& out, int step) {
      out.draw(sprite::spr_ball, {100.0 + 12 * step, 300}, {.scale = scale});
    });
    const affine placed = std::get<sprite_command>(pictures.placed(0, 0.5)).placement;
    EXPECT_EQ(placed.x_axis.x, scale.x);
    EXPECT_EQ(placed.x_axis.y, 0) << scale.x << ' ' << scale.y;
    EXPECT_EQ(placed.y_axis.x, 0) << scale.x << ' ' << scale.y;
    EXPECT_EQ(placed.y_axis.y, scale.y);
    EXPECT_DOUBLE_EQ(placed.origin.x, 130);
  }
}

TEST(step_pictures, what_jumped_stays_where_the_latest_step_put_it) {
  const struct {
    const char* what;
    drawing draw;
    int scene_change_at = -1;
  } jumps[] = {
      {"started moving",
       [](draw_list& out, int step) {
         out.draw(sprite::spr_ball, {step < 2 ? 100.0 : 112, 600});
       }},
      {"turned",
       [](draw_list& out, int step) {
         out.draw(sprite::spr_ball, {step < 2 ? 100.0 + 12 * step : 0, 600});
       }},
      {"placed anew far away",
       [](draw_list& out, int step) {
         out.draw(sprite::spr_ball, {step < 2 ? 100.0 + 12 * step : 600, 600});
       }},
      {"moved fast from the start",
       [](draw_list& out, int step) {
         out.draw(sprite::spr_ball, {200.0 * step, 600});
       }},
      {"another sprite",
       [](draw_list& out, int step) {
         out.draw(step < 2 ? sprite::spr_ball : sprite::spr_hurt, {100.0 + 12 * step, 600});
       }},
      {"created",
       [](draw_list& out, int step) {
         if (step == 2) out.draw(sprite::spr_hurt, {300, 300});
         out.draw(sprite::spr_ball, {100.0 + 12 * step, 600});
       }},
      {"scene change",
       [](draw_list& out, int step) {
         out.draw(sprite::spr_ball, {100.0 + 12 * step, 600});
       },
       2},
  };
  for (const auto& [what, draw, scene_change_at] : jumps) {
    const step_pictures pictures = run(draw, 3, scene_change_at);
    for (std::size_t index = 0; index < pictures.latest().commands().size(); ++index) {
      const auto& latest = std::get<sprite_command>(pictures.latest().commands()[index]);
      EXPECT_EQ(origin_of(pictures, index, 0.5), latest.placement.origin) << what;
    }
    EXPECT_EQ(pictures.moving(), 0U) << what;
  }
}

TEST(step_pictures, a_flipbook_that_walks_moves_on_and_shows_its_latest_frame) {
  // A pet's walk, or a flash that follows the catch point: a new frame each step.
  const step_pictures pictures = run([](draw_list& out, int step) {
    out.draw(sprite::spr_ball, {100.0 + 12 * step, 600}, {.frame = step});
  });
  const sprite_command placed = std::get<sprite_command>(pictures.placed(0, 0.5));
  EXPECT_DOUBLE_EQ(placed.placement.origin.x, 130);
  EXPECT_EQ(placed.frame, std::get<sprite_command>(pictures.latest().commands()[0]).frame);
}

TEST(step_pictures, a_view_moves_on_but_stops_at_the_scene_bounds) {
  // The view of a quarter's start unfolds 40 px a step to the scene's height, and widens from the left.
  const auto unfolding = [](int last_step) {
    step_pictures pictures;
    for (int step = 0; step <= last_step; ++step) {
      draw_list list;
      list.restart({-150.0 + 50 * step, 0, 1280, 600 + 40.0 * step}, 1);
      pictures.take(list);
    }
    return pictures;
  };
  EXPECT_EQ(unfolding(2).view(0.5), (rect{-25, 0, 1280, 700})) << "on its way";
  EXPECT_EQ(unfolding(3).view(0.5), scene_bounds) << "arrived";
}

TEST(step_pictures, texts_move_on_unless_they_change) {
  static const font face{"f.ttf", 20};
  const auto at = [](const step_pictures& pictures) {
    return std::get<text_command>(pictures.placed(0, 0.5)).at;
  };
  EXPECT_EQ(at(run([](draw_list& out, int step) { out.write(face, "70", {10.0 * step, 5}); })), vec2(25, 5));
  EXPECT_EQ(at(run([](draw_list& out, int step) {
              out.write(face, std::to_string(step), {10.0 * step, 5});
            })),
            vec2(20, 5));
  // A text that grows as it pops in keeps its step's size between steps: letters are made at the size shown.
  const text_command grown =
      std::get<text_command>(run([](draw_list& out, int step) {
                               out.write(face, "70", {10.0 * step, 5}, {.scale = 0.6 + 0.1 * step});
                             }).placed(0, 0.5));
  EXPECT_EQ(grown.at, vec2(25, 5));
  EXPECT_DOUBLE_EQ(grown.style.scale.x, 0.8);
}

TEST(step_pictures, each_particle_pairs_with_itself_when_others_die) {
  // Three fly right at 10 a step; the first dies after the second step, which shifts the others' order.
  const step_pictures pictures = run([](draw_list& out, int step) {
    for (std::uint32_t particle = step < 2 ? 0 : 1; particle < 3; ++particle) {
      out.name_next(particle);
      out.draw(sprite::spr_ball, {100.0 * particle + 10 * step, 300});
    }
  });
  EXPECT_DOUBLE_EQ(origin_of(pictures, 0, 0.5).x, 125);
  EXPECT_DOUBLE_EQ(origin_of(pictures, 1, 0.5).x, 225);
}

TEST(step_pictures, a_particle_that_shows_nothing_lends_its_name_to_no_other_draw) {
  step_pictures pictures;
  for (int step = 0; step < 3; ++step) {
    draw_list list;
    list.restart(scene_bounds, 1);
    list.begin_owner(1);
    list.name_next(static_cast<std::uint32_t>(step));
    list.draw(sprite::spr_ball, {300, 300}, {.alpha = 0});
    list.begin_owner(2);
    list.draw(sprite::spr_ball, {100.0 + 12 * step, 600});
    pictures.take(list);
  }
  EXPECT_EQ(pictures.moving(), 1U);
  EXPECT_DOUBLE_EQ(origin_of(pictures, 0, 0.5).x, 130);
}

TEST(step_pictures, an_object_that_draws_one_more_or_fewer_jumps_whole) {
  // Had the second ball been paired by order with the first, it would slide 100 px in one step.
  const step_pictures pictures = run([](draw_list& out, int step) {
    if (step < 2) out.draw(sprite::spr_ball, {10.0 * step, 300});
    out.draw(sprite::spr_ball, {100.0 + 10 * step, 300});
  });
  EXPECT_EQ(origin_of(pictures, 0, 0.5).x, 120);
}

}  // namespace
}  // namespace hooplane
