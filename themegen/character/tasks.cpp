/*
 * Queues the mascot's skeleton, one voice clip for each animation of its rig and one drawing for
 * each entry of the puzzle animation table, as labelled closures.
 */
#include "themegen/character/tasks.h"

#include "themegen/character/pelmo.h"
#include "themegen/character/solution_pictures.h"
#include "themegen/character/voices.h"
#include "themegen/manifest.h"

namespace themegen {

void add_character_tasks(std::vector<Task>& tasks, const fs::path& root, ScratchDir& scratch) {
  tasks.push_back({"character skeleton", [&root] { write_character(root); }});
  for (const RigAnimation& a : pelmo_rig().animations) {
    // The name is copied into the closure, while root and scratch are held by reference and must
    // outlive the task list.
    tasks.push_back({"character voice " + a.name, [&root, &scratch, name = a.name] {
                       write_file(root, std::string(kCharacterAudio) + "/" + name + ".mp3",
                                  character_voice(name, scratch));
                     }});
  }
  for (const PuzzleAnimation& a : puzzle_animations()) {
    tasks.push_back({"animated picture " + a.id, [&root, id = a.id] { write_solution_animation(root, id); }});
  }
}

}  // namespace themegen
