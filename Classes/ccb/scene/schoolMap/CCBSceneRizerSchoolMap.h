// @file Scene 5000: the scrolling school map with its header, footer, board and appointment list icon; areas and places, moves between maps, newly opened places and the change of time zone or game day.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/MinivothRecords.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/Work/SchoolWork/SchoolWorkDelegate.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/Work/VothTutorialWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsSimpleTutorialDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsContainerNaviDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeaderDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapOpenPlaceCellDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelectDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTimeDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a scene node that acts as the delegate of its own map, header, footer, popups,
// animations and server work, so control reaches it through the overridden callbacks. One mode
// number in m_mode says what the scene is busy with, and separate step numbers follow place
// selection, data change and newly opened places through their stages. The child parts are kept in
// RetainPtr members and lent out as plain pointers by the getters. A change request is collected
// in one small struct of flags that the getters expose read-only.
class CCBPartsBasicAnim;
class CCBPartsSchoolMap;
class CCBPartsSchoolMapAppointmentListIcon;
class CCBPartsSchoolMapBoard;
class CCBPartsSchoolMapPlaceSelect;
class CCBPartsSchoolMapPopupCharacter;
class CCBPartsSchoolmapChangeTime;
class CCBPartsSimpleTutorial;
class CCBReader;

// Read from "CCBSceneRizerSchoolMap.ccbi". The remembered map (the game-data manager's
// OldSchoolMapData) lasts across visits: its first value holds the scroll offset x.
class CCBSceneRizerSchoolMap : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public Work::SchoolWorkDelegate,
                               public Work::VothTutorialWorkDelegate,
                               public CCBPartsSchoolMapDelegate,
                               public CCBPartsSchoolMapHeaderDelegate,
                               public CCBPartsSchoolMapFooterDelegate,
                               public CCBPartsSchoolMapPlaceSelectDelegate,
                               public CCBPartsSchoolmapChangeTimeDelegate,
                               public CCBPartsSchoolMapOpenPlaceCellDelegate,
                               public CCBPartsSchoolMapPopupCharacterDelegate,
                               public CCBPartsBasicAnimDelegate,
                               public CCBPartsPopupMasterDelegate,
                               public CCBPartsContainerNaviDelegate,
                               public CCBPartsSimpleTutorialDelegate {
 public:
  // Layout names carry no file ending; this one is the base name of the .ccbi file named above the
  // class.
  static constexpr const char* kLayout = "CCBSceneRizerSchoolMap";
  static constexpr const char* kMoveMapAnime = "CCBPartsSchoolMoveMapAnime";
  static constexpr const char* kOpenPlaceAnime = "CCBPartsSchoolMapOpenPlace";
  static constexpr const char* kChangeTimeLayout = "CCBPartsSchoolmapChangeTime";
  // A printf-style format with a single %s, so it takes exactly one C string: "A" gives
  // "Aへ移動しますか？". A std::string has to be passed through c_str().
  static constexpr const char* kMovePrompt = "%sへ移動しますか？";
  static constexpr const char* kMoveYes = "移動する";
  static constexpr const char* kMoveNo = "移動しない";
  static constexpr const char* kNoMoreShow = "今後表示しない";
  static constexpr const char* kOpenPlaceTitle = "新しい場所が解放されました";
  static constexpr const char* kClose = "閉じる";
  static constexpr int kSceneId = 5000;
  // The number of the scene built by CCBSceneSchoolMapPlace, which shows the place chosen here and
  // can change back to the map.
  static constexpr int kScenePlace = 5002;
  static constexpr int kSceneHome = 1000;
  static constexpr int kSceneCasinoTop = 24000;
  static constexpr int kSceneMiniRoom = 30000;
  static constexpr int kSceneNovelTop = 150;
  // This tag and the student popup's 100 lie above the popup tags 1 to 4 below, so a lookup by tag
  // cannot mix them up even under one parent.
  static constexpr int kOpenPlaceAnimTag = 101;
  static constexpr int kStudentPopupTag = 100;
  static constexpr float kChangeDataPause = 0.5f;
  static constexpr float kOpenPlaceWait = 1.0f;
  static constexpr float kTutorialRoomX = 280.0f;
  static constexpr float kOpenPlaceTitleTop = 35.0f;
  static constexpr float kOpenPlaceFirstCellTop = 89.0f;
  static constexpr float kOpenPlaceTitleFontSize = 16.0f;

  // The mode is stored and returned as a plain int, so the compiler does not check what is
  // assigned to m_mode. Zero is the value before a mode has been entered.
  enum eMode {
    kModeNone = 0,
    kModeNormal = 1,
    kModeSelectPlace = 2,
    kModeMoveMap = 3,
    kModeBirdView = 4,
    kModeChangeData = 5,
    kModeOpenPlace = 6,
  };
  // The popup callbacks receive just the popup and a button, so a number is needed to tell which
  // question was answered. Counting starts at 1, which leaves 0 free for a popup without a
  // purpose.
  enum ePopupTag { kPopupMoveMap = 1, kPopupTimeZoneNavi = 2, kPopupOpenPlace = 3, kPopupMiniRoom = 4 };

  // The change request: pending, and what it found.
  struct ChangeDataParam {
    // The flags default to false, so a fresh ChangeDataParam means no request and no findings.
    // Assigning a new one clears the four flags together; clearing pending alone would leave old
    // findings behind for the next request.
    bool pending { false };
    bool zone { false };
    bool day { false };
    bool keep { false };  // keep the scene instead of reloading it for a new game day
  };

  static CCBSceneRizerSchoolMap* create(CCNode* parent, CCBReader* reader);
  static CCBSceneRizerSchoolMap* createFromCCB();
  // Defined out of line because most part types are merely forward declared here: releasing the
  // RetainPtr members needs the complete types, which the source file can include.
  ~CCBSceneRizerSchoolMap() override;

  // Sets up the bare node. The layout's children do not exist yet at this point, so nothing that
  // touches m_map, m_header or the other parts belongs here.
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // The layout reader offers named nodes through this call, and the return value tells it whether
  // the name was taken. The names are matched as text, so renaming a node in the layout needs the
  // same change in the code.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  // Map view.
  void pressedMoveMap(int mapId) override;
  void endScroll(float offsetX) override;
  void pressedAreaIcon(Data::PartsSchoolMapAreaData* area) override;
  void endAreaIconMoveAnim() override;
  void endBirdViewAnim() override;
  void endChangeDataAnim() override;

  // Header, footer, place select, time change, cells, student popup, animations.
  void pressedHeaderButton(CCBPartsSchoolMapHeader::eHeaderActionTag /*tag*/) override {}
  void headerChangeTimeZone() override;
  void footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) override;
  void selectedArea(const Data::PartsSchoolMapAreaData* area) override;
  void selectedPlace(Data::SchoolMapPlaceData* place) override;
  void placeSelectDrawEnd() override;
  void touchGuardTapped() override;
  void endChangeTimeAnimetion() override;
  void pressedOpenPlaceCell(int areaId, int placeId) override;
  void schoolMapPopupCharacterClosePopupDelegate(CCBPartsSchoolMapPopupCharacter* popup) override;
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;

  // Popups.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void pressedCheck(bool checked) override;
  void closeSimpleTutorial() override;

  // Server answers.
  void callbackApiMapStatusParam() override;
  // The message is taken by value, so the scene may keep or change it without depending on the
  // caller's string.
  void callbackApiMapStatusError(int resultCode, std::string message) override;
  void getMinivothTutorialUpdateApiCallback(Work::ApiMinivothTutorialUpdate answer) override;

  void startChangeData();
  void startModeNormal();

  int getMode() const { return m_mode; }
  int getSelectPlaceStep() const { return m_selectPlaceStep; }
  int getChangeDataStep() const { return m_changeDataStep; }
  int getOpenPlaceStep() const { return m_openPlaceStep; }
  const ChangeDataParam& getChangeRequest() const { return m_change; }
  // Hands out a reference to the member itself. Elements and iterators taken from it become
  // invalid as soon as the scene refills the list, so copy what must outlive the call.
  const std::vector<Data::SchoolMapPlaceData>& getOpenPlaces() const { return m_openPlaces; }
  bool isBirdViewDue() const { return m_birdViewDue; }
  bool hasAppointments() const { return m_hasAppointments; }
  // The pointer getters lend without passing ownership. They return null while the part is not
  // bound or not made, so callers have to test the result, and a caller that keeps the pointer
  // must retain it.
  CCBPartsSchoolMap* getMap() const { return m_map.get(); }
  CCBPartsSchoolMapHeader* getHeader() const { return m_header.get(); }
  CCBPartsSchoolMapFooter* getFooter() const { return m_footer.get(); }
  CCBPartsSchoolMapBoard* getBoard() const { return m_board.get(); }
  CCBPartsSchoolMapAppointmentListIcon* getAppointmentIcon() const { return m_appointmentIcon.get(); }
  CCBPartsSchoolMapPlaceSelect* getPlaceSelect() const { return m_placeSelect.get(); }
  CCBPartsBasicAnim* getMoveMapAnim() const { return m_moveAnim.get(); }
  CCBPartsBasicAnim* getOpenPlaceAnim() const { return m_openPlaceAnim.get(); }
  CCBPartsSchoolmapChangeTime* getChangeTime() const { return m_changeTime.get(); }
  CCBPartsSimpleTutorial* getTutorial() const { return m_tutorial.get(); }
  // The reference is not const, unlike the other getters' results. Setting another delegate
  // through it would take the server answers away from this scene.
  Work::SchoolWork& getWork() { return m_work; }

 private:
  void reportMissingMembers() const;
  void createFirstView();
  // The float parameter gives this the signature of a cocos2d-x scheduled selector, unlike
  // createFirstView; it must stay even if the elapsed time is of no use.
  void createSecondView(float dt);
  void scrollToTutorialRoom();
  void updateExecChangeData();
  void nextChangeDataStep();
  void showTimeZoneNavi();
  void startSelectPlace(int mapId, int areaId);
  void openPlaceSelect();
  void removePlaceSelect();
  void startMoveMap();
  void endMoveMapIn();
  void startMoveBirdView();
  void startOpenPlace();
  void updateExecOpenPlace();
  void nextOpenPlaceStep();
  void endOpenPlace();
  void createOpenPlacePopup();
  void clearOpenPlaceFlg();
  void miniRoomCheck();
  void setUiTouchEnable(bool on);
  void hideHeaderFooter();
  void freeTextures();
  void rememberMap(const Data::PartsSchoolMapData& map, float offsetX);
  // Taking an initializer list lets a call name several scenes at once, as in comesFrom({
  // kSceneHome, kSceneNovelTop }).
  bool comesFrom(std::initializer_list<int> scenes) const;

  // Each RetainPtr holds its own reference, so a part stays alive after it is removed from its
  // parent. Such a part can still call its delegate, which is why the delegate has to be cleared
  // before the scene goes away.
  engine::RetainPtr<CCBPartsSchoolMap> m_map;
  engine::RetainPtr<CCBPartsSchoolMapHeader> m_header;
  engine::RetainPtr<CCBPartsSchoolMapFooter> m_footer;
  engine::RetainPtr<CCBPartsSchoolMapBoard> m_board;
  engine::RetainPtr<CCBPartsSchoolMapAppointmentListIcon> m_appointmentIcon;
  engine::RetainPtr<CCNode> m_moveMapNode;
  engine::RetainPtr<CCNode> m_selectPlaceNode;
  engine::RetainPtr<CCNode> m_changeTimeNode;
  engine::RetainPtr<CCNode> m_openPlaceAnimNode;
  engine::RetainPtr<CCNode> m_debugNode;
  engine::RetainPtr<CCBPartsSchoolMapPlaceSelect> m_placeSelect;
  engine::RetainPtr<CCBPartsBasicAnim> m_moveAnim;
  engine::RetainPtr<CCBPartsBasicAnim> m_openPlaceAnim;
  engine::RetainPtr<CCBPartsSchoolmapChangeTime> m_changeTime;
  engine::RetainPtr<CCBPartsSimpleTutorial> m_tutorial;

  // The mode and the step counters are separate numbers: changing m_mode does not reset a step, so
  // a flow that starts over must put its own step back.
  int m_mode { kModeNone };
  int m_selectPlaceStep { 0 };
  int m_changeDataStep { 0 };
  int m_openPlaceStep { 0 };
  int m_selectAreaId { 0 };
  int m_moveMapId { 0 };
  // Holds copies of the place records, not pointers, so the list stays usable when the map data it
  // was taken from is rebuilt.
  std::vector<Data::SchoolMapPlaceData> m_openPlaces;
  bool m_openPlaceDue { false };
  bool m_birdViewDue { false };
  bool m_firstViewDone { false };
  bool m_secondViewDone { false };
  bool m_changeFromFirstView { false };
  bool m_hasAppointments { false };
  bool m_studentPopupOpen { false };
  bool m_headerShown { true };
  bool m_footerShown { true };
  ChangeDataParam m_change;
  // The work objects are held by value and so live exactly as long as the scene, which receives
  // their answers through its two work delegate bases.
  Work::SchoolWork m_work;
  Work::VothTutorialWork m_tutorialWork;
};

// The loader passes itself as the first template argument, so the shared base can work with the
// concrete loader type without a virtual call.
class CCBSceneRizerSchoolMapBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneRizerSchoolMapBuilderLoader, CCBSceneRizerSchoolMap,
                                                   CCNodeLoader> {};
