#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rig/Bone.h"

namespace engine {

// A figure made of bones whose pictures can be exchanged.
//
// Its own space has its origin at the root, and that is the point it is placed by. Its content size is the box of its
// displays in the set-up pose, and its anchor tells where the origin lies in that box.
class Armature : public Node {
 public:
  enum class MovementEvent { Start, Complete, LoopComplete };
  using MovementCallback = std::function<void(Armature*, MovementEvent, const std::string& movement)>;

  // Null unless armatures() has loaded an armature of that name.
  static Armature* create(const std::string& name) { return createObject<Armature>(name); }
  // Loads the file first.
  static Armature* create(const std::string& path, const std::string& name);
  bool init(const std::string& name);

  Bone* getBone(const std::string& name) const;
  // In drawing order.
  const std::vector<RefPtr<Bone>>& getBones() const { return drawOrder_; }
  // The display that a bone shows; null when there is no such bone or display, or it is of another type.
  template <class T = Node>
  T* getDisplay(const std::string& boneName) const {
    const Bone* bone = getBone(boneName);
    return bone ? bone->getDisplay<T>() : nullptr;
  }

  // Starts a movement from its beginning. It loops if its file says so, and otherwise rests in its last pose.
  void play(const std::string& movement);
  void play(int index);
  // The name of the movement that is under way, else empty.
  std::string getMovement() const;
  // Events come from updates, never from within play(). The callback may play, and may replace itself.
  void setMovementCallback(MovementCallback callback) { onMovement_ = std::move(callback); }

  Transform getNodeToParentTransform() const override;
  Rect getLocalBounds() const override { return {-getAnchorInPoints(), getContentSize()}; }
  void onEnter() override;
  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const Transform& toTarget) override;

 private:
  friend class Bone;
  using Node::init;

  void start(const Clip* movement, const std::string& wanted);
  void report(MovementEvent event);
  void poseBones();
  void placeDisplays();
  void measure();

  std::shared_ptr<const ArmatureData> data_ = std::make_shared<ArmatureData>();  // a blank one has no movements
  std::vector<RefPtr<Bone>> bones_, drawOrder_;
  std::optional<Playhead> playhead_;
  bool startIsDue_ = false;
  MovementCallback onMovement_;
};

}  // namespace engine
