#pragma once

/// Drawing depths, back to front. A kind takes one of these, or a small offset from one.
namespace hooplane::layer {

inline constexpr int backdrop = 100;
inline constexpr int walkers = 90;
inline constexpr int crowd = 80;
inline constexpr int floor = 70;
inline constexpr int bench = 60;
inline constexpr int lane = 50;
inline constexpr int fever_flashes = 1;  ///< Behind the play, so that fever stays readable.
inline constexpr int catch_point = 0;
inline constexpr int hoop_back = -5;
inline constexpr int avatar = -10;
inline constexpr int thrown_balls = -20;
inline constexpr int hoop_front = -25;
inline constexpr int lane_balls = -30;
inline constexpr int flashes = -40;
inline constexpr int weather = -50;
inline constexpr int door = -80;
inline constexpr int displays = -91;
inline constexpr int rainbow_sparks = -100;
inline constexpr int menu = -120;
inline constexpr int sparks = -150;
inline constexpr int darkness = -200;
inline constexpr int night_displays = -201;
inline constexpr int banners = -205;
inline constexpr int bombs = -210;
inline constexpr int overlays = -220;  ///< The shop, the achievements, mode select.
inline constexpr int panels = -400;    ///< Pause, options, results, the continue offer.
inline constexpr int pop_ups = -600;
inline constexpr int dialogs = -1100;
inline constexpr int notices = -1500;
inline constexpr int loading = -2000;
inline constexpr int save_notice = -2100;  ///< Over every screen, the loading screen too.

}  // namespace hooplane::layer
