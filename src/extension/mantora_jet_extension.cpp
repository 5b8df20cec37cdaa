// mantora_jet_extension.cpp — entry point of libmantora_jet.so, the SQLite
// extension that lets standard SQLite programs read our plain (.mdb) files.
//
// Our text columns are declared COLLATE JET and our stored queries call the
// jet_* functions: without them any other SQLite program fails on a text
// comparison ("no such collation sequence: JET"). Loading the extension
// registers exactly what the engine registers on its own connections
// (engine/sqlite/functions.h), from the same source files:
//
//   sqlite3 pos.mdb
//   sqlite> .load ./libmantora_jet
//
// SQLite derives the entry point's name from the file name
// (libmantora_jet.so -> sqlite3_mantorajet_init); sqlite3_extension_init is
// the generic name, for programs that ask for it.
#include "engine/sqlite/functions.h"

SQLITE_EXTENSION_INIT1

namespace {

int register_all(sqlite3* db, char** error_message, const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  int rc = mantora::engine::register_jet_functions(db);
  if (rc != SQLITE_OK && error_message)
    *error_message =
        sqlite3_mprintf("mantora_jet: the JET collation and Jet functions could not be registered (%d)", rc);
  return rc;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int sqlite3_mantorajet_init(sqlite3* db, char** error_message,
                                                                   const sqlite3_api_routines* api) {
  return register_all(db, error_message, api);
}

__attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char** error_message,
                                                                  const sqlite3_api_routines* api) {
  return register_all(db, error_message, api);
}

}  // extern "C"
