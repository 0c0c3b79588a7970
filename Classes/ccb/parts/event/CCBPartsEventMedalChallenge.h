// @file A medal challenge row: its title and its medals side by side, centred on the holder's
// place in the layout; its button opens the event's medal page.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCLabelTTF;
class CCBPartsEventDelegate;

class CCBPartsEventMedalChallenge : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventMedalChallenge";

  static CCBPartsEventMedalChallenge* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventMedalChallenge* createFromCCB();

  ~CCBPartsEventMedalChallenge() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // One medal per entry at x = (medal layout width, truncated) × index; then the holder moves
  // left by half the row's width so the row is centred on its layout place.
  void setEventTopBoxInfoList(const std::vector<Work::EventTopBoxInfo>& list);
  void setTitle(const std::string& title);
  void setEventId(int eventId) { m_eventId = eventId; }
  int getEventId() const { return m_eventId; }
  void setDelegate(CCBPartsEventDelegate* delegate) { m_delegate = delegate; }

  void pressedMedalChallenge(CCObject* sender, CCControlEvent event);

  CCNode* getAddTarget() const { return m_addTarget.get(); }
  CCLabelTTF* getTitleLabel() const { return m_title.get(); }

 private:
  engine::RetainPtr<CCNode> m_addTarget;
  engine::RetainPtr<CCLabelTTF> m_title;
  CCBPartsEventDelegate* m_delegate { nullptr };  // not owned
  int m_eventId { 0 };
};

class CCBPartsEventMedalChallengeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventMedalChallengeBuilderLoader,
                                                   CCBPartsEventMedalChallenge, CCNodeLoader> {};
