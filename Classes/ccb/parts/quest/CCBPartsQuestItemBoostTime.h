// @file The count-down label to an end time: the remaining time as text, rewritten as it goes down, and one report at the end.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/ccTypes.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsQuestItemBoostTimeDelegate;
class CCLabelTTF;
class CCSprite;

// Placed by its owner's layout (or read alone from a badge layout whose root it is). The clock
// is read at every drawing while the label is visible; the text only ever counts down.
class CCBPartsQuestItemBoostTime : public CCNode, public CCBMemberVariableAssigner {
 public:
  enum eTEXT_MODE { eTEXT_MODE_CLOCK = 0, eTEXT_MODE_REST = 1 };
  enum eANIME_TYPE { eANIME_TYPE_LOOP = 0, eANIME_TYPE_TIMEOUT = 1 };

  static CCBPartsQuestItemBoostTime* create(CCNode* parent, CCBReader* reader);
  // Reads a layout whose root is the label; null when it cannot be read.
  static CCBPartsQuestItemBoostTime* createFromCCB(const char* layout);
  // The text for `seconds` left: mode 1 "59:59", "残り1h", "残り2日"; other modes "59:59", "1:05:09".
  static std::string textFor(long seconds, int mode);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void draw() override;

  // Stores both and shows the remaining time at once.
  void setLimitTime(long endTime, int mode);
  void playAnimation(eANIME_TYPE type);
  void setLabelPositionBy(const CCPoint& offset);
  void setFontSize(float size);
  void setFontColor(const ccColor3B& color);
  void setBgSprite(const char* path);
  // Not retained.
  void setDelegate(CCBPartsQuestItemBoostTimeDelegate* delegate) { m_delegate = delegate; }

  CCLabelTTF* getLabel() const { return m_label.get(); }
  long getLimitTime() const { return m_endTime; }
  int getTextMode() const { return m_mode; }

 private:
  long remaining() const;
  void show(long seconds);

  engine::RetainPtr<CCLabelTTF> m_label;
  engine::RetainPtr<CCSprite> m_bgSprite;
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsQuestItemBoostTimeDelegate* m_delegate { nullptr };
  long m_endTime { 0 };
  long m_lastShown { -1 };
  int m_mode { eTEXT_MODE_CLOCK };
  bool m_expiryReported { false };
};

class CCBPartsQuestItemBoostTimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestItemBoostTimeBuilderLoader, CCBPartsQuestItemBoostTime,
                                                   CCNodeLoader> {};
