#pragma once

#include <array>
#include <string_view>

#include "common/dressing.h"
#include "common/game_ref.h"

namespace hooplane {

/// What the catalogue fixes for one item: its list price and its stats before any upgrade.
struct catalogue_row {
  int price = 0;
  int hp = 0;
  int score = 0;
  int df = 0;
  int fever = 0;
  int revive = 0;
};

/// What the wardrobe store holds of one item.
struct stock {
  int buying = 0;         ///< Still to pay; 0 once owned.
  int upgrade = 0;        ///< The level.
  int upgrade_shoot = 0;  ///< Sets only: the shooting that upgrades added.
  int revive = 0;         ///< Sets only.
  bool locked = false;    ///< The tutorial hair, until the tutorial's tier is claimed.

  bool owned() const { return buying == 0; }
};

/// The stats that one item adds, or that an outfit adds up to.
struct stat_parts {
  int hp = 0;
  int score = 0;
  int df = 0;
  int fever = 0;
  int revive = 0;
};

/// How the kinds of item differ. Everything the shop does is told once and read from here.
struct kind_rules {
  item_kind kind;
  int items;
  int top_level;
  int upgrade_price;
  std::string_view buy_section;
  std::string_view upgrade_section;
  std::string_view worn_key;  ///< In section "image".
  int game_state::*worn;
  int game_state::*tried;
  bool game_state::*tab;
  double game_state::*first_card_y;
};

inline constexpr std::array<kind_rules, 5> kind_table{{
    {item_kind::hair, 20, 5, 25000, "buyhair", "upgradehair", "hair", &game_state::hair_select_on,
     &game_state::hair_select_copy_on, &game_state::hair_shop_on, &game_state::scroll_hair_bar},
    {item_kind::head, 20, 3, 25000, "buyhead", "upgradehead", "head", &game_state::head_select_on,
     &game_state::head_select_copy_on, &game_state::head_shop_on, &game_state::scroll_head_bar},
    {item_kind::shirt, 20, 5, 25000, "buyshirt", "upgradeshirt", "shirt", &game_state::shirt_select_on,
     &game_state::shirt_select_copy_on, &game_state::shirt_shop_on, &game_state::scroll_shirt_bar},
    {item_kind::set, 44, 5, 50000, "buyset", "upgradeset", "set", &game_state::set_select_on,
     &game_state::set_select_copy_on, &game_state::set_shop_on, &game_state::scroll_set_bar},
    {item_kind::pet, 20, 0, 0, "", "", "", &game_state::pet_select_on, &game_state::pet_select_on,
     &game_state::pet_shop_on, &game_state::scroll_pet_bar},
}};

constexpr const kind_rules& rules_of(item_kind kind) { return kind_table[static_cast<std::size_t>(kind)]; }

inline constexpr std::array<item_kind, 3> piece_kinds{item_kind::hair, item_kind::head, item_kind::shirt};
inline constexpr std::array<item_kind, 4> wardrobe_kinds{item_kind::hair, item_kind::head, item_kind::shirt,
                                                         item_kind::set};

inline constexpr int tutorial_hair = 1;

/// Whether the shop offers the item; the looks beyond (hair 20-22, sets 44-52) have no card and no stats.
constexpr bool in_catalogue(item_kind kind, int index) { return index >= 0 && index < rules_of(kind).items; }

catalogue_row catalogue(item_kind kind, int index);

/// Reads the store; a missing key leaves the catalogue's value.
stock read_stock(game_ref game, item_kind kind, int index);

/// Reads the store as a card does when it loads in a menu: a set writes its keys back, so that every set
/// has them all, and an unowned expensive set takes the price of the table.
stock load_stock(game_ref game, item_kind kind, int index);

/// Writes the keys that a purchase changes.
void save_stock(game_ref game, item_kind kind, int index, const stock& held);

/// Saves the worn item of the kind, and the set, which a worn piece takes off.
void save_worn(game_ref game, item_kind kind);

/// What the item adds to the stats at its level.
stat_parts parts_of(item_kind kind, int index, const stock& held);

/// The outfit as the shop avatar wears it: what is tried on stands in for what is worn.
outfit shown_outfit(const game_state& state);

/// Writes the stat parts of the outfit that is shown, read from the store, and sums them.
void write_outfit_stats(game_ref game);

/// An item's cart price: its list price (a set's at half) until owned, then its next upgrade.
int cart_price(item_kind kind, const stock& held);

/// The price of the next level; 0 at the top.
int upgrade_price_of(item_kind kind, const stock& held);

}  // namespace hooplane
