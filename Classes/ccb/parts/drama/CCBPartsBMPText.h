// @file A bitmap-font text that types itself out one character at a time, with a fade and two small animations.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCLabelBMFont;

// Told once when a typed text is complete.
class CCBPartsBMPTextListener {
 public:
  virtual ~CCBPartsBMPTextListener() = default;
  virtual void messageComplete() = 0;
};

// The text is counted in UTF-8 characters. playMessage() shows one more character every
// time-per-character seconds; the text is complete (and the listener told) when the elapsed time
// reaches length × time per character, so an empty text completes on its first update.
// messageAllDraw() shows the whole text at once without marking it complete.
class CCBPartsBMPText : public CCNode,
                        public CCBSelectorResolver,
                        public CCBMemberVariableAssigner,
                        public CCBAnimationManagerDelegate {
 public:
  static constexpr float kDefaultSecondsPerCharacter = 0.1f;
  static constexpr float kFadeRate = 0.8f;

  static CCBPartsBMPText* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  virtual void setMessage(const char* text);
  virtual void playMessage();
  virtual void updateMessage(float dt);
  virtual void messageAllDraw();
  // 0: three jumps of 5 points over 1 s; 1: three pulses (scale by 2, then by 0.5, 0.15 s each).
  virtual void playTextAnimation(int kind);
  // Call before setMessage, which uses it for the total time.
  virtual void setUpdateTime(float seconds) { m_secondsPerCharacter = seconds; }
  void setOpacity(GLubyte opacity) override;
  void actionFade(float seconds, GLubyte opacity);

  void setListener(CCBPartsBMPTextListener* listener) { m_listener = listener; }
  bool isFinished() const { return m_finished; }
  int getLength() const { return m_length; }
  float getTotalTime() const { return m_totalTime; }
  CCLabelBMFont* getLabel() const { return m_label.get(); }
  // What the label shows now.
  std::string shownText();

 private:
  void stopUpdates();
  void showCharacters(int count);

  engine::RetainPtr<CCLabelBMFont> m_label;
  std::string m_text;
  int m_length { 0 };
  float m_secondsPerCharacter { kDefaultSecondsPerCharacter };
  float m_elapsed { 0.0f };
  float m_totalTime { 0.0f };
  bool m_finished { false };
  CCBPartsBMPTextListener* m_listener { nullptr };
};

class CCBPartsBMPTextBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsBMPTextBuilderLoader, CCBPartsBMPText, CCNodeLoader> {};
