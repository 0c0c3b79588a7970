// @file The story's effect layouts: read from their files, played by key, replayed and removed.
#include "Classes/ccb/parts/novel/NovelEffectManager.h"

#include "Classes/ccb/parts/noveltutorial/TutorialCCBFactory.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/scene/CCNode.h"

// Hears the timeline ends of one effect and hands them on with its key.
class NovelEffectManager::Listener : public CCBAnimationManagerDelegate {
 public:
  Listener(NovelEffectManager* owner, std::string key) : m_owner(owner), m_key(std::move(key)) {}
  // A null timeline name is handed on as an empty string, so the handler can build a std::string
  // from it.
  void completedAnimationSequenceNamed(const char* name) override {
    if (m_owner->ended) m_owner->ended(m_key, name ? name : "");
  }

 private:
  // A plain back pointer: the manager owns its listeners and cannot be copied, so the owner
  // outlives them.
  NovelEffectManager* m_owner;
  std::string m_key;
};

namespace {

// The animation manager is found as the effect's user object; a null effect, or a node that
// carries something else there, gives null.
CCBAnimationManager* managerOf(CCNode* effect) {
  return effect ? dynamic_cast<CCBAnimationManager*>(effect->getUserObject()) : nullptr;
}

std::string layoutName(const std::string& file) {
  const std::string extension = ".ccbi";
  // The strict size test leaves a bare ".ccbi" as it is, while "rain.ccbi" becomes "rain". With
  // the extension cut here, play can add it back exactly once.
  if (file.size() > extension.size() && file.compare(file.size() - extension.size(), extension.size(), extension) == 0) {
    return file.substr(0, file.size() - extension.size());
  }
  return file;
}

}  // namespace

NovelEffectManager::NovelEffectManager() = default;

// Detaches every listener from its animation manager before the listeners are destroyed with this
// object.
NovelEffectManager::~NovelEffectManager() { remove(kAll); }

// Without a layer, play still keeps the effect and starts its timeline, but the effect has no
// parent to be drawn under.
void NovelEffectManager::init(CCNode* layer) { m_layer.reset(layer); }

bool NovelEffectManager::play(const std::string& key, int zOrder, const std::string& file, const std::string& timeline,
                              float x, float y) {
  // The tutorial's guide parts are made by their layout name; other layouts read as plain nodes.
  const std::string name = layoutName(file);
  CCNode* effect = TutorialCCBFactory::getCCBClass((name + ".ccbi").c_str());
  if (!effect) effect = Util::loadParts(name.c_str());
  if (!effect) return engine::errorLineReturn(false, "NovelEffectManager: cannot read " + file);
  // The old effect goes only once the new layout has been read, so a failed read leaves the one in
  // place untouched.
  remove(key);
  effect->setPosition(CCPoint(x, y));
  if (m_layer) m_layer->addChild(effect, zOrder);
  m_effects[key].reset(effect);
  // A missing timeline gives false here too, but the effect is already placed and stays under its
  // key until it is removed.
  return run(key, effect, timeline);
}

bool NovelEffectManager::replay(const std::string& key, const std::string& timeline) {
  CCNode* effect = get(key);
  return effect && run(key, effect, timeline);
}

bool NovelEffectManager::run(const std::string& key, CCNode* effect, const std::string& timeline) {
  CCBAnimationManager* manager = managerOf(effect);
  if (!manager || !manager->hasSequenceNamed(timeline.c_str())) {
    return engine::errorLineReturn(false, "NovelEffectManager: no timeline " + timeline + " for " + key);
  }
  // One listener serves a key through all its replays; remove erases it along with the effect.
  auto& listener = m_listeners[key];
  if (!listener) listener = std::make_unique<Listener>(this, key);
  // The delegate is set before the timeline starts, so that its end is reported even when it comes
  // at once.
  manager->setDelegate(listener.get());
  manager->runAnimationsForSequenceNamed(timeline.c_str());
  return true;
}

void NovelEffectManager::remove(const std::string& key) {
  auto drop = [this](std::string each) {  // a copy: the key it came from is erased
    auto effect = m_effects.find(each);
    if (effect != m_effects.end()) {
      // The animation manager may outlive the map entry if something else holds the node, so its
      // pointer to the listener is cleared before the listener is erased below.
      if (CCBAnimationManager* manager = managerOf(effect->second.get())) manager->setDelegate(nullptr);
      effect->second->removeFromParent();
      m_effects.erase(effect);
    }
    m_listeners.erase(each);
  };
  if (key != kAll) {
    drop(key);
    return;
  }
  while (!m_effects.empty()) drop(m_effects.begin()->first);
  while (!m_listeners.empty()) drop(m_listeners.begin()->first);
}

CCNode* NovelEffectManager::get(const std::string& key) const {
  auto found = m_effects.find(key);
  return found == m_effects.end() ? nullptr : found->second.get();
}
