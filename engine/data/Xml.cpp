/*
 * Parses with pugixml into a temporary document, then copies that tree recursively into XmlElement
 * values owning their strings, so the result outlives the document. A parse failure, a missing
 * root and excess depth each write one line and give nullopt, dropping any partly filled tree.
 */
#include "engine/data/Xml.h"

#include <pugixml.hpp>

#include "engine/core/Trace.h"
#include "engine/data/ReadError.h"

namespace engine {

const std::string* XmlElement::attribute(std::string_view attr) const {
  for (const auto& [k, v] : attributes)
    if (k == attr) return &v;
  return nullptr;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
  for (const auto& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

namespace {
bool convert(const pugi::xml_node& n, XmlElement& out, int depth) {
  // The root counts as depth 1, so 200 nested levels pass and an element on level 201 fails the
  // whole conversion.
  if (depth > kMaxXmlDepth) return false;
  out.name = n.name();
  for (const pugi::xml_attribute& a : n.attributes())
    out.attributes.emplace_back(a.name(), a.value());
  for (const pugi::xml_node& c : n.children()) {
    switch (c.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata:
        // Text on both sides of a child element is joined without a separator, and the child's
        // position within it is lost.
        out.text += c.value();
        break;
      case pugi::node_element:
        out.children.emplace_back();
        if (!convert(c, out.children.back(), depth + 1)) return false;
        break;
      default:
        break;
    }
  }
  return true;
}
}  // namespace

std::optional<XmlElement> parseXml(std::string_view text, std::string_view source) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    readError("XML", source,
              std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
    return std::nullopt;
  }
  const pugi::xml_node root = doc.document_element();
  if (!root) {
    readError("XML", source, "no root element");
    return std::nullopt;
  }
  XmlElement out;
  if (!convert(root, out, 1)) {
    readError("XML", source, "nesting deeper than " + std::to_string(kMaxXmlDepth));
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
