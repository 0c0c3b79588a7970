// @file Scene 120: a new player chooses the student of the tutorial's select-login stamp card.
#pragma once

#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/CharacterWorkDelegate.h"
#include "Classes/Work/StampWork.h"
#include "Classes/Work/StampWorkCallBack.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginDetailMainDelegate.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginSelectMainDelegate.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginChoice.h"
#include "Classes/customView/XTLayer.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsSelectLoginDetailMain;
class CCBPartsSelectLoginSelectMain;

// The selection page (mode 0) and the detail page (mode 1) take turns: a frame tap opens the
// detail page 0.5 s later, back returns; decide opens the confirmation, whose positive button
// sends the choice through the stamp service. After the answer (or the server's "already
// chosen") the tutorial moves on, once. Swipes go to the page in front. GL thread only.
class CCBSceneSelectLoginCharacter : public XTLayer,
                                     public CCBSelectorResolver,
                                     public CCBMemberVariableAssigner,
                                     public CCBPartsSelectLoginSelectMainDelegate,
                                     public CCBPartsSelectLoginDetailMainDelegate,
                                     public CCBPartsPopupMasterDelegate,
                                     public Work::CharacterWorkDelegate {
 public:
  static constexpr int kSceneIdDownload = 300;
  static constexpr int kTouchPriority = 0;
  static constexpr float kDetailDelay = 0.5f;
  static constexpr const char* kStampcardIdKey = "TUTORIAL_SELECT_STAMPCARD_ID";
  static constexpr const char* kRewardGroupKey = "TUTORIAL_SELECT_STAMPCARD_REWARD_GROUP_ID";
  static constexpr const char* kContainerLayout = "CCBPartsSelectLoginContainerChara";
  static constexpr const char* kDecideButton = "この生徒にする";
  static constexpr const char* kCancelButton = "キャンセル";
  static constexpr const char* kCloseButton = "閉じる";
  static constexpr const char* kAlreadyChosen = "既に報酬を選択済みです。";
  enum Mode { kModeSelect = 0, kModeDetail = 1 };
  enum PopupKind { kPopupConfirm = 0, kPopupAlreadyChosen = 1 };

  static CCBSceneSelectLoginCharacter* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneSelectLoginCharacter() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;

  // The choices of (stamp card, group) in the stamp service's order; a row without its reward
  // row or card is logged and left out.
  static SelectLoginChoiceList buildChoices(int stampcardId, int selectRewardGroupId);

  void pressedFrame(int characterId) override;
  void pressedDecision(int characterId) override;
  void pressedBack(int characterId) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void callBackDownloadCharacterList(int characterId) override;
  void callBackDownloadCharacterListComplete() override {}

  // The stamp service's answers.
  void stampSucceeded();
  void ApiConnectResponseError(Work::ApiCommonResponse& response);

  int getMode() const { return m_mode; }
  int getCurrentCharacterId() const { return m_currentCharacterId; }
  bool isChangePending() const { return m_changePending; }
  bool hasMovedOn() const { return m_movedOn; }
  const SelectLoginChoiceList& getChoices() const { return m_choices; }
  CCBPartsSelectLoginSelectMain* getSelectPage() const { return m_selectPage; }
  CCBPartsSelectLoginDetailMain* getDetailPage() const { return m_detailPage; }

 private:
  // The stamp service calls its listener's own members; this one passes the answers on.
  class StampListener : public Work::StampWorkCallBack {
   public:
    explicit StampListener(CCBSceneSelectLoginCharacter& scene) : m_scene(scene) {}
    void succeeded() { m_scene.stampSucceeded(); }
    void failed(Work::ApiCommonResponse& response) { m_scene.ApiConnectResponseError(response); }

   private:
    CCBSceneSelectLoginCharacter& m_scene;
  };

  bool readConfiguration();
  void changeModeCharaSelect(bool fromDetail);
  void changeModeCharaDetail(float dt);
  void removePages();
  void requestMissingStandImages();
  const SelectLoginChoice* currentChoice() const;
  void createPopup();
  void requestStampApi();
  void moveScene();

  engine::RetainPtr<CCNode> m_nodeSelect;
  engine::RetainPtr<CCNode> m_nodeDetail;
  CCBPartsSelectLoginSelectMain* m_selectPage { nullptr };  // held by m_nodeSelect
  CCBPartsSelectLoginDetailMain* m_detailPage { nullptr };  // held by m_nodeDetail
  int m_mode { kModeSelect };
  SelectLoginChoiceList m_choices;
  bool m_movedOn { false };
  int m_currentCharacterId { 1 };
  int m_stampcardId { 0 };
  int m_selectRewardGroupId { 0 };
  StampListener m_stampListener { *this };
  Work::StampWork m_stampWork;
  Work::CharacterWork m_characterWork;
  bool m_changePending { false };
  int m_popupKind { kPopupConfirm };
};

class CCBSceneSelectLoginCharacterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSelectLoginCharacterBuilderLoader,
                                                   CCBSceneSelectLoginCharacter, CCLayerLoader> {};
