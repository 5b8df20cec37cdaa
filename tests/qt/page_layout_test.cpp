// The page layout against the control table: every name the layout places
// is a control of the table, on the page (or in the frame) it is placed in,
// and placed once. (Controls the layout leaves out still show, at the end
// of their page; tests/console/operations_test.cpp checks the operations.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/controls.h"
#include "console/qt/page_layout.h"

namespace mantora::console::qt {
namespace {

bool holds_controls(const ControlDef& d) { return d.kind == ControlKind::Frame || d.kind == ControlKind::Tabs; }

TEST(PageLayout, EveryNamePlacedIsAControlOfItsPageOrFrame) {
  ASSERT_EQ(page_layouts().size(), page_captions().size());
  std::set<std::string> placed;
  for (size_t p = 0; p < page_layouts().size(); ++p) {
    const PageLayout& page = page_layouts()[p];
    EXPECT_EQ(page.page, page_captions()[p]);
    for (const auto& column : page.columns)
      for (const Section& section : column)
        for (const std::string& name : section.names) {
          if (name == "-") continue;  // ends a row early
          SCOPED_TRACE(page.page + ": " + name);
          const ControlDef* d = find_control(name);
          ASSERT_NE(d, nullptr) << "not a control of the table";
          EXPECT_EQ(d->page, page.page);
          EXPECT_EQ(d->frame, "") << "a frame's member is placed by its frame";
          EXPECT_TRUE(placed.insert(name).second) << "placed twice";

          if (!holds_controls(*d)) continue;
          for (const std::string& member : frame_layout(name).names) {
            if (member == "-") continue;
            SCOPED_TRACE(member);
            const ControlDef* m = find_control(member);
            ASSERT_NE(m, nullptr) << "not a control of the table";
            EXPECT_EQ(m->frame, name);
            EXPECT_TRUE(placed.insert(member).second) << "placed twice";
          }
        }
  }
}

}  // namespace
}  // namespace mantora::console::qt
