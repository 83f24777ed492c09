#pragma once
// The preference store's disk side: one thread that keeps its own copy of the
// store's contents and writes the latest whole state to the file, atomically
// (AtomicWrite.h). The store hands it each change at once and goes on: a
// change costs the caller a copy of the changed value, never the disk. Changes
// that come while a write is under way are all in the next one, so a burst
// of them is one write, and the file only ever moves forward to a later state.
//
// flush() waits until everything handed over is on the disk; the destructor
// flushes too, so nothing is lost when the store ends normally.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/Value.h"
#include "engine/storage/AtomicWrite.h"
#include "engine/storage/KeyedTable.h"

namespace engine {

class StoreWriter {
 public:
  // `contents` is what the file holds now (written again only after a change).
  StoreWriter(std::filesystem::path file, Value::Table contents);
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Hands changes over (a null value removes its key) and returns at once.
  void change(Value::Table changes);
  // Waits until every change handed over so far is written. False when the
  // last write failed (the values stay in the writer's copy and go with the
  // next write).
  bool flush();
  // The console line of a write that failed since the last call, or empty:
  // the thread writes none itself, the store's owner writes it.
  std::string takeFailure();

  // Tests stop a write between the temporary file and the rename here; the
  // hook runs on the writer's thread.
  void setBeforeRename(BeforeRename hook);

 private:
  void run();

  const std::filesystem::path file_;
  KeyedTable contents_;  // the writer thread's own copy

  std::mutex mutex_;
  std::condition_variable wake_, written_;
  Value::Table pending_;  // handed over, not yet taken by the thread
  uint64_t handed_ = 0;   // changes handed over, counted in batches
  uint64_t done_ = 0;     // batches whose write has ended
  bool lastWriteOk_ = true;
  std::string failure_;
  bool stopping_ = false;
  BeforeRename beforeRename_;
  std::thread thread_;  // last: started once everything above is made
};

}  // namespace engine
