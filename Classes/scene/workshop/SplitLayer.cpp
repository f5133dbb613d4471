/*
 * Leads a finger around an outline by a fixed list of stations, with one dot lit at a time. An
 * invisible cursor sprite turns the drag into rectangle events, and the event for the lit dot
 * plays the scissors, may free a scrap and lights the next dot. The span of remaining snips holds
 * all the progress: its front is the dot now expected, and when it runs empty the done callback
 * follows after a pause.
 */
#include "Classes/scene/workshop/SplitLayer.h"

#include "Classes/scene/common/Props.h"
#include "Classes/scene/common/Sounds.h"
#include "Classes/scene/workshop/Design.h"
#include "Classes/util/Callback.h"

namespace game {
namespace {

using Snip = SplitLayer::Snip;

// Each entry names the dot to reach and, if there is a second number, the scrap that comes off
// there. {2, 0} frees scrap 0 at dot 2, and the closing {0, 1} returns to the first dot and frees
// scrap 1.
constexpr Snip kAroundOnePiece[] = {{0}, {1}, {2, 0}, {3}, {4, 2}, {5}, {6, 3}, {7}, {0, 1}};
// Two closed loops: dots 0 to 3 and back to 0 for scraps 0 and 1, then dots 4 to 7 and back to 4
// for scraps 2 and 3.
constexpr Snip kAroundTopThenBottom[] = {{0}, {1}, {2, 0}, {3}, {0, 1}, {4}, {5}, {6, 2}, {7}, {4, 3}};

struct CuttingPattern {
  std::span<const Snip> snips;
  Vec2 dots[8];  // as fractions of the outline picture
};

// clang-format off
constexpr CuttingPattern kPatterns[Design::kStyleCount] = {
    {kAroundTopThenBottom, {{.54, .74}, {.25, .69}, {.54, .65}, {.81, .70}, {.53, .35}, {.21, .34}, {.51, .11}, {.81, .34}}},
    {kAroundTopThenBottom, {{.52, .81}, {.26, .65}, {.54, .59}, {.77, .67}, {.53, .30}, {.17, .23}, {.51, .11}, {.80, .26}}},
    {kAroundOnePiece,      {{.52, .69}, {.26, .64}, {.45, .50}, {.24, .34}, {.51, .11}, {.78, .33}, {.59, .51}, {.78, .64}}},
    {kAroundTopThenBottom, {{.49, .75}, {.25, .67}, {.52, .51}, {.74, .69}, {.51, .34}, {.23, .26}, {.52, .12}, {.79, .26}}},
    {kAroundTopThenBottom, {{.52, .63}, {.29, .69}, {.52, .60}, {.75, .70}, {.53, .43}, {.23, .32}, {.52, .14}, {.79, .31}}},
    {kAroundOnePiece,      {{.53, .70}, {.28, .61}, {.35, .47}, {.23, .25}, {.52, .11}, {.79, .24}, {.68, .48}, {.78, .66}}},
};
// clang-format on

constexpr Vec2 kOutlineSize{481, 651};
constexpr Vec2 kClothPoint{320, 540};
constexpr int kScrapCount = 4;
constexpr int kOutlineZ = 5, kParticleZ = 200;
constexpr float kSecondsUntilDone = 1;
constexpr const char* kPlainDot = "content/bikinidesgin/tools/dot_2.png";
constexpr const char* kLitDot = "content/bikinidesgin/tools/dot_1.png";

}  // namespace

bool SplitLayer::init(int style, int colour) {
  // Styles count from 1 and the patterns from 0, so a style outside this range would index beyond
  // the table.
  if (style < 1 || style > Design::kStyleCount) return false;
  addBikiniPart(style, colour);
  addShap(style);
  addDots(style);
  return true;
}

void SplitLayer::addBikiniPart(int style, int colour) {
  bikiniPart_ = BikiniPartNode::create(format("bikinidesgin/cover/bikini%d.png", style),
                                       format("bikinidesgin/cloth/%d.png", colour),
                                       numberedFrames(format("bikinidesgin/cloth/%d_", colour), kScrapCount));
  bikiniPart_->setPosition(designPoint(kClothPoint));
  addChild(bikiniPart_);
}

void SplitLayer::addShap(int style) {
  outline_ = addSprite(this, format("bikinidesgin/shape/shape_%d.png", style), kClothPoint, kOutlineZ);
  outline_->setName("shap");
}

void SplitLayer::addDots(int style) {
  cursor_ = orBlank(MoveIconSprite::create(kPlainDot));
  // The cursor is only there to be dragged; the particles show where the cut is.
  cursor_->setOpacity(0);
  cursor_->setRectEventCallBack([this](MoveIconSprite*, int id, auto type) { rectEventCall(id, type); });
  cursor_->setTouchEventCallBack([this](MoveIconSprite*, auto type) { followWithParticle(type); });
  outline_->addChild(cursor_);

  const CuttingPattern& pattern = kPatterns[style - 1];
  for (const Vec2 place : pattern.dots) {
    // The fractions become points of the outline: {.54, .74} of 481 by 651 is about (260, 482).
    Sprite* dot = addPicture(outline_, kPlainDot, place * kOutlineSize);
    // The tag is the dot's index in dots_, the same number that the snips use.
    dot->setTag(static_cast<int>(dots_.size()));
    dots_.push_back(dot);
    cursor_->addResponseRectByNode(dot);
  }
  // The span only views the constant table, so shortening it later copies and alters nothing
  // there.
  snipsLeft_ = pattern.snips;
  anctionTip(snipsLeft_.front().dot);
}

void SplitLayer::followWithParticle(MoveIconSprite::TouchEventType type) {
  if (type == MoveIconSprite::TouchEventType::ENDED) {
    removeChild(std::exchange(cutParticle_, nullptr));
  } else if (type == MoveIconSprite::TouchEventType::MOVED) {
    const Vec2 finger = convertToNodeSpace(cursor_->getJudgePosition());
    // One endless emitter serves the whole drag; it is made at the first move and after that only
    // shifted.
    if (cutParticle_) return cutParticle_->setPosition(finger);
    cutParticle_ = addParticle(this, "particle/cut.plist", finger, kParticleZ, ParticleSystem::kEndless);
  }
}

void SplitLayer::rectEventCall(int id, MoveIconSprite::RectEventType type) {
  // Dots touched out of turn are ignored, so the outline cannot be cut in another order or a
  // station skipped.
  if (type != MoveIconSprite::RectEventType::ENTER || id != snipsLeft_.front().dot) return;
  // This reads the front snip for its scrap, so it has to run before the span is shortened.
  moveBikiniPart();
  stopAction(id);
  snipsLeft_ = snipsLeft_.subspan(1);
  snipsLeft_.empty() ? finish() : anctionTip(snipsLeft_.front().dot);
}

void SplitLayer::moveBikiniPart() {
  if (const auto scrap = snipsLeft_.front().freedScrap) bikiniPart_->movePart(*scrap);
  playSound("sound/ui/scissors.mp3");
}

void SplitLayer::anctionTip(int index) {
  dots_[index]->setPicture(kLitDot);
  dots_[index]->runAction(pulse(0.75f, 0.7f, 0.8f, 1.1f));
}

void SplitLayer::stopAction(int index) {
  dots_[index]->setPicture(kPlainDot);
  dots_[index]->stopAllActions();
  // The pulse may be stopped at any size, so the scale is set back by hand.
  dots_[index]->setScale(1);
}

void SplitLayer::finish() {
  // With no snips left there is no front to compare with, so the rectangles are taken away before
  // another dot can be entered.
  cursor_->removeAllRect();
  runAction(act::after(kSecondsUntilDone, [this] { callIfSet(doneCall_); }));
}

}  // namespace game
