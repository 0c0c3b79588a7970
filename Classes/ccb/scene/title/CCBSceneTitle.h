// @file The title screen (scene 2): the opening movie and title call, the start area that runs the session checks, and the way on to the start-up downloads.
#pragma once

#include <memory>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/popup2/CCBPartsPopupBaseDelegate.h"
#include "Classes/ccb/scene/title/TitleLoginChain.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsButtonSoundTap;
class CCControlButton;
class CCLabelTTF;

namespace Zorvik {
namespace CCB {
namespace Parts {
class CCBScenePartsTitleStart;
}
}  // namespace CCB
}  // namespace Zorvik

// Read from the layout "CCBSceneTitle". Every entry resets the session's hand-over data and
// plays the opening (or, when the opening drama ran on this launch, only the music and the
// title call). A tap on the start area runs the session checks (TitleLoginChain); their end
// plays "SceneOut" and goes to the start-up downloads.
class CCBSceneTitle : public CCLayer,
                      public CCBSelectorResolver,
                      public CCBMemberVariableAssigner,
                      public CCBAnimationManagerDelegate,
                      public CCBPartsPopupMasterDelegate,
                      public CCBPartsPopupBaseDelegate,
                      public TitleLoginChainView {
 public:
  // The popups' tags.
  static constexpr int kTagPolicy = 100;
  static constexpr int kTagTransfer = 200;
  static constexpr int kTagContact = 300;
  static constexpr int kTagContactLog = 301;
  static constexpr int kTagDataTransfer = 1123;
  static constexpr int kTagMaintenance = 9988;
  static constexpr int kTagForceUpdate = 9980;
  static constexpr int kFallbackCharacterId = 38;
  static constexpr int kAllCharactersId = 999;
  static constexpr int kTitleCallCategory = 13001;
  static constexpr int kTitleCallProgress = 100;
  static constexpr const char* kFallbackTitleCall = "DUREVAZ_TITLECALL_00000.hca";
  static constexpr const char* kOpeningMovie = "anime_op.mp4";
  static constexpr const char* kTitleMusic = "bgm_theme_op.mp3";
  static constexpr const char* kStartSound = "se_1004.mp3";
  static constexpr const char* kEndMovieNotification = "endMovie";
  static constexpr float kTitleCallDelay = 0.5f;

  CCBSceneTitle();
  ~CCBSceneTitle() override;
  static CCBSceneTitle* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // The layout's "pressedStart:", "pressed:" (data transfer), "cacheClear" and "contact".
  void pressedStart(CCObject* sender);
  void pressed(CCObject* sender, CCControlEvent event);
  void cacheClear(CCObject* sender, CCControlEvent event);
  void contact(CCObject* sender, CCControlEvent event);

  // The popups' answers.
  void pressedPopupPositiveButton(CCBPartsPopupMaster* popup) override;
  void pressedPopupNegativeButton(CCBPartsPopupMaster* popup) override;
  bool getCellTouched(CCBPartsPopupMaster* /*popup*/, CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {
    return false;
  }
  // The server warning has closed.
  void endClosePopupAnimation(CCBPartsPopupBase* popup, PopupBaseTypes::eButtonType type) override;

  void playMovie();
  void endMovie(CCObject* sender = nullptr);
  // The title call.
  void playVoice(float dt = 0);
  // The character whose title call plays: 38 without playable characters or before the first
  // mission's guide is over, else one drawn from the characters and 999.
  static int titleCallCharacter();
  // The file of that character's title call, or the fallback when it has none or it is missing.
  static std::string titleCallFile(int characterId);

  // The chain's requests to the screen.
  void showTransferQuestion(const std::string& accountName) override;
  void showWarning(const std::string& message) override;
  void playSceneOut() override;

  TitleLoginChain& loginChain() { return m_chain; }

 private:
  void placeBackground();
  void popupPolicyAgreement();
  void popupPolicyList();
  void openMaintenancePage();
  void openForceUpdate();
  // Writes the contact block to the support log and opens the mail with every log file.
  static void openContactWithLogs();
  static void addToRunningScene(CCNode* node, int tag);
  // The opening, unless a maintenance page or a forced update has to show instead.
  void openingOrNotice();

  engine::RetainPtr<Zorvik::CCB::Parts::CCBScenePartsTitleStart> m_startLayer;
  engine::RetainPtr<CCNode> m_changeBackImageNode;
  engine::RetainPtr<CCLabelTTF> m_versionLabel;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_cacheButton;
  engine::RetainPtr<CCBPartsButtonSoundTap> m_contactButton;
  engine::RetainPtr<CCControlButton> m_dataTransitionButton;
  // Not retained: the reader's manager lives as long as the layout's root.
  CCBAnimationManager* m_animationManager { nullptr };
  TitleLoginChain m_chain { this };
};

class CCBSceneTitleBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTitleBuilderLoader, CCBSceneTitle, CCLayerLoader> {};
