/*
 * Carries sound between files and memory, brings it to its level and keeps finished renderings in
 * a cache. SoX does the reading, writing and encoding as a child process started by run(), with
 * headerless float files as the bridge to the samples that master() works on. A rendering asks
 * recall() first; on a miss it works in a workbench folder, encodes, and calls remember() before
 * that folder goes away with the object. Files that others may read are copied under a draft name
 * and then renamed, so they appear whole.
 */
#include <glib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/limiter.h"
#include "studio.h"

extern char** environ;

namespace hooplane::studio {
namespace {

/// The first number after `label` in SoX's report of statistics; its first column is all channels.
double statistic(const std::string& report, std::string_view label, const fs::path& file) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) throw source_error(file, "sox did not report " + std::string(label));
  std::istringstream rest(report.substr(at + label.size()));
  std::string value;
  rest >> value;
  // SoX prints -inf for digital silence; -200 is the same floor as meter::silence.
  return value == "-inf" ? -200 : std::stod(value);
}

}  // namespace

// Both output streams share one pipe, so a single loop can drain them and the child cannot stall
// on one that nobody reads.
std::string run(const std::vector<std::string>& command) {
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) throw std::runtime_error("cannot open a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::vector<char*> arguments;
  // The pointers lead into the strings of `command`, which stay alive through the spawn.
  for (const std::string& each : command) arguments.push_back(const_cast<char*>(each.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must close before the loop below, or read() would wait for an end of
  // file that never comes.
  close(pipe_ends[1]);

  std::string said;
  std::array<char, 4096> buffer{};
  // Reading comes before waitpid(): a child with more to say than the pipe holds would block, and
  // waiting for it first would never finish.
  for (ssize_t count = 0; (count = read(pipe_ends[0], buffer.data(), buffer.size())) > 0;)
    said.append(buffer.data(), static_cast<std::size_t>(count));
  close(pipe_ends[0]);
  if (failed != 0) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal fails here too, as it did not exit by itself.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string line;
    for (const std::string& each : command) line += each + ' ';
    throw std::runtime_error(line + "failed:\n" + said);
  }
  return said;
}

// SoX prints its statistics on the error stream, so this relies on run() returning both.
levels measure(const fs::path& file) {
  const std::string report = run({"sox", file.string(), "-n", "stats"});
  return {statistic(report, "Pk lev dB", file), statistic(report, "RMS lev dB", file)};
}

// The raw samples carry no header: the channel count is asked of soxi, and the rate is taken as
// sample_rate without resampling, so the file must already be at that rate.
meter::signal load(const fs::path& file) {
  const fs::path raw = file.string() + ".f32";
  run({"sox", file.string(), "-t", "f32", raw.string()});
  const std::string bytes = read_file(raw);
  fs::remove(raw);
  meter::signal sound{{}, std::stoi(run({"soxi", "-c", file.string()})), sample_rate};
  sound.samples.resize(bytes.size() / sizeof(float));
  std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
  return sound;
}

// SoX learns the raw file's rate and channels from the options before its name; those from
// float_wav() describe the output and must follow it.
void save(const meter::signal& sound, const fs::path& wav) {
  const fs::path raw = wav.string() + ".f32";
  write_file(raw, std::string(reinterpret_cast<const char*>(sound.samples.data()),
                              sound.samples.size() * sizeof(float)));
  std::vector<std::string> command{
      "sox",       "-t", "f32", "-r", std::to_string(sample_rate), "-c", std::to_string(sound.channels),
      raw.string()};
  const std::vector<std::string> into = float_wav(wav, sound.channels);
  command.insert(command.end(), into.begin(), into.end());
  run(command);
  fs::remove(raw);
}

void master(meter::signal& sound, double loudness, double (*measure)(const meter::signal&), double ceiling_db,
            bool loops) {
  // An offset is headroom spent on nothing that a speaker plays.
  meter::signal source = sound;
  // Each channel has its own mean taken off, as their offsets may differ.
  const auto channels = static_cast<std::size_t>(source.channels);
  for (std::size_t channel = 0; channel < channels; ++channel) {
    double sum = 0;
    for (std::size_t at = channel; at < source.samples.size(); at += channels) sum += source.samples[at];
    const auto mean = static_cast<float>(sum / static_cast<double>(source.frames()));
    for (std::size_t at = channel; at < source.samples.size(); at += channels) source.samples[at] -= mean;
  }
  // The first pass measures the centred sound before any gain; later ones measure the limited
  // result. `source` stays unlimited, so limiting never piles up from pass to pass.
  sound = source;
  double gain_db = 0;
  // Limiting takes a little loudness off, so the level is found again with the limiter in.
  for (int pass = 0; pass < 3; ++pass) {
    const double level = measure(sound);
    if (level <= meter::silence) throw std::runtime_error("the sound is silent");
    // The corrections add up: for a target of -16, a first level of -20 gives 4 dB, and if
    // limiting then leaves -16.5, the next pass uses 4.5 dB.
    gain_db += loudness - level;
    // A fresh limiter for each pass, so no state is left from the last one.
    limiter holding(sample_rate, source.channels, ceiling_db);
    // The limiter hands the sound on late: a loop is fed from its last seconds and on into its first frames
    // again, a sound that ends is fed silence after its end.
    const std::size_t lead = loops ? std::min(source.frames(), std::size_t{2 * sample_rate}) : 0;
    const std::size_t late = holding.latency();
    std::vector<float> round;
    round.reserve((lead + source.frames() + late) * channels);
    const auto frame = [&](std::size_t at) {
      return source.samples.begin() + static_cast<std::ptrdiff_t>(at * channels);
    };
    round.insert(round.end(), frame(source.frames() - lead), frame(source.frames()));
    round.insert(round.end(), source.samples.begin(), source.samples.end());
    if (loops) {
      // The remainder lets a loop shorter than the latency come round more than once.
      for (std::size_t at = 0; at < late; ++at)
        round.insert(round.end(), frame(at % source.frames()), frame(at % source.frames() + 1));
    } else {
      round.resize(round.size() + late * channels, 0.0F);
    }
    const auto scale = static_cast<float>(std::pow(10, gain_db / 20));
    for (float& sample : round) sample *= scale;
    holding.process(round.data(), round.size() / channels);
    // Dropping the lead and the latency leaves as many frames as `source` has, with its first
    // frame first again. A ten-second loop has a lead of 88,200 frames, a one-second loop 44,100.
    sound.samples.assign(round.begin() + static_cast<std::ptrdiff_t>((lead + late) * channels), round.end());
  }
}

// soxi counts samples per channel, which is frames.
std::size_t frames(const fs::path& file) { return std::stoull(run({"soxi", "-s", file.string()})); }

std::vector<std::string> float_wav(const fs::path& file, int channels) {
  return {"-r",         std::to_string(sample_rate),
          "-c",         std::to_string(channels),
          "-e",         "floating-point",
          "-b",         "32",
          file.string()};
}

void encode(const fs::path& wav, const fs::path& ogg, const fs::path& out) {
  // The encoder's ripples can rise a little above the peak it was given: what they take past the
  // ceiling comes off the whole sound.
  constexpr double ceiling = -1.1;
  run({"sox", wav.string(), "-C", "5", ogg.string()});
  // A peak of -0.7 is 0.4 over, so the gain is -0.6 dB; the extra 0.2 allows for ripples that
  // differ the second time. The second encoding starts from the WAV again, so the losses do not
  // add up.
  if (const double over = meter::true_peak(load(ogg)) - ceiling; over > 0) {
    run({"sox", wav.string(), "-C", "5", ogg.string(), "gain", std::to_string(-over - 0.2)});
  }
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  // The draft lies beside `out`, so the rename stays within one file system; the process id keeps
  // builds running at once apart.
  const fs::path draft = out.string() + '.' + std::to_string(getpid());
  fs::copy_file(ogg, draft, fs::copy_options::overwrite_existing);
  fs::rename(draft, out);
}

// The program's own bytes are part of the key, so a rebuilt program that differs does not pick up
// renderings of the old one. The digest is hexadecimal and can serve as a file name.
std::string cache_key(std::string_view kind, std::string_view source) {
  const std::string recipe = read_file("/proc/self/exe") + std::string(kind) + '\n' + std::string(source);
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(recipe.data()),
                                  recipe.size()),
      &g_free);
  return digest.get();
}

