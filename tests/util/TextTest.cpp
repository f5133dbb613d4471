/*
 * Checks how CSV text becomes rows and named columns, and how strings are split into lists. The
 * table tests write their bytes to a file and load it back, so line endings reach the parser
 * unchanged.
 */
#include "Classes/util/CSVParse.h"
#include "Classes/util/StringHelper.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

class CSVParseTest : public EngineTest {
 protected:
  CSVParse* load(const std::string& bytes) { return CSVParse::create(writeFile("table.csv", bytes)); }
};

TEST_F(CSVParseTest, ReadsCellsByColumnNameWhateverEndsTheLines) {
  for (const char* bytes : {"a,b,c\r\n1,,3\r\n\r\n4\r\n", "a,b,c\n1,,3\n\n4\n", "a,b,c\r1,,3\r4"}) {
    SCOPED_TRACE(bytes);
    const CSVParse* table = load(bytes);
    // The header is row 0 and blank lines are skipped, so "4" is in row 2. Short rows, unknown
    // names and rows past the end give an empty text, and names are case sensitive.
    ASSERT_EQ(table->getRows(), 3u);
    EXPECT_STREQ(table->getDatas(1, "b"), "");
    EXPECT_STREQ(table->getDatas(1, "c"), "3");
    EXPECT_STREQ(table->getDatas(2, "a"), "4");
    EXPECT_STREQ(table->getDatas(2, "c"), "");
    EXPECT_STREQ(table->getDatas(1, "C"), "");
    EXPECT_STREQ(table->getDatas(3, "a"), "");
  }
}

TEST_F(CSVParseTest, QuotesProtectSeparatorsAndCannotBeEscaped) {
  const std::pair<std::string, Texts> cases[] = {
      {R"(x,"p,q",y)", {"x", "p,q", "y"}},
      {R"("p"z,y)", {"p", "", "y"}},
      {R"("abc)", {"", "abc"}},
      {R"( a,"b")", {" a", "b"}},
  };
  for (const auto& [line, fields] : cases) {
    const CSVParse* table = load(line);
    for (unsigned column = 0; column < fields.size(); ++column)
      EXPECT_EQ(table->getData(0, column), fields[column]) << line;
  }
  // The loop above would miss an extra column at the end. Searching for an empty cell settles it:
  // a trailing comma makes one, a closing quote does not.
  EXPECT_EQ(load("a,b,")->findColsData(0, ""), 2);
  EXPECT_EQ(load(R"(a,"b")")->findColsData(0, ""), -1);
}

TEST_F(CSVParseTest, AMissingFileGivesNoTable) {
  EXPECT_EQ(CSVParse::create("nowhere.csv"), nullptr);
  EXPECT_EQ(takeFailures().size(), 1u);
}

TEST(StringHelperTest, SplitKeepsEmptyPiecesAndAppends) {
  Texts pieces;
  StringHelper::split("a::::b::", "::", &pieces);
  StringHelper::split("", ",", &pieces);
  // The first call gives four pieces; the empty text adds a fifth.
  EXPECT_EQ(pieces, (Texts{"a", "", "b", "", ""}));
}

TEST(StringHelperTest, ReadsOnlyWellFormedLists) {
  Texts items;
  for (const char* text : {"", "{}", "1,2", "{1,2", "}1{", "{1,{2}}"})
    EXPECT_FALSE(StringHelper::splitWithForm(text, &items)) << text;
  // Text before the braces and a second group are ignored, and the refused texts leave nothing in
  // the result.
  EXPECT_TRUE(StringHelper::splitWithForm("at {1,2,3} {4}", &items));
  EXPECT_EQ(items, (Texts{"1", "2", "3"}));
}

}  // namespace
}  // namespace game
