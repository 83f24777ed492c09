// themegen: makes the whole demo theme.
//   themegen --out DIR              generate every asset into DIR
//   themegen --validate DIR         check a generated tree against the manifest
//   themegen --contact-sheets DIR   draw overview sheets of the pictures and interface
// Options: --jobs N (default: every core), --quiet.
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "themegen/theme.h"

int main(int argc, char** argv) {
  std::string out, validate_dir, sheets_dir;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "themegen: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--out")
      out = value();
    else if (a == "--validate")
      validate_dir = value();
    else if (a == "--contact-sheets")
      sheets_dir = value();
    else if (a == "--jobs")
      jobs = static_cast<unsigned>(std::max(1, std::stoi(value())));
    else if (a == "--quiet")
      quiet = true;
    else {
      std::fprintf(stderr,
                   "usage: themegen [--out DIR] [--validate DIR] [--contact-sheets DIR] [--jobs N] "
                   "[--quiet]\n");
      return 2;
    }
  }
  if (out.empty() && validate_dir.empty() && sheets_dir.empty()) {
    std::fprintf(stderr, "themegen: nothing to do (try --out DIR)\n");
    return 2;
  }
  int rc = 0;
  if (!out.empty() && !themegen::generate_theme(out, jobs, !quiet)) rc = 1;
  if (!sheets_dir.empty() && !themegen::write_contact_sheets(sheets_dir)) rc = 1;
  if (!validate_dir.empty()) {
    const auto problems = themegen::validate_theme(validate_dir);
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("themegen: %zu problem(s) in %s\n", problems.size(), validate_dir.c_str());
    if (!problems.empty()) rc = 1;
  }
  return rc;
}