bool recall(const fs::path& cache, const std::string& key, const fs::path& out) {
  const fs::path entry = cache / (key + ".ogg");
  std::error_code unreadable;
  // With an error code, an entry that cannot be looked up counts as a miss and does not throw.
  if (!fs::is_regular_file(entry, unreadable)) return false;
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  const fs::path draft = out.string() + '.' + std::to_string(getpid());
  fs::copy_file(entry, draft, fs::copy_options::overwrite_existing);
  fs::rename(draft, out);
  return true;
}

// The folder sits inside the cache, so remember() can rename its draft into place there.
workbench::workbench(const fs::path& cache, const std::string& key)
    : folder_(cache / (key + ".work." + std::to_string(getpid()))), entry_(cache / (key + ".ogg")) {
  fs::create_directories(folder_);
}

// Runs when a rendering throws as well, so errors in removing are swallowed: a second exception
// would end the program.
workbench::~workbench() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// Other builds may be reading the cache, so an entry appears whole. Failing to add one only costs time.
void workbench::remember(const fs::path& result) const {
  const fs::path draft = folder_ / "entry.ogg";
  std::error_code failed;
  fs::copy_file(result, draft, fs::copy_options::overwrite_existing, failed);
  if (!failed) fs::rename(draft, entry_, failed);
}

}  // namespace hooplane::studio
