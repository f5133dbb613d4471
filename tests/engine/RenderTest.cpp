/*
 * Draws small scenes and compares the pixels that come out, either from the screen or from a
 * render texture. Two ways of addressing pixels are used: pixelAt() and colorAt() measure y
 * upwards from the bottom, while at() counts rows from the top of the picture. Besides the look of
 * things, the tests pin down what drawing must keep alive until it is flushed, how many draw calls
 * it takes, and what the texture cache holds on to.
 */
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class RenderTest : public EngineTest {
 protected:
  // 100 x 100: red above, blue below.
  Sprite* flag() {
    Image image(100, 100, kBlue);
    // The first 50 rows of 100 pixels are the upper half.
    std::fill_n(image.pixels().begin(), 100 * 50, kRed);
    return Sprite::create(writePicture("flag.png", image));
  }

  // A white disc that touches the edges of its picture.
  static Image disc(int side) {
    Image image(side, side);
    // Distance is measured from the middle of each pixel, half a pixel in from its corner. Pixels
    // are either white or left transparent, with no soft edge.
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (glm::distance(Vec2(x, y) + 0.5f, image.size().center()) < side / 2) image.at(x, y) = kWhite;
    return image;
  }
  Sprite* discSprite() { return Sprite::create(writePicture("disc.png", disc(100))); }
};

TEST_F(RenderTest, SpritesAreUprightTurnClockwiseAndFlipInPlace) {
  Sprite* sprite = put(flag(), {100, 100});
  EXPECT_TRUE(isNear(pixelAt({100, 140}), kRed));
  EXPECT_TRUE(isNear(pixelAt({100, 60}), kBlue));
  sprite->setFlippedY(true);
  EXPECT_TRUE(isNear(pixelAt({100, 140}), kBlue));
  // The flip has put blue on top, and a clockwise quarter turn brings the top to the right.
  sprite->setRotation(90);
  EXPECT_TRUE(isNear(pixelAt({140, 100}), kBlue));
  // The edge lies at x = 150, so this is just outside.
  EXPECT_TRUE(isNear(pixelAt({151, 100}), kBlack));
}

TEST_F(RenderTest, BlendsPremultipliedAndCascadesOnlyWhenAsked) {
  put(ColorLayer::create(kBlue));
  Node* group = put(Node::create(), {100, 100});
  Sprite* veil = Sprite::create(writePicture("veil.png", {50, 50}, kRed.withAlpha(128)));
  group->addChild(veil);
  group->setOpacity(128);
  // The group's opacity is not passed on, so only the veil's own 128 counts: about half red over
  // half blue.
  EXPECT_TRUE(isNear(pixelAt({100, 100}), {128, 0, 127}));
  group->setCascadesColor(true);
  // Now both apply: 128 / 255 squared is about a quarter, which gives 64 red and leaves 191 blue.
  // Additive blending below adds the same red without taking any blue away.
  EXPECT_TRUE(isNear(pixelAt({100, 100}), {64, 0, 191}));
  veil->setBlend(kBlendAdditive);
  EXPECT_TRUE(isNear(pixelAt({100, 100}), {64, 0, 255}));

  put(flag(), {300, 300})->setOpacity(128);  // an opaque picture, usually drawn without blending
  EXPECT_TRUE(isNear(pixelAt({300, 340}), {128, 0, 127}));
}

TEST_F(RenderTest, SkippingTransparentCornersLosesNoPixel) {
  const Image picture = disc(300);
  Sprite* sprite = Sprite::create(writePicture("large.png", picture));
  // Eight points mean that the four empty corners are cut off, and the comparison below shows that
  // no visible pixel goes with them.
  EXPECT_EQ(sprite->getTexture()->outline().size(), 8u);
  sprite->setAnchor(kAnchorBottomLeft);
  RenderTexture* copy = RenderTexture::create(picture.size());
  copy->capture(sprite);
  EXPECT_TRUE(copy->toImage().pixels() == picture.pixels());
}

TEST_F(RenderTest, OneMaterialIsOneDrawAndWhatIsOffScreenDoesNotBreakIt) {
  for (int i = 0; i < 50; ++i) {
    // Flags and discs alternate. The discs end at x = -150, off the screen, and would split the
    // flags into many draws if they were not left out.
    put(flag(), {10 * i, 100});
    put(discSprite(), {-200, 100});
  }
  const long before = renderer().drawCalls();
  screenshot();
  EXPECT_EQ(renderer().drawCalls() - before, 1);
}

