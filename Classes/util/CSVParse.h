#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/util/Prelude.h"
#include "engine/core/Ref.h"

namespace game {

// A table of comma-separated cells whose row 0 names the columns. A cell that is not there reads as "".
class CSVParse : public Ref {
 public:
  // Null when the asset cannot be read.
  static CSVParse* create(const std::string& path);

  // Appends the file's rows.
  bool loadFile(const std::string& path);

  // Logs `path` as damaged when the last row is shorter than the header. For tables whose rows are all written out.
  void reportIfCutOff(const std::string& path) const;

  // The header counts, so the data rows run from 1 to getRows() - 1.
  unsigned getRows() const { return static_cast<unsigned>(rows_.size()); }
  // The texts belong to the table.
  const char* getData(unsigned row, unsigned column) const;
  const char* getDatas(unsigned row, std::string_view columnName) const;
  // The first column of that row which holds `name`, or -1.
  int findColsData(unsigned row, std::string_view name) const;

 private:
  using Row = std::vector<std::string>;

  static Row split(std::string_view line);
  // Each appends the field that starts at `start`, and answers the index at which it ended.
  static size_t advquoted(std::string_view line, size_t start, Row& row);
  static size_t advplain(std::string_view line, size_t start, Row& row);

  std::vector<Row> rows_;
};

}  // namespace game
