// error_text.h — the one text of a failure caught inside a procedure of a
// class: "Error N (description) in procedure P of Módulo de clase M". comando
// shows it for every failed statement, and the table groups that catch their
// own failures show it the same way.
#pragma once

#include <string>

#include "engine/error.h"

namespace mantora::data {

/// "Error " + number + " (" + description + ") in procedure " + `procedure` +
/// " of Módulo de clase " + `module`.
inline std::string failure_text(const engine::EngineError& e, const char* procedure, const char* module) {
  return "Error " + std::to_string(e.number()) + " (" + e.what() + ") in procedure " + procedure +
         " of Módulo de clase " + module;
}

}  // namespace mantora::data
