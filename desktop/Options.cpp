/*
 * Turns the launcher's argument list into an Options value in one pass from left to right. Flags
 * only set a bool, while the other options also consume the argument after them. The first
 * argument that doesn't fit ends the pass with a message and no Options at all, and an option
 * given twice keeps its last value. The list must not contain the program's name, because reading
 * starts at index 0 and would reject it as unknown.
 */
#include "desktop/Options.h"

#include <charconv>

namespace desktop {
namespace {

// The whole string has to be the number: "", "12a" and " 5" fail, and so does a value too big for
// long long. "-5" passes, so callers check the sign themselves.
bool toInt(const std::string& s, long long& out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

const char* Options::usage() {
  return "usage: pelmo [--size WxH] [--resources DIR] [--data DIR] [--locale CODE] [--seed N]\n"
         "             [--headless] [--script FILE] [--draw-frames] [--trace] [--frame-stats]\n"
         "             [--scene NAME] [--start old]\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string* error) {
  Options o;
  auto fail = [&](std::string why) -> std::optional<Options> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option's value; an empty one counts as none.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      // Moving i here keeps the loop from reading the value as an option. Dashes aren't looked at:
      // "--data --trace" makes the folder "--trace".
      out = args[++i];
      return !out.empty();
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--draw-frames") {
      o.drawFrames = true;
    } else if (a == "--frame-stats") {
      o.frameStats = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--size") {
      if (!value(v)) return fail("--size needs WxH");
      const size_t x = v.find('x');
      long long w = 0, h = 0;
      // "1280x720" splits at the first x into 1280 and 720; "1x2x3" fails on "2x3". The limits are
      // checked before the casts to int.
      if (x == std::string::npos || !toInt(v.substr(0, x), w) || !toInt(v.substr(x + 1), h) ||
          w < 1 || h < 1 || w > 8192 || h > 8192)
        return fail("--size needs WxH with sides from 1 to 8192, not \"" + v + "\"");
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--seed") {
      long long n = 0;
      if (!value(v) || !toInt(v, n) || n < 0)
        return fail("--seed needs a whole number of 0 or more");
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--resources") {
      if (!value(o.resources)) return fail("--resources needs a folder");
    } else if (a == "--data") {
      if (!value(o.data)) return fail("--data needs a folder");
    } else if (a == "--locale") {
      if (!value(o.locale)) return fail("--locale needs a language code");
    } else if (a == "--scene") {
      if (!value(o.scene)) return fail("--scene needs a scene name");
    } else if (a == "--start") {
      if (!value(o.start) || o.start != "old")
        return fail("--start takes only \"old\" (the older start-up)");
    } else if (a == "--script") {
      if (!value(o.script)) return fail("--script needs a file");
    } else {
      return fail("unknown option \"" + a + "\"");
    }
  }
  return o;
}

}  // namespace desktop
