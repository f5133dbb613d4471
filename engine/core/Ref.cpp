#include "engine/core/Ref.h"

#include "engine/core/Lasting.h"

namespace engine {
namespace {

// Far from zero, so that a destructor may briefly hold its own object without deleting it again.
constexpr int kDying = 1 << 30;

struct FrameObjects : std::vector<RefPtr<Ref>> {};

}  // namespace

Ref::~Ref() {
  if (alive_) *alive_ = false;
}

void Ref::letGo() const {
  if (--holders_ > 0) return;
  holders_ = kDying;
  if (alive_) *alive_ = false;
  delete this;
}

std::shared_ptr<const bool> Ref::lifeSign() const {
  if (!alive_) alive_ = std::make_shared<bool>(holders_ < kDying);
  return alive_;
}

void keepForFrame(RefPtr<Ref> object) { lasting<FrameObjects>().push_back(std::move(object)); }

std::vector<RefPtr<Ref>> takeFrameObjects() { return std::exchange(lasting<FrameObjects>(), {}); }

}  // namespace engine
