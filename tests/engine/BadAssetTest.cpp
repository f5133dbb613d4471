/*
 * Feeds damaged files to the loaders of layouts, armatures, skeletons, atlases, particles and
 * fonts, and expects null with one logged line that names the file. Apart from fonts, each format
 * is a row in a table: a good text, a way to load it, and replacements that spoil it. One test
 * applies those replacements and some general damage, and another makes random small changes and
 * runs whatever is still accepted. A new format gets both tests by adding a row.
 */
#include <random>

#include "engine/particle/ParticleSystem.h"
#include "engine/rig/Armature.h"
#include "engine/rig/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Shared by the layout, armature and skeleton texts. The replacements in readers() search for
// pieces of it, so a change of wording here needs a matching change there.
const std::string kClips = R"("clips": [{"name": "go", "seconds": 0.02, "loop": true,
    "tracks": {"a": {"x": [[0, 1], [1, 2, "linear"]], "scale_y": [[0, 1], [0.01, 0]]}}}])";
const std::string kBones = R"("bones": [{"name": "a", "at": [1, 2]},
    {"name": "b", "parent": "a", "displays": [{"picture": "p.png"}]}], )" +
                           kClips;
const std::string kAtlas = R"({"picture": "p.png", "regions": {"r": [0, 0, 4, 4]}})";
// Three vertices come with three uvs and three weights, and the triangle uses the indices 0 to 2.
// Several faults work by breaking just one of these agreements.
const std::string kSkeleton = "{" + kBones + R"(, "slots": [{"name": "s", "bone": "b", "attachment": "m"}],
    "skins": {"default": {"s": {"m": {"region": "r", "vertices": [[0, 0], [9, 0], [0, 9]], "triangles": [0, 1, 2],
    "uvs": [[0, 0], [1, 0], [0, 1]], "weights": [{"a": 1}, {"b": 1}, {"b": 0.5}]}}}}})";

struct Reader {
  const char* name;
  std::string good;
  std::function<Node*(const std::string& path)> load;
  // Replacements that each spoil the good text.
  std::vector<std::pair<std::string, std::string>> faults;
};

// The test names are made from this output, so a reader's name has to consist of letters, digits
// or underscores.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

// Each fault replaces the first place where its text occurs. Some break the syntax or a type,
// others leave readable text with an impossible meaning: a bone that is its own parent, 1e39,
// which is too large for a float, or the vertex index 3 where there are three vertices. The
// 100,000 nested brackets check that deep nesting does not exhaust the stack.
std::vector<Reader> readers() {
  return {
      {"Layout",
       R"({"nodes": [{"type": "scroll", "name": "a", "inner": [9, 9], "size": [5, 5], "colour": [1, 2, 3],
           "children": [{"type": "button", "name": "b", "picture": "p.png"}]}], "opening": ["go"], )" +
           kClips + "}",
       [](const std::string& path) { return Layout::create(path); },
       {{"scroll", "slider"},
        {"[9, 9]", "[9]"},
        {"[1, 2, 3]", "[1, 2, 300]"},
        {R"(["go"])", R"(["stay"])"},
        {"[5, 5]", std::string(100000, '[') + std::string(100000, ']')}}},
      {"Armature",
       R"({"name": "n", )" + kBones + "}",
       [](const std::string& path) {
         Armature* armature = Armature::create(path, "n");
         // The same file name is written again with other text, so the file must not stay loaded.
         // The armature just made has to go on working without it.
         armatures().unload(path);
         if (armature) armature->play(0);
         return armature;
       },
       {{R"("parent": "a")", R"("parent": "b")"},
        {"[1, 2]", "[1e39, 2]"},
        {"[1, 2]", "[NaN, 2]"},
        {"linear", "wobbly"},
        {"[0.01, 0]", "[-1, 0]"},
        {"0.02", "-1"},
        {"true", "1"}}},
      {"Skeleton",
       kSkeleton,
       [](const std::string& path) {
         Skeleton* skeleton = Skeleton::create(path, "good.atlas");
         // Starts the clip, so that frames run later also exercise the animation data.
         if (skeleton) skeleton->play("go", true);
         return skeleton;
       },
       {{"[0, 1, 2]", "[0, 1, 3]"},
        {"[0, 1, 2]", "[0, 1]"},
        {R"({"a": 1}, )", ""},
        {R"({"a": 1})", R"({"z": 1})"},
        {R"("region": "r")", R"("region": "z")"},
        {"[1, 0], ", ""}}},
      {"Atlas", kAtlas, [](const std::string& path) { return Skeleton::create("good.json", path); }, {{"4, 4", "4"}}},
      {"Particles",
       R"(<plist><dict><key>picture</key><string>p.png</string><key>rate</key><real>100</real><key>life</key>
          <array><real>1</real><real>2</real></array><key>sizes</key><array><real>3</real></array></dict></plist>)",
       [](const std::string& path) { return ParticleSystem::create(path); },
       {{"100", "nan"}, {"100", "1e30"}, {"100", "-5"}, {">1<", ">0<"}, {"<real>3</real>", ""}}},
  };
}

