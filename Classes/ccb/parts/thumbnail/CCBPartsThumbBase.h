// @file What the two card tiles share: the card art, the status line, the position label, the
// marks, and the touch bookkeeping of a tile hit on its background plate.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/thumbnail/EThumbStatusType.h"
#include "engine/input/CCTouchDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"

class CCBPartsCardThumbnail;
class CCBReader;
class CCLabelTTF;
class CCLayerColor;
class CCSprite;
struct IUserCard;

class CCBPartsThumbBase : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCTouchDelegate {
 public:
  // The position label (display type).
  enum EThumbDisplayType { kDisplayNone = 0, kDisplayForward = 1, kDisplayForwardAssistant = 2, kDisplayBackward = 3, kDisplayRaidForm = 4 };

  ~CCBPartsThumbBase() override;
  bool init() override;
  // Registers "CCBPartsCardThumbnail" before the layout's children are read.
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Registers the tile at priority 0, not swallowing, and enables its touch.
  void onEnter() override;
  void onExit() override;

  // Stores the id and the card's id, and has the art show the user card.
  void setUserCardId(const char* userCardId);
  void setUserCardIdOnly(const char* userCardId);
  // Card id 0 hides the art and the leader mark.
  void createCcbCard(const char* userCardId, unsigned int cardId);
  const std::string& getCharacterImagePath() const;
  void setLevel(unsigned int level);
  void setSkillLevel(unsigned int skillLevel);
  void setCardBeloved(unsigned int beloved);
  // Shows the stored text of that type; set the values first and the type last.
  void setStatusType(int statusType);
  virtual void setDisplayType(int displayType);
  void setReader(bool visible);
  void setKizunaBurst(bool on);
  void setFrameVisible(bool visible);
  void setAddBGVisible(bool visible);
  void setCardThumbnailVisible(bool visible);
  void setSpecialVisible(bool visible);
  void setGrayOut(bool on);
  // On shows the mark when the player's card is protected; a card not found keeps the mark.
  void setProtectVisible(bool on);
  bool isProtectVisible() const;
  void setNumberSprite(unsigned int number);
  void setNumberSprite(bool on);
  void setNumberSpriteNoGray(unsigned int number);
  void setTouchEnable(bool enabled) { m_touchEnabled = enabled; }
  bool isTouchEnable() const { return m_touchEnabled; }
  const std::string& getUserCardId() const { return m_userCardId; }
  unsigned int getCardId() const { return m_cardId; }

  // The per-frame long-press check.
  virtual void longClickListener(float dt) = 0;

  // Texts and members, for owners and checks.
  const std::string& getLevelText() const { return m_levelText; }
  const std::string& getSkillLevelText() const { return m_skillLevelText; }
  const std::string& getTotalText() const { return m_totalText; }
  const std::string& getAttackText() const { return m_attackText; }
  const std::string& getDefenceText() const { return m_defenceText; }
  const std::string& getCostText() const { return m_costText; }
  const std::string& getBelovedText() const { return m_belovedText; }
  const std::string& getPositionImage() const { return m_positionImage; }
  CCBPartsCardThumbnail* getCardThumbnail() const { return m_cardThumbnail.get(); }
  CCSprite* getSpriteBG() const { return m_spriteBG.get(); }
  CCSprite* getSpriteReader() const { return m_spriteReader.get(); }
  CCSprite* getSpriteFrontBack() const { return m_spriteFrontBack.get(); }
  CCSprite* getSpriteSP() const { return m_spriteSP.get(); }
  CCSprite* getProtectFlag() const { return m_protectFlag.get(); }
  CCNode* getNodeBottom() const { return m_nodeBottom.get(); }
  CCLabelTTF* getLabelThumbStatus() const { return m_labelThumbStatus.get(); }
  CCSprite* getSpriteNumberBG() const { return m_spriteNumberBG.get(); }
  CCLabelTTF* getLabelSelectedNumber() const { return m_labelSelectedNumber.get(); }
  CCSprite* getSpriteAddBG() const { return m_spriteAddBG.get(); }
  CCLayerColor* getGrayOut() const { return m_grayOut.get(); }

 protected:
  // The source named in the assertion log of a missing member.
  virtual const char* sourceName() const = 0;
  // Whether the status line shows when a text was picked.
  virtual bool statusLineAllowed() const = 0;
  void storeCardTexts(const IUserCard& card);
  void setCostValue(int cost);
  // Accepts a touch on the plate (grown by 4 points) and starts the long-press check.
  bool acceptTouch(CCTouch* touch);
  void trackMove(CCTouch* touch);
  void stopLongPress();

  engine::RetainPtr<CCSprite> m_spriteBG;
  engine::RetainPtr<CCBPartsCardThumbnail> m_cardThumbnail;
  engine::RetainPtr<CCSprite> m_spriteReader;
  engine::RetainPtr<CCSprite> m_spriteFrontBack;
  engine::RetainPtr<CCSprite> m_spriteSP;
  engine::RetainPtr<CCSprite> m_protectFlag;
  engine::RetainPtr<CCNode> m_nodeBottom;
  engine::RetainPtr<CCLabelTTF> m_labelThumbStatus;
  engine::RetainPtr<CCSprite> m_spriteNumberBG;
  engine::RetainPtr<CCLabelTTF> m_labelSelectedNumber;
  engine::RetainPtr<CCSprite> m_spriteAddBG;
  engine::RetainPtr<CCLayerColor> m_grayOut;

  std::string m_totalText;
  std::string m_attackText;
  std::string m_defenceText;
  std::string m_costText;
  std::string m_belovedText;
  std::string m_levelText;
  std::string m_skillLevelText;
  std::string m_positionImage;
  bool m_touchEnabled { true };
  float m_holdTime { 0 };
  bool m_moved { false };
  CCPoint m_touchStart;
  std::string m_userCardId;
  unsigned int m_cardId { 0 };
  unsigned int m_selectedNumber { 0 };
};
