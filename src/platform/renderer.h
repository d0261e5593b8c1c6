#pragma once

#include <optional>

#include "engine/draw_list.h"
#include "engine/step_pictures.h"
#include "platform/batch.h"
#include "platform/cover_plan.h"
#include "platform/layer.h"
#include "platform/letterbox.h"
#include "platform/sheet_store.h"
#include "platform/text_painter.h"

namespace hooplane {

/// Renders draw lists with one of SDL's renderers, which it borrows. The owner presents or reads the result.
class renderer {
public:
  /// How sprites are drawn.
  enum class sprites {
    /// Sparing what cannot be seen, on a graphics card: a frame whose ink leaves much of its rectangle clear
    /// is drawn band by band, each cut to what its ink can reach, and where opaque art drawn later hides part
    /// of a sprite, the rest of it is drawn alone.
    spared,
    whole,  ///< Each as one rectangle, for comparing the two ways.
  };

  explicit renderer(SDL_Renderer* device, sprites drawn = sprites::spared);

  /// Clears the window to black.
  void begin_picture();

  /// Draws over whatever the picture holds, with the list's view stretched to the letterbox.
  void render(const draw_list& list);

  /// The same for the latest step's picture, carried on by `ahead` of a step, as it is shown between steps.
  void render(const step_pictures& pictures, double ahead);

  letterbox screen() const;
  const sheet_store& sheets() const { return sheets_; }
  const text_painter& texts() const { return texts_; }
  /// Bands drawn since the start, each a frame cut to the pixels that its ink can reach.
  int bands_drawn() const { return bands_drawn_; }
  /// Sprites drawn since the start in part, or not at all, because art drawn after them hid the rest.
  int sprites_cut() const { return sprites_cut_; }
  /// Sprites drawn since the start in the one colour of their frame, without its texture.
  int flats_drawn() const { return flats_drawn_; }

private:
  /// Draws the list's items in their order, each as `placed` gives it by its index, with `view` filling the
  /// window.
  template <class Placed>
  void render_placed(const draw_list& list, const rect& view, Placed placed);
  /// Lets go of what the scenes before drew with: the full-screen layer, unless the new scene's first
  /// picture draws through it too, since it is held only where something fades or darkens through it; and
  /// the glyphs, where they outgrew their first page.
  void open_scene(const draw_list& list);
  /// Makes every glyph that the list's texts want before the first command runs.
  void prepare_letters(const draw_list& list);
  /// Works out what of each sprite the opaque art drawn after it leaves to be seen.
  template <class Placed>
  void plan_covers(const draw_list& list, Placed placed);

  void run(const sprite_command& command);
  /// Draws a frame within `area` of the clip: band by band where it has bands, each cut to its pixels there,
  /// and otherwise whole.
  void draw_within(const baked_frame& frame, const affine& placed, const paint& fill, const SDL_Rect& area);
  /// Whether the frame's bands are drawn: only a frame that is not turned keeps them in rows and columns of
  /// pixels.
  bool draws_in_bands(const baked_frame& frame, const affine& placed) const;
  void run(const text_command& command);
  void run(const triangle_command& command);
  void run(const clip_command& command);
  void run(const begin_layer_command& command);
  void run(const end_layer_command& command);

  const affine& to_pixels() const { return in_layer_ ? to_layer_ : to_window_; }
  /// The pixels that `clip` leaves, in a layer or in the window.
  SDL_Rect pixels_of(const std::optional<rect>& clip, bool in_layer) const;
  void apply_clip();

  static constexpr affine to_layer_{};

  SDL_Renderer* device_;
  bool spares_;
  batch shapes_{device_};
  sheet_store sheets_{device_};
  text_painter texts_{device_, shapes_, sheets_};
  std::optional<layer> layer_;
  bool in_layer_ = false;
  std::optional<int> last_scene_;  ///< That of the last picture that had one.
  rect view_;
  affine to_window_;
  std::optional<rect> clip_;
  SDL_Rect clip_pixels_{};  ///< What `clip_` clips, as the device was last told.
  cover_plan covers_;
  std::size_t drawing_ = 0;  ///< The index of the command under way.
  int bands_drawn_ = 0;
  int sprites_cut_ = 0;
  int flats_drawn_ = 0;
};

}  // namespace hooplane
