/*
 * Queues work from any thread under a mutex and runs it in the order of posting.
 */
#include "engine/core/Mailbox.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> posted;

  std::vector<std::function<void()>> take() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
  }
};

}  // namespace

void postToNextFrame(std::function<void()> work) {
  auto& mailbox = lasting<Mailbox>();
  const std::lock_guard lock(mailbox.mutex);
  mailbox.posted.push_back(std::move(work));
}

void runPostedWork() {
  // The whole queue is taken first, so the lock is free while the work runs: a job may post again,
  // and what it posts waits for the next run.
  for (const auto& work : lasting<Mailbox>().take()) work();
}

}  // namespace engine
