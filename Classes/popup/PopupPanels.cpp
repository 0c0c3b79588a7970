// @file The popups and content panels of later features, looked up by kind.
#include "Classes/popup/PopupPanels.h"

#include <map>
#include <utility>

#include "engine/base/LogGuard.h"

namespace {

// Keeps one table from panel kind to maker, shared by add(), has(), make() and clear(). The map is
// built on first use, so features can register whatever the start-up order.
std::map<std::string, PopupPanels::Maker>& makers() {
  static std::map<std::string, PopupPanels::Maker> s_makers;
  return s_makers;
}

}  // namespace

void PopupPanels::add(const std::string& kind, Maker maker) {
  // An empty maker is never stored: calling one would throw, and has() would report a panel that
  // cannot be made.
  if (!maker) {
    makers().erase(kind);
    return;
  }
  makers()[kind] = std::move(maker);
}

bool PopupPanels::has(const std::string& kind) { return makers().count(kind) > 0; }

CCNode* PopupPanels::make(const std::string& kind, const PopupPanelArgs& args) {
  auto found = makers().find(kind);
  if (found == makers().end()) {
    return engine::errorLineReturn<CCNode*>(nullptr, "PopupPanels: no panel is registered for " + kind);
  }
  return found->second(args);
}

void PopupPanels::clear() { makers().clear(); }
