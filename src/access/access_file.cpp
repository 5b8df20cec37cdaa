// access_file.cpp — reading an Access file through libmdb.
#include "access/access_file.h"

#include <mdbtools.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "jet/numbers.h"

namespace mantora::access {

static_assert(std::endian::native == std::endian::little, "Access files store numbers little-endian");

// Owns the libmdb handle and closes it when the AccessFile goes away; the three name lists are
// filled once by open and handed out by copy from table_names and object_names, so later catalog
// reads inside libmdb cannot change them.
struct AccessFile::Impl {
  std::string path;
  MdbHandle* mdb = nullptr;
  std::vector<std::string> tables, queries, linked_tables;  // the catalog, as opened
  ~Impl() {
    if (mdb) mdb_close(mdb);
  }
};

namespace {

// Every version value at or above the 2007 ACE constant counts as ACE, so the newer ACE versions
// listed in format are covered too.
bool is_ace(const MdbHandle* mdb) { return mdb->f->jet_version >= MDB_VER_ACCDB_2007; }

// Appended to several of open's errors so that each failure names what can be read.
std::string supported_formats() {
  return "Jet 3 (Access 97) and Jet 4 (Access 2000-2003) .mdb files, and ACE .accdb files (Access 2007 and later) "
         "that are not encrypted with a password";
}

// A table definition with its columns read, freed on every path.
class TableHandle {
 public:
  // A writable, null-terminated copy of the name is passed to libmdb. If the columns fail, the
  // definition is freed here, because a constructor that throws never runs its destructor.
  TableHandle(MdbHandle* mdb, const std::string& name) {
    std::vector<char> n(name.begin(), name.end());
    n.push_back('\0');
    table_ = mdb_read_table_by_name(mdb, n.data(), MDB_TABLE);
    if (!table_) throw ReadError("table '" + name + "' cannot be read from the source file");
    if (!mdb_read_columns(table_)) {
      mdb_free_tabledef(table_);
      throw ReadError("the columns of table '" + name + "' cannot be read from the source file");
    }
  }
  ~TableHandle() { mdb_free_tabledef(table_); }
  TableHandle(const TableHandle&) = delete;
  TableHandle& operator=(const TableHandle&) = delete;
  MdbTableDef* operator->() const { return table_; }
  MdbTableDef* get() const { return table_; }
  // The index must be below num_cols; the pointer array is read without a range check.
  MdbColumn* column(unsigned i) const { return static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i)); }

 private:
  MdbTableDef* table_ = nullptr;
};

// The bytes of a fixed-size value of the current row.
template <typename T>
T fixed(MdbHandle* mdb, const MdbColumn* col) {
  // Reads sizeof(T) bytes at the column's value offset in pg_buf, the page of the row last
  // fetched, so it is only meaningful right after mdb_fetch_row and for a column whose value is
  // present.
  T v;
  std::memcpy(&v, mdb->pg_buf + col->cur_value_start, sizeof v);
  return v;
}

}  // namespace

AccessFile::AccessFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AccessFile::~AccessFile() = default;

