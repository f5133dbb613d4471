// The categories, the grid of their items, and what a chosen item does to the model.
#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/DressedModel.h"
#include "Classes/scene/common/Props.h"
#include "Classes/scene/dressup/DressUpScene.h"
#include "Classes/ui/flow/GameData.h"

namespace game {
namespace {

constexpr float kLongPressSeconds = 0.4f, kDragIconScale = 1.6f;
constexpr float kVoiceDelay = 0.5f;
// The middle of the hair's picture is her face.
constexpr Vec2 kHairSparkle{1 / 4.f, 2 / 3.f};

// These four categories take their pictures from the makeup folder; the other six use the folder
// of the base class.
bool isFromMakeUp(const std::string& type) {
  return type == "hair" || type == "headwear" || type == "necklace" || type == "earings";
}

}  // namespace

void DressUpScene::initGridAndAdapter() {
  // Without a "dress_item" panel tray_ stays null, and init then fails.
  tray_ = SlidingGrid::addTo(*this, {"in_2", "out"});
  if (!tray_) return;
  grid = tray_;
  IAPAdapterM* badging = IAPAdapterM::createM(grid, SlidingGrid::kSelectionPicture);
  adapter = badging;
  // What she already wears from the makeup table is framed when its category is opened.
  for (const auto& [category, index] : GameData::getInstance()->getMakeUpDataMap())
    adapter->rememberChoice(category, index);
  initPicker(*badging);
}

void DressUpScene::initPicker(IAPAdapterM& gridAdapter) {
  picker_.emplace(*this, *grid, gridAdapter,
                  GridPicker::Style{"content/dress/dress/icon/1.png", kLongPressSeconds, kDragIconScale});
  // A tap goes through itemClick, which locks the screen first; a drop goes straight to
  // chooseItem. Both end in delayPlayMusic, which unlocks it.
  picker_->onTapped = [this](long index) { itemClick(grid, index); };
  picker_->onLifted = [this](TargetingSprite& icon) {
    // The place to drop on is a bone named after the open category, such as "hair_1_m" for "hair".
    icon.addResponseRectByBone(model->getBone(currentType + "_1_m"));
  };
  picker_->onDropped = [this](long index) { chooseItem(index); };
}

void DressUpScene::onCheckBoxClick(CheckBox* sender, CheckBox::EventType type) {
  playSound("sound/tool/select7.mp3");
  // Unchecking the open category only closes the tray; currentType keeps its value.
  if (type == CheckBox::EventType::UNSELECTED) return hideGrid();

  for (const char* name : btnName)
    if (auto* box = findViewByName<CheckBox>(getRoot(), name)) box->setSelected(box == sender);
  // This has to be set before the grid is filled, since getDressRootPath chooses the folder by it.
  currentType = sender->getName();
  changeGridData(currentType);
  showGrid();
  if (currentType == "shoes") lowerTableForShoes();
}

std::string DressUpScene::getDressRootPath() {
  return isFromMakeUp(currentType) ? "content/makeup" : DressLayer::getDressRootPath();
}

Adapter::Items DressUpScene::loadIconData(const std::string& type) {
  return iconCache.try_emplace(type, SlidingGrid::loadTiles(getIconPath(type))).first->second;
}

void DressUpScene::itemClick(GridView*, long index) {
  // The lock is lifted by delayPlayMusic, half a second after the choice. Without that call the
  // screen would stay locked.
  GameHelper::lockScreen();
  chooseItem(index);
}

void DressUpScene::chooseItem(long index) {
  DressLayer::itemClick(grid, index);
  playSound("sound/tool/tweezers_pick.mp3");
  runAction(act::after(kVoiceDelay, [this] { delayPlayMusic(); }));
}

// The order matters: the base class changes the clothes, completeOutfit settles which bones show,
// and the sparkles then look up the picture on the item's bone.
void DressUpScene::changeClothes(const std::string& type, long index, bool hideMissing) {
  DressLayer::changeClothes(type, index, hideMissing);
  completeOutfit(type);
  playParticleSystem(type);
}

// She wears either a dress, or a top and a bottom. A bone that shows nothing keeps its picture for later.
void DressUpScene::completeOutfit(const std::string& type) {
  const auto setWorn = [this](const char* boneName, bool worn) {
    if (Bone* bone = model->getBone(boneName)) bone->showDisplay(worn ? 0 : Bone::kNoDisplay);
  };
  const bool isTwoPiece = type == "top" || type == "bottom";
  // A coat or shoes, for example, go with either outfit and change nothing here.
  if (!isTwoPiece && type != "dress") return;
  takeOffSwimsuit(model);
  // For "top" the dress is hidden and both top_1 and bottom_1 show their first display, so she is
  // never left with half an outfit. For "dress" those two are hidden, and dress_1 is left as the
  // base class set it.
  if (isTwoPiece) setWorn("dress_1", false);
  setWorn("top_1", isTwoPiece);
  setWorn("bottom_1", isTwoPiece);
}

void DressUpScene::playParticleSystem(const std::string& type) {
  const Node* item = model->getDisplay(type + "_1");
  // No picture on the bone means nothing to sparkle on.
  if (!item) return;
  // The factor is a share of the picture's size: hair 400 wide and 300 high sparkles at (100,
  // 200), anything else at its middle.
  const Vec2 spot = item->getContentSize().extent() * (type == "hair" ? kHairSparkle : kAnchorCenter);
  addParticle(getContentLayer(), "particle/dress.plist", item->convertToWorldSpace(spot), kTopmostZ);
}

}  // namespace game
