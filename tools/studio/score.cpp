#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "studio.h"

namespace hooplane::studio {
namespace {

constexpr std::string_view soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// Every track is mastered to one loudness, as a shop-bought game's are, with its peaks held under a ceiling
// that leaves the encoder's ripples room below -1 dBTP.
constexpr double track_loudness = -16;
constexpr double track_ceiling = -2;

/// abc2midi reports slips (a bar of the wrong length, an unknown chord) and writes a file anyway.
void require_clean(const std::string& report, const fs::path& source) {
  std::istringstream lines(report);
  std::string complaints;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Warning") != std::string::npos || line.find("Error") != std::string::npos)
      complaints += "\n  " + line;
  }
  if (!complaints.empty()) throw source_error(source, "the score does not read cleanly:" + complaints);
}

bool loops(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line == "% loop") return true;
  }
  return false;
}

}  // namespace

performance perform(const fs::path& abc, const fs::path& source, const workbench& bench,
                    const std::string& name) {
  const fs::path midi = bench.file(name + ".mid");
  require_clean(run({"abc2midi", abc.string(), "-o", midi.string()}), source);
  performance played{bench.file(name + ".wav"), midi_seconds(midi)};
  const fs::path raw = bench.file(name + ".raw.wav");
  // The sound font's chorus sets the leads' two channels against each other, so that one speaker summing them
  // loses the tune: the room's reverb gives the width instead.
  run({"fluidsynth",
       "-n",
       "-i",
       "-q",
       "-o",
       "synth.dynamic-sample-loading=1",
       "-o",
       "synth.chorus.active=0",
       "-r",
       std::to_string(sample_rate),
       "-O",
       "float",
       "-T",
       "wav",
       "-g",
       "0.5",
       "-F",
       raw.string(),
       std::string(soundfont),
       midi.string()});
  // Its header is one that SoX complains of at every reading; one copy settles that.
  std::vector<std::string> copy{"sox", raw.string()};
  const std::vector<std::string> into = float_wav(played.wav, 2);
  copy.insert(copy.end(), into.begin(), into.end());
  run(copy);
  return played;
}

void render_score(const fs::path& source, const fs::path& out, const fs::path& cache) {
  const std::string text = read_file(source);
  const std::string key = cache_key("score", text);
  if (recall(cache, key, out)) return;
  const workbench bench(cache, key);
  const performance played = perform(source, source, bench, "score");

  // The synthesiser plays on after the last bar while notes and the room ring out. A loop takes that tail
  // back onto its first bars, where it sounds on from the loop's end, so the loop is exactly its bars long.
  const fs::path shaped = bench.file("shaped.wav");
  if (loops(text)) {
    const std::size_t length = std::lround(played.seconds * sample_rate);
    if (length == 0) throw source_error(source, "the score has no bars");
    const fs::path body = bench.file("body.wav");
    const fs::path tail = bench.file("tail.wav");
    run({"sox", played.wav.string(), body.string(), "trim", "0", std::to_string(length) + "s"});
    if (frames(played.wav) > length + 1) {
      run({"sox", played.wav.string(), tail.string(), "trim", std::to_string(length) + "s"});
      run({"sox", "-m", "-v", "1", body.string(), "-v", "1", tail.string(), shaped.string()});
    } else {
      fs::rename(body, shaped);
    }
  } else {
    const fs::path trimmed = bench.file("trimmed.wav");
    run({"sox", played.wav.string(), trimmed.string(), "reverse", "silence", "1", "1s", "-70d", "reverse"});
    run({"sox", trimmed.string(), shaped.string(), "fade", "t", "0", "-0", "0.05"});
  }

  // Loud drums would hold a track's tune down if peaks set its level: the limiter takes them off instead.
  meter::signal sound = load(shaped);
  if (meter::sample_peak(sound) < -80) throw source_error(source, "the score is silent");
  master(sound, track_loudness, meter::integrated, track_ceiling, loops(text));
  const fs::path finished = bench.file("finished.wav");
  save(sound, finished);
  encode(finished, bench.file("finished.ogg"), out);
  bench.remember(out);
}

}  // namespace hooplane::studio
