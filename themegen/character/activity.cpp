// The character folder: Pelmo the mascot (skeleton, atlas, voices) and the
// animated solution pictures, their checks and their overview sheets. The
// checks read every file back with the app's own skeletal runtime.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Timelines.h"
#include "themegen/character/contact.h"
#include "themegen/character/pelmo.h"
#include "themegen/character/solution_pictures.h"
#include "themegen/character/voices.h"
#include "themegen/common/activity.h"
#include "themegen/common/puzzle_list.h"

namespace themegen {

namespace {

using namespace character;

void add_tasks(Plan& plan) {
  plan.add("character skeleton", [](const Output& out) { write_character(out.root); });
  for (const std::string& name : kCharacterAnimations) {
    plan.add("character voice " + name, [name](const Output& out) {
      write_file(out.root, std::string(kCharacterAudio) + "/" + name + ".mp3",
                 character_voice(name, out.scratch));
    });
  }
  for (const PuzzleAnimation& a : puzzle_animations()) {
    plan.add("animated picture " + a.id,
             [id = a.id](const Output& out) { write_solution_animation(out.root, id); });
  }
}

// A skeleton as the app reads it: the atlas, its page images at their size
// and twice it, and the skeleton with every region it names in the atlas.
std::shared_ptr<const engine::SkeletonData> read_back(Checker& c, const std::string& folder,
                                                      const std::string& name) {
  const std::string atlasPath = folder + "/" + name + ".atlas";
  const std::string jsonPath = folder + "/" + name + ".json";
  if (!c.exists(atlasPath) || !c.exists(jsonPath)) return nullptr;
  std::string error;
  const auto atlas = engine::Atlas::parse(c.bytes(atlasPath), &error);
  if (!atlas) {
    c.fail(atlasPath + ": " + error);
    return nullptr;
  }
  for (const engine::AtlasPage& p : atlas->pages())
    c.image_pair(folder + "/" + p.name, static_cast<int>(p.width), static_cast<int>(p.height));
  auto data = engine::SkeletonData::parse(c.bytes(jsonPath), 1, &*atlas, &error);
  if (!data) c.fail(jsonPath + ": " + error);
  return data;
}

void check_character(Checker& c) {
  const auto data = read_back(c, kCharacterFolder, kCharacterName);
  if (!data) return;
  std::set<std::string> names;
  for (const auto& a : data->animations) names.insert(a.name);
  for (const std::string& name : kCharacterAnimations) {
    c.mp3(std::string(kCharacterAudio) + "/" + name + ".mp3");
    const engine::Animation* a = data->findAnimation(name);
    if (!a) {
      c.fail(std::string(kCharacterName) + ".json: no animation \"" + name + "\"");
      continue;
    }
    names.erase(name);
    if (std::none_of(a->events.begin(), a->events.end(),
                     [](const engine::EventKey& e) { return e.name.rfind("snd_", 0) == 0; }))
      c.fail(std::string(kCharacterName) + ".json: \"" + name + "\" has no snd_ event");
    // Every pose stays low enough to hide 255 canvas units (340 skeleton
    // units at 0.75) below the screen; the feet stand on the root.
    for (float t = 0; t <= a->duration + 1e-4f; t += 0.02f) {
      engine::Skeleton pose(data);
      engine::applyAnimation(*a, std::min(t, a->duration), pose);
      pose.updateWorldTransform();
      const engine::Bounds b = pose.bounds();
      if (b.yMax > kCharacterMaxHeight) {
        c.fail(std::string(kCharacterName) + ".json: \"" + name + "\" reaches " +
               std::to_string(static_cast<int>(b.yMax)) + " above its root");
        break;
      }
      if (t == 0 && std::fabs(b.yMin) > 15)  // the hands' boxes reach a little lower
        c.fail(std::string(kCharacterName) + ".json: \"" + name + "\" does not stand on its root");
    }
  }
  for (const std::string& extra : names)
    c.fail(std::string(kCharacterName) + ".json: an animation the app never asks for: " + extra);
}

void check_pictures(Checker& c) {
  std::set<std::string> animated;
  for (const PuzzleAnimation& a : puzzle_animations()) {
    animated.insert(a.id);
    const auto data = read_back(c, solution_animation_folder(a.id), a.id);
    if (data && !data->findAnimation("animation"))
      c.fail(solution_animation_folder(a.id) + "/" + a.id + ".json: no animation \"animation\"");
  }
  for (const PuzzleSpec& p : puzzles()) {
    std::error_code ec;
    if (!animated.count(p.id) && fs::exists(c.root() / solution_animation_folder(p.id), ec))
      c.fail(solution_animation_folder(p.id) + ": an animation the configuration does not name");
  }
}

}  // namespace

Activity character_activity() {
  return {.name = "character",
          .tasks = add_tasks,
          .checks =
              [](Checker& c) {
                check_character(c);
                check_pictures(c);
              },
          .contact_sheets = [](const fs::path& dir) { return write_character_sheets(dir); }};
}

}  // namespace themegen
