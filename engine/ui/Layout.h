#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Panel.h"
#include "engine/ui/Timeline.h"

namespace engine {

// The root of the widgets in a layout file, placed by its lower left corner. It has the design area's size until
// fitTo() gives it the screen's. Its timeline runs while it is on stage.
class Layout : public Panel {
 public:
  static constexpr Size kDesignSize{640, 960};

  // Null, with a log line, when the file is missing or malformed. A picture that is missing leaves its widget blank.
  static Layout* create(const std::string& path);
  static Layout* parse(std::string_view text, const std::string& path);

  Timeline* getTimeline() const { return timeline_; }

  void onEnter() override;
  void update(float seconds) override { timeline_->advance(seconds); }

 private:
  void read(const Field& root, const std::string& path);

  RefPtr<Timeline> timeline_;
};

}  // namespace engine
