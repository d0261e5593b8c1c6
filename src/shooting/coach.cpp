#include "arena/arena.h"
#include "common/object.h"
#include "engine/skeleton.h"
#include "generated/rigs.h"
#include "shooting/shooting.h"
#include "shooting/tutorial.h"

namespace hooplane {
namespace {

/// A coach at the bench comments on a judgement for 20 steps, in the place of the bench's own figure.
class coach_reaction_base : public object {
public:
  int coach_select = 1;  ///< The facing when it began: 1 right, -1 left.
  double frame = 0;

protected:
  explicit coach_reaction_base(animation call) : call_(call) { depth = layer::bench - 1; }

  void begin() {
    position.x += 500;
    restart_bench_coaches(*this);
    coach_select = state().images_xcale;
  }

  /// Late and fast say "good" while the fever streak builds, or in the two-hoop quarters while fever runs.
  virtual animation shown() const { return call_; }

  /// The side of the two-hoop court, which late and fast take from the facing of the moment during fever.
  virtual int side() const { return coach_select; }

  void on_step() override { frame += 1; }

  void on_draw(draw_list& out) override {
    const game_state& s = state();
    vec2 at{position.x - 360, position.y + 722};
    skin look = skin::coach00;
    if (s.two_hoop_quarter()) {
      const bool right = side() == 1;
      at.x = right ? 980 : 615;
      look = right ? skin::coach01 : skin::coach00;
    }
    skeleton{rig::spr_coach_rig, look, shown(), frame}.draw(out, at);
  }

  timer life{*this, &actor::remove};

private:
  animation call_;
};

class coach_fail final : public coach_reaction_base {
public:
  coach_fail() : coach_reaction_base(animation::bad) {}

private:
  void on_create() override;
};

class coach_success : public coach_reaction_base, public coach_p {
protected:
  using coach_reaction_base::coach_reaction_base;

  void on_create() override {
    life.start(20);
    begin();
    remove_all<coach_fail>();
    if (state().tutorial_start_ok) tutorial_scored(*this);
  }
};

class coach_success_1_2 final : public coach_success {
public:
  coach_success_1_2() : coach_success(animation::good) {}
};

/// Late or fast: they say "good" in fever's good times.
class coach_edge : public coach_success {
protected:
  using coach_success::coach_success;

  animation shown() const override {
    const game_state& s = state();
    const bool cheer = s.two_hoop_quarter() ? s.in_fever() : s.fever_mode > 0;
    return cheer ? animation::good : coach_reaction_base::shown();
  }

  int side() const override { return state().in_fever() ? state().images_xcale : coach_select; }
};

class coach_success_3 final : public coach_edge {
public:
  coach_success_3() : coach_edge(animation::late) {}
};

class coach_success_4 final : public coach_edge {
public:
  coach_success_4() : coach_edge(animation::fast) {}
};

void coach_fail::on_create() {
  begin();
  remove_all<coach_p>();
  for (coach_fail& each : all<coach_fail>()) each.frame = 0;
  if (state().tutorial_page >= 1) tutorial_missed(*this);
  life.start(20);
}

}  // namespace

void coach_reaction(game_ref game, coach_call call, int first_frame) {
  constexpr vec2 at{500, 0};
  switch (call) {
    case coach_call::good: game.create<coach_success_1_2>(at).frame = first_frame; break;
    case coach_call::late: game.create<coach_success_3>(at).frame = first_frame; break;
    case coach_call::fast: game.create<coach_success_4>(at).frame = first_frame; break;
    case coach_call::bad: game.create<coach_fail>(at).frame = first_frame; break;
  }
}

void restart_coach_successes(game_ref game) {
  for (actor& each : game.all<coach_p>()) {
    if (auto* reaction = dynamic_cast<coach_reaction_base*>(&each)) reaction->frame = 0;
  }
}

}  // namespace hooplane
