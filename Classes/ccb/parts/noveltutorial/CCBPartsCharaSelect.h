// @file The profile card of a partner candidate: pictures, twelve profile lines, voice lines, close and choose.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/core/sound/SoundManagerDelegate.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares the card node that a CCB layout builds, and the loader the layout code uses to create
// it. The reader passes itself in through onLoadCCB, binds nodes by name through
// onAssignCCBMemberVariable and looks up button handlers through the two selector resolvers. The
// ends of timelines and of sounds come back through the animation and sound delegate overrides.
// The owner supplies the delegate and the candidate's dictionary through setDelegate and the
// number through setCharacterId, and the read-only getters expose the voice and display state.
class CCBAnimationManager;
class CCBPartsCharaSelectDelegate;
class CCControlButton;
class CCDictionary;
class CCSprite;

// Read from "CCBPartsCharaSelect.ccbi" and filled from the candidate's dictionary of
// "tutorialCharacterData.plist" when it enters.
class CCBPartsCharaSelect : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate,
                            public SoundManagerForAdx2Delegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCharaSelect";
  static constexpr int kProfileLines = 12;
  static constexpr int kTagCloseNode = 10, kTagCloseButton = 11, kTagSelectNode = 20, kTagSelectButton = 21;
  // Each highlight tag is its button's tag plus 1000: 11 gives 1011 and 21 gives 1021. Keep the
  // pairs in step when a button tag changes.
  static constexpr int kTagCloseHighlight = 1011, kTagSelectHighlight = 1021;
  // Opacity runs from 0 to 255, so 100 is about 39 percent.
  static constexpr GLubyte kHighlightOpacity = 100;
  static constexpr const char* kNoAnimationText = "指定したアニメーションがありません";
  static constexpr const char* kIdleTimeline = "SceneIdle";

  static CCBPartsCharaSelect* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCharaSelect* createFromCCB();
  ~CCBPartsCharaSelect() override;

  // The layout's nodes are not bound yet when init runs, so nothing here may touch the RetainPtr
  // members.
  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void finishSoundAdx2WithFileName(int soundId, std::string fileName) override;

  // Keeps the delegate and retains the candidate's dictionary.
  void setDelegate(CCBPartsCharaSelectDelegate* delegate, CCDictionary* candidate);
  // CCBPartsCharaSelectDelegate::closeWindow takes 0 as a plain close, so a candidate that can be
  // chosen needs a number other than 0.
  void setCharacterId(unsigned candidate) { m_candidate = candidate; }
  void playAnimetion(const char* name);

  // "changeBtn", "voiceBtn", "closeBtn", "selectBtn".
  void changeBtn(CCObject* sender, CCControlEvent event);
  void voiceBtn(CCObject* sender, CCControlEvent event);
  void closeBtn(CCObject* sender, CCControlEvent event);
  void selectBtn(CCObject* sender, CCControlEvent event);

  bool isVoicePlaying() const { return m_voicePlaying; }
  size_t getVoiceIndex() const { return m_voiceIndex; }
  const std::string& getLastVoice() const { return m_lastVoice; }
  bool isCombatShown() const { return m_combat; }
  // The pointer is borrowed: the card keeps its own reference, and a caller that stores the node
  // must retain it.
  CCNode* getProfileTextNode() const { return m_profileTextNode.get(); }

 private:
  std::string text(const char* key) const;
  void showPicture(CCSprite* sprite, const std::string& image);
  void voiceEnded();
  void pressedEdge(int highlightTag, CCControlEvent event, int report);

  // This pointer and the delegate below are raw and hold no reference, unlike the RetainPtr
  // members. Whoever owns the delegate must keep it alive for as long as the card may report to
  // it.
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsCharaSelectDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCDictionary> m_candidateData;
  engine::RetainPtr<CCSprite> m_chara;
  engine::RetainPtr<CCSprite> m_charaNameSprite;
  engine::RetainPtr<CCNode> m_charaName;
  engine::RetainPtr<CCSprite> m_profile;
  engine::RetainPtr<CCSprite> m_profileSprite;
  engine::RetainPtr<CCNode> m_profileTextNode;
  engine::RetainPtr<CCControlButton> m_voiceButton;
  unsigned m_candidate { 0 };
  size_t m_voiceIndex { 0 };
  std::string m_lastVoice;
  bool m_voicePlaying { false };
  bool m_combat { false };
  bool m_filled { false };
};

// The loader names itself as the first template argument, then the part it creates, then the
// loader for the part's base class. CCNodeLoader goes with CCNode here; a part derived from
// CCLayer takes CCLayerLoader instead.
class CCBPartsCharaSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCharaSelectBuilderLoader, CCBPartsCharaSelect, CCNodeLoader> {};
