// @file The header's one-line ticker: the newest member messages, oldest first, then random hints
// from its layout, one after the other without end.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/wish/WishMessageQueue.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCLabelTTF;

// Timelines "In" and "Flow"; the end of any but "In" shows the next text. The hints are the
// layout's custom properties whose names contain "hintMessage", in layout order.
class CCBPartsWishHeaderMessageArea : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishHeaderMessageArea";
  static constexpr const char* kHintPrefix = "hintMessage";
  static constexpr const char* kAnimName[] = { "In", "Flow" };

  static CCBPartsWishHeaderMessageArea* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishHeaderMessageArea() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  bool onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) override;
  // Empties the queue and shuffles the hints.
  void onEnter() override;
  void completedAnimationSequenceNamed(const char* name) override;

  void queueMessage(std::vector<std::string> messages);
  void showMemberMessage();

  const WishMessageQueue& getQueue() const { return m_queue; }
  // The hints as the layout lists them.
  const std::vector<std::string>& getLayoutHints() const { return m_hints; }
  CCLabelTTF* getLabel() const { return m_label.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCLabelTTF> m_label;
  std::vector<std::string> m_hints;
  WishMessageQueue m_queue;
};

class CCBPartsWishHeaderMessageAreaBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishHeaderMessageAreaBuilderLoader,
                                                   CCBPartsWishHeaderMessageArea, CCNodeLoader> {};