std::unique_ptr<AccessFile> AccessFile::open(const std::string& path) {
  std::error_code ec;
  // The checks run from least to most specific, so a missing file, an unreadable one and a
  // non-Access one each get their own message; the error_code overload turns a filesystem error
  // into "not a file" instead of an exception.
  if (!std::filesystem::is_regular_file(path, ec))
    throw ReadError("the source file " + path + " does not exist or is not a file");
  if (!std::ifstream(path, std::ios::binary))
    throw ReadError("the source file " + path + " cannot be read (no permission to read it)");
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
  if (!impl->mdb)
    throw ReadError(path + " is not an Access database that can be read; supported are " + supported_formats());
  // One byte more than the limit lets read_rows tell a value that reached the limit, and so may be
  // cut short, from one that fits: read_rows refuses any text of kMaxValueBytes or more.
  mdb_set_bind_size(impl->mdb, kMaxValueBytes + 1);
  // Booleans are bound as digits, which read_rows tests for a leading '1'.
  mdb_set_boolean_fmt_numbers(impl->mdb);
  mdb_set_repid_fmt(impl->mdb, MDB_BRACES_4_2_2_8);
  // An ACE file encrypted with a password opens (its first page is clear)
  // but its catalog is unreadable.
  if (!mdb_read_catalog(impl->mdb, MDB_ANY) || impl->mdb->num_catalog == 0) {
    // An empty or unreadable catalog on an ACE file is reported as a likely password; on Jet 3 or
    // Jet 4 it is reported as damage.
    if (is_ace(impl->mdb))
      throw ReadError(path +
                      " is an ACE (.accdb) file whose tables cannot be read: it is most likely encrypted with a "
                      "database password, which the Access file library cannot decrypt. Supported are " +
                      supported_formats() +
                      ". Remove the password in Access (File > Info > Decrypt Database) "
                      "and import the copy.");
    throw ReadError(path + " is damaged or not an Access database: its list of tables cannot be read");
  }
  // The names are taken now: reading a table reads the catalog again, of
  // tables only.
  MdbHandle* mdb = impl->mdb;
  // Keeps user tables, queries whose name does not start with "~" (so "~sq_fOrders" is skipped),
  // and linked tables; other catalog entries are ignored.
  for (unsigned i = 0; i < mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    std::string name = entry->object_name;
    if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) impl->tables.push_back(name);
    // Access keeps the queries behind forms and reports as hidden "~sq_" objects.
    if (entry->object_type == MDB_QUERY && name.rfind("~", 0) != 0) impl->queries.push_back(name);
    if (entry->object_type == MDB_LINKED_TABLE) impl->linked_tables.push_back(name);
  }
  return std::unique_ptr<AccessFile>(new AccessFile(std::move(impl)));
}

std::string AccessFile::format() const {
  switch (impl_->mdb->f->jet_version) {
    case MDB_VER_JET3: return "Jet 3 (Access 97)";
    case MDB_VER_JET4: return "Jet 4 (Access 2000-2003)";
    case MDB_VER_ACCDB_2007: return "ACE (Access 2007)";
    case MDB_VER_ACCDB_2010: return "ACE (Access 2010)";
    case MDB_VER_ACCDB_2013: return "ACE (Access 2013)";
    case MDB_VER_ACCDB_2016: return "ACE (Access 2016)";
    case MDB_VER_ACCDB_2019: return "ACE (Access 2019)";
    // An unknown version still yields a name, with its number, instead of an error.
    default: return "Access (version " + std::to_string(impl_->mdb->f->jet_version) + ")";
  }
}

std::vector<std::string> AccessFile::table_names() const { return impl_->tables; }

std::vector<std::string> AccessFile::object_names(ObjectKind kind) const {
  // Any kind other than StoredQuery returns the linked tables.
  return kind == ObjectKind::StoredQuery ? impl_->queries : impl_->linked_tables;
}

// Opens the table, maps each libmdb column type through map_column (an unmapped type fails the
// whole table) and then keeps the indexes whose key columns all fall inside the column list.
SourceTable AccessFile::describe(const std::string& name) const {
  MdbHandle* mdb = impl_->mdb;
  TableHandle t(mdb, name);
  SourceTable out;
  out.name = t->name;
  // The row count stored in the table definition, not a count of the rows actually read.
  out.header_rows = t->num_rows;
  for (unsigned i = 0; i < t->num_cols; ++i) {
    MdbColumn* col = t.column(i);
    MdbColumnFacts facts;
    facts.mdb_type = col->col_type;
    facts.size = col->col_size;
    facts.jet3 = mdb->f->jet_version == MDB_VER_JET3;
    // Only a long integer column carrying libmdb's auto flag counts as an auto number.
    facts.auto_number = col->col_type == MDB_LONGINT && col->is_long_auto;
    facts.precision = col->col_prec;
    facts.scale = col->col_scale;
    auto mapping = map_column(facts);
    if (!mapping)
      throw ReadError("column '" + std::string(col->name) + "' of table '" + out.name + "' has a type (code " +
                      std::to_string(col->col_type) + ") that the Access file library does not know");
    out.columns.push_back({col->name, *mapping});
  }
  mdb_read_indices(t.get());
  if (t->indices) {
    for (unsigned i = 0; i < t->num_idxs; ++i) {
      auto* idx = static_cast<MdbIndex*>(g_ptr_array_index(t->indices, i));
      // Type 2 entries are the table's side of relationships, not indexes.
      if (idx->index_type == 2 || idx->num_keys == 0) continue;
      SourceIndex index;
      index.name = idx->name;
      index.primary_key = idx->index_type == 1;
      // A primary key is always treated as unique, whatever its flags say.
      index.unique = index.primary_key || (idx->flags & MDB_IDX_UNIQUE);
      bool sound = true;
      for (unsigned k = 0; k < idx->num_keys; ++k) {
        // Key column 3 becomes position 2; a key outside the columns drops the whole index rather
        // than keeping a partial one.
        int position = idx->key_col_num[k] - 1;  // libmdb numbers columns from 1
        if (position < 0 || position >= static_cast<int>(out.columns.size())) sound = false;
        else index.columns.push_back(position);
      }
      if (sound) out.indexes.push_back(std::move(index));
    }
  }
  return out;
}

