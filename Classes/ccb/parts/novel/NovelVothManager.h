// @file The story's mini characters by key, and the one later commands address.
#pragma once

#include <map>
#include <string>

#include "engine/layout/RetainPtr.h"

class CCBPartsNovelVothChara;
class CCNode;

// Places figures on a stage node; a key placed again replaces its figure. A placed figure
// becomes the addressed one; removing the addressed figure leaves none addressed.
class NovelVothManager {
 public:
  explicit NovelVothManager(CCNode* stage);
  ~NovelVothManager();
  NovelVothManager(const NovelVothManager&) = delete;
  NovelVothManager& operator=(const NovelVothManager&) = delete;

  // Null (logged) without a stage or when the figure cannot be read.
  CCBPartsNovelVothChara* add(const std::string& key, int minivothId, float x, float y, float scale, int zOrder);
  // False (logged) for an unknown key; the addressed figure stays.
  bool setTarget(const std::string& key);
  // The addressed figure, or null.
  CCBPartsNovelVothChara* getTarget() const;
  CCBPartsNovelVothChara* find(const std::string& key) const;
  // False (logged) for an unknown key.
  bool remove(const std::string& key);
  void removeAll();
  size_t count() const { return m_figures.size(); }

 private:
  engine::RetainPtr<CCNode> m_stage;
  std::map<std::string, engine::RetainPtr<CCBPartsNovelVothChara>> m_figures;
  std::string m_target;
};
