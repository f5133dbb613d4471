/*
 * Tests the layers that screens are built on: who hears the back key, how the design area of 640
 * by 960 is fitted into other screen shapes, and how a layer loaded from a layout file wires its
 * controls, sounds, timeline and background. Callbacks write into the diary of WidgetTest, and
 * heard() returns and empties it, so each expectation covers just what happened since the last
 * one. The order of the words is the order of the callbacks.
 */
#include "Classes/bridge/PWAudioUtil.h"
#include "Classes/ui/PWVisibleRect.h"
#include "Classes/ui/StudioLayer.h"
#include "engine/audio/Audio.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/ImageView.h"
#include "tests/support/WidgetTest.h"

namespace game {
namespace {

class BackKeyTest : public WidgetTest {
 protected:
  // The comma expression notes the name first and then returns whether the key counts as handled.
  JTLayer* layer(const std::string& name, bool handles) {
    JTLayer* made = JTLayer::create();
    made->setBackFunc([=, this] { return note(name), handles; });
    return made;
  }
};

TEST_F(BackKeyTest, GoesToTheNewestLayerFirstUntilOneHandlesIt) {
  put(layer("oldest", true));
  JTLayer* screen = layer("screen", true);
  screen->addToUILayer(layer("hud", false));
  put(screen);
  pressBack();
  // The hud passes the key on and the screen takes it, so "oldest" hears nothing.
  EXPECT_EQ(heard(), "hud screen");

  input().postKey(Key::Back, true);
  runFrames();
  EXPECT_EQ(heard(), "") << "only the release counts";
}

// The first half puts a scene on top, which keeps the key from the layer below. The second removes
// a layer from inside its own callback.
TEST_F(BackKeyTest, SkipsACoveredSceneAndSurvivesALayerThatRemovesItself) {
  put(layer("screen", true));
  director().pushScene(Scene::create());
  runFrames();
  pressBack();
  EXPECT_EQ(heard(), "");
  director().popScene();
  runFrames();

  // Held weakly, so that the end of the test can tell whether the layer is really gone.
  const WeakPtr<JTLayer> popUp = put(JTLayer::create());
  popUp->setBackFunc([&] { return popUp->removeFromParent(), false; });
  pressBack();
  // The pop-up answered false, so the key still has to reach the screen although the pop-up was
  // removed on the way.
  EXPECT_EQ(heard(), "screen");
  EXPECT_FALSE(popUp);
}

using PWVisibleRectTest = WidgetTest;

// The visible area follows from the frame size, so the frame is set first.
void fitDesignInto(Size frame) {
  director().setFrameSize(frame);
  PWVisibleRect::setupVisibleRect(640, 960);
}

TEST_F(PWVisibleRectTest, GrowsTheDesignAreaToTheShapeOfTheScreen) {
  // The scale is design units per pixel. For 1080 by 1920 the width decides: 640 / 1080 = 0.5926,
  // which makes the height 1137.78, and half of the extra 177.78 is the offset. For 1536 by 2048
  // the height decides: 960 / 2048 = 0.46875, with a width of 720 and an offset of 40.
  const struct {
    Size frame;
    Vec2 visible, offset;
    float scale;
  } screens[] = {{{640, 960}, {640, 960}, {0, 0}, 1},
                 {{1080, 1920}, {640, 1137.78f}, {0, 88.89f}, 0.5926f},
                 {{1536, 2048}, {720, 960}, {40, 0}, 0.46875f}};
  for (const auto& screen : screens) {
    fitDesignInto(screen.frame);
    EXPECT_TRUE(isNear(visibleSize().extent(), screen.visible));
    EXPECT_TRUE(isNear(PWVisibleRect::getDesignOffset(), screen.offset));
    EXPECT_NEAR(PWVisibleRect::getRealDesignScale(), screen.scale, 1e-4);
  }
}

TEST_F(PWVisibleRectTest, MeasuresFromTheBordersThatAreAskedFor) {
  Node* node = Node::create();
  node->setContentSize({100, 200});
  // Puts the anchor 25 from the left and 50 from the bottom of the node, so it shows whether an
  // edge or the anchor is being placed.
  node->setAnchor({0.25f, 0.25f});
  const Size wide(720, 960), tall(640, 1160);
  const struct {
    Size frame;
    BorderType horizontal, vertical;
    // The node's edge keeps the distance to a border: at the right, 720 - 10 - 75 = 635, while a
    // bare point lands on 710. An adapted rectangle instead shifts by the whole extra space, 10 +
    // 80 = 90. With two opposite flags the three functions differ: for left and right, the node
    // and the rectangle follow the left border and the point the right one.
    Vec2 ofNode, ofPoint, adapted;
  } cases[] = {
      {wide, BORDER_DESIGN, BORDER_DESIGN, {50, 20}, {50, 20}, {50, 20}},
      {tall, BORDER_DESIGN, BORDER_DESIGN | BORDER_TOP, {10, 120}, {10, 120}, {10, 220}},
      {wide, BORDER_RIGHT, BORDER_BOTTOM, {635, 70}, {710, 20}, {90, 20}},
      {tall, BORDER_LEFT, BORDER_TOP, {35, 990}, {10, 1140}, {10, 220}},
      {wide, BORDER_LEFT | BORDER_RIGHT, BORDER_NONE, {35, 20}, {710, 20}, {10, 20}},
      {tall, BORDER_NONE, BORDER_TOP | BORDER_BOTTOM, {10, 70}, {10, 1140}, {10, 220}},
  };
  for (const auto& [frame, horizontal, vertical, ofNode, ofPoint, adapted] : cases) {
    SCOPED_TRACE(format("flags %d, %d", horizontal, vertical));
    fitDesignInto(frame);
    PWVisibleRect::setPosition(node, 10, 20, horizontal, vertical);
    EXPECT_TRUE(isNear(node->getPosition(), ofNode));
    EXPECT_TRUE(isNear(PWVisibleRect::getPosition(10, 20, horizontal, vertical), ofPoint));
    EXPECT_EQ(PWVisibleRect::getRectAdapted(10, 20, 3, 4, horizontal, vertical), Rect(adapted, {3, 4}));
  }
}

class StudioLayerTest : public WidgetTest {
 protected:
  struct Screen : StudioLayer {
    std::function<void(const std::string&)> note;

