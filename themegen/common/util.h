// Small shared helpers of the generator: output files, seeded randomness,
// child processes and the worker pool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace themegen {

namespace fs = std::filesystem;

// Writes bytes to root/rel, creating folders; leaves a file that already holds
// exactly these bytes untouched, so a second run changes nothing on disk.
void write_file(const fs::path& root, const std::string& rel, std::string_view bytes);
std::string read_file(const fs::path& path);

// A small, fast generator with a fixed seed; every task makes its own from a
// name, so the output never depends on the order the workers run in.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  explicit Rng(std::string_view name);
  uint64_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  int integer(int lo, int hi);         // [lo, hi]
 private:
  uint64_t state_;
};

uint64_t hash_name(std::string_view name);

// Runs a program with arguments (no shell), waits, and returns its exit code.
int run_process(const std::vector<std::string>& argv);

// A private scratch folder (owner-only rights), removed when it goes away.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path file(std::string_view stem);  // a unique file name inside it
 private:
  fs::path path_;
};

struct Task {
  std::string name;
  std::function<void()> run;
};

// Runs every task on `threads` workers, printing one progress line per task.
// Returns the names of the tasks that threw, with their messages.
std::vector<std::string> run_tasks(std::vector<Task> tasks, unsigned threads, bool verbose);

}  // namespace themegen
