// column_mapping_test.cpp — every Access column type has its column in our
// format, and exactly the lossy ones say why.
#include "access/column_mapping.h"

#include <gtest/gtest.h>

namespace mantora::access {
namespace {

struct Case {
  MdbColumnFacts facts;
  const char* access_type;
  const char* ddl_type;
  bool approximated;
};

TEST(ColumnMapping, EveryTypeMapsToItsColumn) {
  const Case cases[] = {
      {{0x01, 1}, "Yes/No", "YESNO", false},
      {{0x02, 1}, "Byte", "BYTE", false},
      {{0x03, 2}, "Integer", "SMALLINT", false},
      {{0x04, 4}, "Long Integer", "LONG", false},
      {{0x04, 4, false, true}, "AutoNumber", "COUNTER", false},
      {{0x05, 8}, "Currency", "CURRENCY", false},
      {{0x06, 4}, "Single", "SINGLE", false},
      {{0x07, 8}, "Double", "DOUBLE", false},
      {{0x08, 8}, "Date/Time", "DATETIME", false},
      {{0x0a, 40, true}, "Text(40)", "VARCHAR(40)", false},      // Jet 3: one byte a character
      {{0x0a, 510, false}, "Text(255)", "VARCHAR(255)", false},  // Jet 4 / ACE: two bytes a character
      {{0x0c, 0}, "Memo", "LONGTEXT", false},
      {{0x0b, 0}, "OLE Object", "LONGBINARY", false},
      {{0x09, 16}, "Binary(16)", "LONGBINARY", true},
      {{0x0f, 16}, "Replication ID", "VARCHAR(38)", true},
      {{0x10, 16, false, false, 18, 4}, "Decimal(18,4)", "DOUBLE", true},
      {{0x12, 4}, "Attachment/multi-value", "LONG", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.access_type);
    auto m = map_column(c.facts);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->access_type, c.access_type);
    EXPECT_EQ(m->ddl_type, c.ddl_type);
    EXPECT_EQ(!m->approximation.empty(), c.approximated);
  }
}

TEST(ColumnMapping, AutoNumberIsACounterAndOnlyForLongIntegers) {
  auto counter = map_column({0x04, 4, false, true});
  ASSERT_TRUE(counter);
  EXPECT_TRUE(counter->type.counter);
  // libmdb's auto flag on another type means nothing.
  auto text = map_column({0x0a, 10, true, true});
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->type.counter);
  EXPECT_EQ(text->ddl_type, "VARCHAR(10)");
}

TEST(ColumnMapping, UnknownTypeCodeIsRefused) { EXPECT_FALSE(map_column({0x42, 4}).has_value()); }

}  // namespace
}  // namespace mantora::access