    void onButtonClick(Widget* sender, Widget::TouchEventType type) override {
      // Touches also report other phases; noting just the end gives one word per tap.
      if (type == Widget::TouchEventType::ENDED) note(sender->getName());
    }
    void onCheckBoxClick(CheckBox*, CheckBox::EventType type) override { note(nameOf(type, {"on", "off"})); }
  };

  // This screen is 200 higher than the design, so a pinned control visibly moves. The area is set
  // up before the layout is loaded, since loading places the controls.
  StudioLayerTest() : WidgetTest({640, 1160}) {
    PWVisibleRect::setupVisibleRect(640, 960);
    square();
    writeFile("click.mp3", "");
    writeFile("screen.csb", R"({"nodes": [
      {"type": "image", "name": "bar", "picture": "square_255_0_0.png", "at": [100, 900], "pin": [0, 1], "children": [
        {"type": "button", "name": "next", "picture": "square_255_0_0.png", "at": [50, 50], "sound": "click.mp3"}]},
      {"type": "check_box", "name": "box", "picture": "square_255_0_0.png", "at": [400, 100], "sound": "click.mp3"}],
      "clips": [{"name": "out", "seconds": 0.5, "tracks": {"bar": {"x": [[0, 0], [0.5, -300]]}}}]})");
    screen_ = put(createWith<Screen>([](Screen& screen) { return screen.initWithCSBFile("screen.csb"); }));
    // Until this is set, a click would call an empty function, which throws.
    screen_->note = [this](const std::string& event) { note(event); };
    Audio::instance().setObserver([this](const auto&...) { note("(sound)"); });
  }
  // The observer captures this test and must not outlive it.
  ~StudioLayerTest() override { Audio::instance().setObserver(nullptr); }

