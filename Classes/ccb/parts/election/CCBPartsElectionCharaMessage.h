// @file The student's speech bubble: opens, shows the line and plays its voice, then closes.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsElectionCharaMessageDelegate;
class CCLabelTTF;

// The layout's timelines: "IN" opens the bubble, "OUT" closes it, "none" empties it and
// "defalut" (so named in the layout) is its resting state. The line is shown for the display
// time (kDefaultDisplaySeconds unless the owner sets the layout's own).
class CCBPartsElectionCharaMessage : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kIn = "IN";
  static constexpr const char* kOut = "OUT";
  static constexpr const char* kNone = "none";
  static constexpr const char* kDefault = "defalut";
  static constexpr float kFontSize = 12.0f;
  static constexpr float kDefaultDisplaySeconds = 3.0f;

  static CCBPartsElectionCharaMessage* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsElectionCharaMessage".
  static CCBPartsElectionCharaMessage* createFromCCB();
  ~CCBPartsElectionCharaMessage() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Prepares the line and, after `delay` seconds, opens the bubble; `keepOpen` keeps it open
  // when the line ends.
  void setMessage(const std::string& text, bool keepOpen, float delay);
  // The voice cue played when the line shows.
  void setVoice(const std::string& cue) { m_voice = cue; }
  // Shows the text and ends the line after the display time.
  void startMessage(const std::string& text);
  // Clears the text, closes the bubble unless it is kept open and tells the owner.
  void endMessage();

  // Not retained.
  void setDelegate(CCBPartsElectionCharaMessageDelegate* delegate) { m_delegate = delegate; }
  void setDisplaySeconds(float seconds) { m_displaySeconds = seconds; }
  const std::string& getText() const { return m_text; }
  const std::string& getVoice() const { return m_voice; }
  CCLabelTTF* getLabel() const { return m_label.get(); }

 private:
  void open(float dt);
  void endMessageAfterDisplay(float dt);
  void run(const char* sequence);
  void showText(const std::string& text);

  std::string m_text;
  std::string m_voice;
  bool m_keepOpen { false };
  float m_displaySeconds { kDefaultDisplaySeconds };
  CCBPartsElectionCharaMessageDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCLabelTTF> m_label;
};

class CCBPartsElectionCharaMessageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsElectionCharaMessageBuilderLoader,
                                                   CCBPartsElectionCharaMessage, CCNodeLoader> {};
