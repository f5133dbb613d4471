#pragma once

#include "Classes/depends/component/scribble/Pattern.h"

namespace game {

// What the line-frame nodes share: a hidden Pattern that labels their drawing, and a switch to show its result.
class PatternHolder : public PatternLoadDelegate {
 public:
  ~PatternHolder() override { stopListening(); }

  virtual Pattern* getPatternNode() const { return pattern_; }
  virtual void setPatternNode(Pattern* pattern);
  // Nobody is told in turn, so there is nothing to do with the progress.
  PatternLoadDelegate* getDelegate() const { return nullptr; }
  void loadPercent(Pattern*, float) override {}
  void loadEnded(Pattern* pattern) override;

  // Shows the labelled pattern in place of the picture, and saves each later one to a file. It cannot be undone.
  void debugPattern(bool on);

 protected:
  // Replaces the pattern by a hidden child of `parent` that reports here. Null when the drawing cannot be decoded.
  Pattern* loadPattern(const std::string& path, int tolerance, Node* parent);
  // Clears the way for debugPattern.
  virtual void uncoverPattern() = 0;

 private:
  // A pattern that is being labelled can outlive its holder.
  void stopListening();

  RefPtr<Pattern> pattern_;
  bool debug_ = false;
};

}  // namespace game
