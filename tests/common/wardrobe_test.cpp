/*
 * Compares the names that play builds for clothes, pets and motions with the generated rig tables,
 * so that a piece missing from the art fails here by name. The lookups are by exact spelling, and
 * nothing is drawn or stepped. Looks are also checked for parts of their own, because an entry can
 * exist and still be empty.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/rig.h"
#include "generated/rigs.h"

namespace hooplane {
namespace {

// Returns a pointer into the span that was passed in, valid as long as that table is, or null when
// no look has the name.
const look_info* find_look(std::span<const look_info> looks, std::string_view name) {
  const auto found = std::ranges::find(looks, name, &look_info::name);
  return found == looks.end() ? nullptr : &*found;
}

// Pads to two places: 7 becomes "07" and 22 stays "22". Indexes are expected from 0 to 99.
std::string two_digits(int index) { return (index < 10 ? "0" : "") + std::to_string(index); }

/// Every look that the dressing can ask for is drawn: none falls back to the bare figure whole.
TEST(wardrobe, every_piece_set_and_pet_is_drawn) {
  // One numbered series: a count of 23 with the prefix "hair_" asks for hair_00 to hair_22. Raise
  // the count when pieces are added, or the new ones go unchecked.
  struct piece {
    rig figure;
    slot place;
    std::string prefix;
    int count;
  };
  const piece pieces[] = {{rig::avatar, slot::hair, "hair_", 23},
                          {rig::avatar, slot::head, "head_", 20},
                          {rig::avatar, slot::body1, "body1_", 20},
                          {rig::avatar, slot::body2, "body2_", 20},
                          {rig::pet, slot::pet, "pet_", 20}};
  for (const piece& each : pieces) {
    const auto& slots = info(each.figure).slots;
    const auto place = std::ranges::find(slots, each.place, &slot_info::id);
    // Stops before place is read, since it would point past the last slot.
    ASSERT_NE(place, slots.end()) << each.prefix;
    for (int index = 0; index < each.count; ++index) {
      const std::string name = each.prefix + two_digits(index);
      const look_info* look = find_look(place->attachments, name);
      ASSERT_NE(look, nullptr) << name;
      EXPECT_GT(look->own_parts, 0) << name << " has no art of its own";
    }
  }

  const auto& skins = info(rig::avatar).skins;
  // Numbers 36 to 43 are named in a series of their own that restarts at 0: 40 becomes setE_04,
  // while 44 is set44 again.
  for (int set = 0; set <= 52; ++set) {
    const std::string name =
        set >= 36 && set <= 43 ? "setE_" + two_digits(set - 36) : "set" + two_digits(set);
    const auto found =
        std::ranges::find_if(skins, [&](const skin_info& each) { return each.look.name == name; });
    ASSERT_NE(found, skins.end()) << name;
    // One or two parts would be a single garment; a costume needs at least three.
    EXPECT_GT(found->look.own_parts, 2) << name << " is not a whole costume";
  }
}

TEST(wardrobe, every_animation_that_play_asks_for_exists_with_its_length) {
  const std::pair<std::string_view, int> motions[] = {
      {"idle", 0},           {"walk", 0},           {"success_chr", 30},   {"success_chr2", 13},
      {"success_chr3", 24},  {"success00_chr1", 0}, {"success00_chr2", 0}, {"success00_chr3", 0},
      {"success01_chr1", 0}, {"success01_chr2", 0}, {"success01_chr3", 0}, {"success02_chr1", 0},
      {"success02_chr2", 0}, {"success02_chr3", 0}, {"fail_chr", 0},       {"fail_chr2", 0},
      {"fail_chr3", 0},      {"confuse", 0},        {"fever_chr", 0},      {"resurrect", 0},
  };
  const auto& animations = info(rig::avatar).animations;
  for (const auto& [name, steps] : motions) {
    const auto found = std::ranges::find(animations, name, &animation_info::name);
    ASSERT_NE(found, animations.end()) << name;
    // A length of 0 in the table means that only the name is checked. The others must match to the
    // step, so a re-timed animation fails here.
    if (steps > 0) {
      EXPECT_EQ(found->steps, steps) << name;
    }
  }
  // The coach has a rig of its own, so his reactions are looked up there and not among the
  // avatar's motions.
  for (const std::string_view reaction : {"idle", "good", "late", "fast", "bad"}) {
    const auto& coach = info(rig::spr_coach_rig).animations;
    EXPECT_NE(std::ranges::find(coach, reaction, &animation_info::name), coach.end()) << reaction;
  }
}

}  // namespace
}  // namespace hooplane
