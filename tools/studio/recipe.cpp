#include <optional>
#include <sstream>

#include "studio.h"

namespace hooplane::studio {
namespace {

constexpr double effect_ceiling = -1.5;

/// A recipe, line by line:
///   voice [at SECONDS] EFFECT...   a mono voice that SoX makes from nothing, e.g. `synth 0.1 sine 800`
///   score [at SECONDS]             the lines up to `end` are an ABC score, played with General MIDI sounds
///   master EFFECT...               applied to the mix of the voices
///   loudness LUFS                  the loudness that its loudest tenth of a second is brought to, on one
///                                  speaker; peaks that would pass -1.5 dBFS are held by a limiter
///   loop                           plays over and over: kept whole, without trims or fades
/// `#` starts a comment line.
struct recipe {
  struct voice {
    double at = 0;
    std::vector<std::string> effects;  ///< Empty for a score.
    std::string score;
  };
  std::vector<voice> voices;
  std::vector<std::string> master;
  std::optional<double> loudness;
  bool loops = false;
};

std::vector<std::string> words(std::istringstream& line) {
  std::vector<std::string> all;
  for (std::string word; line >> word;) all.push_back(word);
  return all;
}

recipe read_recipe(const std::string& text, const fs::path& source) {
  recipe read;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const auto slip = [&](const std::string& what) {
      return source_error(source, "line " + std::to_string(number) + ": " + what);
    };
    std::istringstream in(line);
    std::string command;
    if (!(in >> command) || command[0] == '#') continue;
    if (command == "voice" || command == "score") {
      recipe::voice voice;
      if (in >> std::ws && in.peek() == 'a') {
        std::string at;
        if (!(in >> at >> voice.at) || at != "at" || voice.at < 0) throw slip("'at' wants a time in seconds");
      }
      if (command == "voice") {
        voice.effects = words(in);
        if (voice.effects.empty()) throw slip("a voice needs effects that make it");
      } else {
        for (std::string body; std::getline(lines, body) && (++number, body != "end");)
          voice.score += body + '\n';
        if (voice.score.find("X:") == std::string::npos) voice.score = "X:1\n" + voice.score;
      }
      read.voices.push_back(voice);
    } else if (command == "master") {
      read.master = words(in);
    } else if (command == "loudness") {
      double level = 0;
      if (!(in >> level) || level > 0) throw slip("'loudness' wants LUFS at or below 0");
      read.loudness = level;
    } else if (command == "loop") {
      read.loops = true;
    } else {
      throw slip("unknown command '" + command + "'");
    }
  }
  if (read.voices.empty()) throw source_error(source, "the recipe makes no sound");
  if (!read.loudness) throw source_error(source, "the recipe says no loudness");
  return read;
}

std::vector<std::string> joined(std::vector<std::string> front, const std::vector<std::string>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

}  // namespace

void render_recipe(const fs::path& source, const fs::path& out, const fs::path& cache) {
  const std::string text = read_file(source);
  const recipe sound = read_recipe(text, source);
  const std::string key = cache_key("recipe", text);
  if (recall(cache, key, out)) return;
  const workbench bench(cache, key);

  std::vector<std::string> mix{"sox", "-m"};
  for (std::size_t index = 0; index < sound.voices.size(); ++index) {
    const recipe::voice& voice = sound.voices[index];
    const std::string name = "voice" + std::to_string(index);
    const fs::path wav = bench.file(name + ".wav");
    const std::vector<std::string> delay{"pad", std::to_string(voice.at)};
    if (voice.score.empty()) {
      // The same noise on every run, so that a recipe always renders the same.
      run(joined(joined(joined({"sox", "-R", "-r", std::to_string(sample_rate), "-n"}, float_wav(wav, 1)),
                        voice.effects),
                 delay));
    } else {
      const fs::path abc = bench.file(name + ".abc");
      write_file(abc, voice.score);
      const performance played = perform(abc, source, bench, name + ".played");
      run(joined(joined(joined({"sox", played.wav.string()}, float_wav(wav, 1)), {"remix", "-"}), delay));
    }
    mix.insert(mix.end(), {"-v", "1", wav.string()});
  }
  const fs::path mixed = bench.file("mixed.wav");
  if (sound.voices.size() == 1) mix.erase(mix.begin() + 1);
  // The voices' offsets, which no speaker plays, come off with everything below hearing.
  run(joined(joined(joined(mix, float_wav(mixed, 1)), sound.master), {"highpass", "50"}));

  // An effect starts on its first audible sample and ends on its last; a loop is kept as it was made.
  fs::path shaped = mixed;
  if (!sound.loops) {
    const fs::path trimmed = bench.file("trimmed.wav");
    shaped = bench.file("shaped.wav");
    run({"sox", mixed.string(), trimmed.string(), "gain", "-n", "-1", "silence", "1", "1s", "-50d", "reverse",
         "silence", "1", "1s", "-70d", "reverse"});
    run({"sox", trimmed.string(), shaped.string(), "fade", "t", "0.001", "-0", "0.01"});
  }
  meter::signal finished = load(shaped);
  master(
      finished, *sound.loudness, [](const meter::signal& each) { return meter::loudest(each, 0.1); },
      effect_ceiling, sound.loops);
  save(finished, bench.file("finished.wav"));
  encode(bench.file("finished.wav"), bench.file("finished.ogg"), out);
  bench.remember(out);
}

}  // namespace hooplane::studio
