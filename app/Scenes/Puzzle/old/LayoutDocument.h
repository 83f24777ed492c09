#pragma once
// The layout of an older puzzle as an XML document, the form the layout
// converter reads: the root element's children are the picture's layers in
// drawing order. Element names are never read; the root's attributes `v2`
// and `v3` tell the kind of document (both: version 3, with the version-2
// blending of the second child), and each layer's attributes say what it is:
//
//   plain and version 2: `name` ("Background" is skipped, "solution" marks
//   the solution), `source` (the picture's file name), `interactive` ("true":
//   a piece; any other layer but the solution is fixed), `position` and
//   `sposition` ("x, y": a piece's place and start, or a fixed layer's
//   position). Plain documents give centres, y counted up from the canvas's
//   bottom; version 2 gives top-left corners, y counted down.
//
//   version 3: `name` (also the picture's file, with ".png"), `solution`
//   ("1"), `shadow` ("1": the outline; every other layer is a piece), `x`,
//   `y` (a piece's start, or a fixed layer's position) and `tx`, `ty` (a
//   piece's place), top-left corners in half points.
//
// A point (x, y) of a layer is shown at (x, Hc - y - o) in plain documents,
// (x, y + o) in version 2 and (x / 2, y / 2 - o) in version 3, o being the
// vertical offset of the kind and the device. The documents come from
// outside, so a layer with a missing or bad number, or a file name that is
// not a plain file name, is skipped with a console line.

#include <optional>
#include <string>
#include <vector>

#include "app/Scenes/Puzzle/old/StoredLayout.h"
#include "engine/core/Types.h"
#include "engine/data/Xml.h"

namespace app::puzzle::old {

enum class DocumentKind { Plain, V2, V3 };

struct DocumentLayer {
  enum class Role { Solution, Outline, Piece, Fixed };
  Role role = Role::Fixed;
  std::string name;
  std::string file;      // the picture's file name (none for the solution)
  engine::Vec2 at;       // where it is shown (a piece: its place)
  engine::Vec2 start;    // a piece's start place
  bool topLeft = false;  // anchored at its top-left (versions 2 and 3), else centred
  bool blended = false;  // the second child of a version-2 document: multiply at 0.8
};

struct DocumentPlan {
  DocumentKind kind = DocumentKind::Plain;
  std::vector<DocumentLayer> layers;  // in document order, "Background" left out
  // The layer the export writes as the outline: the version-3 shadow layer,
  // else the last fixed layer; nothing when there is none.
  std::optional<size_t> outline;
};

DocumentKind documentKind(const engine::XmlElement& root);
// The vertical offset o of this theme: version 3 starts from 47 (37 on an
// iPad), version 2 from -30 on tall screens and -20 on others, plain ones
// from 20 and 30; (H - Hc) / 2 is added.
float documentOffset(DocumentKind kind, bool tall, bool iPad, float H, float Hc);
// The layers of a document; `source` names it on the console lines.
DocumentPlan readLayoutDocument(const engine::XmlElement& root, float o, float Hc,
                                const std::string& source);

// What the export writes for a layer that is shown: its picture, where it
// stands now and its size as drawn.
struct ShownItem {
  std::string source;        // the picture's path
  float x = 0, y = 0;        // the group's position now
  float w = 0, h = 0;        // as drawn (a piece with its drop shadow)
  float endX = 0, endY = 0;  // a piece's place
};
// The stored layout of the converter's export: every value a centre (in
// versions 2 and 3 the top-left positions are moved by half the size).
StoredLayout exportLayout(DocumentKind kind, const ShownItem& outline,
                          const std::vector<ShownItem>& pieces);

}  // namespace app::puzzle::old
