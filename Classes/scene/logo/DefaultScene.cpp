/*
 * Shows a logo in the middle of the screen for five seconds and then enters the home scene;
 * EmptyScene goes there as soon as it is entered. playAnim and continueFlourish form a chain, in
 * which each sprite sheet's end calls the next step and the last step puts the logo back.
 */
#include "Classes/scene/logo/DefaultScene.h"

#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/flow/SceneEnterController.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

constexpr float kLogoSeconds = 5;
constexpr float kSecondsPerFrame = 0.08f;

void goHome() { SceneEnterController::getInstance()->enterHomeSceneWithCrossPromo(); }

// Cells are taken row by row. With 8 columns, frame 9 is in column 1 of row 1, both counted from
// 0. A count below rows times columns leaves the last cells out, as 15 does in a sheet of 2 by 8.
std::vector<SpriteFrame> cutSheet(Texture* sheet, int rows, int columns, int count) {
  const Vec2 cell = sheet->size().extent() / Vec2(columns, rows);
  std::vector<SpriteFrame> frames;
  for (int i = 0; i < count; ++i) frames.emplace_back(sheet, Rect(Vec2(i % columns, i / columns) * cell, Size(cell)));
  return frames;
}

}  // namespace

DefaultScene::~DefaultScene() {
  // The logo is large and never needed again, so its sprite must be gone before the purge.
  for (Node* child : getChildren())
    if (auto* sprite = dynamic_cast<Sprite*>(child)) sprite->setTexture(nullptr);
  textures().purgeUnused();
}

bool DefaultScene::init() {
  showLogo();
  runAction(act::after(kLogoSeconds, goHome));
  return true;
}

void DefaultScene::showLogo() {
  removeAllChildren();
  if (Sprite* logo = Sprite::create("content/default/studio_loading.jpg")) {
    logo->setPosition(PWVisibleRect::getCenterOfScene());
    addChild(logo);
  }
}

void DefaultScene::playAnim(int rows, int columns, int frames, Vec2 position, const std::string& file, int next,
                            float delay) {
  Texture* sheet = textures().load(file);
  Sprite* carrier = Sprite::create("content/default/transparent.png");
  // A missing picture skips its own step but does not break the chain.
  if (!sheet || !carrier) return continueFlourish(next);
  carrier->setPosition(position);
  addChild(carrier);
  carrier->runAction(act::sequence({act::animate(cutSheet(sheet, rows, columns, frames), delay),
                                    act::call([this, next] { continueFlourish(next); })}));
}

void DefaultScene::continueFlourish(int step) {
  if (step == 0)
    playAnim(2, 8, 15, PWVisibleRect::getPosition(545, 585), "content/default/right1.png", 1, kSecondsPerFrame);
  if (step == 1)
    playAnim(3, 6, 18, PWVisibleRect::getPosition(510, 441), "content/default/right2.png", 2, kSecondsPerFrame);
  // showLogo removes all children, and with them the carriers of the earlier steps.
  if (step == 2) showLogo();
}

void EmptyScene::onEnter() {
  Layer::onEnter();
  goHome();
}

}  // namespace game
