// @file The skill board panel of one mini character: its boards page by page, the stone release confirmation and request, the release and board-open animations, the announcement of unlocked mini actions and voices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/MiniVothDownloadWorkDelegate.h"
#include "Classes/Work/MiniVothWorkDelegate.h"
#include "Classes/Work/MinivothRecords.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsGestureDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardContainerDelegate.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsBasicAnim;
class CCBPartsGesture;
class CCBPartsPagerCircle;
class CCBPartsVothCharaStatus;
class CCBPartsVothSkillBoardContainer;
class CCScrollView;
class CCSprite;

namespace Work {
class MiniVothDownloadWork;
class MiniVothWork;
}  // namespace Work

// Read from "CCBPartsVothSkillBoard" (timelines "leftClick", "rightClick", "loop", "out"; the
// paging timelines call "changeSkillBoard:"). While a page move runs, or a popup of the panel is
// open, stone taps and paging are ignored.
class CCBPartsVothSkillBoard : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate,
                               public CCBPartsVothSkillBoardContainerDelegate,
                               public CCBPartsPopupMasterDelegate,
                               public CCBPartsBasicAnimDelegate,
                               public CCBPartsGestureDelegate,
                               public Work::MiniVothWorkDelegate,
                               public Work::MiniVothDownloadWorkDelegate {
 public:
  // Names the layout file to load and is also passed to bindMember with each bound part.
  static constexpr const char* kLayout = "CCBPartsVothSkillBoard";
  static constexpr const char* kStoneAnimLayout = "CCBPartsVothSkillStoneReleaseAnim";
  static constexpr const char* kBoardAnimLayout = "CCBPartsVothSkillBoardReleaseAnim";
  static constexpr const char* kPageSe = "se_1000.mp3";
  static constexpr const char* kStoneSe = "se_minivoth_charaboard_stone_unlock.mp3";
  static constexpr const char* kBoardSe = "se_minivoth_charaboard_unlock.mp3";
  // The two popup tags tell the callbacks which popup they are dealing with. Message popups use 0,
  // which matches neither, so closing one only clears m_popupOpen.
  static constexpr int kTagConfirm = 8833;
  static constexpr int kTagRelease = 8832;
  // The animation tags are looked up among the panel's own children, whereas kTagGuard is looked
  // up among the children of the running scene.
  static constexpr int kTagStoneAnim = 8830;
  static constexpr int kTagBoardAnim = 8831;
  static constexpr int kTagGuard = 5678;
  // Used when a page move is animated. Jumps to a page pass 0 seconds and no animation instead.
  static constexpr float kPagerSeconds = 0.3f;
  // Seconds between the end of a release, or the closing of its announcement, and the automatic
  // move to the next board.
  static constexpr float kNextBoardDelay = 2.0f;
  // Seconds between the end of that move and the board-open animation.
  static constexpr float kBoardOpenDelay = 1.0f;
  static constexpr float kPagerWidth = 1.2f;

  CCBPartsVothSkillBoard();
  ~CCBPartsVothSkillBoard() override;
  static CCBPartsVothSkillBoard* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSkillBoard* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Not owned.
  void setDelegate(CCBPartsVothSkillBoardDelegate* delegate) { m_delegate = delegate; }
  // Shows the character's boards, starting on its current board.
  void setMinivothCharacterId(int minivothCharacterId);
  // The panel removes itself when the timeline ends, so a caller that holds no reference must not
  // use it afterwards.
  void playOutAnime();

  void pressedLeftButton(CCObject* sender, CCControlEvent event);
  void pressedRightButton(CCObject* sender, CCControlEvent event);
  // Called by the paging timelines while they run. It draws the page already stored in m_page.
  void changeSkillBoard(CCNode* sender);

  void stoneClickCallback(int boardNumber, int stoneNumber, VothSkillBoardRules::eStoneStatus status) override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  // Must be reached for each popup that was shown, since nothing else clears m_popupOpen.
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void onGestureCallback(XTLayer::XTTouchDirection direction) override;

  // Moves the panel to the user's current board after a check that drawBoard asked for.
  void callbackApiBoardCheck() override;
  void callbackApiBoardUpdate(Work::ApiMinivothBoardUpdate answer) override;
  // From either work: the server's message; a failed download goes on with the kept release.
  void callbackApiError(int code, std::string message) override;
  void callbackResourceDownload(int downloadType) override;

  // Counted from 0, and changed at the start of a page move rather than at its end.
  int getCurrentPage() const { return m_page; }
  int getPageCount() const { return static_cast<int>(m_boards.size()); }
  bool isMoving() const { return m_moving; }
  bool isPopupOpen() const { return m_popupOpen; }
  // Not reset after the release, so it keeps naming the last stone that opened a confirmation, or
  // 0 before the first.
  int getSelectedStoneNumber() const { return m_selectedStone; }
  CCBPartsVothSkillBoardContainer* getBoard() const { return m_board.get(); }
  CCBPartsPagerCircle* getPager() const { return m_pager.get(); }
  CCSprite* getLeftArrow() const { return m_arrowLeft.get(); }
  CCSprite* getRightArrow() const { return m_arrowRight.get(); }
  CCBPartsGesture* getGesture() const { return m_gesture.get(); }
  // Creates the work on the first call, so the reference is valid for as long as the panel exists.
  Work::MiniVothWork& getWork();
  Work::MiniVothDownloadWork& getDownloadWork();

 private:
  void play(const char* timeline);
  void drawBoard();
  void updateArrows();
  void showPopup(CCBPartsPopupMaster* popup, int tag);
  void openConfirmation(int stoneNumber, VothSkillBoardRules::eStoneStatus status);
  void sendRelease();
  // Step 1 checks the unlocked gimmicks' files; after their download it is skipped.
  void handleRelease(const Work::ApiMinivothBoardUpdate& answer, bool checkFiles);
  // Goes on from the stone animation to either the announcement or the next board.
  void stoneAnimationEnded();
  // Called once per release, either directly or after the announcement closes.
  void moveOnWhenDue();
  void moveToNextBoard(float dt);
  void playBoardOpen(float dt);
  // Does nothing when a guard is already present or no scene is running.
  void addGuard();
  void removeGuard();
  void removeAnimation(int tag);
  void refreshStatus();
  bool showDownloadErrorOnce();

  // 0 until a character is set.
  int m_minivothCharacterId { 0 };
  int m_userId { 0 };
  // Board numbers in page order, so the index is the page and the entry is the number used in
  // requests and lookups.
  std::vector<int> m_boards;
  // Index into m_boards. drawBoard checks its range before using it.
  int m_page { 0 };
  // Together with m_selectedBoard this identifies the stone from the tap through the request to
  // the end of the release animation.
  int m_selectedStone { 0 };
  int m_selectedBoard { 0 };
  // Taken from the last release answer; 0 means that nothing is waiting.
  int m_nextBoardNumber { 0 };
  // True from the start of a page move until "leftClick" or "rightClick" reports its end. If the
  // timeline never reported, paging and stone taps would stay blocked.
  bool m_moving { false };
  // Set only by the automatic move, so that the end of "leftClick" starts the board-open animation
  // then and not after a button press.
  bool m_boardOpenPending { false };
  bool m_popupOpen { false };
  // True only while a release waits for its files. The first callback to arrive clears it, so the
  // release goes on once.
  bool m_downloading { false };
  // The release answer that waits for the download; meaningful only while m_downloading is true.
  Work::ApiMinivothBoardUpdate m_kept;
  CCBPartsVothSkillBoardDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  // Null until getWork() is first called, so the destructor tests it before clearing the delegate.
  std::unique_ptr<Work::MiniVothWork> m_work;
  std::unique_ptr<Work::MiniVothDownloadWork> m_downloadWork;

  // The parts below stay null when the layout does not name them. The panel retains them, so they
  // remain valid even if they are taken out of the node tree.
  engine::RetainPtr<CCScrollView> m_scrollView;
  engine::RetainPtr<CCBPartsPagerCircle> m_pager;
  engine::RetainPtr<CCSprite> m_arrowLeft;
  engine::RetainPtr<CCSprite> m_arrowRight;
  engine::RetainPtr<CCBPartsVothCharaStatus> m_status;
  engine::RetainPtr<CCNode> m_innerHeader;
  engine::RetainPtr<CCBPartsGesture> m_gesture;
  // Created in code by setMinivothCharacterId, not bound from the layout, and kept when the
  // character changes.
  engine::RetainPtr<CCBPartsVothSkillBoardContainer> m_board;
};

// Its loader() is what createFromCCB passes to Util::loadCustomParts to build the panel as the
// root of its layout.
class CCBPartsVothSkillBoardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSkillBoardBuilderLoader, CCBPartsVothSkillBoard,
                                                   CCNodeLoader> {};
