// @file Scene 5002: one place of the school map from inside, with up to six students on a scrolling background, their chats, invitations and kept appointments.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/CharacterWork.h"
#include "Classes/Work/CharacterWorkDelegate.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/Work/SchoolWork/SchoolWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsBasicAnimDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapFooterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapHeaderDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceCharacterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceChatDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceSelectDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPopupCharacterDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTimeDelegate.h"
#include "Classes/core/GameDataRecords.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCScrollView.h"

// Runs one place of the school map as a scene: the layout reader fills its nodes, server answers
// and figure downloads come back through delegate calls, and taps on students lead into chats or
// invitations. The class is the delegate for its header, footer, students, chat and time change,
// so their events meet here, and m_state tells which activity is under way. Layout nodes and the
// parts it creates are held in RetainPtr members that start out null. The two work objects are
// plain members and live exactly as long as the scene.
class CCBAnimationManager;
class CCBPartsBasicAnim;
class CCBPartsSchoolMapAppointmentListIcon;
class CCBPartsSchoolMapPlaceCharacter;
class CCBPartsSchoolMapPlaceChat;
class CCBPartsSchoolMapWeatherControl;
class CCBPartsSchoolmapChangeTime;
class CCBPartsScrollTemplateView;
class CCBReader;
class CCLabelTTF;
class CCLayerGradient;
class CCSprite;

