#pragma once
// An animated sprite: plays named sequences of a sheet's frames. It takes a
// copy of the sequences it is given (or of the sheet's at the moment it is
// made), so a sheet whose sequences are rewritten later does not change it.
//
// While playing it advances on the frames of the runtime whose stage it is on
// (one played before it is on a stage starts when it comes onto one), and
// dispatches "sprite" events on itself: "began" on the first frame after play(), "loop" each
// time a pass ends and another starts, "ended" when the last pass is done.

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Runtime;

struct SpriteEvent : Event {
  static constexpr const char* kName = "sprite";
  SpriteEvent() : Event(kName) {}
  std::string phase;     // "began", "loop", "ended"
  std::string sequence;  // the sequence's name
};

class Sprite : public Image {
 public:
  explicit Sprite(SheetPtr sheet, std::vector<SpriteSequence> sequences = {});

  // Chooses a sequence and shows its first frame, stopped. False when the
  // sprite has no sequence of that name (nothing changes then).
  bool setSequence(const std::string& name);
  const std::string& sequence() const { return current_.name; }
  void play();
  void pause();
  bool isPlaying() const { return playing_; }
  // The position in the current sequence, from 1.
  int frame() const { return index_ + 1; }
  void setFrame(int position);
  float timeScale = 1;

  // Moves the animation to the clock time given. The runtime's frames call
  // this while the sprite plays; tests may call it directly.
  void advance(double nowMs);

 protected:
  void enteredStage(Stage& stage) override;

 private:
  void show();
  void listen(Stage& stage);
  // The runtime whose frames move the sprite, or none yet.
  Runtime* clock() const;

  std::vector<SpriteSequence> sequences_;
  SpriteSequence current_;
  bool playing_ = false;
  bool beganPending_ = false;
  bool listening_ = false;
  std::weak_ptr<DisplayObject> clockStage_;  // the stage whose runtime it listens to
  double elapsed_ = 0;
  double last_ = 0;
  int index_ = 0;
  int pass_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
