// @file The story's effect layouts: read from their files, played by key, replayed and removed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/layout/RetainPtr.h"

class CCNode;

// Each effect is a layout read by name and added to the stage layer at its drawing order; its
// timeline runs through the layout's animation manager. The effect stays until it is removed by
// key (or "all"). `ended` hears the key and timeline of every timeline that ends, so that the
// story can wait for the "endNovel" effect.
class NovelEffectManager {
 public:
  static constexpr const char* kAll = "all";
  static constexpr const char* kEndNovelKey = "endNovel";

  std::function<void(const std::string& key, const std::string& timeline)> ended;

  NovelEffectManager();
  ~NovelEffectManager();
  NovelEffectManager(const NovelEffectManager&) = delete;
  NovelEffectManager& operator=(const NovelEffectManager&) = delete;

  void init(CCNode* layer);
  // Reads `file` (".ccbi" added unless given), places it at `position` and runs `timeline`; a
  // key in use is replaced. False (logged) when the layout cannot be read.
  bool play(const std::string& key, int zOrder, const std::string& file, const std::string& timeline, float x, float y);
  // Runs another timeline of a placed effect; false when the key is unknown.
  bool replay(const std::string& key, const std::string& timeline);
  void remove(const std::string& key);

  CCNode* get(const std::string& key) const;
  size_t count() const { return m_effects.size(); }

 private:
  class Listener;
  bool run(const std::string& key, CCNode* effect, const std::string& timeline);

  engine::RetainPtr<CCNode> m_layer;
  std::map<std::string, engine::RetainPtr<CCNode>> m_effects;
  std::map<std::string, std::unique_ptr<Listener>> m_listeners;
};
