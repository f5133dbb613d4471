#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace engine {

// While it lives, a write fails after the first few bytes of any file.
class FullDisk {
 public:
  FullDisk() {
    constexpr rlim_t kRoomLeft = 8;
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit tight{kRoomLeft, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

}  // namespace engine
