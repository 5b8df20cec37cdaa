// import_access_command.h — `mantora import-access SOURCE TARGET`.
//
// Copies every table of a genuine Access file (Jet 3 or Jet 4 .mdb, ACE
// .accdb) into the new database TARGET in our format (.accdb encrypted, any
// other name plain), then prints a summary: the source's format, each table
// with its rows, columns and indexes, the row-count check, and the columns
// whose type could only be approximated. One line per table goes to the
// error stream as it is copied ("paso 2 de 9: Orders"); Ctrl-C stops the
// import between tables and leaves no TARGET.
//
// No password is taken: Jet files are read without theirs (it guards
// Access's own opening, not the data pages), and an ACE file encrypted with a
// password cannot be read with or without it (the refusal says what is
// supported). A --password given is refused with that explanation.
//
// Exit status: 0 after a complete import; 1 when it is refused, fails or is
// cancelled (nothing left at TARGET; the reason on the error stream); 2 for
// a bad argument (--password among them).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace mantora::console::cli {

/// `mantora import-access`; `args` follow the verb.
int import_access_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mantora::console::cli
