// @file The area panel of a normal chapter in the story view: the current main mission's title and the story part of its state (first half to read, condition to meet, second half to read, a later chapter, or all cleared).
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/MissionWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAdvanceDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryProgressDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleaseConditionDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleasedDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

namespace Work {
class MissionWork;
}
class CCBPartsQuestRizerAreaInfoDelegate;
class CCLabelTTF;
class CCSprite;

class CCBPartsQuestRizerAreaInfoNormalStory : public CCNode,
                                              public CCBSelectorResolver,
                                              public CCBMemberVariableAssigner,
                                              public CCBPartsQuestRizerStoryReleaseConditionDelegate,
                                              public CCBPartsQuestRizerStoryReleasedDelegate,
                                              public CCBPartsQuestRizerStoryAdvanceDelegate,
                                              public Work::MissionWorkDelegate,
                                              public CCBPartsQuestRizerStoryProgressDelegate {
 public:
  static constexpr int kMissionTypeMain = 1;
  static constexpr int kReturnScene = 7005;
  static constexpr int kSceneStory = 150;
  static constexpr const char* kRewardNotice = "ストーリーの後編を読了後に貰えます。";
  static constexpr const char* kSecondHalf = "後編";

  CCBPartsQuestRizerAreaInfoNormalStory();
  ~CCBPartsQuestRizerAreaInfoNormalStory() override;
  static CCBPartsQuestRizerAreaInfoNormalStory* create(CCNode* parent, CCBReader* reader);
  // Reads "CCBPartsQuestRizerAreaInfoNormalStory"; null when it cannot be read.
  static CCBPartsQuestRizerAreaInfoNormalStory* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Shows the stored badge state; the first entry creates the mission work.
  void onEnter() override;

  // Each "%s" of the template, from the left, takes the next piece of the comma-separated
  // parameters; extra placeholders stay.
  static std::string conditionText(const char* conditionTemplate, const char* parameters);

  // Shows the current main mission as seen from this chapter; without mission data the panel
  // stays as it is.
  void setChapterId(unsigned chapterId, bool noAnimation);
  void showStoryBadge(bool show, bool noAnimation);
  void hideNovelType(bool hide);
  // The one-button popup listing the current mission's rewards.
  void showReward();
  void questBtnClicked(CCObject* sender, CCControlEvent event);

  void confirmRewardDelegate(CCObject* sender) override;
  void changeSceneBtnDelegate(CCObject* sender) override;
  void showAfterNovelBtnDelegate(CCObject* sender) override;
  void confirmRewardBtnDelegate(CCObject* sender) override;
  void showBeforeNovelBtnDelegate(CCObject* sender) override;
  void callbackMissionAccept() override;
  void callbackMissionClear() override;
  void onChangeChapter(unsigned chapterId) override;

  // Not retained; may be null.
  void setDelegate(CCBPartsQuestRizerAreaInfoDelegate* delegate) { m_delegate = delegate; }
  unsigned getChapterId() const { return m_chapterId; }
  int getCurrentMissionId() const { return m_missionId; }
  // The story part shown, or null.
  CCNode* getStoryPart() const { return m_storyPart; }
  Work::MissionWork* getMissionWork() const { return m_missionWork.get(); }
  CCLabelTTF* getLabelMissionTitle(int line) const;
  CCSprite* getSpriteNovelType() const { return m_spriteNovelType.get(); }
  CCLabelTTF* getLabelMissionType() const { return m_labelMissionType.get(); }
  CCSprite* getSpriteMissionTitle() const { return m_spriteMissionTitle.get(); }
  CCNode* getNodeStoryBadge() const { return m_nodeStoryBadge.get(); }

 private:
  // The mission's 1-based number among the normal chapters in table order; 0 when absent.
  static int normalChapterNumber(unsigned chapterId, bool* last);
  void addStoryPart(CCNode* part);
  void showMissionTitle(int missionId);
  void playNovel(int novelId);

  CCBPartsQuestRizerAreaInfoDelegate* m_delegate { nullptr };
  unsigned m_chapterId { 0 };
  int m_missionId { 0 };
  bool m_storyBadge { false };
  std::unique_ptr<Work::MissionWork> m_missionWork;
  // A child of the panel while shown.
  CCNode* m_storyPart { nullptr };

  engine::RetainPtr<CCLabelTTF> m_labelCurrentMissionTitle;
  engine::RetainPtr<CCLabelTTF> m_labelCurrentMissionTitle2;
  engine::RetainPtr<CCSprite> m_spriteNovelType;
  engine::RetainPtr<CCLabelTTF> m_labelMissionType;
  engine::RetainPtr<CCSprite> m_spriteMissionTitle;
  engine::RetainPtr<CCNode> m_nodeStoryBadge;
};

class CCBPartsQuestRizerAreaInfoNormalStoryBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestRizerAreaInfoNormalStoryBuilderLoader,
                                                   CCBPartsQuestRizerAreaInfoNormalStory, CCNodeLoader> {};
