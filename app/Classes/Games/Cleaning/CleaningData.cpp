/*
 * Loads the washing sheet and turns the spot table's JSON into records by picture id. parseSpots
 * judges each record as a whole: one bad point discards that picture's record with a console line,
 * and the others are still read. cleaningData hands out the one instance kept in ctx.modules, so
 * its callers share the same sheet and spots.
 */
#include "app/Classes/Games/Cleaning/CleaningData.h"

#include <climits>
#include <cmath>

#include "app/AppContext.h"
#include "engine/core/Trace.h"
#include "engine/data/Json.h"

namespace app::cleaning {

namespace {

// A whole number that an int holds: a spot is a pixel of the picture.
bool wholeNumber(const engine::Value& v) {
  // 12.0 passes and 12.5 does not. The bound keeps the later casts to int in range and also
  // rejects infinity, which equals its own floor.
  const double n = v.asNumber();
  return v.isNumber() && std::floor(n) == n && std::fabs(n) <= INT_MAX;
}

}  // namespace

CleaningData::CleaningData(AppContext& ctx)
    : sheet(sheetModule(ctx.platform.resources, kSheetImage)) {
  if (auto text = ctx.platform.files.read(engine::Files::Root::Resources, kSpots))
    spots = parseSpots(*text, kSpots);
}

std::map<std::string, SpotRecord> CleaningData::parseSpots(const std::string& text,
                                                           const std::string& source) {
  std::map<std::string, SpotRecord> out;
  auto doc = engine::parseJson(text, source);
  if (!doc) return out;  // parseJson has said why
  if (!doc->isTable()) {
    engine::console(source + ": not a table of pictures");
    return out;
  }
  for (const auto& [id, record] : doc->entries()) {
    SpotRecord r;
    bool good = record.isTable();
    // Both lists go through the same checks, each key paired with the vector it fills. An empty
    // array is accepted and gives no spots.
    for (auto [key, list] : {std::pair{"stains", &r.stains}, {"leafs", &r.leafs}}) {
      if (!good) break;
      const engine::Value& points = record[key];
      if (!points.isArray()) {
        good = false;
        break;
      }
      for (const engine::Value& p : points.items()) {
        if (!wholeNumber(p["x"]) || !wholeNumber(p["y"])) {
          good = false;
          break;
        }
        list->push_back({static_cast<int>(p["x"].asNumber()), static_cast<int>(p["y"].asNumber())});
      }
    }
    if (!good) {
      engine::console(source + ": the record of " + id + " is not stains and leafs of {x, y}");
      continue;
    }
    // The record is filled aside and stored only when complete, so a half-read one never reaches
    // the map.
    out[id] = std::move(r);
  }
  return out;
}

CleaningData& cleaningData(AppContext& ctx) {
  return ctx.modules.of<CleaningData>();
}

}  // namespace app::cleaning
