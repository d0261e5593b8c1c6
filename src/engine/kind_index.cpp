/*
 * Builds a family's list at the first search by testing the actors present, then keeps it current
 * as actors are added and as removed ones are dropped, which must happen while they still exist.
 */
#include "engine/kind_index.h"

namespace hooplane {

const std::vector<actor*>& kind_index::members(const std::type_info& family, membership_test test,
                                               std::span<const std::shared_ptr<actor>> everyone) {
  const auto [entry, is_new] = families_.try_emplace(&family);
  family_list& list = entry->second;
  if (is_new) {
    list.test = test;
    for (const auto& each : everyone) {
      if (test(*each)) list.members.push_back(each.get());
    }
    in_order_.push_back(&list);
  }
  return list.members;
}

void kind_index::add(actor& newcomer) {
  kind_record& kind = kinds_[&typeid(newcomer)];
  // Resumes where this type's last test stopped: with 3 of 5 families tested, only the 2 newer
  // ones are tried.
  for (; kind.families_tested < in_order_.size(); ++kind.families_tested) {
    family_list* family = in_order_[kind.families_tested];
    if (family->test(newcomer)) kind.families.push_back(family);
  }
  for (family_list* family : kind.families) family->members.push_back(&newcomer);
}

void kind_index::drop_removed() {
  for (family_list* family : in_order_) {
    std::erase_if(family->members, [](const actor* member) { return member->removed(); });
  }
}

}  // namespace hooplane
