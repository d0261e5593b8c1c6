/*
 * Works out prices, ownership and stats of the wardrobe from two sources: fixed tables in the code
 * and the settings store. read_stock lays the stored values over the table's row, and the price
 * and stat functions work on the resulting stock. The shop changes a stock and hands it to
 * save_stock, while write_outfit_stats reads the store again, so a change must be saved before the
 * stats are rewritten.
 */
#include "shop/wardrobe.h"

#include <string>

#include "shop/shop.h"

namespace hooplane {
namespace {

/// Items from the previous band's end up to `last` share a row.
struct band {
  // Inclusive. Bands must stand in rising order, since the first that reaches the index is taken.
  int last;
  catalogue_row row;
};

// Hair 7 falls in the band ending at 10: price 6000, hp 15. Hair 1 has no price and so counts as
// owned from the start; its lock is what holds it back.
constexpr band hair_bands[] = {
    {0, {}},
    {1, {.hp = 10}},
    {5, {.price = 4500, .hp = 10}},
    {10, {.price = 6000, .hp = 15}},
    {15, {.price = 7500, .hp = 20}},
    {19, {.price = 9000, .hp = 25}},
};

constexpr band head_bands[] = {
    {0, {}},
    {4, {.price = 4500, .score = 1}},
    {5, {.price = 4500, .score = 2}},
    {10, {.price = 6000, .score = 2}},
    {11, {.price = 7500, .score = 2}},
    {15, {.price = 7500, .score = 3}},
    {19, {.price = 9000, .score = 3}},
};

constexpr band shirt_bands[] = {
    {0, {}},
    {5, {.price = 4500, .df = 1}},
    {10, {.price = 6000, .df = 2}},
    {15, {.price = 7500, .df = 3}},
    {19, {.price = 9000, .df = 4}},
};

// The columns follow catalogue_row: price, hp, score, df, fever, revive.
constexpr band set_bands[] = {
    {3, {15000, 10, 1, 0, 1, 0}},  {7, {20000, 15, 2, 1, 2, 0}},  {11, {24000, 20, 2, 1, 2, 0}},
    {15, {27000, 25, 3, 2, 3, 0}}, {21, {33000, 30, 3, 3, 4, 0}}, {23, {43000, 35, 3, 4, 5, 0}},
    {27, {60000, 35, 3, 4, 5, 1}}, {31, {70000, 35, 3, 4, 5, 1}}, {35, {80000, 35, 3, 4, 5, 1}},
    {39, {90000, 35, 3, 4, 5, 1}}, {43, {90000, 40, 3, 5, 5, 1}},
};

/// The sets from here on are priced by the table whatever the store says, until owned.
constexpr int first_repriced_set = 24;
constexpr int top_shoot_upgrade = 3;
constexpr int dearest = 10'000'000;

template <std::size_t count>
catalogue_row row_in(const band (&bands)[count], int index) {
  for (const band& each : bands) {
    if (index <= each.last) return each.row;
  }
  // Past the last band the row is all zeros, which means no price and no stats.
  return {};
}

// The section names the fact and the item's number is the key: section buyhair, key 7 holds what
// is still to pay for hair 7.
struct item_keys {
  std::string index;

