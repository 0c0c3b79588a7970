// @file The circle's bingo panel: the current sheet with its progress, a preview of the next
// sheet, the sheet change with its two requests, the ranking points page, the board and help.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/WishRecords.h"
#include "Classes/Work/WishWork.h"
#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/CCBPartsWishBingoDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Declares the panel that sits between three parties: the layout, which binds nodes and button
// handlers by name; a WishWork object, which sends requests and calls back; and a delegate, which
// is told about closing, the board and new records. Records enter through initBingo, updateBingo
// or clearBingo, or as request answers. The mode flag is shared by the press handlers, the
// sheet-change callback and internalChange, which turns it into button visibility.
class CCBAnimationManager;
class CCBPartsWishBingo;
class CCBPartsWishBingoMenuDelegate;
class CCControlButton;
class CCLabelTTF;

// In change mode the next-sheet buttons show instead of the current-sheet ones; the change-sheet
// button is enabled exactly when the shown record allows a change.
class CCBPartsWishBingoMenu : public CCNode,
                              public CCBSelectorResolver,
                              public CCBMemberVariableAssigner,
                              public CCBAnimationManagerDelegate,
                              public CCBPartsWishBingoDelegate,
                              public Work::WishWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishBingoMenu";
  // The one error code handled inside the panel; it cancels the preview and reloads the record,
  // while other codes change the scene.
  static constexpr int kCodeSheetLocked = 29009;
  // This and kWebHelp are page kinds given to ApiInformation::getApiUrl, not parts of a URL.
  static constexpr int kWebRankingPoints = 400;
  static constexpr int kWebHelp = 403;
  static constexpr int kRankingPointsSizeType = 4;
  static constexpr const char* kChangeSound = "se_1006.mp3";
  static constexpr const char* kCompleteSound = "SYSV_EV_LEVELUP_0000.hca";

  static CCBPartsWishBingoMenu* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishBingoMenu() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Returns null for every name, so buttons in this layout must be CCControl buttons to get a
  // handler from the panel.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // Does the same as updateBingo: both draw the two sheets and set the change button, so either
  // may be called repeatedly.
  void initBingo(const Work::BingoInfo& info);
  void updateBingo(const Work::BingoInfo& info);
  // The sheet-complete presentation; the menu reports its close when "bingo_complete" ends.
  void clearBingo(const Work::BingoInfo& info);
  // Affects only the button that opens the preview; the button that confirms the change is not
  // disabled by it.
  void setSheetChangeEnable(bool enabled);
  void setDelegate(CCBPartsWishBingoMenuDelegate* delegate) { m_delegate = delegate; }

  virtual void helpClicked(CCObject* sender, CCControlEvent event);
  virtual void pressedCloseBingo(CCObject* sender, CCControlEvent event);
  virtual void pressedChangeSheet(CCObject* sender, CCControlEvent event);
  virtual void pressedBBS(CCObject* sender, CCControlEvent event);
  virtual void pressedRankingPt(CCObject* sender, CCControlEvent event);
  virtual void pressedChangeCancel(CCObject* sender, CCControlEvent event);
  virtual void pressedChange(CCObject* sender, CCControlEvent event);
  // Called by the current sheet; only "bingo_complete" has an effect, and it is reported to the
  // delegate exactly like a press of the close button.
  void endWishBingoAnimation(const char* name) override;
  // Set m_changeMode first; the parameter has no influence on which group shows.
  virtual void internalChange(bool changeMode);
  virtual void playAnimation(const char* name);
  // Only forwards the record to the delegate; the panel has no header of its own to draw.
  virtual void updateHeaderBingo(Work::BingoInfo info);
  void callbackApiWishBingoSheetNext(Work::ApiWishBingoSheetNextParam param) override;
  void callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam param) override;
  void callbackWishError(int code, std::string message) override;

  bool isChangeMode() const { return m_changeMode; }
  // Filled by a successful sheet change only; a plain record reload does not alter it.
  const Work::ApiWishBingoSheetNextParam& getLastSheetNext() const { return m_lastSheetNext; }
  CCBPartsWishBingo* getCurrentSheet() const { return m_currentSheet.get(); }
  CCBPartsWishBingo* getNextSheet() const { return m_nextSheet.get(); }
  CCNode* getCurrentButtons() const { return m_currentButtons.get(); }
  CCNode* getNextButtons() const { return m_nextButtons.get(); }
  CCControlButton* getChangeSheetButton() const { return m_changeSheetButton.get(); }

 private:
  void showSheets(const Work::BingoInfo& info);
  // For records that answer a request: like showSheets, but it also returns both sheets to
  // "default" and passes the record to the header.
  void redraw(const Work::BingoInfo& info);

  engine::RetainPtr<CCNode> m_currentButtons;
  engine::RetainPtr<CCNode> m_nextButtons;
  engine::RetainPtr<CCControlButton> m_closeButton;
  engine::RetainPtr<CCLabelTTF> m_closeLabel;
  engine::RetainPtr<CCControlButton> m_changeSheetButton;
  engine::RetainPtr<CCLabelTTF> m_changeSheetLabel;
  engine::RetainPtr<CCControlButton> m_bbsButton;
  engine::RetainPtr<CCLabelTTF> m_bbsLabel;
  engine::RetainPtr<CCControlButton> m_changeButton;
  engine::RetainPtr<CCLabelTTF> m_changeLabel;
  engine::RetainPtr<CCControlButton> m_cancelButton;
  engine::RetainPtr<CCLabelTTF> m_cancelLabel;
  engine::RetainPtr<CCControlButton> m_rankingPointButton;
  engine::RetainPtr<CCBPartsWishBingo> m_currentSheet;
  engine::RetainPtr<CCBPartsWishBingo> m_nextSheet;
  // Not owned and checked for null before each use. Whoever sets it must outlive the panel or
  // reset it to null.
  CCBPartsWishBingoMenuDelegate* m_delegate { nullptr };
  // Owned by the panel and created with it, so it is used without null checks. It has no delegate
  // until onEnter, so a request sent earlier could not report back to the panel.
  std::unique_ptr<Work::WishWork> m_work { std::make_unique<Work::WishWork>() };
  Work::ApiWishBingoSheetNextParam m_lastSheetNext;
  // Written by pressedChangeSheet, pressedChangeCancel and the sheet-change callback; each calls
  // internalChange right afterwards to keep the buttons in step.
  bool m_changeMode { false };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};

class CCBPartsWishBingoMenuBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishBingoMenuBuilderLoader, CCBPartsWishBingoMenu,
                                                   CCNodeLoader> {};
