#pragma once
// A plain XML tree: each element with its name, its attributes in document
// order, its own text and its child elements in order. Comments and
// processing instructions are left out.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // the element's own text and CDATA, joined
  std::vector<XmlElement> children;

  // The attribute's value, or nothing when the element has none of that name.
  const std::string* attribute(std::string_view attr) const;
  // The first child element of that name, or nothing.
  const XmlElement* child(std::string_view childName) const;
};

// Parses a document and gives its root element. Bad input (not well-formed,
// no root, nesting deeper than kMaxXmlDepth) writes one console line naming
// `source` and gives nothing.
std::optional<XmlElement> parseXml(std::string_view text, std::string_view source);

inline constexpr int kMaxXmlDepth = 200;

}  // namespace engine
