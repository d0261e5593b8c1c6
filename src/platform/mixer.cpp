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

/// After SDL_mixer has summed the voices and the track: the master gain, then the limiter.
void master_stage(void* stage, Uint8* stream, int bytes) {
  static const auto gain = static_cast<float>(mixer::headroom * std::pow(10, mixer::master_db / 20));
  auto* const samples = reinterpret_cast<float*>(stream);
  const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
  for (std::size_t at = 0; at < count; ++at) samples[at] *= gain;
  auto* const holding = static_cast<limiter*>(stage);
  holding->process(samples, count / holding->channels());
}

}  // namespace

void mixer::hold(bool held) {
  if (!open_) return;
  if (held) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

void mixer::chunk_release::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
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
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(sample_rate, AUDIO_F32SYS, 2, buffer_frames) == 0;
  }();
  if (!opened) {
    std::cerr << "hooplane: no sound: " << SDL_GetError() << '\n';
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(voices);
  int rate = sample_rate;
  int channels = 2;
  Uint16 format = AUDIO_F32SYS;
  Mix_QuerySpec(&rate, &format, &channels);
  master_ = std::make_unique<limiter>(rate, channels, ceiling_db);
  Mix_SetPostMix(master_stage, master_.get());
  open_ = true;
}

mixer::~mixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  music_.reset();
  effects_.clear();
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
  Mix_Chunk* chunk = effect(clip);
  Mix_Volume(slot, volume_of(gain_now(clip) * duck_now(clip)));
  if (Mix_PlayChannel(slot, chunk, looping ? -1 : 0) < 0) return;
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
    if (!each.busy || each.clip != clip || !Mix_Playing(slot)) continue;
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

Mix_Chunk* mixer::effect(sound clip) {
  auto& chunk = effects_[static_cast<std::size_t>(clip)];
  if (!chunk) {
    const std::string file = sound_file(clip).string();
    chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk) throw std::runtime_error("cannot load " + file + ": " + Mix_GetError());
  }
  return chunk.get();
}

int mixer::free_voice(int priority) {
  int weakest = -1;
  for (int slot = 0; slot < voices; ++slot) {
    voice& each = voices_[static_cast<std::size_t>(slot)];
    if (each.busy && !Mix_Playing(slot)) each.busy = false;
    if (!each.busy) return slot;
    if (each.priority <= priority &&
        (weakest < 0 || each.priority < voices_[static_cast<std::size_t>(weakest)].priority))
      weakest = slot;
  }
  if (weakest >= 0) Mix_HaltChannel(weakest);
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
      Mix_HaltChannel(slot);
      each.busy = false;
    }
  }
}

void mixer::stop_all() {
  if (!open_) return;
  Mix_HaltChannel(-1);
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
    jingle = jingle || (each.busy && is_jingle(each.clip) && Mix_Playing(slot));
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
    if (each.busy && each.clip == clip) Mix_Volume(slot, volume);
  }
}

int mixer::voices_playing(sound clip) const {
  if (!open_) return 0;
  if (streams(clip)) return music_on_ && playing_music_ == clip && Mix_PlayingMusic() ? 1 : 0;
  int playing = 0;
  for (int slot = 0; slot < voices; ++slot) {
    const voice& each = voices_[static_cast<std::size_t>(slot)];
    if (each.busy && each.clip == clip && Mix_Playing(slot)) ++playing;
  }
  return playing;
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
