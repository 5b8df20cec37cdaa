// error.h — the engine's one error type.
//
// Every failure of the engine (a statement that does not parse, a table or
// column that does not exist, a value that does not convert, a file that
// cannot be opened) is an EngineError carrying a Jet-style error number and
// a description in plain words naming the table, column, value or path.
// environmental() tells failures of the machine (busy, full disk, read-only,
// I/O) from failures of the statement or its data.
#pragma once

#include <stdexcept>
#include <string>

namespace mantora::engine {

namespace errc {
// Numbers follow the Access engine's where it has one for the case.
constexpr int kDivisionByZero = 11;
constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;
constexpr int kInvalidNull = 94;
constexpr int kDuplicateKey = 3022;
constexpr int kCannotOpenFile = 3024;  // file not found
constexpr int kWrongPassword = 3031;
constexpr int kLocked = 3260;         // busy: another program holds the file past the busy timeout
constexpr int kDiskFull = 3035;       // the disk (or the file's size limit) is full
constexpr int kReadOnly = 3051;       // the file or its folder cannot be written
constexpr int kDiskError = 3043;      // an I/O error of the disk or the network
constexpr int kNoTransaction = 3034;  // commit without a transaction
constexpr int kCopyNotSound = 3049;   // a snapshot that does not verify
constexpr int kNotADatabase = 3343;
constexpr int kTooFewParameters = 3061;
constexpr int kSyntax = 3075;           // syntax error in an expression
constexpr int kSyntaxStatement = 3129;  // not a statement we know
constexpr int kUnknownTable = 3078;
constexpr int kAmbiguousColumn = 3079;
constexpr int kUnknownFunction = 3085;
constexpr int kUnknownColumnInsert = 3127;
constexpr int kUnknownColumn = 3265;
constexpr int kTableExists = 3010;
constexpr int kColumnExists = 3380;
constexpr int kTableMissing = 3376;
constexpr int kValueCountMismatch = 3346;
constexpr int kTooLong = 3163;
constexpr int kConversion = 3421;
constexpr int kMismatch = 3464;
constexpr int kNotUpdatable = 3073;
constexpr int kSubqueryRows = 3354;  // a scalar subquery returned more than one row
constexpr int kTooComplex = 3360;    // an expression nested or chained too deeply
constexpr int kEngine = 3000;        // anything else the storage reports
}  // namespace errc

/// True for the numbers of failures of the environment: busy past the
/// timeout (3260), disk full (3035), read-only (3051), disk or network error
/// (3043).
inline bool environmental_error(int number) {
  return number == errc::kLocked || number == errc::kDiskFull || number == errc::kReadOnly ||
         number == errc::kDiskError;
}

class EngineError : public std::runtime_error {
 public:
  EngineError(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }
  const char* description() const { return what(); }
  /// True for failures of the environment rather than of the data: busy past
  /// the timeout (3260), disk full (3035), read-only (3051), disk or network
  /// error (3043). An operation stops at them; failures of the data (a
  /// column that exists, a value too long) are reported and passed over.
  bool environmental() const { return environmental_error(number_); }

 private:
  int number_;
};

}  // namespace mantora::engine
