/*
 * Reads a text file into rows of string cells and looks them up by number or by column name.
 * loadFile() cuts the text into lines and split() cuts each line into fields, quoted or plain.
 * Names are resolved against row 0, so after a second load the first file's header still rules.
 */
#include "Classes/util/CSVParse.h"

#include <algorithm>

#include "Classes/util/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace game {
namespace {

constexpr char kSeparator = ',';
constexpr char kQuote = '"';

}  // namespace

CSVParse* CSVParse::create(const std::string& path) {
  return createWith<CSVParse>([&](CSVParse& table) { return table.loadFile(path); });
}

bool CSVParse::loadFile(const std::string& path) {
  const auto bytes = files().read(path);
  if (!bytes) return false;

  std::vector<std::string> lines;
  // A text with any carriage return is cut there, which leaves the line feed of a CRLF pair at the
  // head of the next piece; the loop below removes it.
  StringHelper::split(*bytes, bytes->find('\r') == bytes->npos ? "\n" : "\r", &lines);
  for (std::string& line : lines) {
    if (const size_t lineFeed = line.rfind('\n'); lineFeed != line.npos) line.erase(lineFeed, 1);
    // Blank lines take no row number.
    if (!line.empty()) rows_.push_back(split(line));
  }
  return true;
}

void CSVParse::reportIfCutOff(const std::string& path) const {
  if (!rows_.empty() && rows_.back().size() < rows_.front().size()) logBadAsset(path, "its last row is cut off");
}

const char* CSVParse::getData(unsigned row, unsigned column) const {
  return row < rows_.size() && column < rows_[row].size() ? rows_[row][column].c_str() : "";
}

const char* CSVParse::getDatas(unsigned row, std::string_view columnName) const {
  const int column = findColsData(0, columnName);
  // The -1 must be caught before it turns into a huge unsigned column.
  return column < 0 ? "" : getData(row, column);
}

int CSVParse::findColsData(unsigned row, std::string_view name) const {
  if (row >= rows_.size()) return -1;
  const auto cell = std::ranges::find(rows_[row], name);
  return cell == rows_[row].end() ? -1 : static_cast<int>(cell - rows_[row].begin());
}

CSVParse::Row CSVParse::split(std::string_view line) {
  Row row;
  // Reaching the very end still yields a field, so "a," gives "a" and "".
  for (size_t start = 0; start <= line.size();) {
    const bool quoted = line.substr(start).starts_with(kQuote);
    start = 1 + (quoted ? advquoted(line, start + 1, row) : advplain(line, start, row));
  }
  return row;
}

size_t CSVParse::advquoted(std::string_view line, size_t start, Row& row) {
  const size_t closing = line.find(kQuote, start);
  if (closing == line.npos) {
    // A quote that is never closed is an empty field of its own.
    row.emplace_back();
    // This is the index of the opening quote, so split() resumes right after it: "ab,c with a lone
    // quote in front becomes an empty field, then ab, then c.
    return start - 1;
  }
  row.emplace_back(line.substr(start, closing - start));
  return closing + 1;
}

size_t CSVParse::advplain(std::string_view line, size_t start, Row& row) {
  // The last field has no separator after it and ends with the line.
  const size_t end = std::min(line.find(kSeparator, start), line.size());
  row.emplace_back(line.substr(start, end - start));
  return end;
}

}  // namespace game