// Read from "CCBSceneSchoolMapPlace.ccbi" (timelines "Lock" and "NoCharacter"). The place is the
// hand-over record's map, area and place. Students are tapped only in the idle state; a chat
// zooms the student to the front and the chat part plays over it.
class CCBSceneSchoolMapPlace : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate,
                               public CCScrollViewDelegate,
                               public Work::SchoolWorkDelegate,
                               public Work::CharacterWorkDelegate,
                               public CCBPartsSchoolMapHeaderDelegate,
                               public CCBPartsSchoolMapFooterDelegate,
                               public CCBPartsSchoolMapPlaceCharacterDelegate,
                               public CCBPartsSchoolMapPlaceChatDelegate,
                               public CCBPartsSchoolmapChangeTimeDelegate,
                               public CCBPartsSchoolMapPopupCharacterDelegate,
                               public CCBPartsBasicAnimDelegate,
                               public CCBPartsSchoolMapPlaceSelectDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneSchoolMapPlace";
  static constexpr int kSceneId = 5002;
  static constexpr int kSceneMap = 5000;
  static constexpr int kSceneHome = 1000;
  static constexpr int kMaxStudents = 6;
  static constexpr int kStudentListTag = 100;
  // At 60 frames a second this is about 18 frames, against about 120 for the two-second
  // kCrossFadeSeconds.
  static constexpr float kAnimationSeconds = 0.3f;
  static constexpr float kCrossFadeSeconds = 2.0f;
  static constexpr float kDefaultBackgroundWidth = 595.0f;
  static constexpr float kScrollMinX = -540.0f;
  static constexpr float kFrontOffsetX = 160.0f;
  // Going from kBackBackgroundScale to this value enlarges the background by 2.3 / 2.0 = 1.15.
  // kFrontStudentScale is 1.2, so changing one of the three alone alters how student and
  // background are sized against each other.
  static constexpr float kFrontBackgroundScale = 2.3f;
  static constexpr float kBackBackgroundScale = 2.0f;
  static constexpr float kFrontStudentScale = 1.2f;
  // Equal to kFrontOffsetX in number but a separate constant, so changing one leaves the other as
  // it is.
  static constexpr float kBalloonReach = 160.0f;
  static constexpr float kBalloonCentre = 60.0f;
  // For example, a 1136 by 640 screen has a ratio of 1.775 and lies above this limit, while 960 by
  // 640 gives 1.5 and lies below it.
  static constexpr float kTallScreenRatio = 1.7f;
  static constexpr float kTallScreenShift = 32.0f;

  // The numbers do not follow the order of events: a chat goes from opening (2) to shown (8) to
  // closing (5), and an invitation from 3 to 9. Test for single values, because a range such as
  // "at least kStateChatClosing" would mix chats, moves and invitations. The value 1 is not used.
  enum State {
    kStateIdle = 0,
    kStateChatOpening = 2,
    kStateInvitationOpening = 3,
    kStateTimeChange = 4,
    kStateChatClosing = 5,
    kStateMoveRight = 6,
    kStateMoveLeft = 7,
    kStateChatShown = 8,
    kStateInvitationShown = 9,
  };

  static CCBSceneSchoolMapPlace* create(CCNode* parent, CCBReader* reader);
  static CCBSceneSchoolMapPlace* createFromCCB();
  // Defined outside the class body, where the types that are only forward declared here, but held
  // by RetainPtr members, can be complete.
  ~CCBSceneSchoolMapPlace() override;

  // No layout member may be used here. The node is created and initialised first, and the reader
  // hands over the named children afterwards through onAssignCCBMemberVariable.
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Names are matched as text against those stored in the layout, so renaming a button's selector
  // has to be done in both places. The compiler cannot notice a mismatch.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Each node arrives as a plain CCNode, so a typed member such as m_header or m_bg needs a cast,
  // and the class set in the layout has to fit the member. A true result tells the reader that the
  // name was taken.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The end of a layout timeline triggers nothing in this class. Steps that must wait for an
  // animation hang on the other callbacks, such as onCCBPartsBasicAnimCompleted.
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  // As in any CCNode subclass, this and onExit have to call the base version, which passes the
  // event on to the children and resumes or pauses the node's scheduled calls and actions.
  void onEnter() override;
  void onExit() override;
  // Each frame: a scroll that has come to rest counts as the scroll's end.
  void update(float dt) override;

  // Scroll view.
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  // Not an override, unlike its two neighbours: the scroll view's delegate interface does not
  // supply this event, so the scene has to detect the end itself in update.
  void scrollViewDidScrollEnd(CCScrollView* view);

  // Header and footer.
  void pressedHeaderButton(CCBPartsSchoolMapHeader::eHeaderActionTag /*tag*/) override {}
  void headerChangeTimeZone() override;
  void footerBtnClicked(CCBPartsSchoolMapFooter::eFOOTER_ACTION action) override;
  void endAnimation(const char* name) override;
  // Passes the animation that ended, so the handler can compare it with m_moveAnim rather than
  // rely on the name alone.
  void onCCBPartsBasicAnimCompleted(CCBPartsBasicAnim* anim, const char* name) override;
  void schoolMapPopupCharacterClosePopupDelegate(CCBPartsSchoolMapPopupCharacter* popup) override;
  void selectedPlace(Data::SchoolMapPlaceData* place) override;
  void touchGuardTapped() override;
  void endChangeTimeAnimetion() override;

  // School work answers.
  void callbackApiMapStatusParam() override;
  void callbackApiMapStatusError(int resultCode, std::string message) override;
  void callbackApiMapAppointmentAccept(Work::MapAppointmentAcceptParam result) override;

  // Figure downloads.
  void callBackDownloadCharacterListComplete() override;

  // Students.
  void endDLCharacter(bool success) override;
  // The student record comes by value: changing it here does not alter the caller's record. The
  // part comes as a pointer and is the live node on screen.
  void startChat(Data::SchoolMapCharacterData student, CCBPartsSchoolMapPlaceCharacter* part,
                 Work::MapChatParam* result) override;
  void startAppointmentBefore(Data::SchoolMapCharacterData student, CCBPartsSchoolMapPlaceCharacter* part) override;
  void startAppointmentAfter(Data::SchoolMapCharacterData student, CCBPartsSchoolMapPlaceCharacter* part,
                             std::vector<Work::SchoolMapReward> rewards,
                             std::vector<Work::MapAppointment> appointments) override;

  // The chat.
  void endChat(CCBPartsSchoolMapPlaceCharacter* speaker) override;
  // Only ids are passed, so whatever else is needed about the student or the appointment has to be
  // looked up from data the scene holds.
  void selectedAppointmentTimeId(int chatId, int appointmentTimeId) override;

  // The student x of an index for a number of students shown.
  static float studentX(int index, int count);
  // The balloon side of a student d points from the view's centre.
  static int balloonSideFor(float distance);

  // Returns a plain int, as m_state is stored, so compare it with the State values.
  int getState() const { return m_state; }
  // The pointers handed out by this and the following getters are borrowed. A caller that keeps
  // one beyond the scene's own use has to retain it, and has to expect null for anything not yet
  // assigned or created.
  const std::vector<engine::RetainPtr<CCBPartsSchoolMapPlaceCharacter>>& getStudents() const { return m_students; }
  CCBPartsSchoolMapPlaceChat* getChat() const { return m_chat.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }
  CCBPartsSchoolMapFooter* getFooter() const { return m_footer.get(); }
  CCBPartsSchoolMapHeader* getHeader() const { return m_header.get(); }
  CCBPartsSchoolMapAppointmentListIcon* getAppointmentIcon() const { return m_appointmentIcon.get(); }
  CCNode* getBackgroundNode() const { return m_bgNode.get(); }
  CCNode* getWeatherNode() const { return m_weatherNode.get(); }
  CCSprite* getBackground() const { return m_bg.get(); }
  CCNode* getChangeTimeNode() const { return m_changeTimeNode.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  Work::SchoolWork& getWork() { return m_work; }
  float getBackgroundFactor() const { return m_bgFactor; }
  float getWeatherFactor() const { return m_weatherFactor; }
  const std::string& getBackgroundFileName() const { return m_bgFileName; }
  const std::vector<int>& getDownloadQueue() const { return m_downloadQueue; }

 private:
  // Being const, it can report layout members that are still null but cannot fill them in.
  void reportMissingMembers() const;
  void shiftForTallScreen();
  void initPlace();
  // Const as well, so it builds and returns the name without storing it; m_bgFileName has to be
  // set by the caller.
  std::string createBgFileName() const;
  CCBPartsSchoolMapPlaceChat* newChat(CCBPartsSchoolMapPlaceCharacter* speaker, int mode);
  void removeChat();
  void characterFront(CCBPartsSchoolMapPlaceCharacter* student);
  void characterBack(CCBPartsSchoolMapPlaceCharacter* student);
  // Receives neither the student nor the direction of the zoom, so opening and closing can be told
  // apart only through members such as m_state and m_speaker. These must be up to date before a
  // zoom ends.
  void zoomEnded();
  void setStudentsTouch(bool enabled);
  void markChatRead(int chatId);
  void startTimeChange();
  void playChangeTime();
  void restart();

  // A plain pointer, unlike the layout nodes below: the scene does not retain the manager through
  // it.
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCBPartsSchoolMapHeader> m_header;
  engine::RetainPtr<CCBPartsSchoolMapAppointmentListIcon> m_appointmentIcon;
  engine::RetainPtr<CCBPartsSchoolMapFooter> m_footer;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
  engine::RetainPtr<CCNode> m_weatherNode;
  engine::RetainPtr<CCNode> m_bgNode;
  engine::RetainPtr<CCSprite> m_bg;
  engine::RetainPtr<CCLabelTTF> m_openCondition;
  engine::RetainPtr<CCNode> m_chatNode;
  engine::RetainPtr<CCNode> m_changeTimeNode;
  engine::RetainPtr<CCNode> m_lockNode;
  engine::RetainPtr<CCNode> m_noCharacterNode;
  engine::RetainPtr<CCBPartsBasicAnim> m_moveAnim;
  engine::RetainPtr<CCLayerGradient> m_blackMask;
  engine::RetainPtr<CCNode> m_placeSelectNode;

  // Each entry keeps its part alive even after the part is taken off its parent node, so removing
  // a student means dropping the entry here too.
  std::vector<engine::RetainPtr<CCBPartsSchoolMapPlaceCharacter>> m_students;
  std::vector<int> m_downloadQueue;
  // Stays valid as a position only while m_downloadQueue is unchanged, so rebuilding the queue
  // calls for setting it back to 0.
  size_t m_downloadCursor { 0 };
  // Starts at -1 because 0 could be mistaken for a real entry.
  int m_downloading { -1 };
  engine::RetainPtr<CCBPartsSchoolMapPlaceChat> m_chat;
  engine::RetainPtr<CCBPartsSchoolMapPlaceCharacter> m_speaker;
  engine::RetainPtr<CCBPartsSchoolMapWeatherControl> m_weather;
  engine::RetainPtr<CCBPartsSchoolmapChangeTime> m_changeTime;
  // An object of the scene's own, whereas selectedPlace is given a pointer to a place held
  // elsewhere.
  Data::SchoolMapPlaceData m_place;
  int m_entryPlaceId { 0 };
  // Holds the default of 595 until another width is set, so calculations made before then use that
  // figure.
  float m_bgWidth { kDefaultBackgroundWidth };
  float m_bgFactor { 1.0f };
  float m_weatherFactor { 1.0f };
  std::string m_bgFileName;
  int m_state { kStateIdle };
  bool m_scrolling { false };
  // Meaningful together with m_scrolling: rest can be recognised only by comparing the present
  // offset with the one from an earlier frame.
  CCPoint m_lastOffset;
  // Members are destroyed in reverse order of declaration, so m_characterWork and then this go
  // before the students, the chat and the layout nodes. Moving them up in the class would change
  // that order.
  Work::SchoolWork m_work;
  Work::CharacterWork m_characterWork;
};

// The body is empty because the behaviour comes from the template, which is given this loader, the
// scene class it builds and CCNodeLoader as the base. Properties peculiar to this scene would need
// overrides here.
class CCBSceneSchoolMapPlaceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSchoolMapPlaceBuilderLoader, CCBSceneSchoolMapPlace,
                                                   CCNodeLoader> {};
