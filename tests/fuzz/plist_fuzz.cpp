// Property lists and plain XML from arbitrary bytes: no crash, and a list
// that reads is made of values the rest of the app can walk.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Trace.h"
#include "engine/data/Plist.h"
#include "engine/data/Xml.h"

namespace {
size_t walk(const engine::Value& v) {
  size_t n = 1;
  for (const auto& e : v.items()) n += walk(e);
  for (const auto& [k, e] : v.entries()) n += k.size() + walk(e);
  return n;
}
size_t walk(const engine::XmlElement& e) {
  size_t n = e.name.size() + e.text.size() + e.attributes.size();
  for (const auto& c : e.children) n += walk(c);
  return n;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::setConsoleSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto v = engine::parsePlist(text, "fuzz.plist")) walk(*v);
  if (const auto x = engine::parseXml(text, "fuzz.xml")) walk(*x);
  return 0;
}
