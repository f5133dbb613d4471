/*
 * Holds one pattern at a time and listens to it as its delegate. loadPattern takes the old pattern
 * off its parent, creates the new one hidden and registers here; in debug mode, loadEnded then
 * shows and saves each result.
 */
#include "Classes/depends/component/scribble/PatternHolder.h"

#include "engine/platform/Files.h"

namespace game {
namespace {

constexpr int kPatternZ = -1;

}  // namespace

void PatternHolder::setPatternNode(Pattern* pattern) {
  if (pattern != pattern_) stopListening();
  pattern_ = pattern;
}

void PatternHolder::stopListening() {
  // If someone else has become the pattern's delegate meanwhile, that one stays.
  if (pattern_ && pattern_->getDelegate() == this) pattern_->setDelegate(nullptr);
}

Pattern* PatternHolder::loadPattern(const std::string& path, int tolerance, Node* parent) {
  if (pattern_) pattern_->removeFromParent();
  Pattern* pattern = Pattern::create(path);
  setPatternNode(pattern);
  if (!pattern) return nullptr;
  pattern->setBoundaryTolerance(tolerance);
  pattern->setDelegate(this);
  pattern->setVisible(false);
  parent->addChild(pattern, kPatternZ);
  return pattern;
}

void PatternHolder::loadEnded(Pattern* pattern) {
  if (!debug_) return;
  // loadPattern hides every pattern it makes, so each has to be uncovered anew.
  debugPattern(true);
  pattern->savePattern(files().writablePath() + "pattern_debug.png");
}

void PatternHolder::debugPattern(bool on) {
  if (!on) return;
  debug_ = true;
  uncoverPattern();
  if (pattern_) pattern_->setVisible(true);
}

}  // namespace game
