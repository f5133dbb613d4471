#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classes/ui/HBSprite.h"
#include "Classes/ui/JTLayer.h"

namespace game {

// The first step of the pool game: four tools on a toolbar, two at a time, clear away four pieces of dirt each.
class PoolCleaning {
 public:
  static constexpr int kToolbarTag = 111111;
  static constexpr int kTipTag = 1111;
  static constexpr int kLeafPileTag = 560502;

  // Builds the step in the scene that owns it. `onFinished` is called once, when the toolbar has left for good.
  PoolCleaning(JTLayer& scene, std::function<void()> onFinished);

 private:
  using Pieces = std::vector<RefPtr<Sprite>>;

  // A tool with the pieces that are left for it. Its rectangles are those of the pieces, in the same order, and
  // then that of the box, if it has one.
  struct Tool {
    std::string restPicture, usePicture;
    RefPtr<HBSprite> sprite;
    Pieces pieces;
    // Only for the two that carry things away. The pictures of their pieces are named after the litter.
    std::string litter;
    RefPtr<Sprite> box;

    bool isDone() const { return pieces.empty(); }
    void removePiece(int rectId);
    void retireIfDone();
  };

  void addTools();
  void addTool(Tool& tool, const std::string& data, const std::string& restPicture, const std::string& usePicture,
               Vec2 origin);
  void addTowel();
  void addGarbage();
  void addLeaves();
  void addDirty();
  void addPiece(Tool& tool, const std::string& picture, Vec2 designPoint, int tag = Node::kNoTag);
  void addLitter(Tool& tool, const std::string& litter, const std::vector<Vec2>& designPoints,
                 const std::string& boxPicture);

  void touchEventCall(Tool& tool, HBSprite::TouchEventType type);
  void takeTool(Tool& tool);
  void returnTool(Tool& tool);
  static void showTips(const Pieces& pieces);
  static void hideTips(const Pieces& pieces);
  static void showBox(const Tool& tool);
  static void hideBox(const Tool& tool);

  void rectEventCall(Tool& tool, int rectId, HBSprite::RectEventType type);
  bool isCarrying() const { return pickedIndex.has_value(); }
  void pickUp(Tool& tool, int rectId);
  void dropIntoBox(Tool& tool);
  void rubSpot(int rectId);
  void scoopLeaf(int rectId);
  void throwLeaf();
  void sweepLeafPile();

  void checkProgress();
  void swapTools();
  void finishIfClean();

  JTLayer& scene_;
  std::function<void()> onFinished_;
  RefPtr<Sprite> toolbar_;
  Tool towelTool, garbageTool, leaveTool, dirtyTool;
  // The rectangle of the piece that the tongs or the picker carry.
  std::optional<int> pickedIndex;
  bool finishing_ = false;
};

}  // namespace game
