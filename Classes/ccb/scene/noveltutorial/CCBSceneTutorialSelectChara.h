// @file Scene 101: the choice of the first partner from five candidates standing in a row.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/Work/TutorialDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelWideUseDelegate.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsCharaSelectDelegate.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "Classes/customView/XTLayer.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"

class CCArray;
class CCBPartsCharaSelect;
class CCBPartsNovelWideUse;
class CCControlButton;
class CCDictionary;
class CCNovelChara;

namespace Work {
class TutorialWork;
}

// The player pans a camera over the row (side buttons, candidate buttons or swipes), opens the
// profile card of the candidate in front, confirms, and the choice goes to the server and the
// tutorial manager, which moves to the next step.
class CCBSceneTutorialSelectChara : public XTLayer,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate,
                                    public SoundManagerForAdx2Delegate,
                                    public CCBPartsNovelWideUseDelegate,
                                    public CCBPartsCharaSelectDelegate,
                                    public Work::TutorialDelegate,
                                    public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneTutorialSelectChara";
  static constexpr const char* kEffectLayout = "CCBPartsNovelScreenfulEffect";
  static constexpr const char* kIntroLayout = "CCBPartsTutorialCharaSelectContainer";
  static constexpr int kCandidates = 5;
  static constexpr int kTouchPriority = -1000;
  static constexpr float kCameraSeconds = 0.15f;
  static constexpr float kSettleSeconds = 0.6f;
  static constexpr int kPopupConfirm = 1;
  static constexpr int kPopupIntro = 2;

  // One camera point of the row: the candidate in front, the camera and background x, and the
  // points right and left of it (0: none).
  struct CameraPoint {
    int front;
    float cameraX;
    float backgroundX;
    int right;
    int left;
  };
  static const CameraPoint& cameraPoint(int point);
  // The camera point that has the candidate in front.
  static int pointOfCandidate(int candidate);
  static std::string confirmationText(const std::string& name);

  static CCBSceneTutorialSelectChara* create(CCNode* parent, CCBReader* reader);
  static CCBSceneTutorialSelectChara* createFromCCB();
  CCBSceneTutorialSelectChara();
  ~CCBSceneTutorialSelectChara() override;

  bool init() override { return XTLayer::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void registerWithTouchDispatcher() override;
  // Remembers whether a popup of this scene was open when the finger came down.
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // "pressedButton" (candidates), "moveLeft", "moveRight".
  void pressedButton(CCObject* sender, CCControlEvent event);
  void moveLeft(CCObject* sender = nullptr, CCControlEvent event = 0);
  void moveRight(CCObject* sender = nullptr, CCControlEvent event = 0);
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;
  void xtTapGesture(CCPoint position) override;
  void xtDoubleTapGesture(CCPoint position) override;

  void endWideUseAnimation(CCBPartsNovelWideUse* effect, const char* name) override;
  void closeWindow(int candidate) override;
  void tutorialRequestComplete() override;
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;

  int getCameraPoint() const { return m_point; }
  int getChosen() const { return m_chosen; }
  bool isBusy() const { return m_busy; }
  CCBPartsCharaSelect* getCard() const { return m_card.get(); }
  CCNode* getCamera() const { return m_camera.get(); }
  CCControlButton* getLeftButton() const { return m_leftButton.get(); }
  CCControlButton* getRightButton() const { return m_rightButton.get(); }
  CCNode* getLeftArrow() const { return m_leftArrow.get(); }
  CCNode* getRightArrow() const { return m_rightArrow.get(); }
  CCControlButton* getCandidateButton(int candidate) const;
  CCNovelChara* getCharacter(int candidate) const;
  Work::TutorialWork* getWork() const { return m_work.get(); }

 private:
  void readCandidates();
  void createCharacters();
  void moveCamera(int point);
  void settle(float dt);
  void replaceNamePlate();
  void highlightOnly(int candidate);
  void choose(int candidate, bool byButton);
  void openCard();
  void closeCard();
  void cardClosed();
  void openIntroduction();
  void confirm(int candidate);
  void addPopup(CCBPartsPopupMaster* popup, int tag);
  // A gesture under a popup of this scene (or from a touch that began under one) does nothing.
  bool gesturesBlocked() const { return m_popupsOpen > 0 || m_touchUnderPopup; }
  CCDictionary* candidate(int number) const;

  std::unique_ptr<Work::TutorialWork> m_work;
  engine::RetainPtr<CCArray> m_candidates;
  engine::RetainPtr<CCNode> m_camera;
  engine::RetainPtr<CCNode> m_cameraBg;
  engine::RetainPtr<CCNode> m_charaName;
  engine::RetainPtr<CCNode> m_selectNode;
  engine::RetainPtr<CCControlButton> m_candidateButtons[kCandidates];
  engine::RetainPtr<CCNode> m_effectHolder;
  engine::RetainPtr<CCNode> m_fade;
  engine::RetainPtr<CCNode> m_popupPoint;
  engine::RetainPtr<CCControlButton> m_leftButton;
  engine::RetainPtr<CCControlButton> m_rightButton;
  engine::RetainPtr<CCNode> m_rightArrow;
  engine::RetainPtr<CCNode> m_leftArrow;
  engine::RetainPtr<CCBPartsNovelWideUse> m_effect;
  engine::RetainPtr<CCBPartsCharaSelect> m_card;
  int m_point { 1 };
  int m_previousFront { 0 };
  int m_chosen { 0 };
  bool m_busy { false };
  bool m_closing { false };
  bool m_entered { false };
  bool m_decided { false };  // the partner is sent: no card opens again
  int m_popupsOpen { 0 };
  bool m_touchUnderPopup { false };
};

class CCBSceneTutorialSelectCharaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTutorialSelectCharaBuilderLoader, CCBSceneTutorialSelectChara,
                                                   CCLayerLoader> {};
