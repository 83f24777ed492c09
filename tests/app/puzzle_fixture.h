#pragma once
// The shape puzzle's test rigs: a board alone on a context with every service
// made (and the start-up's sounds registered), fingers that drag a piece by a
// given distance in design units, and what was heard.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Classes/Puzzle/Puzzle.h"
#include "app/Classes/Puzzle/PuzzleHard.h"
#include "app/main.h"
#include "components_fixture.h"

namespace puzzletest {

// Lines of the recording audio that play a file containing `part`.
inline int plays(const engine::RecordingAudioBackend& sound, const std::string& part) {
  return static_cast<int>(std::count_if(sound.log.begin(), sound.log.end(), [&](const auto& l) {
    return l.rfind("play ", 0) == 0 && l.find(part) != std::string::npos;
  }));
}
// The channel of the latest play of a file containing `part` (0: none).
inline int channelOf(const engine::RecordingAudioBackend& sound, const std::string& part) {
  for (auto it = sound.log.rbegin(); it != sound.log.rend(); ++it)
    if (it->rfind("play ", 0) == 0 && it->find(part) != std::string::npos)
      return std::stoi(it->substr(5));
  return 0;
}

inline constexpr const char* kClick = "wood-click.mp3";
inline constexpr const char* kWrong = "wrong.mp3";
inline constexpr const char* kBreak = "elements-break.mp3";
inline constexpr const char* kApplause = "aplauz-2sec.mp3";

// A point (content units) where a press reaches the piece first.
inline engine::Vec2 grabPoint(engine::Runtime& rt, engine::DisplayObject& piece) {
  const engine::Bounds b = piece.contentBounds();
  for (int j = 1; j < 8; ++j) {
    for (int i = 1; i < 8; ++i) {
      const engine::Vec2 at{b.xMin + (b.xMax - b.xMin) * i / 8, b.yMin + (b.yMax - b.yMin) * j / 8};
      const auto hits = rt.input().hitTest(at);
      if (hits.empty()) continue;
      for (auto* o = hits.front().get(); o; o = o->parent())
        if (o == &piece) return at;
    }
  }
  ADD_FAILURE() << "no point reaches piece " << piece.name;
  return {};
}

// Moves a finger on the piece so that it travels (dx, dy) design units, in
// `steps` moves, and ends the touch with `end` (a release or a cancel).
inline void dragBy(engine::Runtime& rt, app::Puzzle& board, app::PuzzleEntry& piece, float dx,
                   float dy, int steps = 1, engine::TouchPhase end = engine::TouchPhase::Ended) {
  const engine::Vec2 at = grabPoint(rt, piece);
  const float k = 3.5f - board.scale();
  const float fx = dx / k, fy = dy / k;
  apptest::press(rt, at.x, at.y);
  for (int i = 1; i <= steps; ++i)
    apptest::moveTo(rt, at.x + fx * i / steps, at.y + fy * i / steps);
  rt.input().touch(1, end, at.x + fx, at.y + fy);
  rt.step(engine::Runtime::kFrameMs);
}
// Drags the piece onto its place.
inline void dragHome(engine::Runtime& rt, app::Puzzle& board, app::PuzzleEntry& piece) {
  dragBy(rt, board, piece, piece.end_x - piece.x, piece.end_y - piece.y, 1);
}

// A board alone on the stage over every service, the start-up's sounds registered.
struct BoardRig : comptest::Components {
  explicit BoardRig(int pw = 1280, int ph = 720) : Components(pw, ph) {
    std::map<std::string, std::string> effects;
    for (const auto& s : app::StartupSoundKeys) effects[std::string(s.key)] = std::string(s.file);
    ctx->sound_controls->prepare_effect(effects);
  }
  engine::Runtime& rt() { return p.runtime; }
  int plays(const std::string& part) const { return puzzletest::plays(*p.sound, part); }

  template <class Board = app::Puzzle>
  std::shared_ptr<Board> build(const std::string& id) {
    std::shared_ptr<Board> b = Board::construct(*ctx, id);
    if (b) rt().stage().insert(b);
    return b;
  }
  // The pieces have reached their waiting places and take touches.
  void flyOut() { rt().step(app::Puzzle::kOpeningMs + app::Puzzle::kFlightMs + 50); }
};

// A resource folder that is the generated theme but for the puzzle folders
// given: each names a puzzle and what to do to a copy of its folder.
struct BrokenTheme {
  testsupport::ScratchFolder folder{"broken-theme"};
  std::filesystem::path root() const { return folder.path; }

  // Links every entry of `from` into a fresh folder `to`.
  static void mirror(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& e : std::filesystem::directory_iterator(from))
      std::filesystem::create_symlink(e.path(), to / e.path().filename());
  }
  BrokenTheme() {
    namespace fs = std::filesystem;
    const fs::path theme = apptest::resourceDir();
    mirror(theme, root());
    for (const char* level : {"Assets", "Assets/Pelmo", "Assets/Pelmo/Puzzles"}) {
      fs::remove(root() / level);
      mirror(theme / level, root() / level);
    }
  }
  // A real copy of one puzzle's folder, to break.
  std::filesystem::path puzzle(const std::string& id) {
    namespace fs = std::filesystem;
    const fs::path dir = root() / "Assets/Pelmo/Puzzles" / id;
    if (!fs::is_symlink(dir)) return dir;
    fs::remove(dir);
    fs::copy(fs::path(apptest::resourceDir()) / "Assets/Pelmo/Puzzles" / id, dir,
             fs::copy_options::recursive);
    return dir;
  }
};

}  // namespace puzzletest
