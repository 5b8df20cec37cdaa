// parser_fuzz.cpp — libFuzzer target for the lexer and parser: any input
// must either parse or fail with an EngineError, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/error.h"
#include "engine/parser/parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    mantora::engine::parse(text);
  } catch (const mantora::engine::EngineError&) {}
  return 0;
}
