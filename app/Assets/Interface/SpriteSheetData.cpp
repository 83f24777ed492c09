/*
 * Finds frames of a sprite sheet by name and makes images from them. The resources supply the
 * sheet for a plain image path, and a SheetModule holds it together with that path, which newImage
 * uses in its console line.
 */
#include "app/Assets/Interface/SpriteSheetData.h"

#include "engine/core/Trace.h"

namespace app {

std::optional<int> SheetModule::getFrameIndex(const std::string& name) const {
  if (!sheet_) return std::nullopt;
  const int n = sheet_->frameNumber(name);
  // Frame numbers start at 1, so zero or less means the name is unknown.
  if (n <= 0) return std::nullopt;
  return n;
}

std::shared_ptr<engine::Image> SheetModule::newImage(const std::string& name, float w,
                                                     float h) const {
  // A missing sheet also ends here without a number, so sheet_ is not used below when null.
  auto n = getFrameIndex(name);
  if (!n) {
    engine::console("sheet " + imagePath_ + " has no frame " + name);
    return nullptr;
  }
  return std::make_shared<engine::Image>(sheet_, *n, w, h);
}

SheetModule sheetModule(engine::Resources& resources, const std::string& imagePath) {
  return SheetModule(resources.sheet(imagePath), imagePath);
}

SheetModule ui(engine::Resources& resources) {
  return sheetModule(resources, kUiImage);
}
SheetModule GameDialogs(engine::Resources& resources) {
  return sheetModule(resources, kGameDialogsImage);
}

std::string variantFile(const engine::Resources& resources, const std::string& imagePath) {
  return resources.choose(imagePath).file;
}

}  // namespace app
