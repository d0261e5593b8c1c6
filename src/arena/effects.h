#pragma once

#include "common/game_ref.h"
#include "engine/colour.h"
#include "generated/sprites.h"

namespace hooplane {

struct flash_look {
  sprite spr = sprite::spr_hit_flash;
  double scale = 1.5;
  bool follows_catch_point = false;  ///< In walking quarters only.
};

/// A flash with its sound: a ball has been taken.
void hit_flash(game_ref game, vec2 at, const flash_look& look = {});

/// A silent flash in the colour of any ball: something has popped.
void pop_flash(game_ref game, vec2 at, double scale);

/// A bang with its sound, with or without a shower of balls.
void bomb_flash(game_ref game, vec2 at);
void plain_bomb_flash(game_ref game, vec2 at);

struct spark_look {
  colour color = colours::yellow;
  bool rainbow = false;  ///< Five colours in place of `color`.
};

/// `extra` more sparks than usual fly with each emission.
void spark_burst(game_ref game, vec2 at, int extra, const spark_look& look = {});
void few_sparks(game_ref game, vec2 at, const spark_look& look = {});

/// Six flames that rise from the foot of the court, one in each band across it, while fever lasts.
void fever_flames(game_ref game);

/// The ball cleaner's thirty pieces, in the look of the worn outfit.
void scatter_debris(game_ref game, vec2 at);

/// Replaces `block`, a body drawn as a centred picture, by shards of that picture.
void break_sprite(object& block, sprite picture, int frame, int pieces);

/// The family of the shards, which lie on the court until they are swept away.
struct shard_parent {};

}  // namespace hooplane
