/*
 * Draws all frames of a sheet, labelled and with guides, onto one PNG. The layout is computed in
 * full first, because the canvas takes its size from the places of the cells. After that each
 * frame is painted, scaled into its place and overlaid with its guides.
 */
#include <algorithm>

#include "commands.h"
#include "painter.h"

namespace hooplane::baker {
namespace {

constexpr double row_width = 1600;
constexpr double margin = 12;
constexpr double label_size = 12;
constexpr double label_height = 18;
constexpr double letter_width = 7.3;

// Points into the painter's list of sprites, so the painter must outlive its cells.
struct cell {
  const sprite_source* sprite;
  int frame;
  std::string label;
  rect place;
};

std::vector<cell> lay_out(const std::vector<sprite_source>& sprites, double zoom) {
  std::vector<cell> cells;
  // The top left corner of the next picture. The label goes above it, hence the extra label_height
  // at the start of a row.
  vec2 next{margin, margin + label_height};
  double lowest = 0;
  for (const sprite_source& sprite : sprites) {
    for (int frame = 0; frame < sprite.frames; ++frame) {
      const std::string label = frame == 0 ? sprite.name : std::to_string(frame);
      const vec2 size = vec2{sprite.box.width(), sprite.box.height()} * zoom;
      // A narrow frame still gets the room its label needs.
      const double width = std::max(size.x, letter_width * static_cast<double>(label.size()));
      // At x = 1500 a cell 120 wide would reach 1620, past 1600, so it starts a new row. The first
      // cell of a row is exempt, so one wider than the row stands there without leaving an empty
      // row above it.
      if (next.x > margin && next.x + width > row_width) next = {margin, lowest + margin + label_height};
      cells.push_back({&sprite, frame, label, rect::sized(next, size)});
      // Tracks the lowest edge so far, so a new row clears even the tallest picture above.
      // Rounding up keeps corners on whole pixels.
      lowest = std::ceil(std::max(lowest, next.y + size.y));
      next.x = std::ceil(next.x + width + margin);
    }
  }
  return cells;
}

void trace(cairo_t* pen, const rect& r) { cairo_rectangle(pen, r.left, r.top, r.width(), r.height()); }

void draw_picture(cairo_t* pen, const rect& place, cairo_surface_t* picture) {
  cairo_set_source_rgb(pen, 0.62, 0.65, 0.69);
  trace(pen, place);
  cairo_fill(pen);
  cairo_save(pen);
  cairo_translate(pen, place.left, place.top);
  // The picture has the sheet's texel density, not the zoom: 64 texels across a place 32 wide are
  // scaled by 0.5.
  cairo_scale(pen, place.width() / cairo_image_surface_get_width(picture),
              place.height() / cairo_image_surface_get_height(picture));
  cairo_set_source_surface(pen, picture, 0, 0);
  cairo_paint(pen);
  cairo_restore(pen);
}

void draw_guides(cairo_t* pen, const cell& shown, double zoom) {
  const sprite_source& sprite = *shown.sprite;
  cairo_set_source_rgb(pen, 1, 1, 1);
  // Cairo places text by its baseline, which lies 18 - 12 = 6 pixels above the picture.
  cairo_move_to(pen, shown.place.left, shown.place.top - label_height + label_size);
  cairo_show_text(pen, shown.label.c_str());

  cairo_save(pen);
  // Cairo applies the latest transform first: a point is shifted by the box's corner, then zoomed,
  // then moved to the cell.
  cairo_translate(pen, shown.place.left, shown.place.top);
  cairo_scale(pen, zoom, zoom);
  cairo_translate(pen, -sprite.box.left, -sprite.box.top);
  if (sprite.hit_box != sprite.box) trace(pen, sprite.hit_box);
  // Dividing by the zoom cancels the scale, so the mark at the sprite's origin keeps its size on
  // the canvas.
  if (sprite.box.contains({})) trace(pen, rect::around({}, vec2{1.5, 1.5} / zoom));
  // The path keeps its place through the restore, while the pen loses the zoom; stroking
  // afterwards draws lines one pixel wide at any zoom.
  cairo_restore(pen);
  cairo_set_source_rgba(pen, 1, 0, 1, 0.5);
  cairo_stroke(pen);
}

}  // namespace

void write_preview(const fs::path& file, const fs::path& png, double zoom) {
  painter sheet(file);
  const std::vector<cell> cells = lay_out(sheet.sprites(), zoom);
  // A sheet without frames still yields a canvas, 412 by 12 with the margin.
  vec2 size{row_width / 4, 0};
  for (const cell& shown : cells)
    size = {std::max(size.x, shown.place.right), std::max(size.y, shown.place.bottom)};

  const surface canvas(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.x + margin),
                                                  static_cast<int>(size.y + margin)));
  const context pen(cairo_create(canvas.get()));
  cairo_set_source_rgb(pen.get(), 0.42, 0.45, 0.5);
  cairo_paint(pen.get());
  cairo_select_font_face(pen.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen.get(), label_size);
  cairo_set_line_width(pen.get(), 1);
  for (const cell& shown : cells) {
    // The painted surface is a temporary, freed before the next frame is painted.
    draw_picture(pen.get(), shown.place, sheet.paint(*shown.sprite, shown.frame).get());
    draw_guides(pen.get(), shown, zoom);
  }
  if (cairo_surface_write_to_png(canvas.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
    throw source_error(png, "cannot be written");
}

}  // namespace hooplane::baker
