// @file One student standing at a place: a balloon of idle lines, the status icon with its chip, and the tap that starts a chat, an invitation or an appointment's end.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/Work/SchoolWork/SchoolWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsCommonCharaDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/GameDataRecords.h"
#include "data/master/school/MSerif.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Holds one student on the place screen and gathers what concerns it: the nodes bound from the
// layout, the balloon and chip state, the figure, and the requests sent through its own
// SchoolWork. The student record, idle lines and time window belong together and are replaced as a
// set through setCharacterData. Outcomes go to a delegate that is kept as a plain pointer. During
// a conversation CCBPartsSchoolMapPlaceChat retains this part as its speaker, reads the record and
// the chip flag, and moves the figure inside it, so those members are shared with the chat while
// it runs.
class CCBAnimationManager;
class CCBPartsCommonChara;
class CCBPartsSchoolMapChatIcon;
class CCBPartsSchoolMapPlaceCharacterDelegate;
class CCBReader;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

// Read from "CCBPartsSchoolMapPlaceCharacter.ccbi" with "ccbNodeLightChat", "ccbSpriteLightChat",
// "ccbLabelLightChat", "ccbPartsSchoolMapChatIcon", "ccbNodeCharacter" and the button
// "ccbCtlButtonCharacter" ("pressedCharacter:"). The student sends its own chat and clear
// requests and hears their answers.
class CCBPartsSchoolMapPlaceCharacter : public CCNode,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBAnimationManagerDelegate,
                                       public CCBPartsCommonCharaDelegate,
                                       public Work::SchoolWorkDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapPlaceCharacter";
  static constexpr const char* kPendingText = "Assert failed: API待ちなのに判定来たよ";
  static constexpr float kFigureScale = 0.6f;
  static constexpr float kFadeSeconds = 0.3f;

  enum eAnimeType { kAnimeNone = 0, kAnimeFukidashiIn = 1, kAnimeFukidashiOut = 2, kAnimeDefault = 3 };
  enum eFukidashi { kFukidashiRight = 0, kFukidashiCenter = 1, kFukidashiLeft = 2 };
  // These values go into m_fade, which is a plain int read and written through getFadeState and
  // setFadeState. The compiler therefore does not stop a number from outside this list.
  enum eFade { kFadeNone = 0, kFadeFirst = 1, kFadeIn = 2, kFadeOut = 3 };

  static CCBPartsSchoolMapPlaceCharacter* create(CCNode* parent, CCBReader* reader);
  static CCBPartsSchoolMapPlaceCharacter* createFromCCB();
  ~CCBPartsSchoolMapPlaceCharacter() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // The end of a timeline is deliberately a no-op here, so no step of this part may rely on being
  // started by this report.
  void completedAnimationSequenceNamed(const char* /*name*/) override {}
  void onEnter() override;
  void onExit() override;
  // Each frame while limit checking: the chip or the invitation ends with its window.
  void update(float dt) override;

  // Stores the student, picks its idle lines and, by status, its time window.
  void setCharacterData(const Data::SchoolMapCharacterData& student);
  // Returns a reference into the part, not a copy. It follows the next setCharacterData and ends
  // with the part, so a holder must keep the part retained or copy the record.
  const Data::SchoolMapCharacterData& getCharacterData() const { return m_data; }
  // The figure from the local stand image, fading in.
  void createChara();
  // The delegate is not retained. Whoever sets it must clear it with null before the delegate goes
  // away if this part can live longer.
  void setDelegate(CCBPartsSchoolMapPlaceCharacterDelegate* delegate) { m_delegate = delegate; }
  void setFirst(bool first) { m_first = first; }
  void setLimitCheck(bool on) { m_limitCheck = on; }
  bool isLimitCheck() const { return m_limitCheck; }
  void setTouchEnabled(bool enabled);
  void setChatIconType(int status, bool chip);
  void setIsRewordChip(bool chip);
  // The answer changes during a chat: the place chat clears the chip at a "ChipIn" line or at the
  // end of the talk. Code that needs to know whether there was a chip must ask before the first
  // line, as the chat's setSpeaker does.
  bool isRewordChip() const { return m_chip; }
  void adjustFukidashi(eFukidashi side);
  void playAnimation(eAnimeType type);
  void fadeIn(float seconds);
  void fadeOut(float seconds);
  void fadeInIcon();
  void fadeOutIcon();
  // The place chat sets a face with each line it shows and calls this when the talk ends, so that
  // the last line's expression does not stay on the figure.
  void defaultFace();
  // Now (UTC reading) within the window.
  bool isInTime() const;

  // "pressedCharacter:".
  void pressedCharacter(CCObject* sender, CCControlEvent event);

  // Figure.
  void endCharaFade() override;
  // Reports the figure's download through the common figure delegate; the place screen's matching
  // hook is endDLCharacter.
  void endCharaDL(bool success) override;

  // Answers of the student's own requests.
  void callbackApiMapChat(Work::MapChatParam result) override;
  // Both arguments arrive by value, so the handler owns its copies and may pass them on to
  // startAppointmentAfter, which takes its lists by value too.
  void callbackApiMapAppointmentClear(Work::MapAppointmentClearParam result,
                                      std::vector<Work::MapAppointment> appointments) override;

  const std::vector<MSerif>& getSerifs() const { return m_serifs; }
  CCLabelTTF* getBalloonLabel() const { return m_label.get(); }
  CCNode* getBalloonNode() const { return m_balloonNode.get(); }
  CCSprite* getBalloonSprite() const { return m_balloon.get(); }
  CCBPartsSchoolMapChatIcon* getChatIcon() const { return m_icon.get(); }
  CCNode* getFigureNode() const { return m_figureNode.get(); }
  // May be null while no figure has been set, and the place chat tests for that before every use.
  // The chat's side steps and walk-out move this node, not the whole part.
  CCBPartsCommonChara* getFigure() const { return m_figure.get(); }
  CCControlButton* getButton() const { return m_button.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  // Gives out the member itself, so the reference is valid just as long as the part.
  Work::SchoolWork& getWork() { return m_work; }
  int getFadeState() const { return m_fade; }
  void setFadeState(int fade) { m_fade = fade; }
  bool isRequestPending() const { return m_pending; }
  long getWindowStart() const { return m_windowStart; }
  long getWindowEnd() const { return m_windowEnd; }

 private:
  bool scrollIsMoving() const;
  // Takes the request as a pointer to a SchoolWork method with one int argument and a bool result,
  // so requests of that shape can share one sending path.
  bool sendOnce(bool (Work::SchoolWork::*request)(int));

  // Plain pointer without a retain, unlike the nodes below, whose RetainPtr keeps them alive even
  // after they leave their parent.
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsSchoolMapPlaceCharacterDelegate* m_delegate { nullptr };
  Data::SchoolMapCharacterData m_data;
  std::vector<MSerif> m_serifs;
  engine::RetainPtr<CCNode> m_balloonNode;
  engine::RetainPtr<CCSprite> m_balloon;
  engine::RetainPtr<CCLabelTTF> m_label;
  engine::RetainPtr<CCBPartsSchoolMapChatIcon> m_icon;
  engine::RetainPtr<CCNode> m_figureNode;
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCBPartsCommonChara> m_figure;
  Work::SchoolWork m_work;
  bool m_pending { false };
  bool m_first { false };
  bool m_chip { false };
  bool m_limitCheck { false };
  // Both ends start at 0, so until a status with a window is stored there is no meaningful range
  // to test.
  long m_windowStart { 0 };
  long m_windowEnd { 0 };
  int m_fade { kFadeNone };
};

// Supplies the static loader() that layout readers register under the part's class name, which is
// how the part can be nested in another layout.
class CCBPartsSchoolMapPlaceCharacterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapPlaceCharacterBuilderLoader,
                                                   CCBPartsSchoolMapPlaceCharacter, CCNodeLoader> {};
