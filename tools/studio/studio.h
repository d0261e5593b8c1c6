#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "baker/files.h"
#include "studio/meter.h"

namespace hooplane::studio {

namespace fs = std::filesystem;
using baker::read_file;
using baker::source_error;
using baker::write_file;

constexpr int sample_rate = 44100;

/// Runs a program found on the path and returns what it printed, both streams together.
/// Throws if it cannot start or does not end well.
std::string run(const std::vector<std::string>& command);

/// How long the bars of a standard MIDI file last, to the end of its longest track, as its tempo map has it.
double midi_seconds(const fs::path& file);

struct levels {
  double peak_db = 0;
  double rms_db = 0;
};

/// Of all channels together.
levels measure(const fs::path& file);
std::size_t frames(const fs::path& file);

/// A sound file's samples, whatever its format, and back to a float WAV.
meter::signal load(const fs::path& file);
void save(const meter::signal& sound, const fs::path& wav);

/// Brings `sound` to `loudness` by `measure`, with the peaks that would then pass `ceiling_db` held under it
/// by the limiter. A loop is limited as it is heard, coming round from its own end into its start.
void master(meter::signal& sound, double loudness, double (*measure)(const meter::signal&), double ceiling_db,
            bool loops);

/// A scratch folder beside the cache entry that it will become; removed with everything in it.
class workbench {
public:
  explicit workbench(const fs::path& cache, const std::string& key);
  workbench(const workbench&) = delete;
  workbench& operator=(const workbench&) = delete;
  ~workbench();

  fs::path file(const std::string& name) const { return folder_ / name; }

  /// Leaves the result in the cache for the next build to copy.
  void remember(const fs::path& result) const;

private:
  fs::path folder_;
  fs::path entry_;
};

/// Names the rendering of `source` by this program `kind`: "score" or "recipe".
std::string cache_key(std::string_view kind, std::string_view source);

/// Copies the cached rendering to `out` if there is one.
bool recall(const fs::path& cache, const std::string& key, const fs::path& out);

/// SoX arguments that write a float WAV, which loses nothing between the steps.
std::vector<std::string> float_wav(const fs::path& file, int channels);

void encode(const fs::path& wav, const fs::path& ogg, const fs::path& out);

struct performance {
  fs::path wav;        ///< Stereo, with the tail that rings on after the last note.
  double seconds = 0;  ///< To the end of the last bar.
};

/// Plays an ABC score through the General MIDI synthesiser; `source` is the file to blame for its slips.
performance perform(const fs::path& abc, const fs::path& source, const workbench& bench,
                    const std::string& name);

void render_score(const fs::path& source, const fs::path& out, const fs::path& cache);
void render_recipe(const fs::path& source, const fs::path& out, const fs::path& cache);

}  // namespace hooplane::studio