class BadAssetTest : public EngineTest, public ::testing::WithParamInterface<Reader> {
 protected:
  // The good companions are there for every format: a skeleton needs an atlas, and the atlas row
  // needs a skeleton to be loaded with.
  BadAssetTest() {
    writePicture("p.png", {4, 4}, kWhite);
    writeFile("good.atlas", kAtlas);
    writeFile("good.json", kSkeleton);
  }
};

TEST_P(BadAssetTest, GivesNullAndOneLineThatNamesTheFile) {
  const auto& [name, good, load, faults] = GetParam();
  // If the good text were refused, the refusals below would prove nothing about the faults.
  ASSERT_NE(load(writeFile("good", good)), nullptr);

  std::vector<std::string> texts{"", good.substr(0, good.size() / 2), "\x89\xff garbage", "[]", "{}", "<plist/>"};
  // A fault whose text is not found makes replace() throw, so a mistyped one can't pass unnoticed.
  for (const auto& [from, to] : faults) texts.push_back(std::string(good).replace(good.find(from), from.size(), to));
  const auto expectRefusal = [&](const std::string& path) {
    EXPECT_EQ(GetParam().load(path), nullptr);
    // Taking the failures empties the list, so each text is judged by its own lines alone.
    const auto lines = takeFailures();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos);
  };
  expectRefusal("missing.file");
  for (const std::string& text : texts) {
    // The text with the nested brackets is over 200,000 characters long, so the trace shows just
    // the beginning.
    SCOPED_TRACE(text.substr(0, 600));
    expectRefusal(writeFile("spoilt.file", text));
  }
}

// Under the sanitizers this also proves that whatever is accepted can be run and drawn.
TEST_P(BadAssetTest, SurvivesRandomDamage) {
  const std::string scraps[] = {"", "0", "-", "9", "e5", "e-44", "999", ",", "[", "]", "\"", "null"};
  // A fixed seed gives the same damage in every run, so a failure can be repeated.
  std::mt19937 random(1);
  int accepted = 0;
  for (int round = 0; round < 400; ++round) {
    std::string text = GetParam().good;
    // The length is 0 or 1: the scrap is either inserted or takes the place of one character.
    const size_t place = random() % text.size(), length = random() % 2;
    text.replace(place, length, scraps[random() % std::size(scraps)]);
    Node* node = GetParam().load(writeFile("damaged.file", text));
    // A text may be accepted, with or without a complaint, but null without a logged line is an
    // error.
    EXPECT_TRUE(!takeFailures().empty() || node) << "refused without a word: " << text;
    if (!node) continue;
    ++accepted;
    put(node);
    runFrames(2);
  }
  screenshot();
  // Guards against a test in which nearly everything is refused and hardly anything gets run.
  EXPECT_GT(accepted, 10);
}

INSTANTIATE_TEST_SUITE_P(Format, BadAssetTest, ::testing::ValuesIn(readers()), ::testing::PrintToStringParamName());

using BadFontTest = EngineTest;

TEST_F(BadFontTest, GivesNullAndOneLineThatNamesTheFile) {
  // The last file has the four-byte signature of an OpenType font and nothing after it.
  for (const std::string& path :
       {std::string("missing.otf"), writeFile("empty.otf", ""), writeFile("cut.otf", "OTTO")}) {
    EXPECT_EQ(Label::create("Hello", path, 30), nullptr);
    EXPECT_EQ(timesLogged(path), 1);
    EXPECT_EQ(takeFailures().size(), 1u);
  }
}

}  // namespace
}  // namespace engine
