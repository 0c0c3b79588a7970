// @file The dealer's balloon on the casino top: its lines typed one after another.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBReader;
class CCBPartsMessageText;

// Read from "CCBPartsCharaBalloon" with the typing text "ccbMessageText_" and the timelines "IN"
// and "OUT". Once a line is typed the next follows 0.5 s later; the last line stays.
class CCBPartsCharaBalloon : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsMessageTextDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCharaBalloon";
  static constexpr float kNextLineDelay = 0.5f;

  static CCBPartsCharaBalloon* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCharaBalloon* createFromCCB();
  ~CCBPartsCharaBalloon() override;

  bool init() override { return CCNode::init(); }
  void onEnter() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void endMessage() override;

  // The dealer's text style: 210 points wide and `height` high, 12 points, dark brown, 0.04 s
  // a character, vertically centred.
  static void applyTextStyle(CCBPartsMessageText* text, float height);

  void setMessageList(const std::vector<std::string>& lines);
  void playMessageByList();
  void playAnime(bool in);

  CCBPartsMessageText* getMessageText() const { return m_text.get(); }
  size_t getIndex() const { return m_index; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void nextLine(float delta);

  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCBPartsMessageText> m_text;
  std::vector<std::string> m_lines;
  size_t m_index { 0 };
};

class CCBPartsCharaBalloonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCharaBalloonBuilderLoader, CCBPartsCharaBalloon, CCNodeLoader> {};
