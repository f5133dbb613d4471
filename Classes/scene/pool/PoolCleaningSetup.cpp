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

  addTool(towels_, "content/cleanpool/pool/tool_towel.png", "content/cleanpool/clean/tool_towel_u.png", {170, 100});
  addTool(garbage_, "content/cleanpool/pool/tool_garbage.png", "content/cleanpool/clean/tool_garbage_u.png", {400, 100});
  addTool(leaves_, "content/cleanpool/pool/string_bag.png", "content/cleanpool/pool/string_bag_u.png", {170, 125});
  addTool(dirt_, "content/cleanpool/pool/sponge.png", "content/cleanpool/pool/sponge.png", {400, 65});

  for (HBSprite* grabber : {towels_.tool, garbage_.tool}) {
    grabber->setDragPoint(kGrabberHandle);
    grabber->setResponsePoint(kGrabberJaws);
  }
  leaves_.tool->setDragPoint(kNetHandle);
  leaves_.tool->setResponsePoint(kNetHoop);
  dirt_.tool->setResponsePoint(kAnchorBottomLeft);
  dirt_.tool->setResponsCount(kMovesBetweenRubs);
  for (HBSprite* waiting : {leaves_.tool, dirt_.tool}) waiting->setPosition(waiting->getOriginPos() + kOutOfSight);
}

void PoolCleaning::addTool(Chore& chore, const std::string& restPicture, const std::string& usePicture, Vec2 origin) {
  chore.restPicture = restPicture;
  chore.usePicture = usePicture;
  chore.tool = orBlank(HBSprite::create(restPicture));
  chore.tool->setPosition(origin);
  chore.tool->setOriginPos(origin);
  chore.tool->setData("tool_" + chore.name);
  chore.tool->setTouchEventCallBack([this, &chore](HBSprite*, auto type, const Touch*) { touchEventCall(chore, type); });
  chore.tool->setRectEventCallBack([this, &chore](HBSprite*, int id, auto type) { rectEventCall(chore, id, type); });
  toolbar_->addChild(chore.tool);
}

void PoolCleaning::addTowel() {
  addLitter(towels_, {{422, 783}, {517, 651}, {168, 764}, {83, 317}}, "content/cleanpool/clean/basket.png");
}

void PoolCleaning::addGarbage() {
  addLitter(garbage_, {{246, 614}, {77, 661}, {327, 756}, {558, 746}}, "content/cleanpool/clean/garbage.png");
}

void PoolCleaning::addLeaves() {
  for (int leaf = 0; leaf < std::ssize(kLeafPoints); ++leaf) {
    addPiece(leaves_, format("content/cleanpool/clean/leaves%d.png", leaf + 1), kLeafPoints[leaf], leaf);
  }
}

void PoolCleaning::addDirty() {
  for (const Vec2 point : kSpotPoints) addPiece(dirt_, "content/cleanpool/clean/dirty.png", point);
}

void PoolCleaning::addPiece(Chore& chore, const std::string& picture, Vec2 designPoint, int tag) {
  Sprite* piece = addSprite(scene_.getContentLayer(), picture, designPoint);
  piece->setTag(tag);
  chore.pieces.push_back(piece);
  chore.tool->addResponseRectByNode(piece);
}

void PoolCleaning::addLitter(Chore& chore, const std::vector<Vec2>& designPoints, const std::string& boxPicture) {
  int number = 0;
  for (const Vec2 point : designPoints) {
    ++number;
    addPiece(chore, format("content/cleanpool/clean/%s%d.png", chore.name.c_str(), number), point, number);
  }
  // The rectangle stays where the box stands while it is out.
  chore.box = addSprite(scene_.getContentLayer(), boxPicture, kBoxOut, kAbovePieces);
  chore.tool->addResponseRectByNode(chore.box);
  chore.box->setPosition(designPoint(kBoxAway));
}

}  // namespace game
