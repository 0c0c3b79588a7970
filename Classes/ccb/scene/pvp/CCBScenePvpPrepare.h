// @file Scene 6001, the battle preparation: both line-ups, and the start of a ranked battle, in
// a PvP event as a normal (1 BP) or a full attack (5 BP), or first the battle-point item popup.
#pragma once

#include <memory>

#include "Classes/Work/PvpWork/PvpWorkDelegate.h"
#include "Classes/Work/WorkResponseDelegate.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup/pvp/CCBPartsContainerPvpSelectItemDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnBattleStartDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnFullAttackDelegate.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpBtnNormalAttackDelegate.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

// Declares the scene where button presses, popup choices and server answers meet around the start
// of a PvP battle. Loading the layout fills the retained node pointers through
// onAssignCCBMemberVariable, and the button delegates then report presses to the scene. The item
// popup reports through the popup and select-item delegates, with the choice kept in
// m_selectedItemId and m_selectedCount. Server answers return through the two work delegates, and
// m_battleSent records whether a battle has gone out.
class CCBPartsPvpBtnBattleStart;
class CCBPartsPvpBtnFullAttack;
class CCBPartsPvpBtnNormalAttack;
class CCBPartsPvpPrepare;
namespace Work {
class ItemWork;
class PvpWork;
}  // namespace Work

// Every button, popup and work object sees the scene only through its own narrow delegate
// interface, so the scene can hand itself to all of them as the receiver.
class CCBScenePvpPrepare : public CCBSceneLayoutOnly,
                           public CCBSelectorResolver,
                           public CCBPartsPvpBtnBattleStartDelegate,
                           public CCBPartsPvpBtnNormalAttackDelegate,
                           public CCBPartsPvpBtnFullAttackDelegate,
                           public CCBPartsContainerPvpSelectItemDelegate,
                           public CCBPartsPopupMasterDelegate,
                           public Work::WorkResponseDelegate,
                           public Work::PvpWorkDelegate {
 public:
  static constexpr int kSceneId = 6001;
  // The popup callbacks receive just the popup, not its kind, so these two tags must stay distinct
  // for a handler to tell the popups apart.
  static constexpr int kItemPopupTag = 444;
  static constexpr int kShopPopupTag = 333;
  static constexpr int kNormalPoints = 1;
  static constexpr int kFullAttackPoints = 5;
  static constexpr int kShopScene = 10110;
  static constexpr int kShopType = 1;
  static constexpr int kTopScene = 6000;
  static constexpr int kSelectTargetScene = 6004;
  static constexpr int kRecCheckTag = 100;
  static constexpr int kRecCameraCheckTag = 101;
  static constexpr float kTallShift = 32;
  static constexpr float kNoWinsToGoRise = 11;
  // The wording follows the cost. A normal attack needs 1 point and so falls short only at 0, "run
  // out", while a full attack needs 5 and already falls short with 1 to 4 left, "not enough".
  static constexpr const char* kNormalTitle = "BPがなくなりました";
  static constexpr const char* kFullAttackTitle = "BPが足りません";

  static CCBScenePvpPrepare* create(CCNode* parent, CCBReader* reader);

  CCBScenePvpPrepare();
  // Must be defined in the source file, where PvpWork and ItemWork are complete types: they are
  // only forward declared here, and unique_ptr cannot delete an incomplete type.
  ~CCBScenePvpPrepare() override;
  bool init() override;
  // Registers the footer, headers, line-up and the three battle buttons.
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  // The control counterpart of the menu resolver above: pressed() takes a CCControlEvent, so its
  // signature fits this kind of handler and not a menu item's.
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  void onEnter() override;

  // Back: the top once a battle was sent, else the opponent choice.
  void backButtonClicked(CCObject* sender) override;
  void onPressedBattleStart() override;
  // Shares the path of the ranked start button, so a change to onPressedBattleStart changes the
  // normal event attack too.
  void onPressedNormalAttack() override { onPressedBattleStart(); }
  void onPressedFullAttack() override;
  void selectUseItemId(int itemId, int count) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
  // The item use.
  void ApiConnectResponse() override;
  void ApiConnectResponseWithError(CCDictionary* answer) override;
  void ApiConnectFailed() override;
  // Deliberately empty: a retry error changes nothing in this scene.
  void ApiConnectRetryError() override {}
  // The battle and matching answers.
  void getPvpBattleExecuteApiCallback(Work::ApiPvpBattleExecuteParam param) override;
  void getPvpTargetMatchingApiCallback(Work::ApiPvpTargetsMatchingParam param) override;
  // "pressed:" of the two open-rec check marks (tags 100 and 101): each toggles its own mark and
  // clears the other.
  void pressed(CCObject* sender, CCControlEvent event);

  bool isBattleSent() const { return m_battleSent; }
  int getSelectedItemId() const { return m_selectedItemId; }
  // The pointer getters lend nodes that the RetainPtr members keep alive. They give null until the
  // layout has bound the node, and a caller that needs one for longer than the scene must retain
  // it.
  CCBPartsPvpPrepare* getPrepare() const { return m_prepare.get(); }
  CCNode* getEventButtons() const { return m_eventButtons.get(); }
  CCBPartsPvpBtnBattleStart* getBattleStartButton() const { return m_battleStart.get(); }
  CCBPartsPvpBtnNormalAttack* getNormalAttackButton() const { return m_normalAttack.get(); }
  CCBPartsPvpBtnFullAttack* getFullAttackButton() const { return m_fullAttack.get(); }
  CCNode* getRecCheck() const { return m_recCheck.get(); }
  CCNode* getRecCameraCheck() const { return m_recCameraCheck.get(); }

 private:
  void startBattle(bool full);
  void openItemPopup(bool full);
  void updatePoints(int bp);

  engine::RetainPtr<CCBPartsPvpPrepare> m_prepare;
  engine::RetainPtr<CCBPartsPvpBtnBattleStart> m_battleStart;
  engine::RetainPtr<CCNode> m_eventButtons;
  engine::RetainPtr<CCBPartsPvpBtnNormalAttack> m_normalAttack;
  engine::RetainPtr<CCBPartsPvpBtnFullAttack> m_fullAttack;
  engine::RetainPtr<CCNode> m_recNode;
  engine::RetainPtr<CCNode> m_recCheck;
  engine::RetainPtr<CCNode> m_recCameraCheck;
  std::unique_ptr<Work::PvpWork> m_pvpWork;
  std::unique_ptr<Work::ItemWork> m_itemWork;
  int m_selectedItemId { 0 };
  int m_selectedCount { 0 };
  bool m_battleSent { false };
};

// Names itself as the first template argument so that the shared base can work with the derived
// loader type, while CCLayerLoader handles the properties of a layer.
class CCBScenePvpPrepareBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpPrepareBuilderLoader, CCBScenePvpPrepare, CCLayerLoader> {
};