TEST_F(RenderTest, ClippingNestsInvertsAndWorksInARenderTexture) {
  Sprite* hole = discSprite();
  // The hole has a radius of 20 within the ring's 50. Seen from the centre at (50, 50), the points
  // 35 above and below lie between the two, the one 10 above lies in the hole, and (5, 95) is
  // about 64 away, outside the ring.
  hole->setScale(0.4f);
  ClippingNode* inner = ClippingNode::create(hole);
  inner->setInverted(true);
  inner->addChild(flag());
  ClippingNode* ring = put(ClippingNode::create(discSprite()), {50, 50});
  ring->addChild(inner);
  RenderTexture* copy = RenderTexture::create({100, 100});
  copy->capture(ring);

  for (const Image& image : {screenshot(), copy->toImage()}) {
    EXPECT_TRUE(isNear(image.colorAt({50, 85}), kRed));
    EXPECT_TRUE(isNear(image.colorAt({50, 15}), kBlue));
    // Only red is compared, because the empty background is black on the screen but transparent in
    // the copy.
    EXPECT_EQ(image.colorAt({50, 60}).r, 0) << "in the hole";
    EXPECT_EQ(image.colorAt({5, 95}).r, 0) << "in the stencil's transparent corner";
  }
}

TEST_F(RenderTest, AStencilCountsOnlyAboveItsThreshold) {
  ClippingNode* clip = put(ClippingNode::create(ColorLayer::create(kWhite.withAlpha(100))));
  clip->addChild(ColorLayer::create(kGreen));
  // An alpha of 100 is about 0.39, which lies between the two thresholds.
  clip->setAlphaThreshold(0.3f);
  EXPECT_TRUE(isNear(pixelAt({9, 9}), kGreen));
  clip->setAlphaThreshold(0.5f);
  EXPECT_TRUE(isNear(pixelAt({9, 9}), kBlack));
}

TEST_F(RenderTest, ScissorsIntersectAndAreRestored) {
  RenderTexture* canvas = RenderTexture::create({100, 100});
  const auto fill = [](Color color) { renderer().drawRect({}, Transform(1), {0, 0, 100, 100}, color); };
  canvas->begin();
  renderer().withScissor({0, 0, 50, 100}, [&] {
    fill(kRed);
    // This area reaches beyond the outer one on the right, but must be cut to it: (75, 75) stays
    // transparent. The blue after it covers the lower half as well, which shows that the outer
    // area is back in force.
    renderer().withScissor({0, 50, 100, 50}, [&] { fill(kGreen); });
    fill(kBlue.withAlpha(128));
  });
  canvas->end();
  const Image image = canvas->toImage();
  EXPECT_TRUE(isNear(image.colorAt({25, 25}), {127, 0, 128}));
  EXPECT_TRUE(isNear(image.colorAt({25, 75}), {0, 127, 128}));
  EXPECT_EQ(image.colorAt({75, 75}), kTransparent);
}

TEST_F(RenderTest, ARenderTextureKeepsItsContentAndItsRowsRunBottomUp) {
  RenderTexture* canvas = put(RenderTexture::create({200, 100}), {200, 200});
  Sprite* stamp = flag();
  stamp->setPosition({50, 50});
  canvas->capture(stamp);
  // Capturing nothing must leave the earlier drawing as it was.
  canvas->capture(nullptr);
  put(Sprite::create(canvas->getTexture()), {200, 400});
  EXPECT_TRUE(isNear(pixelAt({150, 240}), kRed));
  // A plain sprite shows the texture's rows as they are stored, so the flag is upside down here,
  // while the canvas itself and toImage() turn it upright.
  EXPECT_TRUE(isNear(pixelAt({150, 440}), kBlue));
  EXPECT_EQ(canvas->toImage().at(10, 10), kRed);
  EXPECT_EQ(canvas->toImage().at(150, 10), kTransparent);
  canvas->clear(kGreen);
  // In the canvas this is (195, 5), far from the stamp, so clearing must also widen the part that
  // is shown.
  EXPECT_TRUE(isNear(pixelAt({295, 155}), kGreen)) << "beyond what had been drawn before";
  canvas->clear();
  EXPECT_TRUE(canvas->getTexture()->outline().empty()) << "an empty canvas costs nothing to show";
  // Less than one pixel wide, so there is nothing to create.
  EXPECT_EQ(RenderTexture::create({0.5f, 10}), nullptr);
}

TEST_F(RenderTest, ProgramsOfOneSourceKeepTheirOwnUniformsAndQueuedDrawsTheOldOnes) {
  const auto shade = [] {
    return Program::compile(Program::kSpriteVertexShader,
                            "uniform float red; void main() { gl_FragColor = vec4(red, 0.0, 0.0, 1.0); }");
  };
  const RefPtr<Program> changed = shade(), untouched = shade();
  RenderTexture* canvas = RenderTexture::create({3, 1});
  canvas->begin();
  // Each queued draw must keep the value that was set when it was made. The three pixels come out
  // as 1.0, 0.5 and the other program's untouched 0, although nothing need be drawn before the
  // end.
  changed->set("red", 1.f);
  renderer().drawRect({.program = changed}, Transform(1), {0, 0, 1, 1}, kWhite);
  changed->set("red", 0.5f);
  renderer().drawRect({.program = changed}, Transform(1), {1, 0, 1, 1}, kWhite);
  renderer().drawRect({.program = untouched}, Transform(1), {2, 0, 1, 1}, kWhite);
  canvas->end();
  const Image image = canvas->toImage();
  EXPECT_EQ(image.at(0, 0), kRed);
  EXPECT_TRUE(isNear(image.at(1, 0), {128, 0, 0}));
  EXPECT_EQ(image.at(2, 0), kBlack);

  EXPECT_EQ(Program::compile(Program::kSpriteVertexShader, "nonsense"), nullptr);
  EXPECT_EQ(takeFailures().size(), 1u);
}

