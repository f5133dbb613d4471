/*
 * Gives the closed areas of a line drawing a label colour each. fillPattern works on the calling
 * thread, fillPatternAsync on a detached worker with its own copy of the pixels; both finish in a
 * later frame with refreshPatternData, which uploads the picture and tells the delegate. Meanwhile
 * the timer from init passes progress_ on to the delegate.
 */
#include "Classes/depends/component/scribble/Pattern.h"

#include <thread>

#include "Classes/depends/component/scribble/ScribbleUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"

namespace game {
namespace {

long milliseconds() { return ScribbleUtil::getInstance()->getCurrentTimeByMicroseconds(); }
long seconds() { return static_cast<long>(gameClock().calendarSeconds()); }
void logStart() { logInfo("start      %ld %ld", milliseconds(), seconds()); }

}  // namespace

Pattern::~Pattern() { logInfo("Pattern::~Pattern()"); }

bool Pattern::init(const std::string& path) {
  if (!BoundaryFillNode::init(path)) return false;
  timers().every("loadPercent", 0, [this](float elapsed) { loadPercent(elapsed); });
  return true;
}

// Reads the index as a three-digit number, red being the lowest digit. With channels from 0 to 10
// in steps of 5 there are 3 levels, so index 5 gives (10, 5, 0), 26 is the last colour and 27
// gives nothing.
std::optional<Color> Pattern::schemeColor(int index) {
  Color color = _patternStartColor;
  for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
    const int levels = (_patternEndColor.*channel - _patternStartColor.*channel) / _patternColorStep + 1;
    color.*channel += index % levels * _patternColorStep;
    index /= levels;
  }
  if (index > 0) return {};
  return color;
}

void Pattern::fillPattern() {
  logStart();
  report(label(*this));
  postToNextFrame([self = RefPtr<Pattern>(this)] { self->refreshPatternData(); });
}

void Pattern::fillPatternAsync() {
  logStart();
  // Counts belong to the engine's thread, so the hold on the pattern is only ever moved on its way there and back.
  // Nor does the worker log or read the clock: it needs nothing that is torn down when the process exits.
  std::thread([self = RefPtr<Pattern>(this), buffer = FillBuffer(*this)]() mutable {
    const Labelling labelling = self->label(buffer);
    postToNextFrame([self = std::move(self), buffer = std::move(buffer), labelling] {
      // The labelled pixels have to be back in the node before refreshPatternData uploads them.
      self->setDrawing(buffer.getDrawing());
      report(labelling);
      self->refreshPatternData();
    });
  }).detach();
}

Pattern::Labelling Pattern::label(FillBuffer& buffer) {
  const std::lock_guard lock(mutex_);
  const int width = buffer.getDrawing().width(), height = buffer.getDrawing().height();
  int areas = 0;
  // Seeds are sought from the bottom row up to row 1 and from column 1 on, though a fill may
  // spread into row 0 and column 0.
  for (int y = 1; y < height; ++y) {
    const int row = height - y;
    for (int column = 1; column < width; ++column) {
      // Alpha 0 means not yet labelled, so label colours need some alpha, or an area would be
      // counted again.
      if (buffer.getPixelColor(column, row).a != 0) continue;
      const std::optional<Color> color = schemeColor(areas);
      if (!color) return {areas, false};
      buffer.ScanLineSeedFill(column, row, *color, kOutline);
      ++areas;
    }
    // This stays below 1: with 200 rows it ends at 0.995. The end is told by loadEnded.
    progress_ = static_cast<float>(y) / height;
  }
  return {areas, true};
}

void Pattern::report(Labelling labelling) {
  if (!labelling.isComplete) logError("The drawing has more areas than there are colours; the rest stay unlabelled");
  logInfo("pre fill number %d", labelling.areas);
  logInfo("middle     %ld %ld", milliseconds(), seconds());
}

void Pattern::refreshPatternData() {
  updateImage();
  if (delegate_) delegate_->loadEnded(this);
}

void Pattern::loadPercent(float) {
  if (delegate_) delegate_->loadPercent(this, progress_);
}

}  // namespace game
