#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/geometry.h"

namespace hooplane {

enum class blend : std::uint8_t {
  normal,
  additive,
  subtractive,  ///< Multiplies the target's colour and opacity by one minus the source's. Layers only.
};

enum class align : std::uint8_t { left, centre, right };

struct font {
  std::string_view file;  ///< In the baked fonts folder.
  int size = 0;           ///< The em, in scene pixels at scale 1.
  double space = 0;       ///< The width of a space, in ems.
};

/// Glyphs are a sprite's frames in character order, each as wide as its ink.
struct sprite_font {
  sprite strip;
  char first = '0';
  double separation = 0;
};

struct sprite_style {
  int frame = 0;  ///< Wraps around the sprite's frame count.
  scaling scale{};
  double angle = 0;
  colour tint{};
  double alpha = 1;
  blend mode = blend::normal;
};

/// A text hangs from its point: that is the top of its first line.
struct text_style {
  align alignment = align::left;
  scaling scale{};
  colour tint{};
  double alpha = 1;
  double wrap_width = 0;            ///< Lines break to stay within it; 0 breaks only at '\n'.
  double max_width = 0;             ///< A wider text shrinks to it; 0 for no limit. Both are before scaling.
  std::optional<colour> outline{};  ///< Not for sprite fonts, whose art has its own.
};

struct sprite_command {
  sprite picture;
  int frame;
  affine placement;
  colour tint;
  double alpha;
  blend mode;
};

struct text_command {
  std::variant<const font*, const sprite_font*> face;
  std::string text;
  vec2 at;
  text_style style;
};

struct triangle_command {
  sprite picture;
  int frame;
  std::array<vec2, 3> corners;
  std::array<vec2, 3> texture;  ///< 0 to 1 spans the sprite's box.
  double alpha;
};

/// Cuts everything that follows to an area, or stops doing so.
struct clip_command {
  std::optional<rect> area;
};

/// What follows goes to a clear, scene-sized render target, until that is laid over the scene.
struct begin_layer_command {};
struct end_layer_command {
  double alpha;
};

using draw_command = std::variant<sprite_command, text_command, triangle_command, clip_command,
                                  begin_layer_command, end_layer_command>;

/// Which object drew an item, and which of its draws it was: what finds the same item in the step before.
struct draw_key {
  std::uint32_t owner = 0;  ///< 0 for what no object drew.
  std::uint32_t item = 0;
  bool named = false;  ///< The drawer numbered the item itself, rather than by the order of its draws.
  friend bool operator==(const draw_key&, const draw_key&) = default;
};

/// A sprite that a picture keeps in memory: all its frames, or one.
struct held_sprite {
  sprite picture;
  std::optional<int> frame;
};

/// One step's picture, back to front. The game fills it; the platform renders it, or nobody does.
class draw_list {
public:
  void draw(sprite picture, vec2 at, const sprite_style& style = {});
  void draw(const sprite_command& command);

  /// Draws `part` of a picture, measured from the top left of its box, with that part's corner at `at`.
  void draw_part(sprite picture, const rect& part, vec2 at, const sprite_style& style = {});

  /// The font must outlive the list.
  void write(const font& face, std::string_view text, vec2 at, const text_style& style = {});
  void write(const sprite_font& face, std::string_view text, vec2 at, const text_style& style = {});

  void draw_triangle(const triangle_command& triangle) { add(triangle); }

  /// Cuts whatever `paint` draws to `area`.
  template <class Paint>
  void clipped(const rect& area, Paint&& paint) {
    const std::optional<rect> outer = clip_;
    narrow_clip(area);
    paint();
    set_clip(outer);
  }

  /// Sends whatever `paint` draws to a render target, then lays that over the scene.
  template <class Paint>
  void layered(double alpha, Paint&& paint) {
    add(begin_layer_command{});
    paint();
    add(end_layer_command{alpha});
  }

  /// Keeps art in memory though this step does not draw it, so that it never loads in the middle of play:
  /// every frame of a sprite, one frame of it, or a whole folder.
  void hold(sprite picture) { held_sprites_.push_back({picture, std::nullopt}); }
  void hold(sprite picture, int frame);
  void hold(art_group group) { held_groups_.push_back(group); }

  /// What follows is drawn by the object of this serial number, numbered in the order of its draws.
  void begin_owner(std::uint32_t owner) {
    owner_ = owner;
    counted_ = 0;
    name_.reset();
  }

  /// Numbers the next item by the drawer's own count, for a drawer whose items come and go in any order:
  /// each particle of a layer of them. A draw that shows nothing drops the number.
  void name_next(std::uint32_t item) { name_ = item; }

  /// Starts a new picture of `view`, the part of the scene that fills the window, drawn by the `scene`th
  /// scene since the launch; a picture of no scene has none.
  void restart(const rect& view = scene_bounds, std::optional<int> scene = {});

  const rect& view() const { return view_; }
  std::optional<int> scene() const { return scene_; }
  std::span<const draw_command> commands() const { return commands_; }
  std::span<const draw_key> keys() const { return keys_; }  ///< One for each command.
  std::span<const held_sprite> held_sprites() const { return held_sprites_; }
  std::span<const art_group> held_groups() const { return held_groups_; }

private:
  template <class Command>
  Command& add(Command command) {
    keys_.push_back(name_ ? draw_key{owner_, *name_, true} : draw_key{owner_, counted_++, false});
    name_.reset();
    return std::get<Command>(commands_.emplace_back(std::move(command)));
  }

  void narrow_clip(const rect& area);
  void set_clip(const std::optional<rect>& area);

  rect view_ = scene_bounds;
  std::optional<int> scene_;
  std::optional<rect> clip_;
  std::vector<draw_command> commands_;
  std::vector<draw_key> keys_;
  std::uint32_t owner_ = 0;
  std::uint32_t counted_ = 0;  ///< The owner's draws so far, but for those it named.
  std::optional<std::uint32_t> name_;
  std::vector<held_sprite> held_sprites_;
  std::vector<art_group> held_groups_;
};

}  // namespace hooplane
