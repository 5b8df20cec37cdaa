// random.h — the small deterministic generator behind the demo data.
//
// splitmix64: the same seed gives the same sequence on every compiler and
// standard library, which <random>'s distributions do not promise. Every
// draw the demo makes goes through the helpers below, so a seed fixes the
// whole database.
#pragma once

#include <cstdint>
#include <vector>

namespace mantora::posdb {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A whole number in [0, n); 0 when n is 0.
  uint64_t below(uint64_t n) { return n == 0 ? 0 : next() % n; }
  /// A whole number in [lo, hi].
  int64_t between(int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(below(static_cast<uint64_t>(hi - lo + 1)));
  }
  /// True with probability `percent` / 100.
  bool percent(int percent) { return below(100) < static_cast<uint64_t>(percent); }
  /// One element of a non-empty list.
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

  /// An independent generator for one part of the data, so that adding
  /// draws to one part does not shift the others.
  Rng fork(uint64_t salt) { return Rng(next() ^ (salt * 0xD6E8FEB86659FD93ull)); }

 private:
  uint64_t state_;
};

}  // namespace mantora::posdb
