// @file The home screen, scene 1000: the card slide, the menu and card panels, the home's missions, the first-mission guide and the popups after a mission story.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/MissionWork.h"
#include "Classes/Work/MissionWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooterMenuListener.h"
#include "Classes/ccb/parts/container/CCBPartsContainerMissionDetailDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainerDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageDailyMissionButtonDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterButtonDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainerDelegate.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsLossTimeDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/talk/CCBPartsTalkPopupNewTalkDelegate.h"
#include "Classes/customView/XTLayer.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"

// Forward declarations are enough here because the header uses these types only through pointers
// and RetainPtr. A source file that calls into one of them has to include its real header.
class CCBPartsContainerMissionDetail;
class CCBPartsMypageCardContainer;
class CCBPartsMypageCardSlide;
class CCBPartsMypageMenuContainer;
class CCBPartsPopupMaster;

namespace Zorvik {
namespace CCB {
namespace Parts {
// Declared inside their own namespaces because a global declaration of the same name would
// introduce a different, unrelated type, and the members below would no longer match the real
// parts.
class CCBScenePartsFooter;
class CCBScenePartsHeader;
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik

// Reached only through the arrival chain. A tap swaps the panels (once the shown one's "out"
// ends); a swipe flicks the slide and plays the new card's voice. GL thread only.
class CCBSceneMypage : public XTLayer,
                       public CCBSelectorResolver,
                       public CCBMemberVariableAssigner,
                       public CCBPartsMypageMenuContainerDelegate,
                       public CCBPartsMypageCardContainerDelegate,
                       public CCBPartsPopupMasterDelegate,
                       public Zorvik::CCB::Parts::CCBScenePartsFooterMenuListener,
                       public CCBPartsTalkPopupNewTalkDelegate,
                       public CCBPartsMypageFooterButtonDelegate,
                       public Work::MissionWorkDelegate,
                       public CCBPartsLossTimeDelegate,
                       public CCBPartsMypageDailyMissionButtonDelegate,
                       public CCBPartsContainerMissionDetailDelegate {
 public:
  static constexpr int kSceneId = 1000;
  static constexpr int kSceneStory = 150;
  static constexpr int kSceneCardDetail = 2300;
  static constexpr int kSceneAlbumDetail = 3001;
  static constexpr int kSceneCollaboAlbum = 3012;
  static constexpr int kSceneSchoolMap = 5000;
  // No field of the scene holds the guide, the new-talk popup or the mission popups, so tags are
  // what tell such children apart. Cocos2d's lookup by tag returns the first match, so a new child
  // needs a value other than 95 to 99 and 1234.
  static constexpr int kGuideTag = 99;
  static constexpr int kNewTalkTag = 98;
  static constexpr int kNewTalkLeftoverTag = 95;
  static constexpr int kDailyPopupTag = 96;
  static constexpr int kMainPopupTag = 97;
  static constexpr int kExtensionPopupTag = 1234;
  static constexpr int kGuideZOrder = 9998;
  // One above kGuideZOrder: between siblings the higher order is drawn later, so at 9999 a
  // new-talk popup covers a guide at 9998.
  static constexpr int kNewTalkZOrder = 9999;
  static constexpr float kIntervalVoiceSeconds = 20.0f;
  // Both delays are in seconds. Counted from the same moment, the container's 0.1 runs out well
  // before the talk popup's 0.5; keep that gap if either is changed.
  static constexpr float kContainerDelay = 0.1f;
  static constexpr float kTalkPopupDelay = 0.5f;
  // The two request kinds are both non-zero, which keeps them distinct from the 0 that
  // m_missionRequestKind starts with.
  static constexpr int kRequestMain = 1;
  static constexpr int kRequestDaily = 4;
  static constexpr int kReviewDailySeq = 5;
  static constexpr const char* kLayoutName = "CCBSceneMypage";
  // A key is matched by its exact spelling, so a value stored under the old text would not be
  // found after a rename.
  static constexpr const char* kExtensionKey = "tutorialExtensionPopupShowFlg";
  static constexpr const char* kReviewCountKey = "reqReviewCount";
  static constexpr const char* kTalkNoticeKey = "TalkMypageNoticeEnable";

  static CCBSceneMypage* create(CCNode* parent, CCBReader* reader);
  // The body lives in the source file, so the release of the retained parts is generated there,
  // where their full types can be included.
  ~CCBSceneMypage() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The reader passes names written in the layout, so renaming a handler in code does not rename
  // it there; both sides have to change together.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  // Cocos2d calls this after onEnter, once the scene transition has ended; without a transition it
  // follows directly.
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  void xtTapGesture(CCPoint position) override;
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;

  virtual void playVoice(const std::string& userCardId);
  virtual void playIntervalVoice();
  virtual void resetTimerVoice();
  virtual void removeHideIndicator();
  void endAnimationCallbackMypageContainer(bool finished) override;
  void loadedMenuTextureIcon() override;
  void toggleCardContainer(bool visible) override;
  void pressedPlayVoice() override;
  void pressedEpisode() override;
  void pressedCardContainerChangeScene(int sceneId) override;
  void loadedCardTexture() override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void pressedMissionButton(int status, const Work::Mission& mission) override;
  void pressedDailyMissionButton(int status, const Work::Mission& mission) override;
  void tutorialButtonTapped(int step) override;
  virtual void toggleMenuContainer(bool open);
  // The footer's state is passed on unchanged: footerMenuChanged(true) becomes
  // toggleMenuContainer(true). That method is virtual, so a subclass overriding it also receives
  // the footer's changes.
  void footerMenuChanged(bool opened) override { toggleMenuContainer(opened); }
  // The mission comes by value, unlike in the button callbacks, so the handler works on its own
  // copy even if the sender's goes away during the call.
  void pressedAgain(Work::Mission mission, int kind) override;
  void closeNewTalkPopupDelegate() override;
  void callbackMissionAccept() override;
  void callbackMissionClear() override;

  // ---- for tests and the owner ----
  bool isMenuMode() const { return m_menuMode; }
  bool isEpisodeGuide() const { return m_episodeGuide; }
  int getGuideProgress() const { return m_guideProgress; }
  int getMissionRequestKind() const { return m_missionRequestKind; }
  int getVoiceIndex() const { return m_voiceIndex; }
  // Returns a reference to the scene's own list: it follows later changes and must not be kept
  // beyond the scene's life.
  const std::vector<std::string>& getVoiceList() const { return m_voiceList; }
  // Not const: a caller can change the very mission state the scene itself works with.
  Work::MissionWork& getMissionWork() { return m_missionWork; }
  // This getter and those after it lend a raw pointer without adding a retain. A caller that keeps
  // one past the scene's own hold must retain it.
  CCBPartsMypageMenuContainer* getMenuContainer() const { return m_menuContainer.get(); }
  CCBPartsMypageCardContainer* getCardContainer() const { return m_cardContainer.get(); }
  CCBPartsMypageCardSlide* getCardSlide() const { return m_cardSlide.get(); }
  Zorvik::CCB::Parts::CCBScenePartsFooter* getFooter() const { return m_footer.get(); }
  Zorvik::CCB::Parts::CCBScenePartsHeader* getHeader() const { return m_header.get(); }
  CCNode* getContainerNode() const { return m_containerNode.get(); }

 private:
  void loadContainer();
  // The float parameter gives this the shape of a cocos2d scheduler callback; dt is the time
  // elapsed, not the delay asked for. The same goes for intervalVoice and showTalkPopupLater.
  void loadContainerLater(float dt);
  void createMenuContainer();
  void createCardContainer();
  void endAsyncDrawView();
  bool checkTutorial();
  bool checkTutorialExtensionPopup();
  bool checkMissionPopup();
  void showDeckUpdatePopup();
  void intervalVoice(float dt);
  void showTalkPopupLater(float dt);
  void showTalkPopup();
  bool showTalkPopupOfKind(int roomKind);
  void addGuide(int step);
  CCNode* guide() const;
  // Returned by value, so the id stays usable after the slide moves to another card. It has the
  // form playVoice takes.
  std::string shownUserCardId() const;
  void showPopup(CCBPartsPopupMaster* popup);
  CCBPartsContainerMissionDetail* attachDetail(CCBPartsPopupMaster* popup, int view, const Work::Mission& mission,
                                               bool sceneIsDelegate);
  void addFrameImage(CCBPartsPopupMaster* popup, const char* layout);
  // Takes the same status and mission that both mission button callbacks receive; requestKind is
  // the added argument that separates main (1) from daily (4).
  void missionAction(int status, const Work::Mission& mission, int requestKind);
  void showMissionDetailPopup(const Work::Mission& mission, int requestKind);
  void showMissionCompletePopup(int requestKind);
  void playMissionStory(int novelId, int storyKind);
  void advanceDailyMission();
  void answerMainPopup(CCBPartsPopupMaster* popup, bool positive);
  void answerDailyPopup(CCBPartsPopupMaster* popup, bool positive);
  void openEpisode();
  // The album of the character's collaboration, when the character belongs to one.
  bool changeToCollaborationAlbum(int characterId);
  void setFooterButtons(bool on);

  std::vector<std::string> m_voiceList;
  // Starts at 0 while the list is still empty, so 0 is a valid index only once the list has an
  // entry. Check the size before indexing.
  int m_voiceIndex { 0 };
  Work::MissionWork m_missionWork;
  bool m_asyncDrawDone { false };
  bool m_episodeGuide { false };
  int m_guideProgress { 0 };
  // Starts true, so the scene begins in menu mode, before any tap.
  bool m_menuMode { true };
  int m_missionRequestKind { 0 };
  bool m_talkRoomKindTried { false };
  // Members are destroyed in reverse order of declaration, so the scene drops its hold on the card
  // and menu containers first and on this node last of the retained ones. Reordering the fields
  // changes that.
  engine::RetainPtr<CCNode> m_containerNode;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsHeader> m_header;
  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsFooter> m_footer;
  engine::RetainPtr<CCNode> m_cardSlideLayer;
  engine::RetainPtr<CCBPartsMypageCardSlide> m_cardSlide;
  engine::RetainPtr<CCBPartsMypageMenuContainer> m_menuContainer;
  engine::RetainPtr<CCBPartsMypageCardContainer> m_cardContainer;
};

// Passes itself as the first template argument, so the base template knows the concrete loader
// type. The body is empty: all behaviour comes from that base, which ties the scene class to
// CCLayerLoader.
class CCBSceneMypageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneMypageBuilderLoader, CCBSceneMypage, CCLayerLoader> {};
