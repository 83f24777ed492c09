// The modules that no screen loads: the effects' art, the older screens'
// images, the older puzzles with their database and layout documents, and
// the performance readout's font.
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/data/Database.h"
#include "themegen/common/activity.h"
#include "themegen/common/puzzle_list.h"
#include "themegen/old/manifest.h"
#include "themegen/old/older_puzzles.h"
#include "themegen/old/paint_old.h"

namespace themegen {

namespace {

// Joins three sources in a fixed order: the single images, each older puzzle's pictures, then the
// armchair's. The armchair is not among the older puzzles, so it needs its own loop here and its
// own task in add_tasks.
std::vector<ImageSpec> old_images() {
  std::vector<ImageSpec> v = old::images();
  for (const auto& p : old::older_puzzles())
    for (const ImageSpec& im : p.pictures()) v.push_back(im);
  for (const ImageSpec& im : old::armchair().pictures()) v.push_back(im);
  return v;
}

void add_tasks(Plan& plan) {
  for (const auto& p : old::older_puzzles()) {
    // The task keeps only a reference to p, so the puzzle list must outlive the plan's run. The
    // image tasks below copy their spec instead.
    plan.add("older puzzle " + p.name,
             [&p](const Output& out) { old::write_older_puzzle(out.root, p); });
  }
  plan.add("older puzzle armchair and its documents", [](const Output& out) {
    old::write_armchair(out.root);
    old::write_documents(out.root);
  });
  plan.add("puzzle database",
           [](const Output& out) { old::write_database(out.root, out.scratch); });
  for (const ImageSpec& im : old::images()) {
    plan.add("image " + im.path, [im](const Output& out) { old::write_old_image(out.root, im); });
  }
  plan.add("readout font", [](const Output& out) {
    write_file(out.root, old::readout_font().path, read_file(old::readout_font().source));
  });
}

// Every stored layout names pictures that are there; the converter's
// documents and layout module read.
void check_old(Checker& c) {
  c.exists(old::readout_font().path);
  for (const char* kind : {"v3", "v2", "plain"}) {
    const std::string path = old::document_path(kind);
    // A missing document skips just its own parse; the next kind is still looked at.
    if (!c.exists(path)) continue;
    pugi::xml_document doc;
    const std::string text = c.bytes(path);
    if (!doc.load_buffer(text.data(), text.size())) c.fail(path + ": not a well-formed document");
  }
  nlohmann::json module;
  c.json(std::string("Assets/Pelmo/Puzzles/") + old::kConverterPuzzle + "/" +
             old::kConverterPuzzle + ".json",
         &module);
  if (!c.exists(old::kDatabase)) return;
  engine::Database db;
  // Opened read-only, so that checking leaves the generated tree as it was.
  if (!db.open(c.root() / old::kDatabase, engine::Database::Mode::ReadOnly)) {
    c.fail(std::string(old::kDatabase) + ": not a database");
    return;
  }
  std::vector<std::string> names = older_puzzle_names();
  names.push_back(old::kConverterPuzzle);
  for (const std::string& name : names) {
    // Parsing, at() and get() throw on a malformed layout or an absent key, so each puzzle's check
    // runs in a guard of its own, labelled with its name.
    c.guard(std::string(old::kDatabase) + " " + name, [&] {
      const auto rows = db.query("SELECT value FROM puzzles WHERE id = ?", {name});
      if (!rows || rows->size() != 1) {
        // Both a missing id (0 rows) and a doubled one (2 rows) end here, as does a failed query,
        // which must be tested before rows is dereferenced. The return leaves only this puzzle's
        // check.
        c.fail(std::string(old::kDatabase) + ": not one layout of " + name);
        return;
      }
      const auto layout = nlohmann::json::parse((*rows)[0]["value"].asString());
      c.exists(layout.at("shadow").at("source").get<std::string>());
      // With no pieces the loop below would run zero times and pass silently, so an empty list is
      // reported by itself.
      if (layout.at("pieces").empty())
        c.fail(std::string(old::kDatabase) + ": " + name + " has no pieces");
      for (const auto& p : layout.at("pieces")) c.exists(p.at("source").get<std::string>());
    });
  }
}

}  // namespace

Activity old_activity() {
  return {.name = "old", .tasks = add_tasks, .images = old_images, .checks = check_old};
}

}  // namespace themegen
