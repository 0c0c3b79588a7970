// @file The story's mini characters by key, and the one later commands address.
#include "Classes/ccb/parts/novel/NovelVothManager.h"

#include "Classes/ccb/parts/novel/CCBPartsNovelVothChara.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCNode.h"

namespace {

const char* const kSource = "NovelVothManager";

}  // namespace

// A null stage is accepted here; add then refuses every figure.
NovelVothManager::NovelVothManager(CCNode* stage) : m_stage(stage) {}

// The stage is shared and may live on, so the figures are taken off it explicitly.
NovelVothManager::~NovelVothManager() { removeAll(); }

CCBPartsNovelVothChara* NovelVothManager::add(const std::string& key, int minivothId, float x, float y, float scale,
                                              int zOrder) {
  if (!m_stage) {
    CCLog("%s: no stage for the mini character %s", kSource, key.c_str());
    return nullptr;
  }
  CCBPartsNovelVothChara* figure = CCBPartsNovelVothChara::createFromCCB(minivothId);
  // Nothing has changed yet at this point: a figure that cannot be read leaves the old one of this
  // key, and the addressed key, as they were.
  if (!figure) return nullptr;
  // The check keeps remove from logging an unknown key on a first placement.
  if (find(key)) remove(key);
  figure->setPosition(CCPoint(x, y));
  figure->setScale(scale);
  m_stage->addChild(figure, zOrder);
  m_figures[key].reset(figure);
  m_target = key;
  return figure;
}

bool NovelVothManager::setTarget(const std::string& key) {
  if (!find(key)) {
    CCLog("%s: no mini character %s", kSource, key.c_str());
    return false;
  }
  m_target = key;
  return true;
}

// The target is kept as a key and looked up on each call, so it cannot point at a figure that has
// been removed.
CCBPartsNovelVothChara* NovelVothManager::getTarget() const { return find(m_target); }

CCBPartsNovelVothChara* NovelVothManager::find(const std::string& key) const {
  auto found = m_figures.find(key);
  return found == m_figures.end() ? nullptr : found->second.get();
}

bool NovelVothManager::remove(const std::string& key) {
  auto found = m_figures.find(key);
  if (found == m_figures.end()) {
    CCLog("%s: no mini character %s to remove", kSource, key.c_str());
    return false;
  }
  found->second->removeFromParent();
  m_figures.erase(found);
  // Removing any other figure leaves the addressed one as it is.
  if (m_target == key) m_target.clear();
  return true;
}

void NovelVothManager::removeAll() {
  // Each figure is detached before the map lets go of it, since erasing the entry alone would
  // leave it on the stage.
  for (auto& figure : m_figures) figure.second->removeFromParent();
  m_figures.clear();
  m_target.clear();
}
