// Renders contact sheets of the cast: every wardrobe item as its card shows it, and every animation of the
// avatar, the pet and the coaches as a strip of frames, so that a look at a few pictures covers them all.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "common/dressing.h"
#include "common/portraits.h"
#include "engine/skeleton.h"
#include "generated/rigs.h"
#include "generated/sprites.h"
#include "platform/screenshot.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

constexpr colour paper{0x6e, 0x72, 0x88};
constexpr colour label_ink{0xff, 0xf6, 0xe3};
// Eight columns of 160 take 1280 pixels, and the four rows of a wardrobe page, which start at 40,
// end at 720.
constexpr int columns = 8;
constexpr vec2 cell{160, 170};

void page_background(draw_list& page) {
  page.draw(sprite::spr_blank, {}, {.scale = {scene_size.x / 16, scene_size.y / 16}, .tint = paper});
}

void label(draw_list& page, const std::string& text, vec2 at) {
  static constexpr font small{"NanumSquareRoundB.ttf", 16, 0.3};
  page.write(small, text, at, {.tint = label_ink});
}

struct kind_row {
  item_kind kind;
  std::string name;
  int count;
};

/// One page a kind; sets spill over onto as many pages as they need.
void wardrobe(screenshot_camera& camera, const fs::path& folder) {
  // Indices run from 0 to one below the count. The counts are written by hand, so an item beyond
  // them is not drawn until its count is raised.
  const kind_row kinds[] = {{item_kind::hair, "hair", 23},
                            {item_kind::head, "head", 20},
                            {item_kind::shirt, "shirt", 20},
                            {item_kind::set, "set", 53},
                            {item_kind::pet, "pet", 20}};
  constexpr int per_page = columns * 4;
  for (const kind_row& row : kinds) {
    // The 53 sets take two pages: wardrobe_set_0.png with sets 0 to 31 and wardrobe_set_1.png with
    // the other 21.
    for (int first = 0; first < row.count; first += per_page) {
      draw_list page;
      page_background(page);
      for (int index = first; index < std::min(row.count, first + per_page); ++index) {
        // Set 41 on the second page has place 9, so column 1 and row 1. Its corner is (160, 210),
        // and its portrait is drawn at the middle of the cell, (240, 295).
        const int place = index - first;
        const vec2 corner{(place % columns) * cell.x, (place / columns) * cell.y + 40};
        draw_portrait(page, row.kind, index, corner + vec2{cell.x / 2, cell.y / 2});
        label(page, row.name + " " + std::to_string(index), corner + vec2{8, 4});
      }
      const fs::path file =
          folder / ("wardrobe_" + row.name + "_" + std::to_string(first / per_page) + ".png");
      camera.save(page, file);
      std::cout << file.string() << '\n';
    }
  }
}

/// Each animation as eight frames spread over its length, for one outfit.
void strips(screenshot_camera& camera, const fs::path& folder, const outfit& clothes,
            const std::string& name) {
  constexpr int frames_shown = 8;
  // Each row is 240 high, so three of them fill 720.
  constexpr int rows_a_page = 3;
  const rig_info& avatar_rig = info(rig::avatar);
  std::vector<const animation_info*> motions;
  for (const animation_info& motion : avatar_rig.animations) motions.push_back(&motion);
  for (std::size_t first = 0; first < motions.size(); first += rows_a_page) {
    draw_list page;
    page_background(page);
    for (std::size_t row = first; row < std::min(motions.size(), first + rows_a_page); ++row) {
      const animation_info& motion = *motions[row];
      const double top = static_cast<double>(row - first) * 240;
      label(page, std::string(motion.name) + " (" + std::to_string(motion.steps) + " steps)", {8, top + 4});
      for (int shown = 0; shown < frames_shown; ++shown) {
        // Every picture starts from a fresh skeleton, so no pose carries over from the frame
        // before.
        skeleton figure = dressed_avatar(clothes);
        figure.repeat(motion.id);
        // The fraction is dropped: 30 steps show 0, 3, 7, 11, 15, 18, 22 and 26. The end of the
        // animation itself is not among them, and one shorter than eight steps shows some steps
        // twice.
        const int step = motion.steps * shown / frames_shown;
        figure.set_frame(step);
        // Feet stand 160 apart from x = 80 to x = 1200, near the lower edge of the row.
        const vec2 feet{80 + shown * 160.0, top + 232};
        figure.draw(page, feet - avatar_feet, {.scale = {0.9, 0.9}});
        label(page, std::to_string(step), feet + vec2{-60, -220});
      }
    }
    // The outfit's name is part of the file name, so strips of several outfits can share a folder.
    const fs::path file =
        folder / ("animations_" + name + "_" + std::to_string(first / rows_a_page) + ".png");
    camera.save(page, file);
    std::cout << file.string() << '\n';
  }
}

}  // namespace
}  // namespace hooplane

// The try covers the whole body, so a failure anywhere, such as a folder that cannot be made,
// prints one line and exits with 1. Pictures saved before it stay.
int main(int argc, char** argv) try {
  using namespace hooplane;
  std::string folder = ".";
  std::vector<int> sets;
  CLI::App command_line{"Renders contact sheets of the wardrobe and of the avatar's animations."};
  command_line.add_option("--out", folder, "Folder for the pictures");
  command_line.add_option("--sets", sets, "Sets to show the animations in, besides the plain outfit");
  bool wardrobe_only = false;
  command_line.add_flag("--wardrobe-only", wardrobe_only, "Leave out the animations");
  // This macro returns from main by itself, both on a bad option and after printing the help, so
  // nothing below runs then.
  CLI11_PARSE(command_line, argc, argv);
  // Makes missing parent folders as well, and accepts a folder that already exists.
  std::filesystem::create_directories(folder);
  screenshot_camera camera;
  wardrobe(camera, folder);
  // Leaves before the strips, so this flag also overrides --sets.
  if (wardrobe_only) return 0;
  strips(camera, folder, outfit{}, "plain");
  // `--sets 3 7` adds files that start with animations_set3_ and animations_set7_ to those of the
  // plain outfit.
  for (const int set : sets) strips(camera, folder, outfit{.set = set}, "set" + std::to_string(set));
  return 0;
} catch (const std::exception& problem) {
  std::cerr << "contact: " << problem.what() << '\n';
  return 1;
}
