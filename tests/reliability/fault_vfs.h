// fault_vfs.h — a fault-injecting SQLite VFS for the reliability tests: a
// shim over the operating system's VFS that counts the writes, syncs and
// bytes written through it and, once armed with a plan, fails the Nth write,
// the Nth sync, or every write after N bytes, as a failing or full disk
// would. The cipher VFS sits on top of it, so encrypted and plain files both
// pass through.
//
// Installed once per test program (install()): every connection opened
// afterwards uses it. Never part of the console itself.
#pragma once

#include <cstdint>
#include <string>

namespace mantora::reliability {

struct FaultPlan {
  enum class Kind {
    None,          // count only
    Write,         // the n-th write fails (an I/O error)
    Sync,          // the n-th sync fails (an I/O error)
    BytesWritten,  // every write once n bytes were written fails (disk full)
  };
  Kind kind = Kind::None;
  int64_t n = 0;
  /// For Write and Sync: every later write or sync fails too (a disk that
  /// went away), instead of that one alone.
  bool persist = false;

  std::string describe() const;
};

/// What went through the shim since the last arm().
struct FaultCounts {
  int64_t writes = 0;
  int64_t syncs = 0;
  int64_t bytes = 0;
  int64_t faults = 0;  // operations made to fail
};

class FaultVfs {
 public:
  /// Registers the shim (once) and makes it, under the cipher VFS, the
  /// default of the process.
  static void install();
  /// Starts counting from zero and follows `plan` from now on.
  static void arm(const FaultPlan& plan);
  /// Stops failing (counting goes on).
  static void disarm();
  static FaultCounts counts();
};

}  // namespace mantora::reliability
