// window_app.h — `mantora` with no verb: the console in its window.
#pragma once

#include <string>

namespace mantora::console::qt {

/// Starts the console as the window: the access password, `acceso` read in
/// `home` ("" = the executable's folder), the database opened, then the
/// window "INCIO MANTORA" until it closes. Returns the exit status: 0 after
/// the window closed, 1 when the password was refused or the database could
/// not be opened (after the message saying so), 2 when there is no display.
///
/// MANTORA_SCREENSHOT_DIR=DIR in the environment (for scripts/screenshots)
/// saves a picture of the window with each page in front into DIR and ends
/// instead of waiting for the technician.
int run_window(int argc, char** argv, const std::string& home);

}  // namespace mantora::console::qt
