/*
 * Forwards usage events to the plug-in behind a null check; selectContent goes through logEvent,
 * so the check there covers it too.
 */
#include "app/Classes/Analytics.h"

namespace app {

void Analytics::ainit() {
  if (plugin_) plugin_->ainit();
}

void Analytics::logEvent(const std::string& name, const engine::EventFields& fields) {
  if (plugin_) plugin_->LogEvent(name, fields);
}

void Analytics::selectContent(const std::string& contentType, const std::string& itemId) {
  logEvent(usage::kSelectContent, {{"content_type", contentType}, {"item_id", itemId}});
}

}  // namespace app