TEST_F(RenderTest, ANewPictureResizesItsSpriteAndAQueuedDrawKeepsItsTexture) {
  Sprite* sprite = flag();
  EXPECT_EQ(sprite->getContentSize(), Size(100, 100));
  // The temporary reference ends with this statement, so the sprite has to hold the texture
  // itself.
  sprite->setTexture(makeRef<Texture>(Image(30, 20, kGreen)).get());
  EXPECT_EQ(sprite->getContentSize(), Size(30, 20));

  // The only holder of the texture lets go of it between the draw and the flush.
  RenderTexture* canvas = RenderTexture::create({2, 1});
  canvas->begin();
  {
    const RefPtr<Texture> green = makeRef<Texture>(Image(1, 1, kGreen));
    renderer().drawRect({.texture = green.get()}, Transform(1), {0, 0, 2, 1}, kWhite);
  }
  canvas->end();
  EXPECT_EQ(canvas->toImage().at(1, 0), kGreen);
}

TEST_F(RenderTest, BarsAndDrawnShapes) {
  ProgressBar* bar = put(ProgressBar::create(flag()), {50, 50});
  // The bar grows in height only. At 70 percent it fills y = 0 to 70 from the bottom, so 65 is
  // still red and 75 is empty.
  bar->setChangeRate({0, 1});
  bar->setPercentage(70);
  put(DrawNode::create())->addSegment({200, 50}, {300, 50}, 10, kGreen);
  const Image image = screenshot();
  EXPECT_TRUE(isNear(image.colorAt({50, 45}), kBlue));
  EXPECT_TRUE(isNear(image.colorAt({50, 65}), kRed));
  EXPECT_TRUE(isNear(image.colorAt({50, 75}), kBlack));
  // The segment ends at x = 300 with a round cap of radius 10. This point is 7 beyond the end; the
  // next is about 11.3 away and would be covered by a square cap.
  EXPECT_TRUE(isNear(image.colorAt({307, 50}), kGreen));
  EXPECT_TRUE(isNear(image.colorAt({308, 58}), kBlack));
}

TEST_F(RenderTest, ABarWithoutAPictureDrawsNothing) {
  EXPECT_FALSE(ProgressBar::create(nullptr));
  // Made without create(), which refuses a missing picture, so that the bar really has none when
  // it is drawn.
  put(autorelease(makeRef<ProgressBar>()), {50, 50})->setPercentage(70);
  EXPECT_TRUE(isNear(screenshot().colorAt({50, 50}), kBlack));
}

TEST_F(RenderTest, TheCacheHasOneTexturePerFileAndPurgesOnlyTheUnheld) {
  // The extra search path gives the file two names, "folder/held.png" and "held.png", and both
  // must lead to the same texture.
  files().addSearchPath(scratchFolder() + "folder");
  const RefPtr<Texture> held = textures().load(writePicture("folder/held.png", {4, 4}, kRed));
  const WeakPtr<Texture> unheld = textures().load(writePicture("unheld.png", {4, 4}, kRed));
  textures().purgeUnused();
  EXPECT_EQ(textures().load("held.png"), held);
  EXPECT_EQ(unheld, nullptr);

  Texture* loaded = nullptr;
  textures().loadAsync("unheld.png", [&](Texture* texture) { loaded = texture; });
  // The callback must not run inside loadAsync(); it comes while frames run.
  EXPECT_EQ(loaded, nullptr);
  while (!loaded) runFrames();
  EXPECT_EQ(loaded, textures().load("unheld.png"));
}

TEST_F(RenderTest, ABadPictureGivesNullAndOneLineThatNamesIt) {
  const std::string png = disc(100).encode(Image::Format::Png).value();
  const std::string jpeg = disc(100).encode(Image::Format::Jpeg).value();
  // The header, then a background colour chunk that ends two bytes into its data: the decoder would read on for ever.
  constexpr size_t kHeaderEnd = 33;
  // Its length field promises six bytes and two follow. The explicit 10 is needed because the text
  // contains zero bytes, at which a plain string would end.
  const std::string cutInAChunk = png.substr(0, kHeaderEnd) + std::string("\0\0\0\6bKGD\0\xFF", 10);
  for (const std::string& name :
       {std::string("missing.png"), writeFile("empty.png", ""), writeFile("garbage.png", "no picture"),
        writeFile("cut.png", png.substr(0, png.size() / 2)), writeFile("cut-in-a-chunk.png", cutInAChunk),
        writeFile("cut.jpg", jpeg.substr(0, jpeg.size() - 200))}) {
    // Each name is tried once, so one line also means that no layer below reports the same failure
    // again.
    EXPECT_EQ(Sprite::create(name), nullptr) << name;
    EXPECT_EQ(timesLogged(name), 1) << name;
    EXPECT_EQ(takeFailures().size(), 1u) << name;
  }
}

}  // namespace
}  // namespace engine
