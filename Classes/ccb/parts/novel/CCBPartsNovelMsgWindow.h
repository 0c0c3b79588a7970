// @file The story's message window: name plate, typed message, "next" and "auto" icons, voice mark.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsMessageText;
class CCBPartsNovelIcon;
class CCBPartsNovelMsgWindowDelegate;
class CCLabelTTF;
class CCSprite;

// The window types a text through its message-text member and counts it complete when the
// text ends, or at once on a tap or messageAllDraw (the delegate hears of each text once).
// Window timelines: "In", "Idle", "Out", and "typeOpacity" for the translucent window. Unless
// translucent, the text and both icons follow the name label's opacity every frame, so that
// they fade with "In" and "Out".
class CCBPartsNovelMsgWindow : public CCNode,
                               public CCBSelectorResolver,
                               public CCBMemberVariableAssigner,
                               public CCBAnimationManagerDelegate,
                               public CCBPartsMessageTextDelegate {
 public:
  enum EMessageSpeedType { kSpeedSlow = 0, kSpeedNormal = 1, kSpeedFast = 2, kSpeedFaster = 3, kSpeedInstant = 4 };
  enum EFontType { kFontSmall = 0, kFontMedium = 1, kFontLarge = 2 };
  enum EWindowType { kWindowClosed = 0, kWindowOpen = 1, kWindowTranslucent = 2 };

  static constexpr float kDefaultSecondsPerCharacter = 0.06f;
  static constexpr float kTapSecondsPerCharacter = 0.001f;
  static constexpr float kDefaultFontSize = 14.0f;
  static const ccColor3B kDefaultTextColor;

  static CCBPartsNovelMsgWindow* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void draw() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void endMessage() override;

  // Seconds per character of a speed type (0.06 for an unknown one); the font size of a font
  // type (below 0 for an unknown one, which leaves the size as it is).
  static float secondsPerCharacter(int speedType);
  static float fontSizeFor(int fontType);

  void initialize();
  void setWindowType(int type);
  bool isVisibleWindow() const;
  // Types the text (a null name keeps the name plate).
  void changeLabel(const char* name, const char* text);
  // Runs "In" and sets the text without typing it.
  void start(const char* name, const char* text);
  void changeCharaName(const char* name);
  void setTextSpeed(int type, bool keep);
  void setTextFontSize(int type);
  void setTextFontColor(const ccColor3B& color);
  void setTextPosition(const CCPoint& position);
  void resetTextPosition();
  void playTextAnimation(int animation);
  // 0 "In", 1 "Idle", 2 "Out".
  void playAnimation(int number);
  // Completes a text that is still typing.
  void tap();
  void messageAllDraw();
  void setVisibleAutoIcon(bool on);
  void setVoiceMark(bool on);
  void setNameNodeVisible(bool visible);
  void stillImageSetting(bool on);
  void setDelegate(CCBPartsNovelMsgWindowDelegate* delegate) { m_delegate = delegate; }

  bool isComplete() const { return m_complete; }
  bool isAnimating() const { return m_animating; }
  bool isTranslucent() const { return m_translucent; }
  bool isAutoIconShown() const { return m_autoIcon; }
  float getKeptSpeed() const { return m_keptSpeed; }
  CCBPartsMessageText* getMessageText() const { return m_messageText.get(); }
  CCLabelTTF* getLabelName() const { return m_labelName.get(); }
  CCBPartsNovelIcon* getIconNext() const { return m_iconNext.get(); }
  CCBPartsNovelIcon* getIconAuto() const { return m_iconAuto.get(); }
  CCSprite* getVoiceMark() const { return m_voiceMark.get(); }
  CCSprite* getNameBack() const { return m_nameBack.get(); }
  CCSprite* getTextBg() const { return m_textBg.get(); }

 private:
  void applyTextDefaults();
  void runTimeline(const char* name);
  void reportMissingMembers() const;

  engine::RetainPtr<CCSprite> m_nameBack;
  engine::RetainPtr<CCLabelTTF> m_labelName;
  engine::RetainPtr<CCSprite> m_textBg;
  engine::RetainPtr<CCBPartsMessageText> m_messageText;
  engine::RetainPtr<CCBPartsNovelIcon> m_iconNext;
  engine::RetainPtr<CCBPartsNovelIcon> m_iconAuto;
  engine::RetainPtr<CCSprite> m_voiceMark;
  CCBAnimationManager* m_animationManager { nullptr };  // not retained

  bool m_complete { true };
  bool m_autoIcon { false };
  bool m_animating { false };
  bool m_translucent { false };
  // The mark was asked for (it stays visible while its fade-out runs).
  bool m_voiceMarkOn { false };
  float m_keptSpeed { kDefaultSecondsPerCharacter };
  std::string m_lastCompleted;
  CCBPartsNovelMsgWindowDelegate* m_delegate { nullptr };
};

class CCBPartsNovelMsgWindowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsNovelMsgWindowBuilderLoader, CCBPartsNovelMsgWindow,
                                                   CCNodeLoader> {};
