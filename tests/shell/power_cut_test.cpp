#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/saves_player.h"

namespace hooplane {
namespace {

namespace fs = std::filesystem;

constexpr vec2 option_button{1205, 80};
constexpr vec2 sound_switch{740, 390};

using folder_state = std::map<std::string, std::string>;

/// A call of a save to the disk, kept.
struct recorded {
  disk_call call;
  std::string name;
  std::string to;
  std::string bytes;
};

/// What a power cut may leave of a folder after any prefix of the calls, as a file system with ext4's default
/// mode keeps it: a file's bytes are on the disk once it is synced, and until then may be missing, cut short
/// or whole; names made, moved or removed since the last sync of the folder may each have reached the disk or
/// not.
class power_cuts {
public:
  explicit power_cuts(const folder_state& start) {
    for (const auto& [name, bytes] : start) {
      names_[name] = durable_names_[name] = new_file(bytes);
    }
  }

  void apply(const recorded& call) {
    switch (call.call) {
      case disk_call::create:
        names_[call.name] = new_file("");
        unsynced_names_.push_back({call, names_[call.name]});
        break;
      case disk_call::write: unsynced_bytes_[names_.at(call.name)] = call.bytes; break;
      case disk_call::sync:
        if (const auto written = unsynced_bytes_.find(names_.at(call.name));
            written != unsynced_bytes_.end()) {
          bytes_[written->first] = written->second;
          unsynced_bytes_.erase(written);
        }
        break;
      case disk_call::rename:
        names_[call.to] = names_.at(call.name);
        names_.erase(call.name);
        unsynced_names_.push_back({call});
        break;
      case disk_call::remove:
        names_.erase(call.name);
        unsynced_names_.push_back({call});
        break;
      case disk_call::sync_folder:
        durable_names_ = names_;
        unsynced_names_.clear();
        break;
    }
  }

  /// Every folder that a cut now may leave.
  std::set<folder_state> left() const {
    std::set<folder_state> states;
    const std::size_t changes = unsynced_names_.size();
    for (unsigned landed = 0; landed < (1u << changes); ++landed) {
      std::map<std::string, int> names = durable_names_;
      for (std::size_t each = 0; each < changes; ++each) {
        if ((landed & (1u << each)) == 0) continue;
        const auto& [change, made] = unsynced_names_[each];
        if (change.call == disk_call::create) names[change.name] = made;
        if (change.call == disk_call::remove) names.erase(change.name);
        if (change.call == disk_call::rename && names.contains(change.name)) {
          names[change.to] = names[change.name];
          names.erase(change.name);
        }
      }
      add_every_way_of_the_bytes(names, states);
    }
    return states;
  }

private:
  int new_file(std::string bytes) {
    bytes_.push_back(std::move(bytes));
    return static_cast<int>(bytes_.size()) - 1;
  }

  void add_every_way_of_the_bytes(const std::map<std::string, int>& names,
                                  std::set<folder_state>& states) const {
    std::vector<std::pair<int, const std::string*>> open;
    for (const auto& [file, written] : unsynced_bytes_) open.emplace_back(file, &written);
    std::size_t ways = 1;
    for (std::size_t each = 0; each < open.size(); ++each) ways *= 3;
    for (std::size_t way = 0; way < ways; ++way) {
      std::vector<std::string> bytes = bytes_;
      std::size_t rest = way;
      for (const auto& [file, written] : open) {
        const std::size_t how = rest % 3;
        rest /= 3;
        if (how == 1) bytes[file] = written->substr(0, written->size() / 2);
        if (how == 2) bytes[file] = *written;
      }
      folder_state state;
      for (const auto& [name, file] : names) state[name] = bytes[file];
      states.insert(std::move(state));
    }
  }

