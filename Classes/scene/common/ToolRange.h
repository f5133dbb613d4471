#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"

namespace game {

// One tool, or several side by side, by their place on a tray. Everything counts from 1.
struct ToolRange {
  int page, first, last = first;

  // Null beyond the range, and when the tray lacks that tool.
  Tool* toolAt(const ToolPageControl& tray, int position = 1) const {
    return position >= 1 && position <= last - first + 1 ? tray.getTool(page, first + position - 1) : nullptr;
  }

  // 0 when the tool is not one of these.
  int positionOf(const ToolPageControl& tray, const Tool* tool) const {
    for (int position = 1; const Tool* candidate = toolAt(tray, position); ++position) {
      if (candidate == tool) return position;
    }
    return 0;
  }
};

}  // namespace game