  setting_key in(std::string_view section) const { return {"image", section, index}; }
};

}  // namespace

catalogue_row catalogue(item_kind kind, int index) {
  if (!in_catalogue(kind, index)) return {};
  switch (kind) {
    case item_kind::hair: return row_in(hair_bands, index);
    case item_kind::head: return row_in(head_bands, index);
    case item_kind::shirt: return row_in(shirt_bands, index);
    case item_kind::set: return row_in(set_bands, index);
    case item_kind::pet: break;
  }
  return {};
}

stock read_stock(game_ref game, item_kind kind, int index) {
  const kind_rules& rules = rules_of(kind);
  const catalogue_row row = catalogue(kind, index);
  stock held{
      .buying = row.price, .revive = row.revive, .locked = kind == item_kind::hair && index == tutorial_hair};
  // Pets and items outside the catalogue come back with nothing to pay, which owned() reads as
  // owned, so callers must test the index themselves.
  if (!in_catalogue(kind, index) || kind == item_kind::pet) return held;

  const item_keys keys{std::to_string(index)};
  settings_store& saves = game.saves();
  held.buying = saves.integer(keys.in(rules.buy_section), held.buying, 0, dearest);
  held.upgrade = saves.integer(keys.in(rules.upgrade_section), 0, 0, rules.top_level);
  // Kept apart from the price: unlock_tutorial_hair changes this key and leaves the purchase
  // alone.
  if (kind == item_kind::hair) held.locked = saves.flag(keys.in("buy_lock"), held.locked);
  if (kind == item_kind::set) {
    held.upgrade_shoot = saves.integer(keys.in("upgradeshootset"), 0, 0, top_shoot_upgrade);
    held.revive = saves.integer(keys.in("hurtset"), held.revive, 0, dearest);
  }
  // Item 0 of each piece is everybody's from the start.
  if (kind != item_kind::set && index == 0) held.buying = 0;
  return held;
}

stock load_stock(game_ref game, item_kind kind, int index) {
  stock held = read_stock(game, kind, index);
  // During a run the store is read but never written here.
  if (kind != item_kind::set || !in_catalogue(kind, index) || game.state().in_run()) return held;

  // A stored price of 50000 for an unowned set 24 becomes the table's 60000, while set 23 keeps
  // whatever is stored.
  if (!held.owned() && index >= first_repriced_set) {
    const catalogue_row row = catalogue(kind, index);
    held.buying = row.price;
    held.revive = row.revive;
  }
  save_stock(game, kind, index, held);
  // save_stock leaves this key out, so it has to be written separately.
  game.saves().write(item_keys{std::to_string(index)}.in("hurtset"), held.revive);
  return held;
}

// Leaves out the hair lock and a set's revive, which have their own writers.
void save_stock(game_ref game, item_kind kind, int index, const stock& held) {
  const kind_rules& rules = rules_of(kind);
  if (!in_catalogue(kind, index) || kind == item_kind::pet) return;
  const item_keys keys{std::to_string(index)};
  settings_store& saves = game.saves();
  saves.write(keys.in(rules.buy_section), held.buying);
  saves.write(keys.in(rules.upgrade_section), held.upgrade);
  if (kind == item_kind::set) saves.write(keys.in("upgradeshootset"), held.upgrade_shoot);
}

void save_worn(game_ref game, item_kind kind) {
  const game_state& state = game.state();
  const kind_rules& rules = rules_of(kind);
  // Pets have no key in the rules table, so there is nothing to write under.
  if (kind == item_kind::pet) return;
  game.saves().write({"image", "image", rules.worn_key}, state.*rules.worn);
  game.saves().write(saved::set.key, state.set_select_on);
}

stat_parts parts_of(item_kind kind, int index, const stock& held) {
  if (!in_catalogue(kind, index)) return {};
  const catalogue_row row = catalogue(kind, index);
  const int level = held.upgrade;
  if (kind == item_kind::set) {
    // The level raises hp, df and fever even from 0, score rises by its own counter, and revive
    // grows only where the set has one. Set 24 at level 5 with 3 shooting gives hp 40, score 6, df
    // 9, fever 10, revive 6.
    return {.hp = row.hp + level,
            .score = row.score + held.upgrade_shoot,
            .df = row.df + level,
            .fever = row.fever + level,
            .revive = held.revive > 0 ? held.revive + level : 0};
  }
  // A stat the catalogue leaves at 0 stays 0: hair 7 at level 2 gives hp 17 and nothing else.
  const auto grown = [level](int stat) { return stat > 0 ? stat + level : 0; };
  stat_parts parts{
      .hp = grown(row.hp), .score = grown(row.score), .df = grown(row.df), .fever = grown(row.fever)};
  // The kind's own stat counts its level even where the catalogue gives it nothing.
  if (kind == item_kind::hair) parts.hp = row.hp + level;
  // Head 0 has an empty row, yet at level 1 it gives score 1.
  if (kind == item_kind::head) parts.score = row.score + level;
  if (kind == item_kind::shirt) parts.df = row.df + level;
  return parts;
}

// A tried set hides everything else. A single tried piece takes the worn set off the avatar:
// wearing set 5 and trying hair 3 shows hair 3 with the worn head and shirt.
outfit shown_outfit(const game_state& state) {
  if (state.set_select_copy_on != no_item) return {.set = state.set_select_copy_on};
  const bool trying_pieces = state.hair_select_copy_on != no_item || state.head_select_copy_on != no_item ||
                             state.shirt_select_copy_on != no_item;
  if (!trying_pieces) return worn_outfit(state);
  const auto tried_else_worn = [](int tried, int worn) { return tried != no_item ? tried : worn; };
  return {.hair = tried_else_worn(state.hair_select_copy_on, state.hair_select_on),
          .head = tried_else_worn(state.head_select_copy_on, state.head_select_on),
          .shirt = tried_else_worn(state.shirt_select_copy_on, state.shirt_select_on)};
}

void write_outfit_stats(game_ref game) {
  game_state& state = game.state();
  const auto parts = [&](item_kind kind, int index) {
    // no_item stands for an empty slot and adds nothing.
    return index == no_item ? stat_parts{} : parts_of(kind, index, read_stock(game, kind, index));
  };
  const bool trying_set = state.set_select_copy_on != no_item;
  const stat_parts set = trying_set ? parts(item_kind::set, state.set_select_copy_on)
                                    : parts(item_kind::set, state.set_select_on);
  const auto piece = [&](item_kind kind) {
    const int tried = state.*rules_of(kind).tried;
    if (trying_set) return stat_parts{};
    if (tried != no_item) return parts(kind, tried);
    return state.wears_set() ? stat_parts{} : parts(kind, state.*rules_of(kind).worn);
  };
  const stat_parts hair = piece(item_kind::hair);
  const stat_parts head = piece(item_kind::head);
  const stat_parts shirt = piece(item_kind::shirt);

  // All the parts are written, zeros included, so nothing of the previous outfit lingers in the
  // sums.
  state.HAIR_HP_STAT = hair.hp, state.HAIR_SCORE_STAT = hair.score;
  state.HAIR_DF_STAT = hair.df, state.HAIR_FEVER_STAT = hair.fever;
  state.HEAD_HP_STAT = head.hp, state.HEAD_SCORE_STAT = head.score;
  state.HEAD_DF_STAT = head.df, state.HEAD_FEVER_STAT = head.fever;
  state.SHIRT_HP_STAT = shirt.hp, state.SHIRT_SCORE_STAT = shirt.score;
  state.SHIRT_DF_STAT = shirt.df, state.SHIRT_FEVER_STAT = shirt.fever;
  state.SET_HP_STAT = set.hp, state.SET_SCORE_STAT = set.score, state.SET_DF_STAT = set.df;
  state.SET_FEVER_STAT = set.fever, state.SET_HURT_STAT = set.revive;
  // Comes last, once the parts it adds up are in place.
  state.sum_stats();
}

int upgrade_price_of(item_kind kind, const stock& held) {
  const kind_rules& rules = rules_of(kind);
  return held.upgrade < rules.top_level ? rules.upgrade_price : 0;
}

int cart_price(item_kind kind, const stock& held) {
  // Must come first: the tutorial hair has nothing to pay, so without this it would be taken as
  // owned and priced at its 25000 upgrade.
  if (held.locked) return 0;
  // Set 0, listed at 15000, goes into the cart at 7500.
  if (!held.owned()) return kind == item_kind::set ? held.buying / 2 : held.buying;
  return upgrade_price_of(kind, held);
}

void apply_worn_stats(game_ref game) {
  game_state& state = game.state();
  // Pets are not among these kinds, and must not be: their tried and worn entries are the same
  // field, so clearing one would take the pet off.
  for (const item_kind kind : wardrobe_kinds) state.*rules_of(kind).tried = no_item;
  write_outfit_stats(game);
}

void grant_item(game_ref game, item_kind kind, int index) {
  if (kind == item_kind::pet || !in_catalogue(kind, index)) return;
  // Reads the stock first so that saving it keeps the item's stored level; only the price is
  // cleared.
  stock held = read_stock(game, kind, index);
  held.buying = 0;
  save_stock(game, kind, index, held);
}

// Changes the store alone. A card already loaded keeps its own copy of the lock until it reloads.
void unlock_tutorial_hair(game_ref game) {
  game.saves().write({"image", "buy_lock", std::to_string(tutorial_hair)}, 0);
}

}  // namespace hooplane
