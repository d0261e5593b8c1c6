#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/actor.h"

namespace hooplane {

/// What a search for `Kind` finds: the kind itself, or plain actors for a family that is only a marker.
template <class Kind>
using member_of = std::conditional_t<std::is_base_of_v<actor, Kind>, Kind, actor>;

/// The live members of a kind or family, oldest first. Objects may be created and removed while it is
/// walked: the removed are skipped, and the new are not visited.
template <class Kind>
class roster {
public:
  class iterator {
  public:
    using value_type = member_of<Kind>;
    using difference_type = std::ptrdiff_t;

    explicit iterator(const std::vector<actor*>& members) : members_(&members), end_(members.size()) {
      skip_absent();
    }

    value_type& operator*() const { return static_cast<value_type&>(*(*members_)[index_]); }
    bool operator==(std::default_sentinel_t) const { return index_ == end_; }
    void operator++(int) { ++*this; }

    iterator& operator++() {
      ++index_;
      skip_absent();
      return *this;
    }

  private:
    void skip_absent() {
      while (index_ < end_ && !(*members_)[index_]->live()) ++index_;
    }

    const std::vector<actor*>* members_;
    std::size_t index_ = 0;
    std::size_t end_;
  };

  explicit roster(const std::vector<actor*>& members) : members_(&members) {}

  iterator begin() const { return iterator(*members_); }
  std::default_sentinel_t end() const { return {}; }

  member_of<Kind>* first() const {
    const iterator oldest = begin();
    return oldest == end() ? nullptr : &*oldest;
  }

  int count() const {
    int total = 0;
    for (iterator each = begin(); each != end(); ++each) ++total;
    return total;
  }

private:
  const std::vector<actor*>* members_;
};

}  // namespace hooplane
