// row_store.cpp — encoding of Recordset rows into shared blocks.
#include "data/row_store.h"

#include <cstring>
#include <stdexcept>

namespace mantora::data {

namespace {

using jet::Type;
using jet::Value;

// Writes `n` seven bits at a time, lowest first, setting the high bit of every byte but the last;
// for example 300 becomes 0xAC then 0x02, and any value below 128 takes one byte.
void put_varint(std::string& out, uint64_t n) {
  while (n >= 0x80) {
    out += static_cast<char>((n & 0x7f) | 0x80);
    n >>= 7;
  }
  out += static_cast<char>(n);
}

// Reads the bytes put_varint wrote and leaves `p` just past the last one, the first byte below
// 0x80.
uint64_t get_varint(const char*& p) {
  uint64_t n = 0;
  int shift = 0;
  for (;;) {
    auto byte = static_cast<unsigned char>(*p++);
    n |= static_cast<uint64_t>(byte & 0x7f) << shift;
    if (byte < 0x80) return n;
    shift += 7;
  }
}

// Whole numbers are stored zigzag-encoded so that small negatives stay short.
uint64_t zigzag(int64_t n) { return (static_cast<uint64_t>(n) << 1) ^ static_cast<uint64_t>(n >> 63); }
// Undoes zigzag: an even code n gives n/2 and an odd code gives -(n+1)/2, so 1 gives -1 and 4
// gives 2.
int64_t unzigzag(uint64_t n) { return static_cast<int64_t>(n >> 1) ^ -static_cast<int64_t>(n & 1); }

// Each value starts with its type byte. Booleans, bytes, integers and longs are stored as zigzag
// varints, text and binary as a length and then the bytes, and every other type as the raw 8 bytes
// of its double.
void encode(std::string& out, const Value& v) {
  out += static_cast<char>(v.type());
  switch (v.type()) {
    case Type::Empty:
    case Type::Null: return;
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long: put_varint(out, zigzag(v.as_int())); return;
    case Type::String:
    case Type::Binary:
      put_varint(out, v.as_string().size());
      out += v.as_string();
      return;
    default: {
      double d = v.as_double();
      char bytes[sizeof d];
      std::memcpy(bytes, &d, sizeof d);
      out.append(bytes, sizeof d);
    }
  }
}

// Mirrors encode and advances `p` past the value; in the 8-byte branch the type byte picks the
// constructor, and any type not listed there comes back as a Double.
Value decode(const char*& p) {
  auto type = static_cast<Type>(static_cast<unsigned char>(*p++));
  switch (type) {
    case Type::Empty: return Value();
    case Type::Null: return Value::null();
    case Type::Boolean: return Value::boolean(unzigzag(get_varint(p)) != 0);
    case Type::Byte: return Value::byte(unzigzag(get_varint(p)));
    case Type::Integer: return Value::integer(unzigzag(get_varint(p)));
    case Type::Long: return Value::long_(unzigzag(get_varint(p)));
    case Type::String:
    case Type::Binary: {
      size_t n = get_varint(p);
      std::string s(p, n);
      p += n;
      return type == Type::String ? Value::string(std::move(s)) : Value::binary(std::move(s));
    }
    default: {
      double d;
      std::memcpy(&d, p, sizeof d);
      p += sizeof d;
      switch (type) {
        case Type::Single: return Value::single(d);
        case Type::Currency: return Value::currency(d);
        case Type::Date: return Value::date(d);
        default: return Value::double_(d);
      }
    }
  }
}

}  // namespace

// The row is encoded into scratch_ first so its size is known before a block is chosen: a row
// never spans two blocks, and a block that lacks room is left partly unused.
RowStore::Place RowStore::store(const std::vector<Value>& row) {
  scratch_.clear();
  put_varint(scratch_, row.size());
  for (const Value& v : row) encode(scratch_, v);
  size_t n = scratch_.size();
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < n) {
    // A Place holds the block index as 32 bits, so the block count stays below UINT32_MAX.
    if (blocks_.size() >= UINT32_MAX) throw std::length_error("too many rows for one result set");
    Block b;
    b.capacity = n > kBlockSize ? n : kBlockSize;  // a very wide row gets a block of its own
    b.data.reset(new char[b.capacity]);
    blocks_.push_back(std::move(b));
  }
  Block& b = blocks_.back();
  std::memcpy(b.data.get() + b.used, scratch_.data(), n);
  Place place{static_cast<uint32_t>(blocks_.size() - 1), static_cast<uint32_t>(b.used)};
  b.used += n;
  return place;
}

void RowStore::append(const std::vector<Value>& row) { where_.push_back(store(row)); }

// The new bytes go at the end of the last block and only the row's Place changes; where_.at throws
// std::out_of_range for an index past the end.
void RowStore::replace(size_t index, const std::vector<Value>& row) { where_.at(index) = store(row); }

// The width prefix tells how many values to decode, so rows of different widths can share blocks.
void RowStore::read(size_t index, std::vector<Value>& out) const {
  const Place& place = where_.at(index);
  const char* p = blocks_[place.block].data.get() + place.offset;
  size_t width = get_varint(p);
  out.resize(width);
  for (size_t i = 0; i < width; ++i) out[i] = decode(p);
}

}  // namespace mantora::data
