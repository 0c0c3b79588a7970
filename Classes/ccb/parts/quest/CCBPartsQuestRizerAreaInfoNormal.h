// @file The area panel of a normal or main-mission chapter in the quest view: area number, cost, experience, clear count, progress, the beginner count-down, the four reward cards and the tab to the story view.
#pragma once

#include "Classes/Work/tagChaperInfo.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoBase.h"
#include "Classes/ccb/parts/quest/QuestRizerCardSlots.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestItemBoostTime;
class CCSprite;

class CCBPartsQuestRizerAreaInfoNormal : public CCBPartsQuestRizerAreaInfoBase {
 public:
  static constexpr const char* kNonBeginnerText = "クエストでどんどんLvアップ!!";

  CCBPartsQuestRizerAreaInfoNormal();
  static CCBPartsQuestRizerAreaInfoNormal* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsQuestRizerAreaInfoNormal"; null when it cannot be read.
  static CCBPartsQuestRizerAreaInfoNormal* createFromCCB();
  ~CCBPartsQuestRizerAreaInfoNormal() override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The story badge starts hidden.
  void onEnter() override;

  void setDataInfo(const Work::tagChaperInfo& info);
  // Puts the chapter's "go" title on the button (when there is one) first.
  void setLock(bool locked) override;
  void setClearCount(int count);
  // A locked chapter shows the non-beginner node; an open one the beginner node exactly in the
  // beginner period, counting to its end.
  void setBeginner(bool locked);
  void setCardStatus(int index, int cardId, bool obtained, bool notYetDroppable);
  // Slot 0 to 3; a larger index is logged and answers an empty slot.
  QuestRizerCardSlots::Slot getCardStatus(int index) const { return m_slots.get(index); }
  // Unless `noAnimation`, the badge runs its "loop" timeline.
  void showStoryBadge(bool show, bool noAnimation);
  void hideStoryTab(bool hide);
  void storyBtnClicked(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getClearCount() const { return m_clearCount.get(); }
  CCSprite* getSpriteButtonTitle() const { return m_spriteButtonTitle.get(); }
  CCNode* getNodeBeginner() const { return m_nodeBeginner.get(); }
  CCNode* getNodeNonBeginner() const { return m_nodeNonBeginner.get(); }
  CCLabelTTF* getLabelNonBeginner() const { return m_labelNonBeginner.get(); }
  CCBPartsQuestItemBoostTime* getBeginnerTime() const { return m_beginnerTime.get(); }
  CCNode* getNodeStoryBadge() const { return m_nodeStoryBadge.get(); }
  CCSprite* getSpriteTabStory() const { return m_spriteTabStory.get(); }
  CCLabelTTF* getLabelTabStory() const { return m_labelTabStory.get(); }

 private:
  QuestRizerCardSlots m_slots;
  engine::RetainPtr<CCLabelTTF> m_clearCount;
  engine::RetainPtr<CCSprite> m_spriteButtonTitle;
  engine::RetainPtr<CCNode> m_nodeBeginner;
  engine::RetainPtr<CCBPartsQuestItemBoostTime> m_beginnerTime;
  engine::RetainPtr<CCNode> m_nodeNonBeginner;
  engine::RetainPtr<CCLabelTTF> m_labelNonBeginner;
  engine::RetainPtr<CCSprite> m_spriteBalloon;
  engine::RetainPtr<CCNode> m_nodeStoryBadge;
  engine::RetainPtr<CCSprite> m_spriteTabStory;
  engine::RetainPtr<CCLabelTTF> m_labelTabStory;
};

class CCBPartsQuestRizerAreaInfoNormalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaInfoNormalBuilderLoader,
                                                   CCBPartsQuestRizerAreaInfoNormal, CCNodeLoader> {};
