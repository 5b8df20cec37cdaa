// page_layout.h — where each control sits on its page: the view's own
// arrangement of the control table.
//
// A page is a row of columns; a column is a stack of sections; a section is
// a box holding controls in order. Inside a section a field (text field,
// date picker, list) makes a row "label | field | button" with the button
// that follows it; lone buttons and check boxes flow into a grid of
// `columns` columns; a frame or inner tab control named in a section
// becomes its box with its own members laid out the same way (in the order
// of frame_order() when it has one, else in table order). Controls of a
// page that no section names are added at the end of its last column, so
// every control of the table is always shown.
#pragma once

#include <string>
#include <vector>

namespace mantora::console::qt {

struct Section {
  std::vector<std::string> names;
  int columns = 1;  // lone buttons and check boxes per row
};

struct PageLayout {
  std::string page;                           // page caption
  std::vector<std::vector<Section>> columns;  // side by side, each a stack
};

/// The arrangement of every page, in tab order.
const std::vector<PageLayout>& page_layouts();

/// Members of a frame or inner tab control in layout order with their
/// button-grid columns; empty names when the frame keeps table order.
Section frame_layout(const std::string& frame);

}  // namespace mantora::console::qt
