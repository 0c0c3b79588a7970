// @file The data-transfer navigator: the top, issued-code and enter-code pages, and the transfer service behind them.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/AccountShiftWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

namespace Work {
class AccountShiftWork;
}

// Read from "CCBPartsAccountShiftNaviController" into the data-transfer popup. The pages are
// made once each and only shown or hidden afterwards; the issued code and the code typed
// survive page changes for the navigator's life.
class CCBPartsAccountShiftNaviController : public CCNode,
                                           public CCBSelectorResolver,
                                           public CCBMemberVariableAssigner,
                                           public CCBAnimationManagerDelegate,
                                           public Work::AccountShiftWorkDelegate,
                                           public CCBPartsPopupMasterDelegate {
 public:
  enum eNavigationStatus { kStatusTop = 0, kStatusGetCode = 1, kStatusSendCode = 2 };
  // What a completed transfer does when its message closes.
  enum CompletionKind { kCompletionNone = 0, kCompletionClosePopup = 1, kCompletionToTitle = 2 };
  static constexpr int kTag = 9923;
  static constexpr int kTagTop = 7701;
  static constexpr int kTagGetCode = 7702;
  static constexpr int kTagSendCode = 7703;

  CCBPartsAccountShiftNaviController();
  ~CCBPartsAccountShiftNaviController() override;
  static CCBPartsAccountShiftNaviController* create(CCNode* parent, CCBReader* reader);
  // Reads the layout; null when it is missing.
  static CCBPartsAccountShiftNaviController* createFromCCB();

  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  // Shows the top page.
  void onEnter() override;

  void showContentView(int status);
  void requestGetCode();
  void requestSendCode(const std::string& code);
  void setPopupTag(int tag) { m_popupTag = tag; }
  int getPopupTag() const { return m_popupTag; }

  void callbackGetCode(Work::ApiGetCode code) override;
  void callbackSendCode(Work::ApiSendCode account) override;
  void callbackAccontShiftError(int status, std::string message) override;
  // The message of a completed transfer has closed: the host popup closes (on the title) or
  // the game goes back to the title (elsewhere).
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  // "%02d/%02d/%02d %02d:%02d:%02d" of an API date-time text (Japan time).
  static std::string expiryText(const std::string& apiDateTime);

  int getCompletionKind() const { return m_completionKind; }
  CCNode* page(int status) const;

 private:
  std::unique_ptr<Work::AccountShiftWork> m_work;
  std::string m_code;
  std::string m_expiry;
  int m_completionKind { kCompletionNone };
  int m_popupTag { 0 };

  Work::AccountShiftWork& work();
  static void addToRunningScene(CCNode* node);
};

class CCBPartsAccountShiftNaviControllerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsAccountShiftNaviControllerBuilderLoader,
                                                   CCBPartsAccountShiftNaviController, CCNodeLoader> {};
