// @file The bar of buttons shown while the player handles one interior in the own room: move, information and stock; cancel, mirror and commit. It sends the room edit requests itself.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/MiniVothWork.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControlDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/TInteriorData.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

// Combines three roles in one node: the view bound from the layout, the popup delegate that
// confirms stocking, and the receiver of the room edit answers. The usual order is setDelegate,
// setInteriorData, then setControlType, because the mirror button's state depends on the data.
// Presses are reported to the delegate through interiorControlBtnClickedCallback, and the outcome
// of an edit through interiorEditEndCallback. playOutAnime ends the bar's life once its timeline
// has run.
class CCBAnimationManager;

// Read from "CCBPartsVothInteriorControl"; removes itself when its "out" timeline ends.
class CCBPartsVothInteriorControl : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate,
                                    public CCBPartsPopupMasterDelegate,
                                    public Work::MiniVothWorkDelegate {
 public:
  using eBtnType = CCBPartsVothInteriorControlDelegate::eBtnType;
  using eInteriorControlRequestType = CCBPartsVothInteriorControlDelegate::eInteriorControlRequestType;
  // kControlSelect offers move, information and stock; the two move types show the cancel and
  // commit group, with the mirror button in kControlMoveMirror. kControlOut is set by
  // playOutAnime.
  enum eInteriorControlType { kControlOut = 0, kControlSelect = 1, kControlMoveMirror = 2, kControlMove = 3 };
  static constexpr const char* kLayout = "CCBPartsVothInteriorControl";
  // Time during which further presses are dropped after one was accepted.
  static constexpr float kTapGuardSeconds = 0.075f;
  // Height divided by width; above this the bar is placed kTallScreenShift lower.
  static constexpr float kTallScreenRatio = 1.7f;
  static constexpr float kTallScreenShift = 32;
  // Touch priority of the guard behind the buttons; a larger number is served later.
  static constexpr int kGuardPriority = 2;
  static constexpr const char* kCommitImage = "ui_minivoth_btn_006.png";
  static constexpr const char* kCommitDisabledImage = "ui_minivoth_btn_006_disable.png";
  static constexpr const char* kTrialImage = "ui_minivoth_btn_007.png";

  static CCBPartsVothInteriorControl* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothInteriorControl* createFromCCB();
  CCBPartsVothInteriorControl();
  ~CCBPartsVothInteriorControl() override;

  bool init() override;
  void onEnter() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;

  void setDelegate(CCBPartsVothInteriorControlDelegate* delegate) { m_delegate = delegate; }
  // Expects the interior data to be set already. Repeating the current type refreshes the buttons
  // without the "in" timeline.
  void setControlType(int type);
  int getControlType() const { return m_controlType; }
  void setInteriorData(const TInteriorData& data) { m_data = data; }
  const TInteriorData& getInteriorData() const { return m_data; }
  // Ends when requestInteriorCommit has sent its request; there is no separate call to leave it.
  void setTrialMode();
  bool isTrialMode() const { return m_trialMode; }
  // Switches the bar to kControlMoveMirror if it shows another type.
  void updateInteriorCommitBtn(bool enabled);
  // Holds the last reported permission in trial mode too, where the button's look does not show
  // it.
  bool canInteriorCommit() const { return m_commitAllowed; }
  void playOutAnime();
  int getRequestKind() const { return m_requestKind; }

  // Sends the given data, which need not be the stored m_data. A placed item of the same slot type
  // may be sent along to free the slot.
  void requestInteriorCommit(const TInteriorData& data);
  // Turns a trial into a real placement: the owned item's id is put into the stored data, which is
  // then committed.
  void requesTrialInteriorId(const std::string& userMinivothInteriorId);

  // ---- the work's answers
  void callbackApiRoomEdit() override;
  void callbackApiError(int code, std::string message) override;

  CCControlButton* getButton(eBtnType type) const;
  CCSprite* getReverseSprite() const { return m_reverseSprite.get(); }
  CCSprite* getCommitSprite() const { return m_commitSprite.get(); }
  CCNode* getSelectNode() const { return m_selectNode.get(); }
  CCNode* getMoveNode() const { return m_moveNode.get(); }

 private:
  void pressedButton(CCObject* sender, CCControlEvent event);
  void touchGuardBtnClicked(CCObject* sender, CCControlEvent event);
  void touchGuard2BtnClicked(CCObject* sender, CCControlEvent event);
  void clearTapGuard(float dt);
  void openStockConfirm();
  void openInformation();
  void sendRoomEdit(const std::vector<Work::MinivothInterior>& interiors, eInteriorControlRequestType kind);
  void showCommitPicture(const char* normal, const char* disabled);

  engine::RetainPtr<CCNode> m_selectNode;
  engine::RetainPtr<CCNode> m_moveNode;
  engine::RetainPtr<CCControlButton> m_move;
  engine::RetainPtr<CCControlButton> m_info;
  engine::RetainPtr<CCControlButton> m_stock;
  engine::RetainPtr<CCControlButton> m_cancel;
  engine::RetainPtr<CCControlButton> m_reverse;
  engine::RetainPtr<CCControlButton> m_commit;
  engine::RetainPtr<CCSprite> m_reverseSprite;
  engine::RetainPtr<CCSprite> m_commitSprite;
  // Shown while selecting, where a tap on it means cancel.
  engine::RetainPtr<CCControlButton> m_guard;
  // Swallows touches just behind a popup; its handler is empty on purpose of that.
  engine::RetainPtr<CCControlButton> m_guard2;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the node's user object

  // Owned by the bar, which is also its delegate; the destructor cuts that link before the object
  // is freed.
  std::unique_ptr<Work::MiniVothWork> m_work;
  int m_controlType { kControlSelect };
  // A copy, so later changes on the caller's side need another setInteriorData.
  TInteriorData m_data;
  // Kind of the edit last sent; set back to kRequestNone when a success answer arrives.
  eInteriorControlRequestType m_requestKind { CCBPartsVothInteriorControlDelegate::kRequestNone };
  bool m_trialMode { false };
  bool m_commitAllowed { true };
  // True from an accepted press until clearTapGuard runs.
  bool m_tapGuard { false };
  // Not owned and may be null; without it the position check before a commit is skipped.
  CCBPartsVothInteriorControlDelegate* m_delegate { nullptr };
};

class CCBPartsVothInteriorControlBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorControlBuilderLoader,
                                                   CCBPartsVothInteriorControl, CCNodeLoader> {};
