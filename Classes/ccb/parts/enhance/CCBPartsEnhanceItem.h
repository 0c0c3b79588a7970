// @file One slot of the material strip: a card or item tile with its count and background.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBPartsThumb;
class CCBPartsThumbDelegate;
class CCLabelTTF;
class CCSprite;
struct IUserCard;
struct MConsumeItem;

class CCBPartsEnhanceItem : public CCNode, public CCBMemberVariableAssigner {
 public:
  ~CCBPartsEnhanceItem() override;
  static CCBPartsEnhanceItem* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Forwarded to the tile.
  void setThumbnailVisible(bool visible);
  bool isThumbnailVisible() const;
  void setCardThumbnailVisible(bool visible);
  void setFrameVisible(bool visible);
  void setAddBGVisible(bool visible);
  void setItemCountVisible(bool visible);
  void setNumberSpriteNoGray(unsigned int number);
  void setStatusType(int statusType);
  void setLevel(unsigned int level);
  void setSkillLevel(unsigned int skillLevel);
  void setBelovedPoint(int point);
  void setGrayOut(bool on);
  void setUserCardReader(bool visible);
  void setKizunaBurst(bool on);
  void setDelegate(CCBPartsThumbDelegate* delegate);
  void setThumbnailTag(int tag);
  void setIUserCard(const IUserCard& card, int cost);
  // The card of the id (none for an empty or unknown id), with its frame.
  void setUserCardId(const std::string& userCardId);
  // The background picture from the resource manager's textures.
  void setBgSprite(const char* name);
  // The item's picture without frame.
  void setItem(const MConsumeItem& item);
  // "n個".
  void setItemCount(unsigned int count);

  CCBPartsThumb* getThumb() const { return m_thumb.get(); }
  CCLabelTTF* getLabelCount() const { return m_labelCount.get(); }
  CCSprite* getSpriteBG() const { return m_spriteBG.get(); }
  const std::string& getBgName() const { return m_bgName; }

 private:
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  engine::RetainPtr<CCSprite> m_spriteBG;
  std::string m_bgName;
};

class CCBPartsEnhanceItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEnhanceItemBuilderLoader, CCBPartsEnhanceItem, CCNodeLoader> {};
