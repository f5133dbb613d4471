/*
 * Passes each request for the more-games page to the MoreGamesJNI singleton and hands its answers
 * back unchanged. These methods keep no copy of the paths, so every getter asks the bridge again,
 * and neither the delegate nor the callback is touched here.
 */
#include "Classes/bridge/KMVMoreGameManager.h"

#include "Classes/bridge/wire/MoreGamesJNI.h"

namespace game {
namespace {

MoreGamesJNI& bridge() { return *MoreGamesJNI::getInstance(); }

}  // namespace

void KMVMoreGameManager::refresh() { bridge().initMoreGame(); }
void KMVMoreGameManager::show(MoreGameAnimationType type, const TextMap* extras) { bridge().show(type, extras); }

TextList KMVMoreGameManager::getIconsPath() { return bridge().getIconsPath(); }
std::string KMVMoreGameManager::getDefaultAppIconPath() { return bridge().getDefaultAppIconPath(); }
std::string KMVMoreGameManager::getFirstAppIconPath() { return bridge().getFirstAppIconPath(); }
std::string KMVMoreGameManager::getSmallButtonImagePath() { return bridge().getSmallButtonImagePath(); }
std::string KMVMoreGameManager::getButtonImagePath() { return bridge().getButtonImagePath(); }

}  // namespace game
