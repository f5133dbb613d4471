#include <algorithm>
#include <span>

#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "engine/core/Random.h"

namespace game {

using namespace makeup;

namespace {

// What she says about some tools. A line with several takes has their number, from 1, after its name.
struct Remark {
  ToolRange tools;
  const char* line;
  int takes = 1;
};

constexpr Remark kAfterUse[] = {
    {kCleansers, "spa_faceclean", 2}, {kSprayer, "spa_sprayer"},      {kEyeMasks, "spa_eyemask", 2},
    {kPowder, "spa_powder"},          {kShadows, "makeup_shadow", 3}, {kFirstFacePaint, "makeup_face_", 2},
};
constexpr Remark kAfterItem[] = {
    {kLensCase, "makeup_eye"},     {kBrowPencil, "makeup_brow1"}, {kShadowBrush, "makeup_shadow2"},
    {kFacePaints, "makeup_face2"}, {kHair, "makeup_hair", 3},     {kHeadwear, "makeup_hairwear", 3},
};
constexpr const char* kAboutAnything[] = {"makeup_blusher1", "makeup_blusher2", "makeup_brow2",  "makeup_eyelash1",
                                          "makeup_eyelash2", "makeup_gloss1",   "makeup_gloss2", "makeup_rouge1",
                                          "makeup_rouge2",   "makeup_shadow1",  "makeup_shadow3"};

std::string pathOf(const std::string& line) { return "sound/model/make/" + line + ".mp3"; }

// False when she has nothing particular to say about the tool.
bool say(std::span<const Remark> remarks, const ToolPageControl& tray, const Tool* tool) {
  const auto remark = std::ranges::find_if(remarks, [&](const Remark& it) { return it.tools.positionOf(tray, tool); });
  if (remark == remarks.end()) return false;
  playSound(pathOf(remark->line + (remark->takes > 1 ? std::to_string(randomBelow(remark->takes) + 1) : "")));
  return true;
}

}  // namespace

void MakeUpScene::initRandMusic() {
  for (const char* line : kAboutAnything) voice_.voiceFiles.push_back(pathOf(line));
}

void MakeUpScene::remarkOnUse(const Tool* tool) {
  if (!say(kAfterUse, *tray, tool)) voice_.speak();
}

void MakeUpScene::delayPlayMusic() {
  PWAudioUtil::getInstance()->stopAllEffect();
  if (!say(kAfterItem, *tray, currentGridTool)) voice_.speak();
}

}  // namespace game
