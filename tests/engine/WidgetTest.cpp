/*
 * Drives the user interface as a player would, with taps and drags on a layout built from JSON,
 * and checks the pixels, the positions and the events that come back. The fixture fits the layout
 * to a tall screen and gives four widgets a callback that writes their name and the kind of event
 * into a string. Reading that string empties it, so each check sees only the latest gestures.
 * Positions on the stage therefore differ from those in the JSON: the strip at height 250 is found
 * at 350.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0};

constexpr const char* kLayout = R"({"nodes": [
  {"type": "panel", "name": "veil", "at": [320, 480], "size": [640, 960], "stretch": [1, 1], "colour": [0, 0, 200],
   "touchable": true, "cascade": true, "children": [
    {"type": "button", "name": "home", "picture": "red.png", "at": [590, 910], "pin": [1, 1], "sound": "click.mp3"}]},
  {"type": "check_box", "name": "box", "picture": "red.png", "selected": "green.png", "at": [320, 480]},
  {"type": "image", "name": "table", "picture": "green.png", "at": [320, 0], "anchor": [0.5, 0], "size": [400, 100],
   "pin": [0.5, 0]},
  {"type": "scroll", "name": "strip", "at": [320, 250], "size": [300, 100], "inner": [900, 100], "children": [
    {"type": "button", "name": "near", "picture": "red.png", "at": [250, 50]},
    {"type": "button", "name": "far", "picture": "green.png", "at": [400, 50]}]}],
 "clips": [
  {"name": "in", "seconds": 1, "tracks": {"table": {"y": [[0, -200], [1, 0, "linear"]]}}},
  {"name": "fade", "seconds": 1, "tracks": {"veil": {"opacity": [[0, 1], [1, 0, "linear"]]}}}],
 "opening": ["in"]})";

// On a screen that is 200 points taller than the design area.
class WidgetTest : public EngineTest {
 protected:
  // The pictures must exist before the layout that shows them is loaded.
  WidgetTest() : EngineTest({640, 1160}) {
    writePicture("red.png", {80, 80}, kRed);
    writePicture("green.png", {80, 80}, kGreen);
    layout_ = put(Layout::create(writeFile("test.csb", kLayout)));
    layout_->fitTo(visibleSize());
    for (const char* name : {"veil", "home", "near", "far"})
      find(name)->setTouchCallback([this](Widget* sender, Widget::TouchEventType type) {
        // Began, moved, ended and cancelled, in the order of the enum. Moves are left out, as
        // their number depends on how a drag is divided.
        if (type != Widget::TouchEventType::MOVED) heard_ += sender->getName() + "BMEC"[static_cast<int>(type)] + " ";
      });
  }

  template <class T = Widget>
  T* find(const std::string& name) {
    return layout_->findByName<T>(name);
  }
  std::string heard() { return std::exchange(heard_, ""); }

  Layout* layout_;
  std::string heard_;
};

TEST_F(WidgetTest, LayoutFitsTheScreen) {
  EXPECT_TRUE(isNear(centerOf(find("home")), {590, 1110}));
  // A widget without a pin takes half of the extra 200 points. The home button, pinned to the far
  // edges, takes all of them.
  EXPECT_TRUE(isNear(centerOf(find("box")), {320, 580}));
  EXPECT_TRUE(isNear(pixelAt({590, 1110}), kRed));
  EXPECT_TRUE(isNear(pixelAt({2, 1158}), {0, 0, 200}));
  // The opening clip holds the table 200 below its place from the start.
  EXPECT_TRUE(isNear(pixelAt({320, 2}), {0, 0, 200})) << "the table starts out of sight";

  // A new fit starts from the design and not from the last fit: 80 more in width and nothing in
  // height.
  layout_->fitTo({720, 960});
  EXPECT_TRUE(isNear(centerOf(find("home")), {670, 910}));
  EXPECT_TRUE(isNear(centerOf(find("near")), {460, 250}));
}

TEST_F(WidgetTest, TimelineAddsToActionsAndFinishesWhatItCutsShort) {
  Timeline* timeline = layout_->getTimeline();
  Node* table = find("table");
  timeline->play("in");
  table->runAction(act::moveBy(0.25f, {0, 30}));
  runSeconds(0.5f);
  // Half of the clip leaves -100, and the finished action adds its own 30.
  EXPECT_TRUE(isNear(table->getPosition(), {320, -70}));

  // Cutting a clip short puts its target at the end of the clip at once, so only the action's 30
  // remain.
  timeline->play("fade");
  EXPECT_TRUE(isNear(table->getPosition(), {320, 30}));
  runSeconds(0.5f);
  EXPECT_TRUE(isNear(pixelAt({130, 120}), kGreen)) << "a picture is stretched to its widget";
  EXPECT_TRUE(isNear(pixelAt({2, 600}), {0, 0, 100}));
  // The red is drawn at half strength over a veil that is itself down to 100, which leaves 50 of
  // its blue.
  EXPECT_TRUE(isNear(pixelAt({590, 1110}), {128, 0, 50})) << "the veil's opacity cascades";
  EXPECT_TRUE(timeline->isPlaying());
  runSeconds(0.5f);
  EXPECT_FALSE(timeline->isPlaying());
  tap(find("home"));
  EXPECT_EQ(heard(), "veilB veilE ") << "a button that has faded away takes no touch, but a panel does";

  timeline->play("in", true);
  // Two whole rounds and a quarter: -200 + 50 + 30.
  runSeconds(2.25f);
  EXPECT_TRUE(isNear(table->getPosition(), {320, -120}, 0.1f));
}

TEST_F(WidgetTest, ButtonEndsOnlyWhenLiftedOnIt) {
  Widget* home = find("home");
  // Two points inside the button's left edge at 550. The pressed picture no longer reaches it, but
  // the touch area must, or a finger at the edge could not end its tap.
  touchDown({552, 1110});
  EXPECT_TRUE(isNear(pixelAt({552, 1110}), {0, 0, 200})) << "it shrinks under the finger";
  slideTo({300, 900});
  slideTo({552, 1110});
  touchUp();
  EXPECT_EQ(heard(), "homeB homeE ");
  // Lifted outside, the touch counts as cancelled.
  drag(centerOf(home), {300, 900});
  EXPECT_EQ(heard(), "homeB homeC ");
  touchDown(centerOf(home));
  touchCancel();
  EXPECT_EQ(heard(), "homeB homeC ");

  // A hidden or disabled parent silences the button as well.
  find("veil")->setVisible(false);
  tap(home);
  find("veil")->setVisible(true);
  find("veil")->setEnabled(false);
  tap(home);
  EXPECT_EQ(heard(), "");
}

TEST_F(WidgetTest, ButtonMayRemoveItsLayoutAndCarriesItsSound) {
  writeFile("click.mp3", "sound");
  // Only a weak hold, so that the check at the end can tell that the button was freed.
  const WeakPtr<Widget> home = find("home");
  home->setTouchCallback([&](Widget* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    layout_->removeFromParent();
    // The button is already off the stage and drops the callback that is running. Both must stay
    // alive until it returns, and the sound plays on after them.
    sender->setTouchCallback(nullptr);
    sender->findByName<AudioComponent>("home_Audio")->play();
  });
  tap(home);
  runFrames();
  EXPECT_TRUE(Audio::instance().isEffectPlaying("click.mp3"));
  EXPECT_EQ(home.get(), nullptr);
}

TEST_F(WidgetTest, CheckBoxReportsOnlyThePlayersChanges) {
  auto* box = find<CheckBox>("box");
  std::vector<CheckBox::EventType> changes;
  box->setChangeCallback([&](CheckBox*, CheckBox::EventType type) { changes.push_back(type); });
  // A change made by code shows but is not reported. The drag that ends elsewhere changes nothing.
  box->setSelected(true);
  EXPECT_TRUE(isNear(pixelAt({320, 580}), kGreen));
  tap(box);
  EXPECT_TRUE(isNear(pixelAt({320, 580}), kRed));
  drag(centerOf(box), {100, 900});
  tap(box);
  EXPECT_EQ(changes, (std::vector{CheckBox::EventType::UNSELECTED, CheckBox::EventType::SELECTED}));
}

TEST_F(WidgetTest, ScrollViewClipsAndScrollsFromADragOnAButton) {
  auto* strip = find<ScrollView>("strip");
  // The button is centred at 170 + 400 = 570, beyond the strip's right edge at 470, so it is
  // neither drawn nor touched there.
  EXPECT_TRUE(isNear(pixelAt(centerOf(find("far"))), {0, 0, 200}));
  tap(find("far"));
  EXPECT_EQ(heard(), "veilB veilE ");
  // Five points are too few to turn the touch into a scroll.
  drag({420, 350}, {415, 350});
  EXPECT_EQ(heard(), "nearB nearE ") << "a wobble is still a tap";

  strip->jumpTo(0);
  touchDown({420, 350});
  slideTo({220, 350});
  // The pause lets the speed of the slide die away before the finger lifts.
  runSeconds(0.5f);
  touchUp();
  runSeconds(1);
  // The strip takes over the touch, so the button hears a cancellation.
  EXPECT_EQ(heard(), "nearB nearC ");
  EXPECT_NEAR(strip->getOffset(), 200, 0.1f) << "a finger that has come to rest throws nothing";
  EXPECT_TRUE(isNear(pixelAt({370, 350}), kGreen));
}

TEST_F(WidgetTest, ScrollViewCoastsAndGlidesWithinItsEnds) {
  auto* strip = find<ScrollView>("strip");
  drag({300, 350}, {200, 350});
  runSeconds(3);
  // The finger moved the strip by 100 and the throw adds more.
  EXPECT_GT(strip->getOffset(), 150);
  EXPECT_LT(strip->getOffset(), 400);
  drag({450, 350}, {20, 350}, 5);
  runSeconds(1);
  // The inner width of 900 less the visible 300 is as far as it goes.
  EXPECT_EQ(strip->getOffset(), 600);

  strip->glideTo(0, 2);
  runSeconds(1);
  const float halfTime = strip->getOffset();
  // An even glide would still be at 300.
  EXPECT_LT(halfTime, 250) << "it slows down towards the end";
  // A touch stops the glide where it is.
  tap(Vec2(200, 350));
  runSeconds(2);
  EXPECT_EQ(strip->getOffset(), halfTime);
  strip->glideTo(0, 2);
  runSeconds(2);
  EXPECT_EQ(strip->getOffset(), 0);

  strip->setInnerSize({300, 500});
  strip->setDirection(ScrollView::Direction::Vertical);
  // The top of the content is at an offset of 500 - 100 = 400, which moves the lower part down by
  // that much.
  EXPECT_TRUE(isNear(centerOf(find("near")), {420, 350 - 400}, 0.1f)) << "it starts at the top";
  // The finger leaves the strip and travels further than the 400 available, so the offset stops at
  // its end.
  drag({200, 310}, {200, 1000});
  EXPECT_EQ(strip->getOffset(), 400);
}

using LabelTest = EngineTest;

TEST_F(LabelTest, SetsTextInItsColourAndWraps) {
  const std::string font = "font/Lobster 1.4.otf";
  Label* label = put(Label::create("Pool party", font, 60), {320, 480});
  label->setColor(kRed);
  const Image screen = screenshot();
  // Only pixels of the full colour count; the soft edges of the letters do not. Between a tenth
  // and a half of the box rules out both missing text and a filled block.
  const auto inked = std::ranges::count(screen.pixels(), kRed);
  const Size size = label->getContentSize();
  EXPECT_GT(inked, size.width * size.height / 10);
  EXPECT_LT(inked, size.width * size.height / 2);
  // A width limit of 160 breaks the text into more than one line.
  EXPECT_GT(Label::create("Pool party", font, 60, 160)->getContentSize().height, size.height * 1.5f);
  EXPECT_EQ(Label::create("", font, 60)->getContentSize(), Size());
}

}  // namespace
}  // namespace engine
