/*
 * Runs the game on the harness: launches it once, moves it to a scene, and finds and taps nodes
 * there. Lookups go through the director's running scene and answer null when there is none.
 * Sounds are recorded by an observer for timesPlayed().
 */
#include "tests/support/GameSession.h"

#include <algorithm>

#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/flow/GameData.h"
#include "engine/audio/Audio.h"

namespace game {

GameSession::GameSession(Size screen) : Harness(screen) {
  Audio::instance().setObserver([this](const std::string& path) { played_.push_back(path); });
}

GameSession::~GameSession() {
  director().shutDown();
  // The observer holds `this`, so it must go before the session does.
  Audio::instance().setObserver(nullptr);
}

void GameSession::launch() {
  // The flag is set before the launch, so startChange() can call this every time.
  if (std::exchange(launched_, true)) return;
  app.onLaunch();
  runFrames();
}

void GameSession::startChange(SceneEntry entry, int model) {
  launch();
  GameData::getInstance()->setModelId(model);
  goTo(entry);
  runFrames();
}

Node* GameSession::findIf(const std::function<bool(Node&)>& matches) {
  Scene* scene = director().getRunningScene();
  return scene ? scene->findIf(matches) : nullptr;
}

Node* GameSession::findNamed(const std::string& name) {
  return findIf([&](Node& node) { return node.getName() == name; });
}

void GameSession::tapNamed(const std::string& name) {
  if (const Node* node = findNamed(name))
    tap(node);
  else
    logError("There is no \"%s\" to tap", name.c_str());
}

Vec2 GameSession::design(Vec2 point) { return point + PWVisibleRect::getDesignOffset(); }

bool GameSession::sitThroughAd() {
  return runUntil([] { return !SceneManager::getInstance()->isBetweenScenes(); });
}

void GameSession::shoot(const std::string& name) {
  const Size screen = director().getFrameSize();
  // Shots on other screens get names of their own, such as "shop-800x600" for "shop".
  saveShot(screen == kDefaultScreen ? name : format("%s-%gx%g", name.c_str(), screen.width, screen.height));
}

int GameSession::timesPlayed(const std::string& text) const {
  return std::ranges::count_if(played_, [&](const std::string& path) { return path.find(text) != path.npos; });
}

}  // namespace game
