/*
 * Creates the shared game data on first use, puts the stored makeup choices on an armature, and
 * compares today's date with the saved one. Each choice is keyed by its part, and that key names
 * both the bone and the picture folder.
 */
#include "Classes/ui/flow/GameData.h"

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr const char* kYearKey = "Year";
constexpr const char* kDayKey = "Day";
constexpr int kFirstCalendarYear = 1900;

}  // namespace

GameData* GameData::getInstance() {
  if (!m_pGameData) m_pGameData = &lasting<GameData>();
  return m_pGameData;
}

void GameData::initMakeToDress(Armature* armature, const std::string& dir) const {
  for (const auto& [part, id] : makeUpChoices_) {
    Bone* bone = armature->getBone(part + "_1");
    Texture* picture = bone ? textures().load(format("%s/%s/%ld.png", dir.c_str(), part.c_str(), id)) : nullptr;
    if (!picture) continue;
    bone->showDisplay(0);
    if (auto* display = bone->getDisplay<Sprite>()) display->setTexture(picture);
  }
}

bool GameData::isNewDay() {
  const std::tm now = gameClock().localTime();
  const int year = kFirstCalendarYear + now.tm_year;
  // The defaults are today's values, so a first run with nothing stored counts as the same day.
  // Both reads must come before the writes below, which would otherwise make the comparisons
  // equal.
  const bool sameDay = settings().getInt(kDayKey, now.tm_yday) == now.tm_yday;
  const bool sameYear = settings().getInt(kYearKey, year) == year;
  settings().set(kYearKey, year);
  settings().set(kDayKey, now.tm_yday);
  settings().flush();

  logInfo(!sameDay    ? "==== New Day !!! ===="
          : !sameYear ? "==== Same day, New Year, Also a New Day !!! ===="
                      : "==== Same day, Same year ====");
  return !sameDay || !sameYear;
}

}  // namespace game
