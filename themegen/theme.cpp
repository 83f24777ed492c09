/*
 * Runs the whole theme through one list of activities, which generation, validation and contact
 * sheets all walk. Generation gathers the activities' tasks into a plan and hands them to a pool
 * of workers. An activity may leave hooks unset, and those are skipped.
 */
#include "themegen/theme.h"

#include <chrono>
#include <cstdio>

namespace themegen {

// The list file is included twice with different meanings of ACTIVITY: here it declares the
// functions, below it calls them. A new activity thus needs only one entry there.
#define ACTIVITY(folder) Activity folder##_activity();
#include "themegen/activities.inc"
#undef ACTIVITY

const std::vector<Activity>& activities() {
  static const std::vector<Activity> list = {
#define ACTIVITY(folder) folder##_activity(),
#include "themegen/activities.inc"
#undef ACTIVITY
  };
  return list;
}

std::vector<const SheetSpec*> all_sheets() {
  std::vector<const SheetSpec*> out;
  for (const Activity& a : activities()) {
    if (!a.sheets) continue;
    for (const SheetSpec* s : a.sheets()) out.push_back(s);
  }
  return out;
}

bool generate_theme(const std::string& out_dir, unsigned jobs, bool verbose) {
  const auto start = std::chrono::steady_clock::now();
  fs::create_directories(out_dir);
  ScratchDir scratch;
  // The tasks hold this by reference, so it and the scratch folder must outlive run_tasks.
  const Output output{out_dir, scratch};
  Plan plan;
  for (const Activity& a : activities()) {
    if (a.tasks) a.tasks(plan);
  }
  std::vector<Task> tasks;
  for (const auto& e : plan.entries()) {
    // The plan entry's function is copied into the task, while the output is shared by all of
    // them.
    tasks.push_back({e.name, [&output, run = e.run] { run(output); }});
  }

  if (verbose)
    std::printf("themegen: %zu tasks on %u workers into %s\n", tasks.size(), jobs, out_dir.c_str());
  const auto failures = run_tasks(std::move(tasks), jobs, verbose);
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!failures.empty()) {
    std::printf("themegen: %zu task(s) failed:\n", failures.size());
    for (const auto& f : failures) std::printf("  %s\n", f.c_str());
    return false;
  }
  if (verbose) std::printf("themegen: done in %.1f s\n", secs);
  return true;
}

std::vector<std::string> validate_theme(const std::string& root) {
  std::error_code ec;
  // A missing folder is returned as the single problem, instead of one complaint for each absent
  // file.
  if (!fs::is_directory(root, ec)) return {"no resource folder at " + root};
  Checker c(root);
  for (const Activity& a : activities()) {
    if (a.images) {
      for (const ImageSpec& im : a.images()) c.image_pair(im.path, im.width, im.height, im.hd);
    }
    if (a.sheets) {
      for (const SheetSpec* s : a.sheets()) c.sheet(*s);
    }
    if (a.checks) a.checks(c);
  }
  return c.problems;
}

bool write_contact_sheets(const std::string& dir) {
  // Errors from creating the folder or drawing a sheet are printed and become a false result, so
  // callers need not catch them.
  try {
    fs::create_directories(dir);
    std::string names;
    for (const Activity& a : activities()) {
      if (!a.contact_sheets) continue;
      for (const std::string& n : a.contact_sheets(dir)) names += (names.empty() ? "" : ", ") + n;
    }
    std::printf("themegen: contact sheets in %s (%s)\n", dir.c_str(), names.c_str());
    return true;
  } catch (const std::exception& e) {
    std::printf("themegen: contact sheets failed: %s\n", e.what());
    return false;
  }
}

}  // namespace themegen
