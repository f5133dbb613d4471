/*
 * Chooses what the model says after a tool has been used or an item picked. Each case has its own
 * table of remarks by tool range, and the first match is played. If there is none, voice_ speaks
 * instead, with the general lines that initRandMusic has given it.
 */
#include <algorithm>
#include <span>

#include "Classes/scene/makeup/MakeUpScene.h"
#include "Classes/scene/makeup/MakeUpTray.h"
#include "engine/core/Random.h"

namespace game {

using namespace makeup;

namespace {

// What she says about some tools. A line with several takes has their number, from 1, in its name.
struct Remark {
  // A line with more than one take needs a %d for the number.
  ToolRange tools;
  const char* line;
  int takes = 1;
};

constexpr Remark kAfterUse[] = {
    {kCleansers, "spa_faceclean%d.mp3", 2}, {kSprayer, "spa_sprayer.mp3"},
    {kEyeMasks, "spa_eyemask%d.mp3", 2},    {kPowder, "spa_powder.mp3"},
    {kShadows, "makeup_shadow%d.mp3", 3},   {kFirstFacePaint, "makeup_face_%d.mp3", 2},
};
constexpr Remark kAfterItem[] = {
    {kLensCase, "makeup_eye.mp3"},     {kBrowPencil, "makeup_brow1.mp3"}, {kShadowBrush, "makeup_shadow2.mp3"},
    {kFacePaints, "makeup_face2.mp3"}, {kHair, "makeup_hair%d.mp3", 3},   {kHeadwear, "makeup_hairwear%d.mp3", 3},
};
constexpr const char* kAboutAnything[] = {"makeup_blusher1.mp3", "makeup_blusher2.mp3", "makeup_brow2.mp3",
                                          "makeup_eyelash1.mp3", "makeup_eyelash2.mp3", "makeup_gloss1.mp3",
                                          "makeup_gloss2.mp3",   "makeup_rouge1.mp3",   "makeup_rouge2.mp3",
                                          "makeup_shadow1.mp3",  "makeup_shadow3.mp3"};

std::string pathOf(const std::string& line) { return "sound/model/make/" + line; }

// False when she has nothing particular to say about the tool.
bool say(std::span<const Remark> remarks, const ToolPageControl& tray, const Tool* tool) {
  // positionOf gives 0 for a tool outside the range, which counts here as no match.
  const auto remark = std::ranges::find_if(remarks, [&](const Remark& it) { return it.tools.positionOf(tray, tool); });
  if (remark == remarks.end()) return false;
  // With two takes the random number is 0 or 1, so the file number is 1 or 2. With one take it is
  // 1, and a line without %d leaves it unused.
  playSound(pathOf(format(remark->line, randomBelow(remark->takes) + 1)));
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
  // Silences effects that are still playing, such as an earlier remark, so that two lines do not
  // run over each other.
  PWAudioUtil::getInstance()->stopAllEffect();
  if (!say(kAfterItem, *tray, currentGridTool)) voice_.speak();
}

}  // namespace game
