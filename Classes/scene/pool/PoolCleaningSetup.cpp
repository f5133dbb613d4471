/*
 * Builds the toolbar, the four tools and the dirt that each of them clears. The tools come first,
 * because addPiece registers the rectangle of a piece on the sprite of its tool. A piece enters
 * the tool's list and its rectangles in the same step, so one index serves for both, and the box
 * of a litter tool is registered last. Touches and rectangle hits then go to touchEventCall and
 * rectEventCall with the tool they belong to.
 */
#include "Classes/scene/common/Props.h"
#include "Classes/scene/pool/PoolCleaning.h"
#include "Classes/scene/pool/PoolCleaningLayout.h"
#include "engine/core/Log.h"

namespace game {
namespace {

constexpr Vec2 kGrabberHandle{0.87f, 0.9f}, kGrabberJaws{0.61f, 0.27f};
constexpr Vec2 kNetHandle{0.83f, 0.84f}, kNetHoop{0.28f, 0.39f};
// Every eleventh move of the sponge over a spot counts as one rub.
constexpr int kMovesBetweenRubs = 10;

// In the same order as leavePoints, because the index here becomes the tag with which scoopLeaf
// looks up the net's position.
constexpr Vec2 kLeafPoints[] = {{419, 590}, {412, 344}, {125, 397}, {315, 470}};
constexpr Vec2 kSpotPoints[] = {{45, 599}, {265, 735}, {416, 705}, {595, 632}};

}  // namespace

PoolCleaning::PoolCleaning(JTLayer& scene, std::function<void()> onFinished)
    : scene_(scene), onFinished_(std::move(onFinished)) {
  addTools();
  addTowel();
  addGarbage();
  addLeaves();
  addDirty();
}

void PoolCleaning::addTools() {
  toolbar_ = addSprite(scene_.getUILayer(), "content/cleanpool/pool/toolbar1.png", {320, 170}, kAbovePieces);
  toolbar_->setTag(kToolbarTag);

  addTool(towelTool, "tool_towel", "content/cleanpool/pool/tool_towel.png", "content/cleanpool/clean/tool_towel_u.png",
          {170, 100});
  addTool(garbageTool, "tool_garbage", "content/cleanpool/pool/tool_garbage.png",
          "content/cleanpool/clean/tool_garbage_u.png", {400, 100});
  addTool(leaveTool, "tool_leave", "content/cleanpool/pool/string_bag.png", "content/cleanpool/pool/string_bag_u.png",
          {170, 125});
  addTool(dirtyTool, "tool_dirty", "content/cleanpool/pool/sponge.png", "content/cleanpool/pool/sponge.png", {400, 65});

  // These two are held at the handle but respond at the jaws. Both points are fractions of the
  // picture.
  for (HBSprite* grabber : {towelTool.sprite, garbageTool.sprite}) {
    grabber->setDragPoint(kGrabberHandle);
    grabber->setResponsePoint(kGrabberJaws);
  }
  leaveTool.sprite->setDragPoint(kNetHandle);
  leaveTool.sprite->setResponsePoint(kNetHoop);
  dirtyTool.sprite->setResponsePoint(kAnchorBottomLeft);
  dirtyTool.sprite->setResponsCount(kMovesBetweenRubs);
  // The net and the sponge keep their origin on the toolbar but start 600 lower: the net's {170,
  // 125} becomes {170, -475}.
  for (HBSprite* waiting : {leaveTool.sprite, dirtyTool.sprite})
    waiting->setPosition(waiting->getOriginPos() + kOutOfSight);
}

void PoolCleaning::addTool(Tool& tool, const std::string& data, const std::string& restPicture,
                           const std::string& usePicture, Vec2 origin) {
  tool.restPicture = restPicture;
  tool.usePicture = usePicture;
  tool.sprite = orBlank(HBSprite::create(restPicture));
  tool.sprite->setPosition(origin);
  tool.sprite->setOriginPos(origin);
  tool.sprite->setData(data);
  // The callbacks hold the tool by reference, so the Tool must stay at its address as long as its
  // sprite can call them.
  tool.sprite->setTouchEventCallBack([this, &tool](HBSprite*, auto type, const Touch*) { touchEventCall(tool, type); });
  tool.sprite->setRectEventCallBack([this, &tool](HBSprite*, int id, auto type) { rectEventCall(tool, id, type); });
  toolbar_->addChild(tool.sprite);
}

void PoolCleaning::addTowel() {
  addLitter(towelTool, "towel", {{422, 783}, {517, 651}, {168, 764}, {83, 317}}, "content/cleanpool/clean/basket.png");
}

void PoolCleaning::addGarbage() {
  addLitter(garbageTool, "garbage", {{246, 614}, {77, 661}, {327, 756}, {558, 746}},
            "content/cleanpool/clean/garbage.png");
}

void PoolCleaning::addLeaves() {
  for (int leaf = 0; leaf < std::ssize(kLeafPoints); ++leaf) {
    addPiece(leaveTool, format("content/cleanpool/clean/leaves%d.png", leaf + 1), kLeafPoints[leaf], leaf);
  }
}

void PoolCleaning::addDirty() {
  // Spots need no tag, as they share one picture and are told apart by their index.
  for (const Vec2 point : kSpotPoints) addPiece(dirtyTool, "content/cleanpool/clean/dirty.png", point);
}

void PoolCleaning::addPiece(Tool& tool, const std::string& picture, Vec2 designPoint, int tag) {
  Sprite* piece = addSprite(scene_.getContentLayer(), picture, designPoint);
  piece->setTag(tag);
  tool.pieces.push_back(piece);
  tool.sprite->addResponseRectByNode(piece);
}

// Numbers run from 1 and serve as both file number and tag: the second towel is towel2.png with
// tag 2. With four pieces at rectangles 0 to 3, the box is rectangle 4, and that number drops as
// pieces go.
void PoolCleaning::addLitter(Tool& tool, const std::string& litter, const std::vector<Vec2>& designPoints,
                             const std::string& boxPicture) {
  tool.litter = litter;
  int number = 0;
  for (const Vec2 point : designPoints) {
    ++number;
    addPiece(tool, format("content/cleanpool/clean/%s%d.png", litter.c_str(), number), point, number);
  }
  // The rectangle stays where the box stands while it is out.
  tool.box = addSprite(scene_.getContentLayer(), boxPicture, kBoxOut, kAbovePieces);
  tool.sprite->addResponseRectByNode(tool.box);
  tool.box->setPosition(designPoint(kBoxAway));
}

}  // namespace game
