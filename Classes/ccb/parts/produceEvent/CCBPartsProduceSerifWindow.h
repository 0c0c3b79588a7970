// @file The produce play's serif window: the student's name and the line typed out after the
// window comes in.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsMessageText;
class CCBPartsProduceSerifWindowDelegate;
class CCLabelTTF;

class CCBPartsProduceSerifWindow : public CCNode,
                                   public CCBMemberVariableAssigner,
                                   public CCBAnimationManagerDelegate,
                                   public CCBPartsMessageTextDelegate {
 public:
  enum Timeline : int { kSerifIn = 0, kNull = 1 };
  // The line starts this long after `start`, or when "SerifIn" ends if that comes first.
  static constexpr float kStartDelay = 0.25f;

  static CCBPartsProduceSerifWindow* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsProduceSerifWindow() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  void endMessage() override;

  // Not owned; may be null.
  void setDelegate(CCBPartsProduceSerifWindowDelegate* delegate) { m_delegate = delegate; }

  // Plays "SerifIn", sets the name (when not empty) and the line; the line starts typing later.
  void start(const std::string& name, const std::string& text);
  // Replaces name and line and types the line at once.
  void changeLabel(const std::string& name, const std::string& text);
  void changeCharaName(const std::string& name);
  // Shows the whole line at once.
  void messageAllDraw();
  void playAnimation(int timeline);

  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCBPartsMessageText* getMessageText() const { return m_message.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }
  bool isWaitingToStart() const { return m_waitingToStart; }

 private:
  void setLine(const std::string& text);
  void startPendingLine();

  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCBPartsMessageText> m_message;
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsProduceSerifWindowDelegate* m_delegate { nullptr };
  bool m_waitingToStart { false };
};

class CCBPartsProduceSerifWindowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsProduceSerifWindowBuilderLoader,
                                                   CCBPartsProduceSerifWindow, CCNodeLoader> {};
