#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "studio.h"

namespace hooplane::studio {
namespace {

constexpr std::string_view soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// Every track is matched to one loudness, under a ceiling that leaves room for the effects.
constexpr double track_loudness = -25;
constexpr double track_ceiling = -1.5;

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

std::vector<std::string> with(std::vector<std::string> front, const std::vector<std::string>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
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
  run({"fluidsynth", "-n", "-i", "-q", "-o", "synth.dynamic-sample-loading=1", "-r",
       std::to_string(sample_rate), "-O", "float", "-T", "wav", "-g", "0.5", "-F", raw.string(),
       std::string(soundfont), midi.string()});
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

  // Loud drums would hold a track's tune down if peaks set its level: a limiter takes them off first. A loop
  // is limited as it is heard, coming round from its own end, so the limiter sits as still at the seam.
  const double gain = track_loudness - measure(shaped, loudness_weighting).rms_db;
  // SoX's compander works below full scale, so the track goes in 12 dB down and most of that comes back.
  const std::vector<std::string> limiter{
      "gain", std::to_string(gain - 12), "compand", "0.001,0.2", "4:-24,-24,-12,-18,0,-16", "10", "-30", "0"};
  const fs::path limited = bench.file("limited.wav");
  if (loops(text)) {
    const std::string lead_in = std::to_string(2 * sample_rate) + "s";
    const fs::path round = bench.file("round.wav");
    run({"sox", shaped.string(), bench.file("lead_in.wav").string(), "trim", "-" + lead_in});
    run({"sox", bench.file("lead_in.wav").string(), shaped.string(), round.string()});
    run(with(with({"sox", round.string(), limited.string()}, limiter), {"trim", lead_in}));
  } else {
    run(with({"sox", shaped.string(), limited.string()}, limiter));
  }

  const levels weighted = measure(limited, loudness_weighting);
  const levels plain = measure(limited);
  if (plain.peak_db < -80) throw source_error(source, "the score is silent");
  const double trim = std::min(track_loudness - weighted.rms_db, track_ceiling - plain.peak_db);
  const fs::path finished = bench.file("finished.wav");
  run({"sox", limited.string(), finished.string(), "gain", std::to_string(trim)});
  encode(finished, bench.file("finished.ogg"), out);
  bench.remember(out);
}

}  // namespace hooplane::studio
