#pragma once
// The descriptor module beside a sprite-sheet image, as the app uses it:
// frames by name (getFrameIndex), the sheet itself (getSheet) and the frame
// sequences that users may write at run time (sequenceData). The sheet and
// its sequences are shared by everyone who asks for the same image, so a
// sequence written last is the one in force.
//
// Code always names the plain image ("Assets/Interface/ui.png"); the
// resources load its "-hd" or "-ipadhd" twin by the content scale and map the
// plain descriptor onto it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteSheet.h"

namespace app {

class SheetModule {
 public:
  SheetModule(engine::SheetPtr sheet, std::string imagePath)
      : sheet_(std::move(sheet)), imagePath_(std::move(imagePath)) {}

  // The frame number (from 1) of a name; nothing for a name the sheet lacks.
  std::optional<int> getFrameIndex(const std::string& name) const;
  // The descriptor: frames, content size, frame index, sequences.
  const engine::SpriteSheetData& getSheet() const { return sheet_->data(); }
  // The image sheet to make images and sprites from.
  const engine::SheetPtr& imageSheet() const { return sheet_; }
  const std::string& imagePath() const { return imagePath_; }

  // The sequences in force, and run-time writes of them.
  const std::vector<engine::SpriteSequence>& getSequenceData() const { return sheet_->sequences(); }
  void setSequenceData(std::vector<engine::SpriteSequence> sequences) {
    sheet_->setSequences(std::move(sequences));
  }

  // A frame as an image at w x h (its full size when 0); nothing, with a
  // console line, for a name the sheet lacks.
  std::shared_ptr<engine::Image> newImage(const std::string& name, float w = 0, float h = 0) const;

  // False when the descriptor or image could not be read (no frames).
  bool isLoaded() const { return sheet_ && sheet_->frameCount() > 0; }

 private:
  engine::SheetPtr sheet_;
  std::string imagePath_;
};

// The module of any sheet by its plain image path (loaded once, then shared).
SheetModule sheetModule(engine::Resources& resources, const std::string& imagePath);

// The interface sheets.
inline constexpr const char* kUiImage = "Assets/Interface/ui.png";
inline constexpr const char* kGameDialogsImage = "Assets/Interface/GameDialogs.png";
SheetModule ui(engine::Resources& resources);
SheetModule GameDialogs(engine::Resources& resources);

// The image file the resources load for a path at their content scale
// (the plain, "-hd" or "-ipadhd" file, resolved).
std::string variantFile(const engine::Resources& resources, const std::string& imagePath);

}  // namespace app
