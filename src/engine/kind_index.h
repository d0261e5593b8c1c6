#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/actor.h"

namespace hooplane {

/// Keeps a list of members for every kind and family that anybody has searched for, so that a search
/// costs one look-up, and the class hierarchy is consulted once for each pair of types.
class kind_index {
public:
  using membership_test = bool (*)(const actor&);

  /// `everyone` fills the list when this is the first search for it.
  const std::vector<actor*>& members(const std::type_info& family, membership_test test,
                                     std::span<const std::shared_ptr<actor>> everyone);

  void add(actor& newcomer);
  void drop_removed();

private:
  struct family_list {
    membership_test test = nullptr;
    std::vector<actor*> members;
  };

  struct kind_record {
    std::size_t families_tested = 0;
    std::vector<family_list*> families;
  };

  // Keyed by address, which is far cheaper to hash than a name. Were a type to have two, it would
  // merely be listed twice.
  std::unordered_map<const std::type_info*, family_list> families_;
  std::unordered_map<const std::type_info*, kind_record> kinds_;
  std::vector<family_list*> in_order_;
};

}  // namespace hooplane
