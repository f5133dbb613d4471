/*
 * Lays out a wide scrolling map and turns taps on its guests into scene changes. One table drives
 * it all: each entry gives a figure, the touch area over it, a voice line and a destination, and
 * the tag of the area leads back to the entry. On entering, the map jumps to its far end and
 * glides back once the transition is over. A touch counts as a tap only if the map has hardly
 * moved under it.
 */
#include "Classes/scene/map/MapScene.h"

#include "Classes/bridge/Analytics.h"
#include "Classes/component/depends/GameHelper.h"
#include "Classes/scene/common/Figures.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

// The figure's origin and the middle of its touch area are separate points, both in the
// coordinates of the unscaled map, so moving a guest means changing both.
struct Guest {
  Vec2 position;
  Vec2 areaCenter;
  Size areaSize;
  SceneEntry destination;
  const char* voice;
  int zOrder = 0;
};

using Go = SceneEnterController;
// The order is tied to the files: the first entry uses animation/map/model_1, the fifth model_5.
// The entry with zOrder 10 stands in front of the foreground picture at 5, the others behind it.
constexpr Guest kGuests[] = {
    {{2680, -400}, {2720, 240}, {250, 500}, &Go::enterPhotoScene, "photo"},
    {{740, 760}, {730, 860}, {100, 150}, &Go::enterMini2Scene, "mini2"},
    {{965, 550}, {950, 760}, {100, 400}, &Go::enterMini2Scene, "mini2", 10},
    {{1670, 620}, {1670, 765}, {150, 340}, &Go::enterMakeupScene, "makeup"},
    {{-135, 60}, {334, 460}, {180, 430}, &Go::enterBikiniDesignScene, "bikinidesign"},
    {{2245, 640}, {2260, 830}, {150, 350}, &Go::enterDressScene, "dressup"},
    {{1325, 250}, {1322, 520}, {120, 250}, &Go::enterMini1Scene, "mini1"},
    {{1740, 0}, {1800, 380}, {150, 300}, &Go::enterSpaScene, "spa"},
};

constexpr int kPanels = 3;
constexpr float kPanelWidth = 1076;
constexpr float kMapWidth = 3072, kRightMargin = 10;
constexpr int kForegroundZ = 5, kPickAreaZ = 20;
constexpr float kGlideSeconds = 5;
constexpr float kLongestTapScroll = 30;
// Long enough to hear where the guest is taking us.
constexpr float kInvitationSeconds = 1.5f;

}  // namespace

bool MapScene::init() {
  if (!JTLayer::init()) return false;
  initScrollView();
  initElements();
  initAnimation();
  addButtonLayer();
  buttonLayer->setMapBtnVisable(false);
  return true;
}

void MapScene::initScrollView() {
  const float scale = GameHelper::getScale();
  scrollView_ = ScrollView::create();
  scrollView_->setAnchor(kAnchorBottomLeft);
  scrollView_->setContentSize(visibleSize());
  // The width follows the scale of the map: at scale 1 it is 3072 - 10, or 3062.
  scrollView_->setInnerSize({kMapWidth * scale - kRightMargin, visibleSize().height});
  scrollView_->setClipping(false);
  addToContentLayer(scrollView_);

  // One scaled node holds pictures, figures and touch areas, so they all share the map's
  // coordinates and stay aligned at any scale.
  container_ = Node::create();
  container_->setScale(scale);
  scrollView_->addChild(container_);
}

void MapScene::addPicture(const std::string& path, Vec2 position, Vec2 anchor, int zOrder) {
  Sprite* picture = Sprite::create(path);
  // A picture that cannot be loaded is left out, and the rest of the map is still built.
  if (!picture) return;
  picture->setAnchor(anchor);
  picture->setPosition(position);
  container_->addChild(picture, zOrder);
}

void MapScene::initElements() {
  std::vector<std::string> panels;
  for (int number = 1; number <= kPanels; ++number) panels.push_back(format("content/map/bg_%d.png", number));
  textures().preload(panels);
  // The panels stand side by side from the left, at x 0, 1076 and 2152.
  for (int i = 0; i < kPanels; ++i) addPicture(panels[i], {i * kPanelWidth, 0}, kAnchorBottomLeft);
  addPicture("content/map/bg_4.png", {805, 720}, kAnchorCenter, kForegroundZ);
  addPicture("content/map/bg_5.png", {1322, 422}, kAnchorCenter);
}

void MapScene::initAnimation() {
  for (int index = 0; const Guest& guest : kGuests) {
    if (Skeleton* skeleton = loadFigure(format("animation/map/model_%d", index + 1), "01")) {
      skeleton->setPosition(guest.position);
      container_->addChild(skeleton, guest.zOrder);
    }
    // The area is made even if the figure could not be loaded, so the activity can still be
    // reached and the tags keep in step with the table.
    TouchLayer* area = TouchLayer::create(guest.areaSize);
    area->setPosition(guest.areaCenter);
    area->setTouchEventCallBack(std::bind_front(&MapScene::touchLayerCall, this));
    container_->addChild(area, kPickAreaZ, index++);
  }
}

void MapScene::onEnter() {
  Activity::onEnter();
  scrollView_->jumpTo(scrollView_->getMaxOffset());
}

void MapScene::onEnterTransitionDidFinish() {
  Activity::onEnterTransitionDidFinish();
  scrollView_->glideTo(0, kGlideSeconds);
}

void MapScene::onFirstEnter() {
  Analytics::getInstance()->sendScreenEvent("vekko2.0_map");
  playSound(format("sound/model/map/model%d.mp3", GameData::getInstance()->getModelId()));
}

void MapScene::touchLayerCall(TouchLayer* area, TouchLayer::TouchEventType type) {
  // A guest travels with the finger, so a touch that scrolled the map also ends on her.
  if (type == TouchLayer::TouchEventType::BEGAN) offsetAtTouch_ = scrollView_->getOffset();
  // Tested on each event and not just at the end, so a scroll that returns to its start is still
  // no tap. From offset 100, reaching 130 is allowed, but 131 empties the value until the next
  // touch begins.
  if (offsetAtTouch_ && std::abs(scrollView_->getOffset() - *offsetAtTouch_) > kLongestTapScroll)
    offsetAtTouch_.reset();
  if (type == TouchLayer::TouchEventType::ENDED && offsetAtTouch_) followGuest(area);
}

void MapScene::followGuest(TouchLayer* area) {
  // The tag was set from the entry's index in initAnimation, so it is a valid place in the table.
  const Guest& guest = kGuests[area->getTag()];
  GameHelper::lockScreen();
  // After this touch has reached the view too, which would otherwise coast on.
  runAction(act::call([this] { scrollView_->stopScrolling(); }));
  playSound(format("sound/model/map/%s.mp3", guest.voice));
  if (ParticleSystem* sparkles = ParticleSystem::create("particle/map_enter4.plist")) {
    // The sparkles are a child of the area, so they are placed at its middle in its own
    // coordinates.
    sparkles->setPosition(guest.areaSize.center());
    area->addChild(sparkles);
  }
  // Capturing the guest by reference is sound because the table is static and outlives this call.
  runAction(act::after(kInvitationSeconds, [&guest] { goTo(guest.destination); }));
}

bool MapScene::onBackKeyDown() {
  SceneEnterController::getInstance()->dialogEnterHomeScene(nullptr);
  return true;
}

}  // namespace game
