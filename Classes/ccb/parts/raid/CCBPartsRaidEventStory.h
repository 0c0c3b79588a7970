// @file The raid event story list's content: the guide message, the banner, the opening and
// ending buttons, and one cell per middle story stacked downwards.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidEventStoryCellDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsRaidEventStoryDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// The cells are built once, on the first entering, for the event id given before it. The ending
// stays locked while the raid event runs.
class CCBPartsRaidEventStory : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBPartsRaidEventStoryCellDelegate {
 public:
  static constexpr int kTagOpening = 10;
  static constexpr int kTagEnding = 20;
  static constexpr float kFirstCellY = 40.0f;
  static constexpr float kBottomShare = 0.3f;
  static constexpr const char* kLockedEndingImage = "ui_produce_event_list_text_003.png";
  static constexpr const char* kBannerFormat = "event_%d_raid_header_story.jpg";
  static constexpr const char* kRaidMessage = "レイドボスを討伐して、ストーリーを進めよう！";
  static constexpr const char* kRescueMessage = "女の子をお助けして、ストーリーを進めよう！";

  ~CCBPartsRaidEventStory() override;
  static CCBPartsRaidEventStory* create(CCNode* parent, CCBReader* reader);
  static CCBPartsRaidEventStory* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setEventId(int eventId);
  int getEventId() const { return m_eventId; }
  void setDelegate(CCBPartsRaidEventStoryDelegate* delegate) { m_delegate = delegate; }
  void pressedButton(CCObject* sender, CCControlEvent event);
  void pressedNovel(int novelId) override;

  CCLabelTTF* getMessageLabel() const { return m_messageLabel.get(); }
  CCNode* getCellNode() const { return m_cellNode.get(); }
  CCControlButton* getEndingButton() const { return m_endingButton.get(); }
  CCSprite* getEndingSprite() const { return m_endingSprite.get(); }
  CCSprite* getEventBanner() const { return m_eventBanner.get(); }
  // Where the next cell would go: 40 less the heights of the cells placed.
  float getStackedHeight() const { return m_nextCellY; }

 private:
  void createCells();
  void fitToCells();

  engine::RetainPtr<CCLabelTTF> m_messageLabel;
  engine::RetainPtr<CCNode> m_cellNode;
  engine::RetainPtr<CCNode> m_storyNode;
  engine::RetainPtr<CCControlButton> m_endingButton;
  engine::RetainPtr<CCSprite> m_endingSprite;
  engine::RetainPtr<CCSprite> m_eventBanner;
  CCBPartsRaidEventStoryDelegate* m_delegate { nullptr };
  int m_eventId { -1 };
  float m_nextCellY { kFirstCellY };
  bool m_laidOut { false };
};

class CCBPartsRaidEventStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidEventStoryBuilderLoader, CCBPartsRaidEventStory,
                                                   CCNodeLoader> {};
