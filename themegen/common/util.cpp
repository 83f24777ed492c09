/*
 * Holds the helpers for files, repeatable random numbers, child processes, scratch folders and
 * parallel tasks. Rng turns a name into a seed through hash_name, so the same name gives the same
 * numbers in every run. run_tasks executes tasks on several threads, and ScratchDir::file takes
 * its numbers from an atomic counter so that tasks do not receive the same path.
 */
#include "themegen/common/util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace themegen {

void write_file(const fs::path& root, const std::string& rel, std::string_view bytes) {
  const fs::path path = root / rel;
  std::error_code ec;
  // Leaves a file with the same content untouched, which keeps its modification time. The size is
  // compared first to avoid reading files that must differ.
  if (fs::exists(path, ec) && fs::file_size(path, ec) == bytes.size() && read_file(path) == bytes) {
    return;
  }
  fs::create_directories(path.parent_path());
  // Writing beside the target and renaming means that a reader sees the old file or the new one,
  // not half of it. The name depends on the target alone, so two threads must not write the same
  // target at once.
  const fs::path tmp = path.string() + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, path);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream ss;
  // An empty file sets the fail bit of `ss`, but str() still returns the empty string that is
  // wanted.
  ss << in.rdbuf();
  return ss.str();
}

uint64_t hash_name(std::string_view name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

Rng::Rng(std::string_view name) : Rng(hash_name(name)) {}

uint64_t Rng::next() {  // splitmix64
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

double Rng::uniform() {
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
  // can be 0 but not 1.
  return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}
double Rng::range(double lo, double hi) {
  return lo + (hi - lo) * uniform();
}
int Rng::integer(int lo, int hi) {
  // Both ends are included, and `hi` must not be below `lo`: for 1 and 6 the remainder is 0 to 5
  // and the result 1 to 6.
  return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1));
}

// `argv` needs at least the program name, which is looked up in PATH. No shell is involved, so
// arguments need no quoting. Returns the exit code, or 128 when the child did not exit normally,
// for instance when a signal ended it.
int run_process(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Child tools talk on stderr about their work; keep the progress output clean.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so that case tries again.
    if (errno != EINTR) throw std::runtime_error("waitpid failed for " + argv[0]);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

ScratchDir::ScratchDir() {
  std::string tmpl = (fs::temp_directory_path() / "themegen-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder");
  path_ = tmpl;
}

ScratchDir::~ScratchDir() {
  // With an error code a failed removal does not throw, which a destructor must not do.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path ScratchDir::file(std::string_view stem) {
  // One counter serves all scratch folders, giving names such as "0-in.raw" and "1-out.mp3". The
  // file itself is not created here.
  static std::atomic<unsigned> counter{0};
  return path_ / (std::to_string(counter++) + "-" + std::string(stem));
}

std::vector<std::string> run_tasks(std::vector<Task> tasks, unsigned threads, bool verbose) {
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex mu;
  std::vector<std::string> failures;
  const size_t total = tasks.size();
  auto worker = [&] {
    for (;;) {
      // The atomic increment gives each index to one worker. A task that throws a std::exception
      // is recorded as failed and the worker goes on with the next.
      const size_t i = next++;
      if (i >= total) return;
      std::string error;
      try {
        tasks[i].run();
      } catch (const std::exception& e) {
        error = e.what();
      }
      const size_t n = ++done;
      // The lock guards `failures` and keeps output lines whole. Failures are listed in the order
      // the tasks finish, not the order given.
      std::lock_guard<std::mutex> lock(mu);
      if (!error.empty()) failures.push_back(tasks[i].name + ": " + error);
      if (verbose || !error.empty()) {
        std::printf("[%3zu/%zu] %s%s%s\n", n, total, tasks[i].name.c_str(),
                    error.empty() ? "" : " FAILED: ", error.c_str());
        std::fflush(stdout);
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  // The workers use this function's local variables by reference, so they must have ended before
  // it returns.
  for (auto& t : pool) t.join();
  return failures;
}

}  // namespace themegen
