#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "common/game_state.h"
#include "common/navigator.h"
#include "common/saved.h"
#include "common/scenes.h"
#include "engine/generator.h"
#include "engine/input.h"
#include "engine/services.h"
#include "engine/settings_store.h"
#include "engine/world.h"

namespace hooplane {

class object;

/// All that one game owns.
struct game_parts {
  services outside;
  navigator& screens;
  settings_store saves;
  world objects;
  generator random;
  generator decor;
  game_state state{};
  input touches{};
  scene room = scene::room_start_logo;
  std::optional<scene> next_room{};
  handle<object> video_viewer{};
  bool quitting = false;
};

/// A way into the game, as cheap to pass as a pointer. Every object is one, so verbs are called with `*this`.
class game_ref {
public:
  explicit game_ref(game_parts& parts) : parts_(&parts) {}

  game_state& state() const { return parts_->state; }
  world& objects() const { return parts_->objects; }
  navigator& screens() const { return parts_->screens; }
  const services& outside() const { return parts_->outside; }
  audio_service& audio() const { return outside().audio; }
  language tongue() const { return outside().device.tongue; }

  input& touches() const { return parts_->touches; }
  const finger& first_finger() const { return touches()[0]; }

  generator& random() const { return parts_->random; }

  /// For what is only seen, so that it never changes the course of a run.
  generator& decor() const { return parts_->decor; }

  /// Stirs the clock into the generator.
  void reseed() const;

  /// The object's `on_create` has run when this returns.
  template <class Kind, class... Args>
  Kind& create(vec2 at = {}, Args&&... args) const {
    auto made = std::make_shared<Kind>(std::forward<Args>(args)...);
    Kind& result = *made;
    static_cast<game_ref&>(result) = *this;
    objects().add(std::move(made), at);
    return result;
  }

  template <class Kind>
  roster<Kind> all() const {
    return objects().all<Kind>();
  }

  template <class Kind>
  member_of<Kind>* first() const {
    return all<Kind>().first();
  }

  template <class Kind>
  bool any() const {
    return first<Kind>() != nullptr;
  }

  /// The oldest whose hit box meets `area`.
  template <class Kind>
  member_of<Kind>* first_in(const rect& area) const {
    for (auto& each : all<Kind>()) {
      if (each.meets(area)) return &each;
    }
    return nullptr;
  }

  template <class... Kinds>
  void remove_all() const {
    const auto remove_each = [](auto members) {
      for (actor& each : members) each.remove();
    };
    (remove_each(all<Kinds>()), ...);
  }

  scene room() const { return parts_->room; }

  /// The move takes place when this step's handlers have run, before its drawing.
  void go_to(scene next) const { parts_->next_room = next; }
  void go_to(const twin_scenes& twins) const { go_to(twins.after(room())); }
  /// A scene change has been asked for in this step.
  bool leaving_room() const { return parts_->next_room.has_value(); }
  void quit() const { parts_->quitting = true; }

  settings_store& saves() const { return parts_->saves; }

  template <class... Values>
  void load(const saved_field<Values>&... fields) const {
    (load_one(fields), ...);
  }

  template <class Value>
  void save(const saved_field<Value>& saved) const {
    saves().write(saved.key, static_cast<std::int64_t>(state().*saved.field));
  }

  template <class Value>
  void save(const saved_field<Value>& saved, std::type_identity_t<Value> value) const {
    state().*saved.field = value;
    save(saved);
  }

  /// Adds to the wallet and saves it.
  void earn(coins amount) const;
  void save_best_scores() const;

protected:
  game_ref() = default;
  game_parts& parts() const { return *parts_; }

private:
  template <class Value>
  void load_one(const saved_field<Value>& saved) const {
    if (const auto stored = saves().find(saved.key, saved.low, saved.high)) {
      state().*saved.field = static_cast<Value>(*stored);
    }
  }

  game_parts* parts_ = nullptr;
};

}  // namespace hooplane
