// @file The story's standing characters by character id: creation, placement, the speaker, motions and fades.
#include "Classes/ccb/scene/novelScript/NovelCharacterManager.h"

#include <vector>

#include "Classes/ccb/parts/novel/CCBPartsCharaMotion.h"
#include "Classes/ccb/parts/novel/CCNovelChara.h"

namespace {

// Keeps one character per id in m_charas and applies script commands to it. Creation replaces a
// character with the same id, and addChara stores only one whose motion part was built, which is
// why the other methods use getMotion without a test. Choosing a speaker restyles the whole cast:
// the speaker comes forward and the others are dimmed, shrunk and moved back. Removal either fades
// out first or goes straight to deleteSprite, which detaches both nodes. init must supply the
// layer and the stage before characters are created.
const ccColor3B kSpeakerColor = { 255, 255, 255 };
const ccColor3B kOthersColor = { 200, 200, 200 };
const CCPoint kNon4InchNodePosition(0, -60);

// The map is keyed by the unsigned form, so -1 is stored as 4294967295; deleteSpriteAll casts back
// to get -1 again.
unsigned int key(int charaId) { return static_cast<unsigned int>(charaId); }

}  // namespace

// Deleting through deleteSprite also clears each delegate, so a character still held elsewhere
// cannot call back into a destroyed manager.
NovelCharacterManager::~NovelCharacterManager() { deleteSpriteAll(); }

void NovelCharacterManager::init(CCNode* layer, CCNode* stage) {
  m_layer.reset(layer);
  m_stage.reset(stage);
}

CCNovelChara* NovelCharacterManager::getChara(int charaId) const {
  auto found = m_charas.find(key(charaId));
  return found == m_charas.end() ? nullptr : found->second.get();
}

void NovelCharacterManager::createSprite(int charaId, const char* costume, const char* pose, int x, int y,
                                         float scale, bool visible) {
  // The old character goes before the new one is built, so a failed build leaves the id with no
  // character at all.
  deleteSprite(charaId);
  CCNovelChara* chara = CCNovelChara::create();
  chara->setDelegate(this);
  addChara(charaId, chara, chara->createChara(charaId, costume, pose), x, y, scale, visible);
}

void NovelCharacterManager::createSprite(int charaId, const char* sheetPath, int x, int y, float scale,
                                         bool visible) {
  deleteSprite(charaId);
  CCNovelChara* chara = CCNovelChara::create();
  chara->setDelegate(this);
  addChara(charaId, chara, chara->createChara(charaId, sheetPath), x, y, scale, visible);
}

void NovelCharacterManager::addChara(int charaId, CCNovelChara* chara, bool built, int x, int y, float scale,
                                     bool visible) {
  // On failure the new character is neither stored nor attached, and later commands for its id do
  // nothing.
  if (!built || !m_stage || !m_layer) return;
  chara->setParam(static_cast<float>(x), static_cast<float>(y), scale, 255, false);
  chara->getMotion()->setVisible(visible);
  m_stage->addChild(chara->getMotion(), CCNovelChara::kMotionZOrder);
  m_charas[key(charaId)].reset(chara);
  m_layer->addChild(chara);
  chara->fadeIn();
}

void NovelCharacterManager::setVisible(int charaId, bool visible, unsigned char opacity, int zOrder) {
  CCNovelChara* chara = getChara(charaId);
  if (!chara) return;
  // The position and target scale are read back and passed in again, so that only the opacity,
  // order and visibility change.
  const CCPoint position = chara->getMotion()->getPosition();
  chara->setParam(position.x, position.y, chara->getTargetScale(), opacity, false);
  chara->setMotionZOrder(zOrder);
  chara->getMotion()->setVisible(visible);
}

void NovelCharacterManager::setExpression(int charaId, const char* face) {
  if (CCNovelChara* chara = getChara(charaId)) chara->setExpression(face);
}

void NovelCharacterManager::closeEye(int charaId) {
  if (CCNovelChara* chara = getChara(charaId)) chara->closeEye();
}

void NovelCharacterManager::playAnimation(int charaId, const char* motion) {
  if (CCNovelChara* chara = getChara(charaId)) chara->playAnimation(motion);
}

