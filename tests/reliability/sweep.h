// sweep.h — how many points the reliability programs try per operation:
// a small fixed number in CI, more through the environment (scripts/soak).
#pragma once

#include <cstdlib>
#include <string>

namespace mantora::reliability {

/// The value of the environment variable `name` as a positive number, else
/// `fallback`.
inline int sweep_size(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (!v) return fallback;
  const int n = std::atoi(v);
  return n > 0 ? n : fallback;
}

}  // namespace mantora::reliability
