/*
 * Reads a script's text into a list of commands, all or nothing. parseScript takes one line at a
 * time, picks the kind by its first word and lets the small readers pull the arguments off the
 * same stream, so they must be called in the order the words stand. The first line that cannot be
 * read ends the parse, and the commands before it are not returned.
 */
#include "desktop/Script.h"

#include <cmath>
#include <sstream>

namespace desktop {
namespace {

// The next word as a finite number.
bool finite(std::istringstream& in, double& out) {
  std::string w;
  if (!(in >> w)) return false;
  try {
    size_t used = 0;
    out = std::stod(w, &used);
    // stod stops at the first character it cannot use and accepts "inf" and "nan": "12px" fails
    // the length test, "nan" the other. Text with no number in it throws instead.
    return used == w.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool number(std::istringstream& in, float& out) {
  double d = 0;
  if (!finite(in, d)) return false;
  out = static_cast<float>(d);
  // Tested again after narrowing: 1e39 is finite as a double but too large for a float.
  return std::isfinite(out);
}

// A time in ms: a whole number from 0 to kMaxScriptMs.
bool duration(std::istringstream& in, double& out) {
  // The value counts, not the spelling: "1e3" passes as 1000, "1.5" fails.
  return finite(in, out) && out == std::floor(out) && out >= 0 && out <= kMaxScriptMs;
}

std::string rest(std::istringstream& in) {
  std::string r;
  std::getline(in, r);
  // Spaces inside stay, so a name may have several words; the end also loses the '\r' of a Windows
  // line ending.
  const size_t a = r.find_first_not_of(" \t"), b = r.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : r.substr(a, b - a + 1);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string* error) {
  std::vector<ScriptCommand> out;
  std::istringstream lines(text);
  std::string raw;
  int n = 0;
  while (std::getline(lines, raw)) {
    // Counted before blank lines and comments are skipped, so the number matches the file.
    ++n;
    std::istringstream in(raw);
    std::string word;
    if (!(in >> word) || word[0] == '#') continue;
    ScriptCommand c;
    c.line = n;
    bool ok = true;
    std::string why;
    const std::string timeWanted =
        "needs a whole number of milliseconds from 0 to " + std::to_string(int(kMaxScriptMs));
    if (word == "wait") {
      c.kind = ScriptCommand::Kind::Wait;
      ok = duration(in, c.ms);
      if (!ok) why = "wait " + timeWanted;
    } else if (word == "tap") {
      c.kind = ScriptCommand::Kind::Tap;
      ok = number(in, c.x1) && number(in, c.y1);
    } else if (word == "drag") {
      c.kind = ScriptCommand::Kind::Drag;
      ok = number(in, c.x1) && number(in, c.y1) && number(in, c.x2) && number(in, c.y2);
      if (ok && !duration(in, c.ms)) {
        ok = false;
        why = "drag " + timeWanted;
      }
    } else if (word == "key") {
      c.kind = ScriptCommand::Kind::Key;
      ok = static_cast<bool>(in >> c.text);
    } else if (word == "screenshot") {
      c.kind = ScriptCommand::Kind::Screenshot;
      c.text = rest(in);
      ok = !c.text.empty();
    } else if (word == "expect") {
      std::string what;
      c.kind = ScriptCommand::Kind::ExpectScene;
      ok = (in >> what) && what == "scene";
      c.text = rest(in);
      ok = ok && !c.text.empty();
    } else {
      ok = false;
    }
    std::string extra;
    // A left-over word is an error, as in "tap 10 20 30". The two exempt kinds have already taken
    // the rest of the line as their name.
    if (ok && c.kind != ScriptCommand::Kind::Screenshot &&
        c.kind != ScriptCommand::Kind::ExpectScene && (in >> extra))
      ok = false;
    if (!ok) {
      if (error)
        *error = "script line " + std::to_string(n) + ": cannot read \"" + raw + "\"" +
                 (why.empty() ? "" : ": " + why);
      return std::nullopt;
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace desktop
