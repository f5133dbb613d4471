#pragma once

#include <atomic>
#include <mutex>

#include "Classes/depends/component/scribble/BoundaryFillNode.h"

namespace game {

class Pattern;

// Follows a pattern's labelling, on the engine's thread.
class PatternLoadDelegate {
 public:
  virtual ~PatternLoadDelegate() = default;
  // Every frame while the pattern is on stage; `percent` runs from 0 to 1.
  virtual void loadPercent(Pattern* pattern, float percent) = 0;
  virtual void loadEnded(Pattern* pattern) = 0;
};

// Labels a line drawing: each transparent area gets a colour of its own, so a pixel's colour tells its area.
class Pattern : public BoundaryFillNode {
 public:
  static constexpr Color _patternStartColor{10, 10, 10};
  static constexpr Color _patternEndColor{250, 250, 250};
  static constexpr int _patternColorStep = 5;

  static Pattern* create(const std::string& path) { return createObject<Pattern>(path); }
  ~Pattern() override;
  bool init(const std::string& path) override;

  // The colour of the area that is found `index`th: red counts fastest, then green, then blue. Nothing past the end.
  static std::optional<Color> schemeColor(int index);

  PatternLoadDelegate* getDelegate() const { return delegate_; }
  void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }

  // Labels the buffer now. refreshPatternData follows in the next frame.
  void fillPattern();
  // Labels a copy on a worker thread. The buffer stays as it is until the frame in which refreshPatternData runs.
  void fillPatternAsync();
  // Shows the buffer and tells the delegate that the labelling has ended.
  void refreshPatternData();
  void loadPercent(float seconds);

  Image getPatternImage() const { return getDrawing(); }
  // Writes a PNG without alpha.
  bool savePattern(const std::string& path) const { return getDrawing().save(path, Image::Format::OpaquePng); }

 private:
  struct Labelling {
    int areas = 0;
    bool isComplete = true;
  };

  // Of the pattern it touches only the mutex and the progress, so any thread may run it.
  Labelling label(FillBuffer& buffer);
  static void report(Labelling labelling);

  std::atomic<float> progress_ = 0;
  std::mutex mutex_;  // labellings take turns, or their progress would mix
  PatternLoadDelegate* delegate_ = nullptr;
};

}  // namespace game
