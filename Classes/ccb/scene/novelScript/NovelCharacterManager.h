// @file The story's standing characters by character id: creation, placement, the speaker, motions and fades.
#pragma once

#include <map>
#include <string>

#include "Classes/ccb/parts/novel/CCNovelCharaDelegate.h"
#include "engine/base/CCGeometry.h"
#include "engine/layout/RetainPtr.h"

class CCNode;
class CCNovelChara;

// The characters' nodes live in the layer, their motion parts on the stage (the story scene's
// camera node). The current speaker stands in front at z order 1099 at the speaker scale;
// every earlier speaker steps back one place (never below 1000) at the others' scale. Every
// operation by id ignores an unknown id. GL thread only.
class NovelCharacterManager : public CCNovelCharaDelegate {
 public:
  static constexpr float kDefaultScale = 0.53f;
  static constexpr float kOthersFactor = 0.93f;
  static constexpr int kSpeakerZOrder = 1099;
  static constexpr float kEmphasisSeconds = 0.16f;
  static constexpr float kSpeakerColorSeconds = 0.01f;

  NovelCharacterManager() = default;
  ~NovelCharacterManager() override;
  NovelCharacterManager(const NovelCharacterManager&) = delete;
  NovelCharacterManager& operator=(const NovelCharacterManager&) = delete;

  void init(CCNode* layer, CCNode* stage);

  void createSprite(int charaId, const char* costume, const char* pose, int x, int y, float scale, bool visible);
  void createSprite(int charaId, const char* sheetPath, int x, int y, float scale, bool visible);
  void setVisible(int charaId, bool visible, unsigned char opacity, int zOrder);
  void setExpression(int charaId, const char* face);
  void closeEye(int charaId);
  void playAnimation(int charaId, const char* motion);
  void playEmotion(int charaId, const char* emotion, int x, int y);
  void setCurrentChara(int charaId);
  void clearCurrentChara(bool speaker);
  void setCurrentScale(float scale);
  // Fade out; the character is deleted when the fade ends.
  void removeSprite(int charaId);
  void removeSpriteAll();
  void deleteSprite(int charaId);
  void deleteSpriteAll();
  CCPoint getCharaPosition(int charaId) const;
  void adjustPositionForNon4Inch(int charaId);
  void fadOutChara(int charaId) override;

  float getCurrentScale() const { return m_speakerScale; }
  float getOthersScale() const { return m_othersScale; }
  CCNovelChara* getChara(int charaId) const;
  size_t count() const { return m_charas.size(); }

 private:
  // Stores a character whose motion part was built, places it and fades it in.
  void addChara(int charaId, CCNovelChara* chara, bool built, int x, int y, float scale, bool visible);

  engine::RetainPtr<CCNode> m_layer;
  engine::RetainPtr<CCNode> m_stage;
  std::map<unsigned int, engine::RetainPtr<CCNovelChara>> m_charas;
  float m_speakerScale { kDefaultScale };
  float m_othersScale { kDefaultScale * kOthersFactor };
};
