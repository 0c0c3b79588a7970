// @file The long-login stamp scene: the 60-day calendar of the long-login card, today's stamp, today's and the next reward, a promotion panel and short messages.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/Work/StampReward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "data/master/stampcard/MStampcardDetail.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsLoginStampItem;
class CCBPartsNovelMsgWindow;
class CCBReader;
class CCSprite;

// Scene 1004, read from "CCBSceneLongLoginStamp.ccbi". Each accepted tap runs the next step's
// timeline with its message (see LongLoginCalendar::tapFrom); the last leads to the info scene
// before day 60 and home from then on.
class CCBSceneLongLoginStamp : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneLongLoginStamp";
  static constexpr int kStampcardType = 6;
  static constexpr const char* kNoCardMessage = "マイページAPIのスタンプ情報が取得できていません";
  // informationType of the detail rows the scene reads.
  enum EInformationType { kInfoMessage = 3, kInfoCharaIcon = 11, kInfoPRImage = 12 };

  static CCBSceneLongLoginStamp* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBSceneLongLoginStamp* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void onEnter() override;

  void screenClicked(CCObject* sender, unsigned int event);
  void pressedSkipButton(CCObject* sender, unsigned int event);
  void animationStart(CCNode* sender);
  // Shows every kept message row of that internalNo; the last stays on screen.
  void setMessage(int number);

  const std::string& getCurrentStep() const { return m_currentStep; }
  bool isReady() const { return m_ready; }
  CCBPartsLoginStampItem* getCell(int tag) const;
  CCSprite* getTodayItem() const { return m_todayItem.get(); }
  CCSprite* getNextItem() const { return m_nextItem.get(); }
  CCNode* getPageOverlay(int page) const { return page == 1 ? m_noSprite1.get() : m_noSprite31.get(); }
  CCBPartsNovelMsgWindow* getMsgWindow() const { return m_msgWindow.get(); }
  const std::string& getShownMessage() const { return m_shownMessage; }

 private:
  void readDetailRows();
  void showCells(int offset, int animationType);
  void showPageOverlays(bool secondPage);
  void showReward(CCSprite* sprite, int index);
  void runStep(const std::string& step, int message);
  void runTimeline(const char* name);
  void leave();

  engine::RetainPtr<CCSprite> m_background;
  engine::RetainPtr<CCNode> m_panelNode;
  engine::RetainPtr<CCSprite> m_todayItem;
  engine::RetainPtr<CCSprite> m_nextItem;
  engine::RetainPtr<CCSprite> m_prSprite;
  engine::RetainPtr<CCNode> m_noSprite1;
  engine::RetainPtr<CCNode> m_noSprite31;
  engine::RetainPtr<CCNode> m_charaIcon;
  engine::RetainPtr<CCBPartsNovelMsgWindow> m_msgWindow;
  std::vector<MStampcardDetail> m_messages;
  std::string m_currentStep;
  bool m_ready { true };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  const Work::StampCard* m_card { nullptr };            // the arrival chain's, not owned
  std::vector<Work::StampReward> m_rewards;
  std::string m_shownMessage;
};

class CCBSceneLongLoginStampBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneLongLoginStampBuilderLoader, CCBSceneLongLoginStamp,
                                                   CCNodeLoader> {};
