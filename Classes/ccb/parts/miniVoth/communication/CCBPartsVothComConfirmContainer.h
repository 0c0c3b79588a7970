// @file The content of the communication confirmations: starting one (its duration and a limited-time note) or the one running (its remaining time).
#pragma once

#include <functional>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from "CCBPartsVothComConfirmContainer". The running kind counts the remaining time down
// every second on the game clock; when it falls below 0 it shows "00:00:00", stops and calls
// the owner's ended callback (the popup closes itself there).
class CCBPartsVothComConfirmContainer : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothComConfirmContainer";
  enum eType { kTypeStart = 0, kTypeRunning = 1 };
  static constexpr float kSpecialTextRaise = 12;
  static constexpr float kSpecialImageRaise = 8;
  static constexpr float kSpecialIconGap = 8;

  static CCBPartsVothComConfirmContainer* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothComConfirmContainer* createFromCCB();
  bool init() override { return CCNode::init(); }
  void onExit() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // `end` is the running communication's end in game time (used by the running kind).
  void setData(eType type, int minivothCommunicationId, int minivothCharacterId, bool absent, long end);
  void setEndedCallback(std::function<void()> ended) { m_ended = std::move(ended); }

  bool isCounting() const { return m_counting; }
  CCLabelTTF* getTextLabel() const { return m_text.get(); }
  CCLabelTTF* getTimeLabel() const { return m_time.get(); }
  CCLabelTTF* getTimeTitleLabel() const { return m_timeTitle.get(); }
  CCLabelTTF* getSpecialLabel() const { return m_special.get(); }
  CCNode* getSpecialNode() const { return m_specialNode.get(); }
  CCSprite* getSpecialIcon() const { return m_specialIcon.get(); }
  CCSprite* getCharaImage() const { return m_charaImage.get(); }

 private:
  // The limited-time note of the start kind, when the character has one for the communication.
  void setSpecial(int minivothCommunicationId, int minivothCharacterId);
  void showRemaining();
  void tick(float delta);
  void stopCounting();

  long m_end { 0 };
  bool m_counting { false };
  std::function<void()> m_ended;
  engine::RetainPtr<CCLabelTTF> m_text;
  engine::RetainPtr<CCLabelTTF> m_time;
  engine::RetainPtr<CCLabelTTF> m_timeTitle;
  engine::RetainPtr<CCSprite> m_charaImage;
  engine::RetainPtr<CCNode> m_specialNode;
  engine::RetainPtr<CCSprite> m_specialIcon;
  engine::RetainPtr<CCLabelTTF> m_special;
};

class CCBPartsVothComConfirmContainerBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothComConfirmContainerBuilderLoader,
                                                   CCBPartsVothComConfirmContainer, CCNodeLoader> {};
