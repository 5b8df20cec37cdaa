// environment.h — failures of the environment the database lives in, as
// opposed to failures of the data.
//
// A statement that fails because another program holds the file past the
// busy timeout (3260), the disk is full (3035), the file cannot be written
// (3051) or the disk or network failed (3043) says nothing about the data:
// the statements after it would fail the same way. `comando` therefore
// stops the operation at such a failure by throwing EnvironmentFailure; the
// operation's current step rolls back and one message says what happened
// (see console/inicio.h, Inicio::guarded). Failures of the data (a column
// that already exists, a value too long, an unknown table) go on as before:
// comando reports them and returns -1.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/error.h"

namespace mantora::data {

/// Thrown by comando (and by a step that cannot begin or commit) for a
/// failure of the environment. Carries the engine's number and description.
class EnvironmentFailure : public std::runtime_error {
 public:
  explicit EnvironmentFailure(const engine::EngineError& e) : std::runtime_error(e.what()), number_(e.number()) {}
  int number() const { return number_; }

 private:
  int number_;
};

/// The one message shown for an environmental failure, in the console's
/// language: what happened, and that nothing of the operation's current
/// step was written.
std::string environment_failure_text(int error_number);

}  // namespace mantora::data
