/*
 * Turns UTF-8 text into letters placed around a point. The bytes are decoded to code points, cut
 * into lines, and each line is measured and shifted by its alignment. The lines are views into the
 * decoded string, which has to outlive them.
 */
#include "platform/text_layout.h"

#include <algorithm>
#include <bit>

namespace hooplane {
namespace {

using line = std::u32string_view;

constexpr line never_first = U"、。，．！？：；・…‥ー～）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?.,:;)%~";
constexpr line never_last = U"（「『【(";

std::u32string decode(std::string_view utf8) {
  std::u32string codes;
  for (const unsigned char byte : utf8) {
    // The leading ones tell a byte's role: none for ASCII, one for a continuation, more for the
    // start of a sequence. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    const int marker_bits = std::countl_one(byte);
    const char32_t payload = byte & (0xffU >> marker_bits);
    if (marker_bits == 1 && !codes.empty())
      codes.back() = codes.back() << 6 | payload;
    else
      codes.push_back(payload);
  }
  return codes;
}

/// Kana, kanji and their punctuation, which are written without spaces. Korean has spaces.
bool is_japanese(char32_t code) {
  return (code >= 0x3000 && code <= 0x30ff) || (code >= 0x4e00 && code <= 0x9fff) ||
         (code >= 0xff00 && code <= 0xffef);
}

bool may_break_between(char32_t before, char32_t after) {
  // A break comes after a run of spaces, not before or inside it.
  if (before == ' ' || after == ' ') return after != ' ';
  return (is_japanese(before) || is_japanese(after)) && never_first.find(after) == line::npos &&
         never_last.find(before) == line::npos;
}

/// How many letters go on the first line. A word wider than a whole line is cut.
std::size_t first_line_length(line text, const text_metrics& metrics, double limit) {
  std::size_t last_break = 0;
  double pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && may_break_between(text[i - 1], text[i])) last_break = i;
    pen += metrics.width(text[i]);
    // A space may pass the limit, since `break_lines` trims it. With letters and spaces 4 wide and
    // a limit of 10, "ab cd" reaches 12 at the space and 16 at c, and breaks before c. Requiring i
    // > 0 leaves at least one letter on a line, so the caller always advances.
    if (i > 0 && pen > limit && text[i] != ' ') return last_break > 0 ? last_break : i;
    pen += metrics.separation;
  }
  return text.size();
}

std::vector<line> break_lines(line text, const text_metrics& metrics, double limit) {
  std::vector<line> lines;
  for (;;) {
    const line paragraph = text.substr(0, text.find('\n'));
    const std::size_t length = limit > 0 ? first_line_length(paragraph, metrics, limit) : paragraph.size();
    const bool wrapped = length < paragraph.size();
    lines.push_back(text.substr(0, wrapped ? paragraph.find_last_not_of(' ', length - 1) + 1 : length));
    if (length == text.size()) return lines;
    // The end of a paragraph also skips its newline, so a text that ends in one gets a last, empty
    // line.
    text.remove_prefix(wrapped ? length : length + 1);
  }
}

double width_of(line text, const text_metrics& metrics) {
  // Cancels the separation counted after the last letter: two letters 5 wide, 1 apart, make 11.
  double width = -metrics.separation;
  for (const char32_t code : text) width += metrics.width(code) + metrics.separation;
  return width;
}

constexpr double share_left_of_point(align alignment) {
  return alignment == align::left ? 0 : alignment == align::centre ? 0.5 : 1;
}

}  // namespace

laid_out_text lay_out(std::string_view text, const text_metrics& metrics, const text_style& style) {
  const std::u32string codes = decode(text);
  laid_out_text result;
  vec2 pen;
  for (const line next : break_lines(codes, metrics, style.wrap_width)) {
    const double width = width_of(next, metrics);
    // The widest line decides for the whole text: with a maximum of 100, lines of 125 and 200 give
    // 0.5.
    if (style.max_width > 0 && width > style.max_width)
      result.shrink = std::min(result.shrink, style.max_width / width);
    pen.x = -width * share_left_of_point(style.alignment);
    for (const char32_t code : next) {
      if (code != ' ') result.letters.push_back({code, pen});
      pen.x += metrics.width(code) + metrics.separation;
    }
    pen.y += metrics.line_height;
  }
  return result;
}

}  // namespace hooplane
