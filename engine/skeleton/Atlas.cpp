/*
 * Reads a text atlas line by line into pages and regions and gives up at the first error, naming
 * the line. A page starts with its image's name and ends at a blank line; within it, a line
 * without a colon starts a region and "key: value" lines describe whichever was opened last. A
 * region is checked once something ends it, so its error carries that later line's number. parse
 * leaves the textures null until loadPages fills them; find and uv need only the parsed numbers.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>
#include <cmath>
#include <set>

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
  // Carriage returns count as blanks, so files with Windows line ends read the same.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// "a, b": exactly two finite numbers from 0 to the largest page side.
bool readPair(std::string_view s, float& a, float& b) {
  const auto comma = s.find(',');
  if (comma == std::string_view::npos) return false;
  float out[2];
  const std::string_view parts[2] = {trim(s.substr(0, comma)), trim(s.substr(comma + 1))};
  for (int i = 0; i < 2; ++i) {
    const char* end = parts[i].data() + parts[i].size();
    // The whole part must be consumed: "12px" fails, and so does "1, 2, 3", whose second part is
    // "2, 3". The outputs are written only when both numbers are good.
    const auto [ptr, ec] = std::from_chars(parts[i].data(), end, out[i]);
    if (parts[i].empty() || ec != std::errc() || ptr != end || !std::isfinite(out[i]) ||
        out[i] < 0 || out[i] > Atlas::kMaxPageSide)
      return false;
  }
  a = out[0];
  b = out[1];
  return true;
}

// Refuses path separators and ".." anywhere, even in "a..b.png", so a page name cannot lead out of
// the image source's folder.
bool plainFileName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace

std::optional<Atlas> Atlas::parse(std::string_view text, std::string* error) {
  Atlas atlas;
  // Shared by all pages, which is why find can look up a region by name alone.
  std::set<std::string, std::less<>> names;
  bool pageOpen = false;  // a page has been named and no blank line has ended it
  bool hasXy = false, hasSize = false;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  // Checks the region just finished, if any.
  auto closeRegion = [&]() -> std::optional<std::string> {
    if (atlas.regions_.empty() || atlas.regions_.back().page != int(atlas.pages_.size()) - 1)
      return std::nullopt;
    const AtlasRegion& r = atlas.regions_.back();
    if (!hasXy || !hasSize) return "region \"" + r.name + "\" needs xy and size";
    const AtlasPage& p = atlas.pages_.back();
    // A region at x 100 with width 30 is refused on a page 128 wide, as 130 lies past the edge;
    // ending exactly on the edge is allowed.
    if (r.x + r.width > p.width || r.y + r.height > p.height)
      return "region \"" + r.name + "\" lies outside its page";
    return std::nullopt;
  };
  bool inRegion = false;

  size_t at = 0;
  while (at <= text.size()) {
    const auto nl = text.find('\n', at);
    const std::string_view raw =
        text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
    // Going one past the end stops the loop. A last line without a newline is still read, and a
    // text that ends in one yields a final empty line that closes the page.
    at = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    const std::string_view line = trim(raw);
    if (line.empty()) {
      if (inRegion) {
        if (auto why = closeRegion()) return fail(*why);
      }
      // Width 0 means that no size was read, since an accepted page size is at least 1.
      if (pageOpen && atlas.pages_.back().width <= 0) return fail("page without a size");
      pageOpen = inRegion = false;
      continue;
    }
    const auto colon = line.find(':');
    if (!pageOpen) {
      if (colon != std::string_view::npos) return fail("a page must start with its image's name");
      if (!plainFileName(line))
        return fail("page \"" + std::string(line) + "\" is not a file name");
      atlas.pages_.push_back({std::string(line), 0, 0, nullptr});
      pageOpen = true;
      continue;
    }
    if (colon == std::string_view::npos) {  // a new region of the page
      if (inRegion) {
        if (auto why = closeRegion()) return fail(*why);
      }
      // The size must come before the first region, because closeRegion measures regions against
      // it.
      if (atlas.pages_.back().width <= 0) return fail("page without a size");
      if (atlas.regions_.size() >= kMaxRegions) return fail("too many regions");
      if (!names.insert(std::string(line)).second)
        return fail("region \"" + std::string(line) + "\" named twice");
      atlas.regions_.push_back({std::string(line), int(atlas.pages_.size()) - 1, 0, 0, 0, 0});
      inRegion = true;
      hasXy = hasSize = false;
      continue;
    }
    const std::string_view key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
    if (!inRegion) {
      // The same key means the page's size here and the region's size once a region has begun.
      if (key == "size") {
        AtlasPage& p = atlas.pages_.back();
        // readPair lets 0 through, but uv divides by both sides.
        if (!readPair(value, p.width, p.height) || p.width < 1 || p.height < 1)
          return fail("bad page size");
      }
      continue;  // other page keys say nothing this reader needs
    }
    AtlasRegion& r = atlas.regions_.back();
    if (key == "xy") {
      if (!readPair(value, r.x, r.y)) return fail("bad xy of \"" + r.name + "\"");
      hasXy = true;
    } else if (key == "size") {
      if (!readPair(value, r.width, r.height)) return fail("bad size of \"" + r.name + "\"");
      hasSize = true;
    } else if (key == "rotate") {
      // Unlike on a page, an unknown key in a region is an error, and "rotate" is accepted only as
      // "false".
      if (value != "false") return fail("rotated region \"" + r.name + "\" is not supported");
    } else {
      return fail("unknown key \"" + std::string(key) + "\" of region \"" + r.name + "\"");
    }
  }
  // Needed when the text ends without a blank line, which leaves the last region unchecked.
  if (inRegion) {
    if (auto why = closeRegion()) return fail(*why);
  }
  if (pageOpen && atlas.pages_.back().width <= 0) return fail("page without a size");
  if (atlas.pages_.empty()) return fail("no page");
  return atlas;
}

bool Atlas::loadPages(const ImageSource& image, std::string* error) {
  for (AtlasPage& p : pages_) {
    // An empty image source fails at the first page. After a failure, the pages before the missing
    // one keep their textures.
    p.texture = image ? image(p.name) : nullptr;
    if (!p.texture) {
      if (error) *error = "page image \"" + p.name + "\" is missing";
      return false;
    }
  }
  return true;
}

// Searches linearly and compares exactly, so a caller that needs a region often should keep the
// index.
int Atlas::find(std::string_view name) const {
  for (size_t i = 0; i < regions_.size(); ++i)
    if (regions_[i].name == name) return static_cast<int>(i);
  return -1;
}

Bounds Atlas::uv(const AtlasRegion& r) const {
  // Throws when the region's page index does not exist in this atlas. On a 256 by 128 page, a
  // region at 64, 32 of size 64 by 32 gives 0.25, 0.25, 0.5, 0.5.
  const AtlasPage& p = pages_.at(static_cast<size_t>(r.page));
  return {r.x / p.width, r.y / p.height, (r.x + r.width) / p.width, (r.y + r.height) / p.height};
}

}  // namespace engine
