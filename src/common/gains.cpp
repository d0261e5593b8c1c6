/*
 * Sets the gain of each sound from the two switches in the game state. Both entry points walk the
 * whole sound table, and each handles only its own half, effects or music.
 */
#include "common/gains.h"

#include "generated/sounds.h"

namespace hooplane {
namespace {

using namespace std::chrono_literals;

constexpr double full_gain(sound clip) {
  switch (clip) {
    case sound::wv_ball:
    case sound::wv_ball_goal: return 3;
    case sound::attack_2:
    case sound::wv_next_stage: return 0.8;
    case sound::wv_fever_people: return 0.6;
    default: return 1;
  }
}

void apply_gains(audio_service& audio, bool music, audio_switch setting) {
  const bool on = setting == audio_switch::on;
  for (std::size_t index = 0; index < sound_table().size(); ++index) {
    const auto clip = static_cast<sound>(index);
    if (info(clip).music != music) continue;
    // Effects change over 1ms both ways, while music switches at once, except `sound::sd_clear`,
    // which fades when turned off.
    const bool fades = !music || (clip == sound::sd_clear && !on);
    audio.set_gain(clip, on ? full_gain(clip) : 0, fades ? 1ms : 0ms);
  }
}

}  // namespace

void apply_effect_gains(game_ref game) { apply_gains(game.audio(), false, game.state().sound_gain); }
void apply_music_gains(game_ref game) { apply_gains(game.audio(), true, game.state().music_gain); }

}  // namespace hooplane
