// sqlite_extension_api.h — compiles the engine's Jet functions
// (engine/sqlite/functions*.cpp) for the loadable extension.
//
// The extension build includes this header before every source file: with
// sqlite3ext.h first, each sqlite3_* call of those files goes through the
// routines table that the loading program hands to the extension's entry
// point, so the same code registers the same functions into another
// program's SQLite (the sqlite3 shell, Python's sqlite3, DB Browser).
#pragma once

#include "sqlite3ext.h"

SQLITE_EXTENSION_INIT3
