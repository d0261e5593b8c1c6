#include "engine/save_writer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace hooplane {
namespace {

/// Files that must land together: those handed over together, and any handed over later that share a file
/// with them, since landing the later ones alone would land a part of the earlier save.
using group = std::map<std::string, std::string, std::less<>>;

bool share_a_file(const group& one, const group& other) {
  return std::ranges::any_of(one, [&](const auto& file) { return other.contains(file.first); });
}

/// Adds a newer group to those held, merging it with every one it shares a file with; its contents win.
void absorb(std::vector<group>& held, group newer) {
  group merged;
  std::erase_if(held, [&](group& older) {
    if (!share_a_file(older, newer)) return false;
    merged.merge(older);
    return true;
  });
  for (auto& [name, contents] : newer) merged.insert_or_assign(name, std::move(contents));
  held.push_back(std::move(merged));
}

std::vector<file_draft> drafts_of(const group& files) {
  std::vector<file_draft> drafts;
  for (const auto& [name, contents] : files) drafts.push_back({name, contents});
  return drafts;
}

}  // namespace

struct save_writer::shared {
  explicit shared(save_folder folder) : folder(std::move(folder)) {}

  /// Runs on the writer's thread until no try is asked for.
  void write() {
    std::unique_lock hold(lock);
    while (std::exchange(asked, false)) {
      std::vector<group> trying = std::exchange(held, {});
      folder.check_with(check);
      hold.unlock();
      std::error_code error;
      std::vector<group> left = land(std::move(trying), error);
      const std::string blocked = folder.first_in_the_way();
      hold.lock();
      for (group& newer : std::exchange(held, std::move(left))) absorb(held, std::move(newer));
      const bool now_failing = error || !blocked.empty();
      if (now_failing && !failing) report(error, blocked);
      failing = now_failing;
      in_the_way = blocked;
    }
    running = false;
    idle.notify_all();
  }

  /// Gives back what did not land.
  std::vector<group> land(std::vector<group> trying, std::error_code& error) {
    // Without a list only the saves of one file can land.
    const bool one_at_a_time = folder.in_the_way(save_folder::list_name);
    std::vector<group> left;
    std::vector<group> ready;
    for (group& files : trying) {
      const bool blocked =
          std::ranges::any_of(files, [&](const auto& file) { return folder.in_the_way(file.first); });
      if (blocked || (one_at_a_time && files.size() > 1)) {
        error = std::make_error_code(std::errc::is_a_directory);
        left.push_back(std::move(files));
      } else if (one_at_a_time || ready.empty()) {
        ready.push_back(std::move(files));
      } else {
        ready.front().merge(files);
      }
    }
    for (group& files : ready) {
      if (const std::error_code refused = folder.replace(drafts_of(files))) {
        error = refused;
        left.push_back(std::move(files));
      }
    }
    return left;
  }

  void report(std::error_code error, const std::string& blocked) const {
    if (!blocked.empty()) {
      std::cerr << "hooplane: cannot save " << blocked << ": a folder is in its place\n";
    } else {
      std::cerr << "hooplane: cannot save in " << folder.path().string() << ": " << error.message() << '\n';
    }
  }

  /// Asks for a try, and starts the thread unless it runs. Holds `lock`.
  void ask() {
    asked = true;
    if (std::exchange(running, true)) return;
    std::thread([self = this->self.lock()] { self->write(); }).detach();
  }

  std::weak_ptr<shared> self;
  mutable std::mutex lock;
  std::condition_variable idle;
  save_folder folder;  ///< The thread's alone while it runs.
  std::vector<group> held;
  disk_check check;
  std::string in_the_way;
  std::atomic<bool> failing = false;
  bool asked = false;
  bool running = false;
};

save_writer::save_writer(save_folder folder) : shared_(std::make_shared<shared>(std::move(folder))) {
  shared_->self = shared_;
  shared_->in_the_way = shared_->folder.first_in_the_way();
  shared_->failing = !shared_->in_the_way.empty();
  // Said once at the launch, as the install check says what is wrong with the install.
  if (shared_->failing) shared_->report({}, shared_->in_the_way);
}

save_writer::~save_writer() {
  {
    const std::scoped_lock hold(shared_->lock);
    if (!shared_->held.empty()) shared_->ask();
  }
  settle();
}

void save_writer::hand(std::vector<file_draft> files, bool now) {
  if (shared_->folder.path().empty()) return;
  const std::scoped_lock hold(shared_->lock);
  if (!files.empty()) {
    group together;
    for (file_draft& file : files) together.insert_or_assign(std::move(file.name), std::move(file.contents));
    absorb(shared_->held, std::move(together));
  }
  if (now) shared_->ask();
}

void save_writer::try_again() { hand({}, true); }

void save_writer::settle() {
  std::unique_lock hold(shared_->lock);
  shared_->idle.wait(hold, [&] { return !shared_->running; });
}

bool save_writer::failing() const { return shared_->failing; }

std::string save_writer::in_the_way() const {
  const std::scoped_lock hold(shared_->lock);
  return shared_->in_the_way;
}

void save_writer::check_with(disk_check check) {
  const std::scoped_lock hold(shared_->lock);
  shared_->check = std::move(check);
}

}  // namespace hooplane