  std::vector<std::string> bytes_;  ///< Of each file, as far as it is on the disk.
  std::map<std::string, int> names_;
  std::map<std::string, int> durable_names_;
  struct name_change {
    recorded call;
    int made = -1;  ///< The file that a create makes.
  };
  std::vector<name_change> unsynced_names_;
  std::map<int, std::string> unsynced_bytes_;
};

folder_state read_folder(const fs::path& folder) {
  folder_state state;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    std::ifstream file(entry.path(), std::ios::binary);
    state[name] = std::string(std::istreambuf_iterator<char>(file), {});
  }
  return state;
}

void write_folder(const fs::path& folder, const folder_state& state) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : state) std::ofstream(folder / name, std::ios::binary) << bytes;
}

/// Records the calls by which one step's save reaches the disk, through the game's own writer, and starts a
/// game on every folder that a power cut at any moment of it may leave.
class power_cut : public saves_player {
protected:
  void SetUp() override {
    store_player(true);
    to_menu();
  }

  /// `look` sees each game, told whether the cut came after the whole save was done.
  void cut_everywhere(const std::function<void()>& act, const std::function<void(application&, bool)>& look) {
    game().saves().settle();
    const folder_state start = read_folder(saves.path());
    std::vector<recorded> calls;
    game().saves().check_disk_with([&](const disk_op& op) {
      calls.push_back({op.call, std::string(op.name), std::string(op.to), std::string(op.bytes)});
      return std::error_code{};
    });
    act();
    game().saves().flush();
    game().saves().check_disk_with({});
    ASSERT_FALSE(calls.empty());

    power_cuts disk(start);
    std::set<folder_state> tried;
    for (std::size_t done = 0; done <= calls.size(); ++done) {
      if (done > 0) disk.apply(calls[done - 1]);
      for (const folder_state& left : disk.left()) {
        if (done < calls.size() && !tried.insert(left).second) continue;
        const temp_folder after;
        write_folder(after.path(), left);
        playtest again({.saves = after.path()});
        again.step();
        SCOPED_TRACE("cut after " + std::to_string(done) + " of " + std::to_string(calls.size()) + " calls");
        look(again.game, done == calls.size());
      }
    }
  }
};

TEST_F(power_cut, a_claimed_tier_is_paid_exactly_once_whatever_a_cut_leaves) {
  open_tiers();
  cut_everywhere(
      [&] {
        claim_first_tier();
        ASSERT_EQ(state()._achivement_clear, 1);
      },
      [&](application& restarted, bool all_done) {
        const int claimed = restarted.saves().integer(saved::tiers_claimed.key, 0, 0, 27);
        EXPECT_EQ(restarted.state().moneys, wallet + claim_pays * claimed);
        EXPECT_LE(claimed, 1);
        if (all_done) {
          EXPECT_EQ(claimed, 1) << "a save that is done stays";
        }
      });
}

TEST_F(power_cut, a_purchase_is_paid_and_owned_or_neither_whatever_a_cut_leaves) {
  choose_hairstyle();
  cut_everywhere(
      [&] {
        buy_it();
        ASSERT_EQ(state().moneys, wallet - hair_cost);
      },
      [&](application& restarted, bool all_done) {
        const bool owned = restarted.saves().integer(hair_price, hair_cost, 0, hair_cost) == 0;
        EXPECT_EQ(restarted.state().moneys, owned ? wallet - hair_cost : wallet);
        if (all_done) {
          EXPECT_TRUE(owned) << "a save that is done stays";
        }
      });
}

/// The sound switch changes one file alone, which lands by a rename of its own.
TEST_F(power_cut, a_switch_of_one_file_is_old_or_new_and_stays_once_saved) {
  tap(option_button);
  step(20);
  cut_everywhere(
      [&] {
        tap(sound_switch);
        step(10);
        ASSERT_EQ(state().sound_gain, audio_switch::off);
      },
      [&](application& restarted, bool all_done) {
        const auto stored = restarted.saves().find(saved::sound_gain.key, 0, 1);
        EXPECT_TRUE(!stored || *stored == 0 || *stored == 1);
        if (all_done) {
          EXPECT_EQ(stored, 1) << "a save that is done stays";
        }
      });
}

}  // namespace
}  // namespace hooplane
