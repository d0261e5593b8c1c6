/*
 * Keeps the progress through the stages in the settings store, with keys built from the arena and
 * stage numbers. Nothing is cached, so each question goes to the store.
 */
#include "common/stages.h"

#include <string>

namespace hooplane {
namespace {

/// Holds the texts that a key is made of: the arena names the section, the stage the key.
struct stage_key {
  std::string_view file;
  std::string section;
  std::string key;

  stage_key(std::string_view file_name, const std::string& prefix, stage_id id)
      : file(file_name), section(prefix + std::to_string(id.arena)), key(std::to_string(id.stage)) {}

  // A temporary `stage_key` lives until the end of the full expression, so its strings outlast the
  // store call it is passed to.
  operator setting_key() const { return {file, section, key}; }
};

stage_key lock_key(stage_id id) { return {"stage_clear", "", id}; }
// The prefix keeps stars apart from locks in the same file: arena 2, stage 3 has section `star 2`,
// key `3`.
stage_key stars_key(stage_id id) { return {"stage_clear", "star ", id}; }
stage_key present_key(stage_id id) { return {"Present", "", id}; }

}  // namespace

bool stage_records::is_open(stage_id id) const {
  // A missing lock counts as locked, except for the first stage.
  return id == stage_id{} || !saves_.flag(lock_key(id), true);
}

int stage_records::best_stars(stage_id id) const {
  return saves_.integer(stars_key(id), 0, 0, stars_per_stage);
}

int stage_records::total_stars() const {
  int total = 0;
  for (std::optional id = stage_id{}; id; id = id->next()) total += best_stars(*id);
  return total;
}

bool stage_records::present_given(stage_id id) const { return saves_.flag(present_key(id), false); }

void stage_records::record_clear(stage_id id, int stars) {
  if (stars <= best_stars(id)) return;
  // The lock goes first: with the stars stored but the lock not, a repeat of the same rating would
  // return early above.
  if (const auto next = id.next()) saves_.write(lock_key(*next), 0);
  saves_.write(stars_key(id), stars);
}

void stage_records::record_present(stage_id id) { saves_.write(present_key(id), 1); }

}  // namespace hooplane
