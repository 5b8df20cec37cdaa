// access_files.cpp — test files, mdb-export's output and scratch folders.
#include "access/access_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace mantora::access::testing {

// Joins MANTORA_ACCESS_DATA with name. The error_code overload of is_regular_file does not throw,
// so a missing folder or file yields "" and the test can skip.
std::string access_file(const std::string& name) {
  std::filesystem::path p = std::filesystem::path(MANTORA_ACCESS_DATA) / name;
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p.string() : "";
}

namespace {

// Wraps s in single quotes for the shell that popen runs. Each quote inside s becomes '\'' (close,
// escaped quote, reopen), so O'Neil becomes 'O'\''Neil'.
std::string quoted_for_shell(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Parses CSV: fields separated by ',', rows by '\n', '"' quotes a field and
// '""' inside it is one quote; line breaks inside quotes belong to the field.
std::vector<std::vector<CsvField>> parse_csv(const std::string& text) {
  std::vector<std::vector<CsvField>> rows;
  std::vector<CsvField> row;
  CsvField field;
  // row_open records that text appeared after the last '\n'. A last row without a trailing newline
  // is still kept, and a trailing newline adds no empty row.
  bool in_quotes = false, row_open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_quotes) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field.text += '"';
        ++i;
      } else if (c == '"') {
        in_quotes = false;
      } else {
        field.text += c;
      }
      continue;
    }
    row_open = true;
    if (c == '"') {
      in_quotes = true;
      // quoted lets callers tell an empty text ("") apart from an unquoted empty field, which
      // counts as Null.
      field.quoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field = {};
    } else if (c == '\n') {
      row.push_back(field);
      rows.push_back(row);
      row.clear();
      field = {};
      row_open = false;
    } else {
      field.text += c;
    }
  }
  if (row_open) {
    row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

std::vector<std::vector<CsvField>> mdb_export(const std::string& file, const std::string& table) {
  // Binary values come as hex, and dates and times come in one fixed format, so canonical() can
  // compare them with the target's values.
  std::string command = "mdb-export -b hex -D '%Y-%m-%d %H:%M:%S' -T '%Y-%m-%d %H:%M:%S' " + quoted_for_shell(file) +
                        " " + quoted_for_shell(table);
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (!pipe) return {};
  std::string text;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << command;
  auto rows = parse_csv(text);
  // The first row holds the column names.
  if (!rows.empty()) rows.erase(rows.begin());  // the header
  return rows;
}

ScratchFolder::ScratchFolder() {
  std::random_device rd;
  // The random_device suffix keeps the folders of separate tests apart. create_directories throws
  // when it cannot create the folder.
  folder_ = std::filesystem::temp_directory_path() / ("mantora_access_" + std::to_string(rd()));
  std::filesystem::create_directories(folder_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing, and a failed removal is ignored.
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace mantora::access::testing
