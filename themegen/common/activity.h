// What one folder of the generator gives the whole run: its generation tasks,
// its validator rules, its sheets and images for the generic checks, and
// optionally its overview sheets. Every folder defines one function
// `Activity <folder>_activity()` and is listed once in themegen/activities.inc.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "themegen/common/assets.h"
#include "themegen/common/checker.h"
#include "themegen/common/util.h"

namespace themegen {

// Where a task writes: the resource folder, and a private scratch folder for
// the files child tools read and write (shared by every task; its file names
// never clash).
struct Output {
  fs::path root;
  ScratchDir& scratch;
};

// The tasks of one run; the pool runs them in the order added, on many
// workers, so each task writes only its own files.
class Plan {
 public:
  using Run = std::function<void(const Output&)>;
  void add(std::string name, Run run) { tasks_.push_back({std::move(name), std::move(run)}); }
  struct Entry {
    std::string name;
    Run run;
  };
  const std::vector<Entry>& entries() const { return tasks_; }

 private:
  std::vector<Entry> tasks_;
};

struct Activity {
  std::string name = {};  // the folder's name
  // Adds the folder's generation tasks (slow ones first).
  std::function<void(Plan&)> tasks = {};
  // Sheets and single images the folder writes: each is checked for its files,
  // sizes and descriptors without further code.
  std::function<std::vector<const SheetSpec*>()> sheets = {};
  std::function<std::vector<ImageSpec>()> images = {};
  // The folder's own rules on a generated tree (beyond the generic checks).
  std::function<void(Checker&)> checks = {};
  // Draws the folder's overview sheets into a folder; returns their file names.
  std::function<std::vector<std::string>(const fs::path&)> contact_sheets = {};
};

}  // namespace themegen
