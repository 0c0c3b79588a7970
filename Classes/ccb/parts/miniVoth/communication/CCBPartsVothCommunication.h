// @file One mini character's communication panel: its status, whether a communication runs and how long it has left, the clear of one that has ended, its cancel, and a gimmick played now and then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/common/GimmickListMap.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunicationDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlButton.h"

class CCBPartsVothChara;
class CCBPartsVothCharaStatus;

// Read from "CCBPartsVothCommunication" (timelines "in" and "out"; "out" removes the panel).
// Button tags: 0 communication (start or cancel), 1 items, 2, 3 and 4 the scene's, 10 back;
// none counts while the panel enters or leaves. Times are game-time seconds.
class CCBPartsVothCommunication : public CCNode,
                                  public CCBSelectorResolver,
                                  public CCBMemberVariableAssigner,
                                  public CCBAnimationManagerDelegate,
                                  public CCBPartsPopupMasterDelegate,
                                  public Work::MiniVothWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothCommunication";
  enum eButtonTag { kTagCommunication = 0, kTagItem = 1, kTagSecond = 2, kTagThird = 3, kTagFourth = 4, kTagBack = 10 };
  enum eAnimState { kAnimIdle = 0, kAnimEntering = 1, kAnimShown = 2, kAnimLeaving = 3 };
  static constexpr int kPopupCancel = 10;
  static constexpr int kInCommunication = 1;
  static constexpr float kGimmickInterval = 6.5f;
  static constexpr int kLotteryFace = 1;
  static constexpr int kNoClearValue = -1;

  CCBPartsVothCommunication();
  ~CCBPartsVothCommunication() override;
  static CCBPartsVothCommunication* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothCommunication* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  void onExit() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned.
  void setDelegate(CCBPartsVothCommunicationDelegate* delegate) { m_delegate = delegate; }
  // Shows the character (`chara` not owned) and its communication; `clearValue` is the
  // communication of a clear still to be voiced (-1 for none).
  void setCharacterInfo(int minivothCharacterId, CCBPartsVothChara* chara, int clearValue = kNoClearValue);
  // Reads the communication again: running or free, a clear sent once for one that has ended,
  // the remaining time counted each second.
  void setCommuStatus();
  // After a clear: the status again, then the level-up or the clear voice.
  void updateCommuStatus();
  // The clear's voice and the end of the clear; after a level-up the room scene calls it once the
  // rise has been shown.
  void endClearCommunication();
  void updateCommuStatusForTutorial(bool busy, long seconds);
  void playInAnime();
  void playOutAnime();
  void pressedButton(CCObject* sender, CCControlEvent event);

  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void callbackApiCommunicationClear(std::vector<Work::CommunicationResult> results) override;
  void callbackApiCommunicationCancel() override;
  void callbackApiError(int code, std::string message) override;

  bool isFree() const { return m_free; }
  bool isClearPending() const { return m_clearPending; }
  bool isCounting() const { return m_counting; }
  long getEndTime() const { return m_end; }
  long getRemainSeconds() const { return m_remain; }
  int getClearValue() const { return m_clearValue; }
  int getAnimState() const { return m_animState; }
  const std::vector<TLotteryGimmick>& getLotteryList() const { return m_lottery; }
  CCNode* getRestNode() const { return m_restNode.get(); }
  CCLabelTTF* getRestLabel() const { return m_restLabel.get(); }
  CCNode* getArrowNode() const { return m_arrowNode.get(); }
  CCBPartsVothCharaStatus* getStatus() const { return m_status.get(); }
  Work::MiniVothWork& getWork() { return *m_work; }
  // One round of the gimmick timer (the scheduler runs it every 6.5 s).
  void lotteryGimmick(float delta);

 private:
  void setButtonImage(bool free);
  void showRest(bool busy);
  void startCounting();
  void stopCounting();
  void tick(float delta);
  void showRemaining();
  void openCancelPopup();
  bool isPresent() const;

  int m_minivothCharacterId { 0 };
  CCBPartsVothChara* m_chara { nullptr };
  bool m_free { true };
  bool m_clearPending { false };
  bool m_counting { false };
  bool m_lotteryRunning { false };
  long m_end { 0 };
  long m_remain { 0 };
  int m_clearValue { kNoClearValue };
  int m_animState { kAnimIdle };
  std::vector<TLotteryGimmick> m_lottery;
  std::unique_ptr<Work::MiniVothWork> m_work;
  CCBPartsVothCommunicationDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root

  engine::RetainPtr<CCNode> m_restNode;
  engine::RetainPtr<CCLabelTTF> m_restLabel;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCBPartsVothCharaStatus> m_status;
  engine::RetainPtr<CCNode> m_arrowNode;
};

class CCBPartsVothCommunicationBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCommunicationBuilderLoader, CCBPartsVothCommunication,
                                                   CCNodeLoader> {};
