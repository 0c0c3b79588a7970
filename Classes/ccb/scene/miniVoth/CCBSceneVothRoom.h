// @file Scene 30000: the player's own mini room or a visited one in a zoomable scroll view, with
// the school-map header and footer, the like button, the room letters and the panel host.
#pragma once

#include <memory>
#include <string>

#include "Classes/Work/GreetingWorkDelegate.h"
#include "Classes/Work/MiniVothDownloadWorkDelegate.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/VothTutorialWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsRoomDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaListDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothDeckDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemMenuDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemSettingDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothLikeButtonDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothOtherRoomFooterDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothShopItemListDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothRoomFooterDelegate.h"
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothRoomMoji.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothCommunicationDelegate.h"
#include "Classes/ccb/parts/miniVoth/communication/CCBPartsVothSelectCommunicationDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorControlDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorMenuDelegate.h"
#include "Classes/ccb/parts/miniVoth/room/CCBPartsVothGreetingDelegate.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorialDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooterDelegate.h"
#include "Classes/ccb/scene/miniVoth/VothRoomTutorialSteps.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCScrollView.h"

namespace Work {
// The scene owns its three work objects, this one included, through std::unique_ptr to types that
// are only declared here. The constructor and destructor are therefore defined out of line, where
// the full types must be included; an inline or defaulted destructor in this header would not
// compile for includers that see just these declarations.
class GreetingWork;
// Reached through getDownloadWork, which dereferences m_downloadWork without a null test, so the
// object has to exist before the first call. A request that waits for resources is remembered in
// the m_pending fields: m_pendingDeckNo for a deck, m_pendingAddInterior for an interior.
// m_pendingTrial only qualifies the latter, so the two flags have to be set and cleared together.
class MiniVothDownloadWork;
// getTutorialWork also dereferences its pointer unchecked and needs the object to exist first. The
// result in m_tutorialCommunication counts only while m_tutorialCommunicationPending is true; a
// default-constructed result cannot be told from a real one without that flag, so whoever consumes
// the result must clear it to keep it from being applied twice.
class VothTutorialWork;
}  // namespace Work

// No field of the scene holds the room, unlike the header or the footer: it lives inside the
// scroll view and getRoom is the way to it. Code here should go through that method instead of
// adding a second pointer that would have to be kept in step.
class CCBPartsRoom;
// Comes from the layout by member name, as do the footer, scroll view, like button and the other
// retained parts. The names in the layout are matched as strings, so renaming one there without
// the matching branch in onAssignCCBMemberVariable leaves its pointer unassigned. The getters
// return the raw pointer, which is not yet set before the layout has been read.
class CCBPartsSchoolMapHeader;
// Its buttons arrive in footerBtnClicked as action numbers, which VothRoomSceneRules::footerAction
// turns into a back, a scene change or nothing. The look is chosen by m_footerViewType, which
// starts at 7, the own room's value; decideEntry yields 9 for a visit and 10 for a visit from the
// season top.
class CCBPartsSchoolMapFooter;
// Scrolling and zooming by hand reach the scene through CCScrollViewDelegate, while camera actions
// move the same view in timed steps (the step methods taking dt). Both work on one offset and one
// zoom scale, so a camera step left scheduled would compete with the player's fingers;
// unscheduleCamera is there to stop the steps.
class CCBPartsScrollTemplateView;
// Chosen by m_selectedIndex, which starts at 1 and not at 0. getVothCharaByTargetIndex can return
// null when no character matches the selection, so callers test the result before using it.
class CCBPartsVothChara;
// The scene keeps no pointer to this panel; showSelectedInCommunication returns it already set to
// the selected character, or null, and callers have to handle the null. By backAction its views
// nest: the selection view goes back to the communication view, and that one to the room top.
class CCBPartsVothCommunication;
// Shows m_likeState together with m_likeCount, and setLikeButtonState takes both so that they
// change in one call. The states are those of VothRoomSceneRules::eLikeState: 0 for the own room,
// 1 for a visited room that can still be liked, 2 once the like is sent.
class CCBPartsVothLikeButton;
// Retained by the scene and handed out by getRoomEtc. What is shown follows the view type, which
// is -1 until the first setViewType; code that wants another view calls setViewType and does not
// switch parts directly, or getViewType would no longer match the screen and the rules for menus,
// back and likes would decide on a stale view.
class CCBPartsVothRoomEtc;

