#pragma once
// The table dump: a value written out for a person to read, one line per
// entry, nested tables and lists indented by two blanks under their key.
//
//   table: {
//     [name] => "Solution"
//     [x] => 672
//     [pieces] => list: {
//       [1] => ...
//     }
//   }
//
// List elements are numbered from 1; texts are quoted, numbers written as
// their shortest text, booleans as true and false, nothing as nil.

#include <string>
#include <vector>

#include "engine/data/Value.h"

namespace engine {

std::vector<std::string> dumpLines(const Value& value);

}  // namespace engine