  Node* find(const std::string& name) { return screen_->findByName(name); }

  Screen* screen_;
};

TEST_F(StudioLayerTest, FitsTheLayoutAndRunsItsTimeline) {
  // "bar" is pinned to the top, so the extra 200 lift it from 900 to 1100.
  EXPECT_TRUE(isNear(centerOf(find("bar")), {100, 1100}));
  screen_->playTimeline("out");
  // A little longer than the clip of 0.5 seconds, which moves the bar by -300, from 100 to -200.
  runSeconds(0.6f);
  EXPECT_TRUE(isNear(centerOf(find("bar")), {-200, 1100}));
}

TEST_F(StudioLayerTest, ControlsReachTheirHandlersAndSoundOnce) {
  tap(find("next"));
  EXPECT_EQ(heard(), "next (sound)");
  // Letting go away from the button is no click: neither handler nor sound follows.
  drag(centerOf(find("next")), {500, 500});
  EXPECT_EQ(heard(), "");
  tap(find("box"));
  tap(find("box"));
  EXPECT_EQ(heard(), "on (sound) off (sound)");

  // The callback takes the place of onButtonClick and hears the start of the touch as well as its
  // end, hence two words. The sound still comes once, after the end.
  screen_->setButtonCallback([this](Widget*, Widget::TouchEventType) { note("instead"); });
  tap(find("next"));
  EXPECT_EQ(heard(), "instead instead (sound)");
}

TEST_F(StudioLayerTest, TheMusicBoxSilencesEveryControl) {
  screen_->setMusicClick("box");
  tap(find("box"));
  tap(find("next"));
  // The box itself leaves no note, and the button still works but makes no sound.
  EXPECT_EQ(heard(), "next");
  EXPECT_FALSE(PWAudioUtil::getInstance()->getAudioState());

  auto* box = screen_->findByName<CheckBox>("box");
  // A selected box stands for silence. Setting it wrong beforehand shows that setMusicClick
  // restores it from the audio state, and the next tap turns the sound on again.
  box->setSelected(false);
  screen_->setMusicClick("box", "click.mp3");
  EXPECT_TRUE(box->isSelected());
  tap(box);
  EXPECT_EQ(heard(), "(sound)");
}

TEST_F(StudioLayerTest, OnlyAViewOfTheWantedKindTakesTheCallback) {
  const auto callback = [this](Widget*, Widget::TouchEventType) { note("found"); };
  // "next" is a button, so the search for an image finds nothing and must leave its handler in
  // place.
  EXPECT_FALSE(StudioLayer::findViewByName<ImageView>(screen_, "next", callback));
  tap(find("next"));
  EXPECT_EQ(heard(), "next (sound)");
  tap(StudioLayer::findViewByName(screen_, "next", callback));
  // A callback given this way replaces the click sound too, unlike one from setButtonCallback.
  EXPECT_EQ(heard(), "found found");
}

TEST_F(StudioLayerTest, WorksWithoutItsLayoutAndExchangesItsBackground) {
  StudioLayer* layer = put(StudioLayer::createWithCSB("missing.csb"));
  // Taking the one expected failure keeps it from failing the test at the end.
  EXPECT_EQ(takeFailures().size(), 1u);
  EXPECT_FALSE(layer->getActionTimeLine());
  // Without a timeline this must do nothing, and log no failure.
  layer->playTimeline("in");

  layer->setBackground(square(kGreen));
  layer->setBackground(square(kBlue));
  // The second background replaces the first one; the pixel in the middle of the screen then shows
  // which remained.
  EXPECT_EQ(layer->getBgLayer()->getChildren().size(), 1u);
  EXPECT_TRUE(isNear(pixelAt({320, 580}), kBlue));
}

}  // namespace
}  // namespace game
