// fault_vfs.cpp — the counting and failing shim over the operating system's
// VFS (see fault_vfs.h).
#include "reliability/fault_vfs.h"

#include <atomic>
#include <mutex>

#include "sqlite3.h"

namespace mantora::reliability {

namespace {

// Shared by every shim file and by arm/disarm/counts, so each field is atomic. The kind is held as
// an int because the enum is converted on each load.
struct State {
  std::atomic<int> kind{0};
  std::atomic<int64_t> n{0};
  std::atomic<bool> persist{false};
  std::atomic<int64_t> writes{0}, syncs{0}, bytes{0}, faults{0};
};
State state;
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs shim_vfs;

FaultPlan::Kind kind() { return static_cast<FaultPlan::Kind>(state.kind.load()); }

// The numbered operation k (from 1) fails under the plan's number.
bool hits(int64_t k) { return k == state.n || (state.persist && k > state.n); }

// `base` comes first, so SQLite's sqlite3_file* can be cast to ShimFile. `real` points at the
// operating system's file, which is stored right after this struct in the same block (see szOsFile
// in install).
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;
};
sqlite3_file* real_of(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int shim_close(sqlite3_file* f) { return real_of(f)->pMethods->xClose(real_of(f)); }
int shim_read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return real_of(f)->pMethods->xRead(real_of(f), out, amount, offset);
}
// The counter grows before the check, so k numbers every write since arm() from 1, failed ones
// included. With n = 3 and no persist, writes 1 and 2 pass, 3 fails, and 4 passes.
int shim_write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  const int64_t k = ++state.writes;
  if (kind() == FaultPlan::Kind::Write && hits(k)) {
    ++state.faults;
    return SQLITE_IOERR_WRITE;
  }
  // A write fails when it would carry the total past n. Failed writes add no bytes, so with n = 0
  // every write of one byte or more fails.
  if (kind() == FaultPlan::Kind::BytesWritten && state.bytes + amount > state.n) {
    ++state.faults;
    return SQLITE_FULL;
  }
  state.bytes += amount;
  return real_of(f)->pMethods->xWrite(real_of(f), data, amount, offset);
}
int shim_truncate(sqlite3_file* f, sqlite3_int64 size) { return real_of(f)->pMethods->xTruncate(real_of(f), size); }
// Numbered and failed the same way as writes, on a counter of its own.
int shim_sync(sqlite3_file* f, int flags) {
  const int64_t k = ++state.syncs;
  if (kind() == FaultPlan::Kind::Sync && hits(k)) {
    ++state.faults;
    return SQLITE_IOERR_FSYNC;
  }
  return real_of(f)->pMethods->xSync(real_of(f), flags);
}
int shim_file_size(sqlite3_file* f, sqlite3_int64* size) { return real_of(f)->pMethods->xFileSize(real_of(f), size); }
int shim_lock(sqlite3_file* f, int level) { return real_of(f)->pMethods->xLock(real_of(f), level); }
int shim_unlock(sqlite3_file* f, int level) { return real_of(f)->pMethods->xUnlock(real_of(f), level); }
int shim_check_reserved(sqlite3_file* f, int* out) { return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out); }
int shim_file_control(sqlite3_file* f, int op, void* arg) {
  return real_of(f)->pMethods->xFileControl(real_of(f), op, arg);
}
int shim_sector_size(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int shim_device(sqlite3_file* f) { return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f)); }
int shim_shm_map(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return real_of(f)->pMethods->xShmMap(real_of(f), region, size, extend, out);
}
int shim_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
  return real_of(f)->pMethods->xShmLock(real_of(f), offset, n, flags);
}
void shim_shm_barrier(sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); }
int shim_shm_unmap(sqlite3_file* f, int delete_flag) {
  return real_of(f)->pMethods->xShmUnmap(real_of(f), delete_flag);
}
int shim_fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return real_of(f)->pMethods->xFetch(real_of(f), offset, amount, out);
}
int shim_unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return real_of(f)->pMethods->xUnfetch(real_of(f), offset, page);
}

// The operating system's files are of version 3 (shared memory and memory
// maps); the shim forwards every method.
const sqlite3_io_methods kMethods = {
    3,
    shim_close,
    shim_read,
    shim_write,
    shim_truncate,
    shim_sync,
    shim_file_size,
    shim_lock,
    shim_unlock,
    shim_check_reserved,
    shim_file_control,
    shim_sector_size,
    shim_device,
    shim_shm_map,
    shim_shm_lock,
    shim_shm_barrier,
    shim_shm_unmap,
    shim_fetch,
    shim_unfetch,
};

// The real file is placed in the memory SQLite sized by szOsFile. pMethods is cleared first, so
// that an open which leaves it null also leaves base.pMethods null.
int shim_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* f = reinterpret_cast<ShimFile*>(file);
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  f->real->pMethods = nullptr;
  const int rc = real_vfs->xOpen(real_vfs, name, f->real, flags, out_flags);
  f->base.pMethods = f->real->pMethods ? &kMethods : nullptr;
  return rc;
}

}  // namespace

std::string FaultPlan::describe() const {
  switch (kind) {
    case Kind::None: return "no fault";
    case Kind::Write: return "write " + std::to_string(n) + (persist ? " and later" : "") + " fails";
    case Kind::Sync: return "sync " + std::to_string(n) + (persist ? " and later" : "") + " fails";
    case Kind::BytesWritten: return "disk full after " + std::to_string(n) + " bytes";
  }
  // Reached only by a kind value outside the enum.
  return "";
}

void FaultVfs::install() {
  static std::once_flag once;
  // call_once keeps a second install() from registering the shim again.
  std::call_once(once, [] {
    sqlite3_initialize();
    real_vfs = sqlite3_vfs_find("unix");
    // Starts as a copy of the operating system's VFS, so every method except xOpen is the real
    // one.
    shim_vfs = *real_vfs;
    shim_vfs.pNext = nullptr;
    shim_vfs.zName = "mantora-fault";
    // Room for the ShimFile followed by the real file.
    shim_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_vfs->szOsFile;
    shim_vfs.xOpen = shim_open;
    sqlite3_vfs_register(&shim_vfs, 0);
    // The cipher layer over the shim, as the default of every later open.
    sqlite3mc_vfs_create(shim_vfs.zName, 1);
  });
}

// The kind goes to None first and receives the plan's kind last, so no fault is applied while n
// and the counters are being reset.
void FaultVfs::arm(const FaultPlan& plan) {
  state.kind = static_cast<int>(FaultPlan::Kind::None);
  state.writes = state.syncs = state.bytes = state.faults = 0;
  state.n = plan.n;
  state.persist = plan.persist;
  state.kind = static_cast<int>(plan.kind);
}

// Counting continues after disarm; only the failing stops.
void FaultVfs::disarm() { state.kind = static_cast<int>(FaultPlan::Kind::None); }

// Each counter is loaded on its own, so the four values are not one atomic snapshot.
FaultCounts FaultVfs::counts() { return {state.writes, state.syncs, state.bytes, state.faults}; }

}  // namespace mantora::reliability
