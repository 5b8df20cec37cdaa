// LeerArchivo: lines of a text file, CR LF or LF, UTF-8 or Windows-1252.
#include <gtest/gtest.h>

#include <fstream>

#include "console/inicio.h"
#include "engine/test_db.h"

namespace mantora::console {
namespace {

using Lines = std::vector<std::string>;

TEST(LeerArchivo, LinesThenOneEmptyEntry) {
  engine::testing::TempDir dir;
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"C:\\POS\\pos.accdb\r\n", {"C:\\POS\\pos.accdb", ""}},
      {"uno\r\ndos\r\n", {"uno", "dos", ""}},
      {"uno\ndos", {"uno", "dos", ""}},
      {"uno\n\ntres\n", {"uno", "", "tres", ""}},
      {"", {""}},
      {"\r\n", {"", ""}},
      {"a\rb\r\n", {"a\rb", ""}},                       // only the CR of a line end goes
      {"Compa\xF1ia\r\n", {"Compañia", ""}},            // Windows-1252 ñ
      {"Compa\xC3\xB1ia\n", {"Compañia", ""}},          // the same in UTF-8
      {"\x80 \x93x\x94 \xE1\xE9\n", {"€ “x” áé", ""}},  // more Windows-1252
      {"\xEF\xBB\xBFpos.mdb\n", {"pos.mdb", ""}},       // byte-order mark dropped
      {"D:\\A\xF1o\\pos.mdb\nsegunda\n", {"D:\\Año\\pos.mdb", "segunda", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::ofstream(dir.file("acceso"), std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(LeerArchivo(dir.file("acceso")), c.lines);
  }
}

TEST(LeerArchivo, UnreadableFileGivesThreeEmptyEntries) {
  engine::testing::TempDir dir;
  const Lines three = {"", "", ""};
  EXPECT_EQ(LeerArchivo(dir.file("nada")), three);
  EXPECT_EQ(LeerArchivo(dir.file("")), three);  // a folder
  EXPECT_EQ(LeerArchivo(""), three);
}

}  // namespace
}  // namespace mantora::console
