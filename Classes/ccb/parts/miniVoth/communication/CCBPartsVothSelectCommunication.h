// @file The communications a mini character can be given: a row of choice cells, the start confirmation and the start request.
#pragma once

#include <memory>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectComCellDelegate.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunicationDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsScrollTemplateView;
class CCBPartsVothChara;

// Read from "CCBPartsVothSelectCommunication" (timelines "in" and "out"; "out" removes the list).
// Taps count only once a timeline has ended and while the list is not being dragged.
class CCBPartsVothSelectCommunication : public CCNode,
                                        public CCBSelectorResolver,
                                        public CCBMemberVariableAssigner,
                                        public CCBAnimationManagerDelegate,
                                        public CCBPartsVothSelectComCellDelegate,
                                        public CCBPartsPopupMasterDelegate,
                                        public Work::MiniVothWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothSelectCommunication";
  static constexpr const char* kStartSe = "se_minivoth_chara_commu_action.mp3";

  CCBPartsVothSelectCommunication();
  ~CCBPartsVothSelectCommunication() override;
  static CCBPartsVothSelectCommunication* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSelectCommunication* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned.
  void setDelegate(CCBPartsVothSelectCommunicationDelegate* delegate) { m_delegate = delegate; }
  // One cell per communication of the character; `chara` (not owned) plays the start.
  void setCommunicationData(int minivothCharacterId, CCBPartsVothChara* chara);
  void playInAnime();
  void playOutAnime();

  void pressedSelectComCell(int communicationId) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void callbackApiCommunicationExec() override;
  void callbackApiError(int code, std::string message) override;

  bool isReady() const { return m_ready; }
  int getSelectedCommunicationId() const { return m_selectedCommunicationId; }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCNode* getCellContainer() const { return m_container.get(); }
  Work::MiniVothWork& getWork() { return *m_work; }

 private:
  void play(const char* timeline);

  int m_minivothCharacterId { 0 };
  int m_selectedCommunicationId { 0 };
  bool m_ready { false };
  CCBPartsVothChara* m_chara { nullptr };
  CCBPartsVothSelectCommunicationDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  std::unique_ptr<Work::MiniVothWork> m_work;

  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_container;
};

class CCBPartsVothSelectCommunicationBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSelectCommunicationBuilderLoader,
                                                   CCBPartsVothSelectCommunication, CCNodeLoader> {};
