/*
 * Asks a host object for icon and button image paths, tells it to load or show its games, and
 * passes its download event on to KMVMoreGameManager. Outgoing calls go through the rows below;
 * the path getters share askForPath(), which traces what came back. The download event travels the
 * other way and reaches the manager's callback first, then its delegate.
 */
#include "Classes/bridge/wire/MoreGamesJNI.h"

#include "Classes/bridge/KMVMoreGameManager.h"

namespace game {
namespace {

// Builds a row for a method that takes nothing and returns a string. Without a call failure text
// of its own, the row logs the lookup text again on each call that finds no method.
constexpr HostMethod pathGetter(const char* name, const char* lookupFailure, const char* callFailure = nullptr) {
  return {name, "()Ljava/lang/String;", lookupFailure, callFailure ? callFailure : lookupFailure};
}

constexpr HostMethod kInit{"init", "()V", "get Method init Failed!", "MoreGamesJNI::init failed!"};
constexpr HostMethod kRefresh{"refreshIcons", "()V", "get Method refreshIcons Failed!",
                              "MoreGamesJNI::refresh() failed!"};
constexpr HostMethod kShow{"show", "(ILjava/util/HashMap;)V", "get Method show Failed!",
                           "MoreGamesJNI::show() failed!"};
constexpr HostMethod kIcons{"getIconsPath", "()Ljava/util/ArrayList;", "get Method getIconsPath Failed!",
                            "MoreGamesJNI::getIconsPath() failed!"};
constexpr HostMethod kButton = pathGetter("getButtonImagePath", "get Method getButtonImagePath Failed!");
constexpr HostMethod kDefaultIcon = pathGetter("getDefaultAppIconPath", "get Method getDefaultAppIconPath Failed!");
constexpr HostMethod kFirstIcon =
    pathGetter("getFirstAppIconPath", "get Method getFirstAppIconPath Failed!", "get getFirstAppIconPath Failed!");
constexpr HostMethod kSmallButton = pathGetter("getSmallButtonImagePath", "get Method getSmallButtonImagePath Failed!");

void tracePath(const std::string& path) { hostLog("----+++---" + path); }

}  // namespace

MoreGamesJNI::MoreGamesJNI()
    : HostBridge({
          .classFailure = "get MoreGamesJni class Failed!",
          .objectFailure = "Cache Java Obj Failed!",
          .methods = {&kInit, &kRefresh, &kShow, &kIcons, &kButton, &kDefaultIcon, &kFirstIcon, &kSmallButton},
      }) {}

void MoreGamesJNI::initMoreGame() { call(kInit); }
void MoreGamesJNI::refresh() { call(kRefresh); }
// A null `extras` is sent as an empty map, so the host gets a map either way.
void MoreGamesJNI::show(int type, const TextMap* extras) { call(kShow, type, extras ? *extras : TextMap()); }

TextList MoreGamesJNI::getIconsPath() {
  // The list is empty both when the host has none to give and when the method is missing.
  const TextList paths = ask(kIcons, TextList());
  for (const std::string& path : paths) tracePath(path);
  return paths;
}

std::string MoreGamesJNI::getDefaultAppIconPath() { return askForPath(kDefaultIcon); }
std::string MoreGamesJNI::getFirstAppIconPath() { return askForPath(kFirstIcon); }
std::string MoreGamesJNI::getSmallButtonImagePath() { return askForPath(kSmallButton); }
std::string MoreGamesJNI::getButtonImagePath() { return askForPath(kButton); }

// Returns the host's string, or an empty one if there is no string in the answer. An empty string
// from the host counts as an answer and is traced like any other.
std::string MoreGamesJNI::askForPath(const HostMethod& method) {
  const HostValue answer = call(method);
  if (const auto* path = std::get_if<std::string>(&answer)) {
    tracePath(*path);
    return *path;
  }
  // If the method was not found, send() has already logged the row's failure text. This line
  // covers a method that was called but gave no string, for example "Method getButtonImagePath
  // return NULL!".
  if (canCall(method)) hostLog(std::string("Method ") + method.name + " return NULL!");
  return {};
}

void MoreGamesJNI::onDownloadImagesFinished() {
  hostLog("----------->MoreGamesJNI::onDownloadImagesFinished()");
  KMVMoreGameManager* manager = KMVMoreGameManager::getInstance();
  // The callback is copied before it runs, so replacing the manager's member from inside it does
  // not touch the copy being called.
  if (const auto callback = manager->downloadImagesFinished) {
    hostLog("----------->MoreGamesJNI::downloadImagesFinished is not null");
    callback();
  }
  // Read after the callback has run, so a delegate that the callback sets or clears already counts
  // here.
  if (manager->delegate) {
    hostLog("----------->MoreGamesJNI:delegate is not null");
    manager->delegate->downloadImagesFinished();
  }
}

}  // namespace game
