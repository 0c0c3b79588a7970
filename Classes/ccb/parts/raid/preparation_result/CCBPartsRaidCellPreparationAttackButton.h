// @file The raid preparation's attack row: the normal, first and full attacks with the player's
// raid points. An attack short of points first offers the recovery items; an item use that
// brings the points to the attack's need sends the attack at once. The boss-execute answer is
// stored in the raid block and the boss playback opens.
#pragma once

#include <memory>

#include "Classes/Work/ItemWork.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/Work/RaidWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/raid/preparation_result/CCBPartsContainerRaidSelectItemDelegate.h"
#include "Classes/ccb/parts/raid/preparation_result/RaidPreparationRules.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsContainerRaidSelectItem;
class CCBPartsPopupMaster;
class CCBPartsRaidCellPreparationAttackButtonDelegate;
class CCBPartsRaidCellRaidPoint;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

class CCBPartsRaidCellPreparationAttackButton : public CCNode,
                                                public CCBSelectorResolver,
                                                public CCBMemberVariableAssigner,
                                                public CCBPartsPopupMasterDelegate,
                                                public Work::RaidWorkDelegate,
                                                public Work::WorkResponseDelegate,
                                                public CCBPartsContainerRaidSelectItemDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsRaidCellPreparationAttackButton";
  static constexpr const char* kReverseLayoutName = "CCBPartsRaidReverseCellPreparationAttackButton";
  static constexpr const char* kInvalidDeckText = "デッキに不正なデータが含まれています";
  static constexpr const char* kNoPointsTitle = "RPがなくなりました";
  static constexpr const char* kUsedText = "使用しました";

  static CCBPartsRaidCellPreparationAttackButton* create(CCNode* parent, CCBReader* reader);
  // Null, with a log line, when the layout cannot be read.
  static CCBPartsRaidCellPreparationAttackButton* createFromCCB(const char* layoutName = kLayoutName);
  CCBPartsRaidCellPreparationAttackButton();
  ~CCBPartsRaidCellPreparationAttackButton() override;
  bool init() override { return CCNode::init(); }
  // Registers the loaders of the tap-sound button and the raid-point marks.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The three buttons take touches before the scroll list; the recovery items are collected.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void buttonClicked(CCObject* sender, CCControlEvent event);
  // Normal attack (left): 1 point or more sends it, else the recovery popup.
  void pressedNomalAttack(CCObject* sender, CCControlEvent event);
  // First attack (middle): sent at once.
  void pressedFirstAttack(CCObject* sender, CCControlEvent event);
  // Full attack (right): 5 points send it, else the recovery popup.
  void pressedButton(CCObject* sender, CCControlEvent event);

  // Sends the boss-execute request with the raid party; an invalid party shows an error instead.
  void sendAttack(Work::eRaidAttackType type);
  // Opens the recovery popup: the item picker, or the school store when there is no item.
  void openRecoveryPopup();

  // Not retained.
  void setDelegate(CCBPartsRaidCellPreparationAttackButtonDelegate* delegate) { m_delegate = delegate; }
  void setReverse(bool reverse) { m_reverse = reverse; }
  void setLeftButtonVisible(bool visible);
  void setMidButtonVisible(bool visible);
  void setRightButtonVisible(bool visible);
  void setLeftButtonEnable(bool enabled);
  void setMidButtonEnable(bool enabled);
  void setRightButtonEnable(bool enabled);
  void setLeftButtonNecessaryPointLabel(const char* text);
  void setMidButtonNecessaryPointLabel(const char* text);
  void setRightButtonNecessaryPointLabel(const char* text);
  void setLeftButtonImage(const char* path);
  void setMidButtonImage(const char* path);
  void setRightButtonImage(const char* path);
  // Stored and shown on the raid-point marks.
  void setRaidPoint(int points);

  // CCBPartsContainerRaidSelectItemDelegate
  void selectUseItemId(int itemId, int count) override;
  // CCBPartsPopupMasterDelegate
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  // Work::RaidWorkDelegate
  void getRaidBossExecuteApiCallback(Work::APIRaidBossExecuteParam param) override;
  void RaidWorkRequestErrorCallback(int status, std::string errorMessage) override;
  // Work::WorkResponseDelegate: the item use.
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  void ApiConnectRetryError() override {}

  bool isReverse() const { return m_reverse; }
  int getRaidPoint() const { return m_raidPoint; }
  int getPendingAttack() const { return m_pendingAttack; }
  int getAttackAfterUse() const { return m_attackAfterUse; }
  int getSelectedItemId() const { return m_selectedItemId; }
  int getSelectedItemCount() const { return m_selectedItemCount; }
  CCBPartsPopupMaster* getItemPopup() const { return m_itemPopup.get(); }
  Work::RaidWork* getRaidWork() const { return m_raidWork.get(); }
  Work::ItemWork& getItemWork() { return m_itemWork; }
  CCNode* getLeftNode() const { return ccbNodeLeft_.get(); }
  CCNode* getMidNode() const { return ccbNodeMid_.get(); }
  CCNode* getRightNode() const { return ccbNodeRight_.get(); }
  CCControlButton* getLeftButton() const { return ccbButtonLeft_.get(); }
  CCControlButton* getMidButton() const { return ccbButtonMid_.get(); }
  CCControlButton* getRightButton() const { return ccbButtonRight_.get(); }
  CCLabelTTF* getLeftLabel() const { return ccbLabelLeft_.get(); }
  CCBPartsRaidCellRaidPoint* getRaidPointCell() const { return ccbRaidPoint_.get(); }

 private:
  // Attack now when the points suffice, else keep the attack and offer recovery.
  void attackOrRecover(Work::eRaidAttackType type, int pending);
  static void showClosePopup(const char* text, CCBPartsPopupMasterDelegate* delegate);

  bool m_reverse { false };
  int m_selectedItemId { 0 };
  int m_selectedItemCount { 0 };
  int m_raidPoint { 0 };
  int m_pendingAttack { RaidPreparationRules::kPendingNone };
  int m_attackAfterUse { RaidPreparationRules::kPendingNone };
  Work::ItemWork m_itemWork;
  std::unique_ptr<Work::RaidWork> m_raidWork;
  CCBPartsRaidCellPreparationAttackButtonDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCBPartsPopupMaster> m_itemPopup;
  engine::RetainPtr<CCBPartsContainerRaidSelectItem> m_picker;

  engine::RetainPtr<CCNode> ccbNodeLeft_;
  engine::RetainPtr<CCControlButton> ccbButtonLeft_;
  engine::RetainPtr<CCLabelTTF> ccbLabelLeft_;
  engine::RetainPtr<CCSprite> ccbSpriteLeft_;
  engine::RetainPtr<CCNode> ccbNodeMid_;
  engine::RetainPtr<CCControlButton> ccbButtonMid_;
  engine::RetainPtr<CCLabelTTF> ccbLabelMid_;
  engine::RetainPtr<CCSprite> ccbSpriteMid_;
  engine::RetainPtr<CCNode> ccbNodeRight_;
  engine::RetainPtr<CCControlButton> ccbButtonRight_;
  engine::RetainPtr<CCLabelTTF> ccbLabelRight_;
  engine::RetainPtr<CCSprite> ccbSpriteRight_;
  engine::RetainPtr<CCBPartsRaidCellRaidPoint> ccbRaidPoint_;
};

class CCBPartsRaidCellPreparationAttackButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidCellPreparationAttackButtonBuilderLoader,
                                                   CCBPartsRaidCellPreparationAttackButton, CCNodeLoader> {};
