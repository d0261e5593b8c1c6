#pragma once

#include "engine/services.h"

namespace hooplane {

class system_clock final : public clock_service {
public:
  std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

/// Opens store pages in the system's browser, from the addresses set in the build.
class browser_store final : public store_service {
public:
  void open(store_page page) override;
};

/// The language of the user's locale.
language preferred_language();

}  // namespace hooplane
