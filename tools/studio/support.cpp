#include <glib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <stdexcept>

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
  return value == "-inf" ? -200 : std::stod(value);
}

}  // namespace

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
  for (const std::string& each : command) arguments.push_back(const_cast<char*>(each.c_str()));
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);

  std::string said;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = read(pipe_ends[0], buffer.data(), buffer.size())) > 0;)
    said.append(buffer.data(), static_cast<std::size_t>(count));
  close(pipe_ends[0]);
  if (failed != 0) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string line;
    for (const std::string& each : command) line += each + ' ';
    throw std::runtime_error(line + "failed:\n" + said);
  }
  return said;
}

levels measure(const fs::path& file, const std::vector<std::string>& weighting) {
  std::vector<std::string> command{"sox", file.string(), "-n"};
  command.insert(command.end(), weighting.begin(), weighting.end());
  command.push_back("stats");
  const std::string report = run(command);
  return {statistic(report, "Pk lev dB", file), statistic(report, "RMS lev dB", file)};
}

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
  constexpr double ceiling = -1.2;
  run({"sox", wav.string(), "-C", "5", ogg.string()});
  if (const double over = measure(ogg).peak_db - ceiling; over > 0) {
    run({"sox", wav.string(), "-C", "5", ogg.string(), "gain", std::to_string(-over - 0.2)});
  }
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  const fs::path draft = out.string() + '.' + std::to_string(getpid());
  fs::copy_file(ogg, draft, fs::copy_options::overwrite_existing);
  fs::rename(draft, out);
}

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
  if (!fs::is_regular_file(entry, unreadable)) return false;
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  const fs::path draft = out.string() + '.' + std::to_string(getpid());
  fs::copy_file(entry, draft, fs::copy_options::overwrite_existing);
  fs::rename(draft, out);
  return true;
}

workbench::workbench(const fs::path& cache, const std::string& key)
    : folder_(cache / (key + ".work." + std::to_string(getpid()))), entry_(cache / (key + ".ogg")) {
  fs::create_directories(folder_);
}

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