// Reopens the table, binds one buffer per column, and for each fetched row builds the values into
// one reused vector before calling on_row, so on_row must copy anything it keeps; returns the
// number of rows delivered.
int64_t AccessFile::read_rows(const SourceTable& table,
                              const std::function<void(const std::vector<jet::Value>&)>& on_row) {
  MdbHandle* mdb = impl_->mdb;
  TableHandle t(mdb, table.name);
  // The SourceTable from describe drives the loop below, so a different column count is refused up
  // front.
  if (t->num_cols != table.columns.size()) throw ReadError("table '" + table.name + "' changed while it was read");
  const size_t bind_size = kMaxValueBytes + 1;
  std::vector<std::unique_ptr<char[]>> buffers(t->num_cols);
  std::vector<int> lengths(t->num_cols, 0);
  for (unsigned i = 0; i < t->num_cols; ++i) {
    // One byte more than the bound size leaves room for a terminator after a full value.
    buffers[i].reset(new char[bind_size + 1]);
    mdb_bind_column(t.get(), static_cast<int>(i) + 1, buffers[i].get(), &lengths[i]);
  }
  mdb_rewind_table(t.get());
  std::vector<jet::Value> row(t->num_cols);
  // Sized to at least MDB_MAX_COLS plus one, so mdb_crack_row has room whatever the column count.
  std::vector<MdbField> fields(std::max<size_t>(t->num_cols, MDB_MAX_COLS) + 1);
  std::vector<char> is_null(t->num_cols);
  int64_t count = 0;
  while (mdb_fetch_row(t.get())) {
    // Null apart from empty text: the row's null mask, as the fetch left the
    // row on the current page.
    int start = 0;
    size_t size = 0;
    bool cracked = false;
    // After the fetch, cur_row is one past the row just read, so the row is found again at cur_row
    // - 1 and cracked for its null mask; the mask is used only when the crack yields exactly
    // num_cols fields.
    if (t->cur_row > 0 && mdb_find_row(mdb, static_cast<int>(t->cur_row) - 1, &start, &size) == 0) {
      int n = mdb_crack_row(t.get(), start, size, fields.data());
      if (n == static_cast<int>(t->num_cols)) {
        for (int k = 0; k < n; ++k)
          if (fields[k].colnum >= 0 && fields[k].colnum < n) is_null[fields[k].colnum] = fields[k].is_null;
        // The mask must agree with what the fetch bound: a Null has no
        // bytes, and only text may be present with none. Otherwise the
        // fetch's own lengths decide.
        cracked = true;
        for (unsigned i = 0; i < t->num_cols && cracked; ++i) {
          const MdbColumn* col = t.column(i);
          if (col->col_type == MDB_BOOL) continue;
          bool no_bytes = col->cur_value_len == 0;
          bool may_be_empty = col->col_type == MDB_TEXT || col->col_type == MDB_MEMO;
          // For example, a Long column that the mask calls present but that has no bytes rejects
          // the mask, and zero length then decides Null.
          if ((is_null[i] && !no_bytes) || (!is_null[i] && no_bytes && !may_be_empty)) cracked = false;
        }
      }
    }
    for (unsigned i = 0; i < t->num_cols; ++i) {
      MdbColumn* col = t.column(i);
      const char* text = buffers[i].get();
      size_t length = static_cast<size_t>(std::max(lengths[i], 0));
      const std::string where = "table '" + table.name + "', column '" + std::string(col->name) + "'";
      if (col->col_type == MDB_BOOL) {
        // Booleans never read as Null: a bound '1' is true and anything else, including no text,
        // is false.
        row[i] = jet::Value::boolean(length > 0 && text[0] == '1');
        continue;
      }
      // Without a usable mask, zero-length text cannot be told from Null and reads as Null.
      bool null = cracked ? is_null[i] != 0 : col->cur_value_len == 0;
      if (null) {
        row[i] = jet::Value::null();
        continue;
      }
      bool empty = col->cur_value_len == 0;  // zero-length text, not Null
      switch (col->col_type) {
        case MDB_BYTE: row[i] = jet::Value::byte(fixed<uint8_t>(mdb, col)); break;
        case MDB_INT: row[i] = jet::Value::integer(fixed<int16_t>(mdb, col)); break;
        case MDB_LONGINT: row[i] = jet::Value::long_(fixed<int32_t>(mdb, col)); break;
        // Currency is stored as a scaled integer: 12345000 reads as 1234.5.
        case MDB_MONEY: row[i] = jet::Value::currency(static_cast<double>(fixed<int64_t>(mdb, col)) / 10000.0); break;
        case MDB_FLOAT: row[i] = jet::Value::single(fixed<float>(mdb, col)); break;
        case MDB_DOUBLE: row[i] = jet::Value::double_(fixed<double>(mdb, col)); break;
        case MDB_DATETIME: row[i] = jet::Value::date(fixed<double>(mdb, col)); break;
        case MDB_TEXT:
        case MDB_MEMO:
        case MDB_REPID:
          if (length >= kMaxValueBytes) throw ReadError("a value of " + where + " is longer than the 8 MB read limit");
          row[i] = jet::Value::string(empty ? std::string() : std::string(text, length));
          break;
        case MDB_BINARY: row[i] = jet::Value::binary(std::string(text, length)); break;
        case MDB_OLE: {
          size_t ole_size = 0;
          void* ole = mdb_ole_read_full(mdb, col, &ole_size);
          if (!ole) {
            // Only a value whose header gives no length is empty; any other
            // unread value fails the table rather than arriving empty.
            if (col->cur_value_len >= 4 && (fixed<uint32_t>(mdb, col) & 0x3fffffff) == 0) {
              row[i] = jet::Value::binary("");
              break;
            }
            throw ReadError("an OLE value of " + where + " cannot be read");
          }
          std::string bytes(static_cast<const char*>(ole), ole_size);
          g_free(ole);
          row[i] = jet::Value::binary(std::move(bytes));
          break;
        }
        case MDB_NUMERIC: {
          // Decimals arrive bound as invariant text, so "12.50" reads as 12.5; text that does not
          // parse fails the table.
          auto n = jet::parse_invariant_number(std::string(text, length));
          if (!n) throw ReadError("the decimal '" + std::string(text, length) + "' of " + where + " cannot be read");
          row[i] = jet::Value::double_(*n);
          break;
        }
        case MDB_COMPLEX: {
          auto n = jet::parse_invariant_number(std::string(text, length));
          // The value is truncated to an integer, and text that does not parse becomes Null
          // instead of failing.
          row[i] = n ? jet::Value::long_(static_cast<int64_t>(*n)) : jet::Value::null();
          break;
        }
        default: throw ReadError(where + " has a type the Access file library does not know");
      }
    }
    // The same vector is passed for every row and is overwritten on the next fetch.
    on_row(row);
    ++count;
  }
  return count;
}

}  // namespace mantora::access
