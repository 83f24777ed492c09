/*
 * Callers only queue changes under mutex_; the thread takes the whole queue, then merges and
 * writes it with the lock released, so a slow disk does not hold up a caller. The counters handed_
 * and done_ tie the two sides together: flush notes the first and waits for the second to reach
 * it.
 */
#include "engine/storage/StoreWriter.h"

#include <utility>

#include "engine/data/Json.h"

namespace engine {

StoreWriter::StoreWriter(std::filesystem::path file, Value::Table contents)
    : file_(std::move(file)), contents_(std::move(contents)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
  flush();
  {
    // Set under the lock, so the thread cannot miss it between testing its condition and going to
    // sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::change(Value::Table changes) {
  {
    std::lock_guard lock(mutex_);
    for (auto& entry : changes) pending_.push_back(std::move(entry));
    ++handed_;
  }
  wake_.notify_one();
}

bool StoreWriter::flush() {
  std::unique_lock lock(mutex_);
  // Fixed on entry, so changes handed over during the wait do not lengthen it. A failed write
  // advances done_ too, so the wait ends either way.
  const uint64_t wanted = handed_;
  written_.wait(lock, [&] { return done_ >= wanted; });
  return lastWriteOk_;
}

std::string StoreWriter::takeFailure() {
  std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::string());
}

void StoreWriter::setBeforeRename(BeforeRename hook) {
  std::lock_guard lock(mutex_);
  beforeRename_ = std::move(hook);
}

void StoreWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || done_ < handed_; });
    if (done_ >= handed_) return;  // stopping, with nothing left to write
    // Everything handed over so far goes into this one write.
    Value::Table changes = std::move(pending_);
    pending_.clear();
    // With done_ at 4 and three more calls queued, handed_ is 7; this one write covers them all
    // and done_ goes straight to 7.
    const uint64_t batch = handed_;
    const BeforeRename hook = beforeRename_;
    lock.unlock();
    // Needs no lock, since only this thread touches contents_ once it runs.
    for (auto& [key, value] : changes) contents_.set(key, std::move(value));
    std::string failure;
    const bool ok =
        writeFileAtomically(file_, toJson(contents_.entries(), 2) + "\n", hook, failure);
    lock.lock();
    lastWriteOk_ = ok;
    if (!failure.empty()) failure_ = std::move(failure);
    done_ = batch;
    written_.notify_all();
  }
}

}  // namespace engine
