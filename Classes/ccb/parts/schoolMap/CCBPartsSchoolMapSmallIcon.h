// @file The small student icon of the school map: the students of an area or a place, one after the other.
#pragma once

#include <utility>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBPartsSSCharaIcon;
class CCBReader;
class CCSprite;

// Read from "CCBPartsSchoolMapSmallIcon.ccbi" with the members "ccbPartsSSCharaIcon",
// "ccbSpriteChatIcon", "ccbSpritePromiseIcon", "ccbSpriteIconBG", "ccbSpriteMapBG",
// "ccbSpritePlaceBG", "ccbSpriteIconFrame" and the timelines "fadeIn", "fadeOut", "updown".
// The loop shows each student for a random 2 to 4 seconds (Util::createRand), wrapping at the
// end; with no student the icon hides.
class CCBPartsSchoolMapSmallIcon : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eDispType { kDispTypeMap = 0, kDispTypePlace = 1 };
  enum eAnimeType { kAnimeFadeIn = 1, kAnimeFadeOut = 2, kAnimeUpDown = 3 };
  static constexpr const char* kLayout = "CCBPartsSchoolMapSmallIcon";
  static constexpr int kMinPauseSeconds = 2;
  static constexpr int kMaxPauseSeconds = 4;

  static CCBPartsSchoolMapSmallIcon* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapSmallIcon* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void addCharacterData(unsigned int characterId, Data::eSCHOOL_MAP_CHARACTER_STATUS status);
  // Shows the student at the current index.
  void setNowIndexCharacter();
  // The character's face with the background and frame of its attribute.
  void setCharacterId(unsigned int characterId);
  // 2: the chat icon; 3, 4: the promise icon; 5 and others up to 5: neither; above 5: unchanged.
  void setIconType(int status);
  void setDispType(eDispType type);
  void startIconLoop();
  void cancelIconLoop();
  void fadeIn();
  void fadeOut();
  void playAnimation(eAnimeType type);

  size_t getCharacterCount() const { return m_characters.size(); }
  size_t getNowIndex() const { return m_nowIndex; }
  unsigned int getShownCharacterId() const { return m_shownCharacterId; }
  CCSprite* getChatIcon() const { return m_chatIcon.get(); }
  CCSprite* getPromiseIcon() const { return m_promiseIcon.get(); }
  CCSprite* getMapBg() const { return m_mapBg.get(); }
  CCSprite* getPlaceBg() const { return m_placeBg.get(); }

 private:
  // Shows the student at the index (wrapping to 0), then waits 2 to 4 s for the next one.
  void iconLoop();

  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCBPartsSSCharaIcon> m_charaIcon;
  engine::RetainPtr<CCSprite> m_chatIcon;
  engine::RetainPtr<CCSprite> m_promiseIcon;
  engine::RetainPtr<CCSprite> m_iconBg;
  engine::RetainPtr<CCSprite> m_mapBg;
  engine::RetainPtr<CCSprite> m_placeBg;
  engine::RetainPtr<CCSprite> m_iconFrame;
  std::vector<std::pair<unsigned int, int>> m_characters;  // character id, student status
  size_t m_nowIndex { 0 };
  unsigned int m_shownCharacterId { 0 };
};

class CCBPartsSchoolMapSmallIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapSmallIconBuilderLoader, CCBPartsSchoolMapSmallIcon,
                                                   CCNodeLoader> {};
