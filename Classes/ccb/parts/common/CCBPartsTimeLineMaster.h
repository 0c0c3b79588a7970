// @file A part that plays the timelines of its layout for its owner and says which one ended.
#pragma once

#include <functional>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;

namespace Zorvik {
namespace CCB {
namespace Parts {

class CCBPartsTimeLineMaster : public CCNode, public CCBMemberVariableAssigner, public CCBAnimationManagerDelegate {
 public:
  using Finished = std::function<void(const std::string& name)>;

  static CCBPartsTimeLineMaster* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // Binds nothing: every name is another assigner's.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void playTimeLine(const char* name);
  void setFinished(Finished finished) { m_finished = std::move(finished); }
  const std::string& getRunningName() const { return m_running; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  Finished m_finished;
  std::string m_running;
};

class CCBPartsTimeLineMasterBuilderLoader
    : public PartBuilderLoader<CCBPartsTimeLineMasterBuilderLoader, CCBPartsTimeLineMaster, CCNodeLoader> {};

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
