#include "platform/quiet_alsa.h"

#include <dlfcn.h>

namespace hooplane {
namespace {

void drop(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
          ...) {}

}  // namespace

// The same library that SDL opens later: one copy is loaded, so the handler set here is the one it reports
// to.
quiet_alsa::quiet_alsa() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
  if (library_ == nullptr) return;
  set_handler_ = reinterpret_cast<handler_setter>(dlsym(library_, "snd_lib_error_set_handler"));
  if (set_handler_ != nullptr) set_handler_(drop);
}

quiet_alsa::~quiet_alsa() {
  if (set_handler_ != nullptr) set_handler_(nullptr);  // ALSA's own handler again.
  if (library_ != nullptr) dlclose(library_);
}

}  // namespace hooplane