void NovelCharacterManager::playEmotion(int charaId, const char* emotion, int x, int y) {
  if (CCNovelChara* chara = getChara(charaId)) chara->playEmotion(emotion, x, y);
}

void NovelCharacterManager::setCurrentChara(int charaId) {
  // An unknown id leaves the present speaker emphasised instead of dimming everyone.
  if (!getChara(charaId)) return;
  for (auto& entry : m_charas) {
    CCNovelChara* chara = entry.second.get();
    const CCPoint position = chara->getMotion()->getPosition();
    if (entry.first == key(charaId)) {
      chara->setParam(position.x, position.y, m_speakerScale, 255, true);
      chara->actionColor(kSpeakerColorSeconds, kSpeakerColor);
      chara->setDelayZorder(kEmphasisSeconds, kSpeakerZOrder);
      continue;
    }
    // The others keep their own opacity, while the speaker above is brought to 255.
    chara->setParam(position.x, position.y, m_othersScale, chara->getCharaOpacity(), true);
    chara->actionColor(kEmphasisSeconds, kOthersColor);
    // With A speaking at 1099, a change to B moves A to 1098, and a change to C moves B to 1098
    // and A to 1097. The test stops the steps at kMotionZOrder.
    if (chara->getPendingZOrder() > CCNovelChara::kMotionZOrder) {
      chara->setDelayZorder(kEmphasisSeconds, chara->getPendingZOrder() - 1);
    }
  }
}

void NovelCharacterManager::clearCurrentChara(bool speaker) {
  for (auto& entry : m_charas) {
    CCNovelChara* chara = entry.second.get();
    // Only a character at 1099 or higher steps back, so the speaker's place is free and those at
    // 1098 or lower stay put.
    if (chara->getPendingZOrder() > kSpeakerZOrder - 1) chara->setMotionZOrder(chara->getPendingZOrder() - 1);
    const CCPoint position = chara->getMotion()->getPosition();
    // Everyone gets the same scale and full opacity, including characters that setVisible had made
    // fainter.
    chara->setParam(position.x, position.y, speaker ? m_speakerScale : m_othersScale, 255, false);
  }
}

void NovelCharacterManager::setCurrentScale(float scale) {
  m_speakerScale = scale;
  // The default 0.53 gives the others 0.4929. Characters already on stage keep their size until a
  // later call such as setCurrentChara applies the new scales.
  m_othersScale = scale * kOthersFactor;
}

void NovelCharacterManager::removeSprite(int charaId) {
  if (CCNovelChara* chara = getChara(charaId)) chara->fadeOut();
}

void NovelCharacterManager::removeSpriteAll() {
  for (auto& entry : m_charas) entry.second->fadeOut();
}

void NovelCharacterManager::deleteSprite(int charaId) {
  auto found = m_charas.find(key(charaId));
  if (found == m_charas.end()) return;
  // This extra reference keeps the character alive after its map entry is erased, while its nodes
  // are still being detached.
  engine::RetainPtr<CCNovelChara> chara = found->second;
  m_charas.erase(found);
  chara->setDelegate(nullptr);
  if (CCNode* motion = chara->getMotion()) {
    motion->setVisible(false);
    motion->removeFromParent();
  }
  chara->removeFromParent();
}

void NovelCharacterManager::deleteSpriteAll() {
  std::vector<int> ids;
  // The ids are copied first because deleteSprite erases from m_charas, which would invalidate the
  // iterator of a loop over the map.
  for (const auto& entry : m_charas) ids.push_back(static_cast<int>(entry.first));
  for (int id : ids) deleteSprite(id);
}

CCPoint NovelCharacterManager::getCharaPosition(int charaId) const {
  CCNovelChara* chara = getChara(charaId);
  // An unknown id gives (0, 0), which looks the same as a character standing at the origin; use
  // getChara to tell them apart.
  return chara ? chara->getMotion()->getPosition() : CCPoint(0, 0);
}

void NovelCharacterManager::adjustPositionForNon4Inch(int charaId) {
  if (CCNovelChara* chara = getChara(charaId)) chara->getMotion()->setNodePos(kNon4InchNodePosition);
}

void NovelCharacterManager::fadOutChara(int charaId) {
  if (getChara(charaId)) deleteSprite(charaId);
}
