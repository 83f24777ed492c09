/*
 * Reads an XML property list into a Value. parsePlist lets pugixml build the whole tree, finds the
 * root value and hands it to a Reader, whose read calls itself for what dicts and arrays hold. The
 * first failure stays in the Reader's error and stops the loops at every level. parsePlist looks
 * at it afterwards and drops the partial value, so a caller gets a whole document or nothing.
 */
#include "engine/data/Plist.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <string>

#include "engine/core/Trace.h"
#include "engine/data/ReadError.h"

namespace engine {
namespace {

struct Reader {
  std::string_view source;
  std::string error;

  void fail(std::string message) {
    if (error.empty()) error = std::move(message);
  }

  static std::string text(const pugi::xml_node& n) { return n.text().get(); }

  std::optional<double> number(const pugi::xml_node& n) {
    std::string s = text(n);
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
    // Leading blanks are already skipped, so end equals begin just when no number was read, as for
    // an empty element. " 42 " gives 42, while "12px" stops at the p and is refused.
    if (end == begin || !end || *end != '\0') {
      fail("<" + excerpt(n.name()) + "> holds \"" + excerpt(s) + "\", not a number");
      return std::nullopt;
    }
    return d;
  }

  Value read(const pugi::xml_node& n, int depth) {
    // The root is at depth 1. The limit bounds the recursion, so deeply nested input cannot
    // exhaust the stack.
    if (depth > kMaxPlistDepth) {
      fail("nesting deeper than " + std::to_string(kMaxPlistDepth));
      return Value();
    }
    const std::string_view name = n.name();
    if (name == "dict") {
      Value t = Value::table();
      pugi::xml_node child = n.first_child();
      auto nextElement = [](pugi::xml_node c) {
        while (c && c.type() != pugi::node_element) c = c.next_sibling();
        return c;
      };
      for (child = nextElement(child); child && error.empty();) {
        if (std::string_view(child.name()) != "key") {
          fail("<dict> holds <" + excerpt(child.name()) + "> where a <key> belongs");
          break;
        }
        // Each turn takes two elements, a key and its value. In <key>a</key><key>b</key> the
        // second key is taken as the value of a, and read refuses it as an unknown element.
        const pugi::xml_node value = nextElement(child.next_sibling());
        if (!value) break;  // a last key without a value is dropped
        t.set(text(child), read(value, depth + 1));
        child = nextElement(value.next_sibling());
      }
      return t;
    }
    if (name == "array") {
      Value a = Value::array();
      for (pugi::xml_node c = n.first_child(); c && error.empty(); c = c.next_sibling())
        if (c.type() == pugi::node_element) a.push(read(c, depth + 1));
      return a;
    }
    // Dates and data stay as the text in the file; data is not decoded.
    if (name == "string" || name == "date" || name == "data") return Value(text(n));
    if (name == "integer" || name == "real") {
      const auto d = number(n);
      // When number fails it has already recorded the error, so the empty Value is only a filler
      // that parsePlist discards.
      return d ? Value(*d) : Value();
    }
    if (name == "true") return Value(true);
    if (name == "false") return Value(false);
    fail("unknown element <" + excerpt(name) + ">");
    return Value();
  }
};

pugi::xml_node firstElement(const pugi::xml_node& parent) {
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) return c;
  return {};
}

}  // namespace

std::optional<Value> parsePlist(std::string_view text, std::string_view source) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    readError("property list", source,
              std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
    return std::nullopt;
  }
  pugi::xml_node root = firstElement(doc);
  // The outer plist element is optional: a document whose root is a dict is read directly. An
  // empty plist element leaves no root and fails below.
  if (root && std::strcmp(root.name(), "plist") == 0) root = firstElement(root);
  if (!root) {
    readError("property list", source, "no value in the document");
    return std::nullopt;
  }
  Reader reader{source, {}};
  Value v = reader.read(root, 1);
  if (!reader.error.empty()) {
    readError("property list", source, reader.error);
    return std::nullopt;
  }
  return v;
}

}  // namespace engine
