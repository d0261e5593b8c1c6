#include "platform/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "generated/sounds.h"
#include "platform/asset_files.h"
#include "platform/quiet_alsa.h"
#include "platform/sdl.h"

namespace hooplane {
namespace {

constexpr int sample_rate = 44100;

std::filesystem::path sound_file(sound clip) {
  const sound_info& about = info(clip);
  return asset_file(std::filesystem::path(about.music ? "music" : "sounds") /
                    (std::string(about.name) + ".ogg"));
}

/// The arena and menu tracks stream from their files, one at a time. The short jingles are decoded like the
/// effects and play on a voice of their own, so that one sounds over the track that is playing.
bool streams(sound clip) { return info(clip).music && clip != sound::sd_clear && clip != sound::sd_fail; }

bool is_jingle(sound clip) { return clip == sound::sd_clear || clip == sound::sd_fail; }

int volume_of(double gain) {
  return static_cast<int>(std::lround(std::clamp(gain / mixer::headroom, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// A voice's gain, in the steps of the track's.
float voice_gain(double gain) { return static_cast<float>(volume_of(gain)) / MIX_MAX_VOLUME; }

}  // namespace

// After SDL_mixer has written the track: the voices over it, the master gain, then the limiter.
void mixer::master::stage(void* self, Uint8* stream, int bytes) {
  static const auto gain = static_cast<float>(mixer::headroom * std::pow(10, mixer::master_db / 20));
  auto& stage = *static_cast<master*>(self);
  auto* const samples = reinterpret_cast<float*>(stream);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
  stage.sounding.mix_into(samples, count / 2);
  for (std::size_t at = 0; at < count; ++at) samples[at] *= gain;
  stage.holding->process(samples, count / stage.holding->channels());
}

void mixer::hold(bool held) {
  if (!open_) return;
  master_.sounding.hold(held);
  if (held) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

void mixer::music_release::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

double mixer::fade::at(std::chrono::steady_clock::time_point now) const {
  if (length.count() <= 0 || now >= start + length) return to;
  const double done = std::chrono::duration<double>(now - start) / std::chrono::duration<double>(length);
  return from + (to - from) * std::clamp(done, 0.0, 1.0);
}

mixer::mixer() : gains_(sound_table().size()) {
  // A missing sound stops the launch rather than play, with or without a device.
  for (std::size_t clip = 0; clip < sound_table().size(); ++clip) sound_file(static_cast<sound>(clip));
  effects_.resize(sound_table().size());
  const bool opened = [] {
    const quiet_alsa hush;  // SDL's error says why the device did not open.
    // Whatever the device plays, SDL hands it floating-point stereo, which the voices and the limiter take.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, 2, buffer_frames, nullptr,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0;
  }();
  if (!opened) {
    std::cerr << "hooplane: no sound: " << SDL_GetError() << '\n';
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(0);
  int rate = sample_rate;
  int channels = 2;
  Uint16 format = AUDIO_F32SYS;
  Mix_QuerySpec(&rate, &format, &channels);
  master_.holding = std::make_unique<limiter>(rate, channels, ceiling_db);
  Mix_SetPostMix(master::stage, &master_);
  open_ = true;
}

mixer::~mixer() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_SetPostMix(nullptr, nullptr);
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void mixer::start(sound clip, int priority, bool looping) {
  if (!open_) return;
  if (streams(clip)) return start_music(clip, looping);
  const int same = voice_of_same(clip);
  const int slot = same >= 0 ? same : free_voice(priority);
  if (slot < 0) return;
  master_.sounding.play(static_cast<std::size_t>(slot), effect(clip), looping,
                        voice_gain(gain_now(clip) * duck_now(clip)));
  voices_[static_cast<std::size_t>(slot)] = {clip, priority, true, now_};
  if (is_jingle(clip)) duck(now_);
}

// Stacked, one sound only grows louder and blurs; started over, it keeps its attack.
int mixer::voice_of_same(sound clip) const {
  int count = 0;
  int oldest = -1;
  int newest = -1;
  for (int slot = 0; slot < voices; ++slot) {
    const voice& each = voices_[static_cast<std::size_t>(slot)];
    if (!each.busy || each.clip != clip || !sounding(slot)) continue;
    ++count;
    if (oldest < 0 || each.started < voices_[static_cast<std::size_t>(oldest)].started) oldest = slot;
    if (newest < 0 || each.started >= voices_[static_cast<std::size_t>(newest)].started) newest = slot;
  }
  if (newest >= 0 && now_ - voices_[static_cast<std::size_t>(newest)].started < repeat) return newest;
  return count >= voices_of_one_sound ? oldest : -1;
}

void mixer::start_music(sound clip, bool looping) {
  Mix_HaltMusic();
  music_.reset(Mix_LoadMUS(sound_file(clip).c_str()));
  if (!music_) return;
  playing_music_ = clip;
  music_on_ = true;
  Mix_VolumeMusic(volume_of(gain_now(clip) * duck_now(clip)));
  Mix_PlayMusic(music_.get(), looping ? -1 : 1);
}

const sound_samples& mixer::effect(sound clip) {
  std::optional<sound_samples>& kept = effects_[static_cast<std::size_t>(clip)];
  if (!kept) {
    // SDL_mixer decodes it for the device, in floating-point stereo, and only the 16 bits are kept.
    const std::string file = sound_file(clip).string();
    Mix_Chunk* const decoded = Mix_LoadWAV(file.c_str());
    if (!decoded) throw std::runtime_error("cannot load " + file + ": " + Mix_GetError());
    kept = sound_samples::from_stereo(reinterpret_cast<const float*>(decoded->abuf),
                                      decoded->alen / (2 * sizeof(float)));
    Mix_FreeChunk(decoded);
  }
  return *kept;
}

bool mixer::sounding(int slot) const { return master_.sounding.playing(static_cast<std::size_t>(slot)); }

int mixer::free_voice(int priority) {
  int weakest = -1;
  for (int slot = 0; slot < voices; ++slot) {
    voice& each = voices_[static_cast<std::size_t>(slot)];
    if (each.busy && !sounding(slot)) each.busy = false;
    if (!each.busy) return slot;
    if (each.priority <= priority &&
        (weakest < 0 || each.priority < voices_[static_cast<std::size_t>(weakest)].priority))
      weakest = slot;
  }
  if (weakest >= 0) master_.sounding.halt(static_cast<std::size_t>(weakest));
  return weakest;
}

void mixer::stop(sound clip) {
  if (!open_) return;
  if (streams(clip)) {
    if (music_on_ && playing_music_ == clip) {
      Mix_HaltMusic();
      music_on_ = false;
    }
    return;
  }
  for (int slot = 0; slot < voices; ++slot) {
    voice& each = voices_[static_cast<std::size_t>(slot)];
    if (each.busy && each.clip == clip) {
      master_.sounding.halt(static_cast<std::size_t>(slot));
      each.busy = false;
    }
  }
}

void mixer::stop_all() {
  if (!open_) return;
  master_.sounding.halt_all();
  Mix_HaltMusic();
  music_on_ = false;
  for (voice& each : voices_) each.busy = false;
}

void mixer::set_gain(sound clip, double gain, std::chrono::milliseconds length) {
  fade& changing = gains_[static_cast<std::size_t>(clip)];
  changing = {gain_now(clip), std::max(gain, 0.0), now_, length};
  apply_gain(clip);
}

double mixer::gain_now(sound clip) const { return gains_[static_cast<std::size_t>(clip)].at(now_); }

double mixer::duck_now(sound clip) const { return streams(clip) ? ducked_ : 1; }

// A jingle is heard over the track that plays on beneath it: that comes down quickly as the jingle starts,
// and back slowly once it has ended. The effects keep their gains: a stamp of the results or the click of a
// button pressed under the jingle sounds as it always does.
void mixer::duck(std::chrono::steady_clock::time_point now) {
  bool jingle = false;
  for (int slot = 0; slot < voices; ++slot) {
    const voice& each = voices_[static_cast<std::size_t>(slot)];
    jingle = jingle || (each.busy && is_jingle(each.clip) && sounding(slot));
  }
  const double low = std::pow(10, beneath_jingle_db / 20);
  const double seconds = std::chrono::duration<double>(now - ducking_at_).count();
  ducking_at_ = now;
  const double target = jingle ? low : 1;
  const double step = (1 - low) * std::clamp(seconds, 0.0, 1.0) / (jingle ? 0.05 : 0.5);
  const double next = target < ducked_ ? std::max(target, ducked_ - step) : std::min(target, ducked_ + step);
  if (next == ducked_) return;
  ducked_ = next;
  if (music_on_) apply_gain(playing_music_);
}

void mixer::apply_gain(sound clip) {
  if (!open_) return;
  const int volume = volume_of(gain_now(clip) * duck_now(clip));
  if (streams(clip)) {
    if (music_on_ && playing_music_ == clip) Mix_VolumeMusic(volume);
    return;
  }
  for (int slot = 0; slot < voices; ++slot) {
    const voice& each = voices_[static_cast<std::size_t>(slot)];
    if (each.busy && each.clip == clip)
      master_.sounding.set_gain(static_cast<std::size_t>(slot), static_cast<float>(volume) / MIX_MAX_VOLUME);
  }
}

int mixer::voices_playing(sound clip) const {
  if (!open_) return 0;
  if (streams(clip)) return music_on_ && playing_music_ == clip && Mix_PlayingMusic() ? 1 : 0;
  int playing = 0;
  for (int slot = 0; slot < voices; ++slot) {
    const voice& each = voices_[static_cast<std::size_t>(slot)];
    if (each.busy && each.clip == clip && sounding(slot)) ++playing;
  }
  return playing;
}

int mixer::voices_sounding() const {
  int playing = 0;
  for (int slot = 0; slot < voices; ++slot) playing += sounding(slot) ? 1 : 0;
  return playing;
}

int mixer::voice_volume(int slot) const {
  return static_cast<int>(
      std::lround(master_.sounding.gain(static_cast<std::size_t>(slot)) * MIX_MAX_VOLUME));
}

void mixer::update(std::chrono::steady_clock::time_point now) {
  if (open_) {
    for (; next_to_load_ < effects_.size(); ++next_to_load_) {
      const auto clip = static_cast<sound>(next_to_load_);
      if (streams(clip) || effects_[next_to_load_]) continue;
      effect(clip);
      break;
    }
  }
  const auto before = now_;
  now_ = now;
  for (std::size_t each = 0; each < gains_.size(); ++each) {
    const fade& changing = gains_[each];
    if (changing.length.count() > 0 && before <= changing.start + changing.length)
      apply_gain(static_cast<sound>(each));
  }
  if (open_) duck(now);
}

}  // namespace hooplane