// Read from "CCBSceneVothRoom" (members "ccbSchoolMapHeader_", "ccbSchoolMapFooter_",
// "ccbScrollView_" holding the room, "ccbPartsRoomEtc_", "ccbPartsRoomMoji_", "ccbNodeTutorial_",
// "ccbScrollPickerNode_", "ccbPartsLikeButton_"). The view type is the scene's state; every change
// goes through setViewType, which applies the view-type table.
class CCBSceneVothRoom : public CCLayer,
                         public CCBSelectorResolver,
                         public CCBMemberVariableAssigner,
                         public CCScrollViewDelegate,
                         public CCBPartsSchoolMapFooterDelegate,
                         public CCBPartsRoomDelegate,
                         public CCBPartsVothRoomMojiDelegate,
                         public CCBPartsVothRoomFooterDelegate,
                         public CCBPartsVothOtherRoomFooterDelegate,
                         public CCBPartsVothLikeButtonDelegate,
                         public CCBPartsVothCommunicationDelegate,
                         public CCBPartsVothSelectCommunicationDelegate,
                         public CCBPartsVothDeckDelegate,
                         public CCBPartsVothCharaListDelegate,
                         public CCBPartsVothInteriorMenuDelegate,
                         public CCBPartsVothItemMenuDelegate,
                         public CCBPartsVothShopItemListDelegate,
                         public CCBPartsVothInteriorControlDelegate,
                         public CCBPartsVothGreetingDelegate,
                         public CCBPartsVothSkillBoardDelegate,
                         public CCBPartsVothItemSettingDelegate,
                         public CCBPartsPopupMasterDelegate,
                         public CCBPartsSimpleTutorialDelegate,
                         public Work::GreetingWorkDelegate,
                         public Work::MiniVothDownloadWorkDelegate,
                         public Work::VothTutorialWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneVothRoom";
  static constexpr int kSceneId = 30000;
  static constexpr float kDefaultZoomRate = 0.05f;
  static constexpr float kTallScrollGrowth = 64;
  static constexpr float kVoiceInterval = 2.0f;
  static constexpr float kArrowsInterval = 0.6f;
  static constexpr float kTutorialGimmickDelay = 3.0f;
  static constexpr int kScrollPickerTag = 100;
  static constexpr const char* kTapSe = "se_minivoth_chara_tap.mp3";
  static constexpr const char* kLikeSe = "se_minivoth_like.mp3";
  static constexpr const char* kLikePopupHideKey = "LikePopupHideFlg";
  static constexpr const char* kFirstAbsentKey = "minivotheFirstAbsentShown";
  static constexpr int kUnsavedItemsPopupTag = 100;
  static constexpr const char* kUnsavedItemsText = "変更したミニアイテムが\n保存されていません。\nよろしいですか？";

  CCBSceneVothRoom();
  ~CCBSceneVothRoom() override;
  static CCBSceneVothRoom* create(CCNode* parent, CCBReader* reader);
  // The mini-room scene among the running scene's children; null with a logged assertion.
  static CCBSceneVothRoom* getSceneVothRoom();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* view) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

  // ---- the state machine ----
  void setViewType(int viewType);
  int getViewType() const { return m_viewType; }
  bool isVisit() const { return m_targetUserId > 0; }
  int getTargetUserId() const { return m_targetUserId; }
  bool isBusy() const { return m_busy; }
  const std::string& getCurrentBgm() const { return m_currentBgm; }
  int getFooterViewType() const { return m_footerViewType; }
  int getLikeState() const { return m_likeState; }
  int getLikeCount() const { return m_likeCount; }
  const std::string& getAreaName() const { return m_areaName; }
  int getPreviousSceneId() const { return m_previousSceneId; }

  // ---- camera ----
  void playCameraAction(int action);
  void setCameraStatus(int status) { m_cameraStatus = status; }
  int getCameraStatus() const { return m_cameraStatus; }
  void endCameraAction(int action);
  CCPoint getFocusPoint() const { return m_focusPoint; }
  int getSelectedCharacterIndex() const { return m_selectedIndex; }
  void setSelectedCharacterIndex(int index) { m_selectedIndex = index; }
  // Communication panel buttons 3 and 4: the previous or next character.
  void moveToNextCharacter(bool forward);

  // ---- parts ----
  CCNode* getScrollPickerNode();
  void updateVothData(int deckNo);
  void changeScrollViewEnable(bool enabled);
  CCBPartsRoom* getRoom() const;
  // The character of the selected walker; null with a logged assertion.
  CCBPartsVothChara* getVothCharaByTargetIndex();
  CCBPartsVothRoomEtc* getRoomEtc() const { return m_roomEtc.get(); }
  CCBPartsSchoolMapHeader* getHeader() const { return m_header.get(); }
  CCBPartsSchoolMapFooter* getFooter() const { return m_footer.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsVothLikeButton* getLikeButton() const { return m_likeButton.get(); }
  CCNode* getTutorialNode() const { return m_tutorialNode.get(); }
  // The layout's node holding the scroll pickers (the character list's sort picker too).
  CCNode* getScrollPickerHolder() const { return m_scrollPickerNode.get(); }
  Work::VothTutorialWork& getTutorialWork() { return *m_tutorialWork; }

  // ---- footers and buttons ----
  void footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) override;
  void endAnimation(const char* name) override;
  void pressedFooterBackButton();
  void pressedRoomMenuButton(int type) override;
  void pressedOtherRoomMenuButton(int type) override;
  void endVothRoomFooterAnim(const char* name) override;
  void pressedVothLikeButton() override;
  void callbackLikeSend(const Work::LikeSend& answer) override;
  void callbackLikeSendError(int code, const std::string& message) override;

  // ---- room ----
  void interiorClickCallback(TInteriorData data) override;
  void interiorLongTappedCallback(TInteriorData data) override;
  void interiorStatusChangeCallback(CCBPartsInteriorBase::eInteriorModeType mode) override;
  void charaClickCallback(int deckNo) override;
  void endMojiAnimation(int type) override;
  void showVothDetail() override;
  void interiorControlBtnClickedCallback(eBtnType type) override;
  void interiorEditEndCallback(eInteriorControlRequestType type, bool cancelled) override;
  bool checkInteriorCommit() override;
  void updateMiniCoin() override;
  void updateMinivothMoneyInfo() override;
  // A purchase of the shop list: the header's coins and medals.
  void buyShopItem() override;

  // ---- communication, deck and character list ----
  void pressedCommunicationButton(int type) override;
  void pressedItemButton(int minivothCharacterId) override;
  void pressedBackButton() override;
  void callbackCharaLevelUp() override;
  void callbackCharaCommunicationClear() override;
  void showCharacterList() override;
  void showRoomView(int deckNo) override;
  void releasedCharacterInDeckNo(int deckNo) override;
  void endDeckSaveSuccessCharaList() override;
  void changeDeckNo(int deckNo) override;
  void addDeckNo(int deckNo) override;
  void endCharaAnim(const char* name) override;

  // ---- item setting ----
  // A saved selection's costume is kept for the deck's walker, which the room shows again.
  void itemSelected(int deckNo, bool saved, int dressItemId) override;
  void itemEditDonePopupClosed() override;
  // The unsaved-items question: "はい" leaves the item setting.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;

  // ---- interiors and downloads ----
  void selectAddInterior() override;
  void selectShopInteriorSetting() override;
  void updateTrialInteriorData() override;
  void stockMinivothInterior(CCBPartsVothInteriorSellList* sellList,
                             const std::vector<IUserMinivothInterior>& interiors) override;
  void requestCancelInterior() override;
  void pressedInteriorMenuBackButton() override;
  void pressedItemMenuBackButton() override;
  // The deck's resources are checked and, when any is missing, downloaded; true then.
  bool checkVothResourceDL(int deckNo);
  void checkResourceDLSuccess();
  bool isAddInteriorPending() const { return m_pendingAddInterior; }
  void callbackResourceDownload(int downloadType) override;
  void callbackApiError(int code, std::string message) override;
  Work::MiniVothDownloadWork& getDownloadWork() { return *m_downloadWork; }

  // ---- tutorial ----
  void closeSimpleTutorial() override;
  void getMinivothTutorialUpdateApiCallback(Work::ApiMinivothTutorialUpdate answer) override;
  void getMinivothTutorialCommunicationExecApiCallback(Work::ApiMinivothTutorialCommunicationExec answer) override;
  bool isTutorialCommunicationPending() const { return m_tutorialCommunicationPending; }
  // Shows a simple-tutorial set in the tutorial node; false when the set has no pages.
  bool showSimpleTutorial(int set, bool force = true);

 private:
  void applyEntry();
  void applyView(int viewType);
  void backFromItemSetting();
  void playBgmOfView(int viewType);
  void setLikeButtonState(int state, int count);
  void setLikeButtonVisible(bool visible);
  void setFooterButtonsEnabled(bool enabled);
  void changeScene(int sceneId);
  void poseTutorialCharacter();
  void runTutorialStep(const VothRoomTutorialSteps::Step& step);
  bool deckOneHoldsAnItem() const;
  void showFirstAbsent();
  void playSelectedVoice();
  void applyTutorialCommunication();
  void startTutorialGimmick();
  void playTutorialGimmick(float dt);
  void zoomAround(float zoom, const CCPoint& point);
  void rememberOffset();
  void stepFirstZoom(float dt);
  void stepZoomIn(float dt);
  void stepZoomOut(float dt);
  void stepMoveToCentre(float dt);
  void stepPinch(float dt);
  void enableArrows(float dt);
  void endVoiceInterval(float dt);
  void unscheduleCamera();
  void showDownloadErrorPopup();
  void placeInterior(bool trial);
  // The communication panel set to the selected character; null without the panel.
  CCBPartsVothCommunication* showSelectedInCommunication();
  void showDeck(int deckNo);

  int m_viewType { -1 };
  int m_cameraStatus { 0 };
  int m_selectedIndex { 1 };
  int m_previousSelectedIndex { 1 };
  CCPoint m_focusPoint;
  CCPoint m_currentOffset;
  float m_zoomRate { kDefaultZoomRate };
  std::string m_currentBgm;
  bool m_busy { false };
  bool m_voiceInterval { false };
  bool m_twoFingers { false };
  bool m_pinchEnded { false };
  bool m_arrowsEnabled { true };
  int m_touches { 0 };
  int m_targetUserId { 0 };
  int m_pendingDeckNo { 0 };
  bool m_pendingAddInterior { false };
  bool m_pendingTrial { false };  // the pending add is a shop interior's trial
  // Set while selectAddInterior runs from a download's end: what is still missing then is not
  // fetched again.
  bool m_afterDownload { false };
  int m_previousSceneId { 0 };
  bool m_openGreeting { false };
  int m_footerViewType { 7 };
  int m_likeState { 0 };
  int m_likeCount { 0 };
  int m_firstViewType { 0 };
  std::string m_areaName;
  bool m_listening { false };
  // The tutorial communication's result, applied once at the progress answer 61.
  Work::CommunicationResult m_tutorialCommunication;
  bool m_tutorialCommunicationPending { false };

  std::unique_ptr<Work::VothTutorialWork> m_tutorialWork;
  std::unique_ptr<Work::GreetingWork> m_greetingWork;
  std::unique_ptr<Work::MiniVothDownloadWork> m_downloadWork;

  engine::RetainPtr<CCBPartsSchoolMapHeader> m_header;
  engine::RetainPtr<CCBPartsSchoolMapFooter> m_footer;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCBPartsVothRoomEtc> m_roomEtc;
  engine::RetainPtr<CCBPartsVothRoomMoji> m_roomMoji;
  engine::RetainPtr<CCNode> m_tutorialNode;
  engine::RetainPtr<CCNode> m_scrollPickerNode;
  engine::RetainPtr<CCBPartsVothLikeButton> m_likeButton;
};

// Passes itself as the first template argument so that the shared template knows the concrete
// loader type, then names the class to build and the loader whose layer properties it inherits.
// This is the type MiniVothFeature registers, under the same string as CCBSceneVothRoom::kLayout;
// the two strings have to stay equal.
class CCBSceneVothRoomBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneVothRoomBuilderLoader, CCBSceneVothRoom, CCLayerLoader> {};
