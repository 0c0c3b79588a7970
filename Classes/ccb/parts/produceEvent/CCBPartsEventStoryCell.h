// @file One novel of the produce event story list: its title, the reward plate of a ranking-point
// or memory-level novel, the new mark and the read button of an unlocked one.
#pragma once

#include <string>

#include "Classes/Work/EventStoryCellData.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsEventStoryCellDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsEventStoryCell : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kNovelIcon = "item_book_001.jpg";

  ~CCBPartsEventStoryCell() override;
  static CCBPartsEventStoryCell* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventStoryCell* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Tag = novel id; balloon, plate and reward text by kind and lock; read button and new mark.
  void setData(const Work::TEventStoryCellData& data);
  void isHeader(bool shown);
  void isFooter(bool shown);
  // "pressed:": the novel goes to the delegate.
  void pressed(CCObject* sender, CCControlEvent event);
  void setDelegate(CCBPartsEventStoryCellDelegate* delegate) { m_delegate = delegate; }

  // What a cell of that entry shows.
  static const char* balloonImageOf(const Work::TEventStoryCellData& data);
  static const char* plateImageOf(const Work::TEventStoryCellData& data);
  static std::string rewardTextOf(const Work::TEventStoryCellData& data);
  // The texture of that name (downloaded first) on the sprite; a missing one leaves the sprite.
  static void showImage(CCSprite* sprite, const std::string& name);

  const Work::TEventStoryCellData& getData() const { return m_data; }
  CCControlButton* getReadButton() const { return m_readButton.get(); }
  CCSprite* getNewIcon() const { return m_newIcon.get(); }
  CCSprite* getSpriteHeader() const { return m_spriteHeader.get(); }
  CCSprite* getSpriteFooter() const { return m_spriteFooter.get(); }
  CCLabelTTF* getNovelTitle() const { return m_novelTitle.get(); }
  CCLabelTTF* getRewardText() const { return m_rewardText.get(); }
  CCLabelTTF* getMemoryRewardText() const { return m_memoryRewardText.get(); }
  CCNode* getRankingRewardNode() const { return m_rankingRewardNode.get(); }
  CCNode* getMemoryRewardNode() const { return m_memoryRewardNode.get(); }

 private:
  engine::RetainPtr<CCSprite> m_spriteHeader;
  engine::RetainPtr<CCSprite> m_spriteFooter;
  engine::RetainPtr<CCSprite> m_innerBackGround;
  engine::RetainPtr<CCSprite> m_novelIcon;
  engine::RetainPtr<CCSprite> m_rewardBackGround;
  engine::RetainPtr<CCSprite> m_newIcon;
  engine::RetainPtr<CCNode> m_headerDummy;
  engine::RetainPtr<CCNode> m_footerDummy;
  engine::RetainPtr<CCLabelTTF> m_novelTitle;
  engine::RetainPtr<CCLabelTTF> m_rewardText;
  engine::RetainPtr<CCControlButton> m_readButton;
  engine::RetainPtr<CCNode> m_rankingRewardNode;
  engine::RetainPtr<CCNode> m_memoryRewardNode;
  engine::RetainPtr<CCLabelTTF> m_memoryRewardText;
  engine::RetainPtr<CCSprite> m_memoryRewardBackGround;
  CCBPartsEventStoryCellDelegate* m_delegate { nullptr };
  Work::TEventStoryCellData m_data;
};

class CCBPartsEventStoryCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventStoryCellBuilderLoader, CCBPartsEventStoryCell,
                                                   CCNodeLoader> {};
