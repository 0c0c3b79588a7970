// @file The weather overlay (rain, snow, ...) of the school map and of the stories.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsSchoolMapWeatherDelegate;

// Read from a weather layout (each weather has its own file) with the member "ccbMask_". Its
// timelines: "in" (the weather arrives), "loop" (repeated while it lasts) and "out" (it leaves);
// after "in" comes "loop"; "loop" repeats until an out is requested, then "out" plays and the
// delegate hears its end.
class CCBPartsSchoolMapWeather : public CCNode,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate {
 public:
  enum AnimationType { kAnimationIn = 0, kAnimationLoop = 1, kAnimationOut = 2 };
  static constexpr const char* kClassName = "CCBPartsSchoolMapWeather";
  static constexpr const char* kIn = "in";
  static constexpr const char* kLoop = "loop";
  static constexpr const char* kOut = "out";

  static CCBPartsSchoolMapWeather* create(CCNode* parent, CCBReader* reader);
  // Reads the layout `file` (with or without ".ccbi"); null (logged) when it cannot be read.
  static CCBPartsSchoolMapWeather* createFromCCB(const std::string& file);
  static const char* timelineOf(int type);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Plays the timeline of `type`; "in" missing from the layout starts "loop". False (logged)
  // for an unknown type or a timeline the layout lacks.
  bool playAnimetion(int type);
  // "out" follows the running "in" or "loop" when it ends (at once when nothing plays; a
  // layout without "out" tells the delegate at once).
  void requestOutAnimation();
  // In a story the overlay stands over the story's own stage: the map's mask is hidden.
  void setNovelMask();

  void setDelegate(CCBPartsSchoolMapWeatherDelegate* delegate) { m_delegate = delegate; }
  bool isOutRequested() const { return m_outRequested; }
  CCNode* getMask() const { return m_mask.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  bool hasTimeline(const char* name) const;

  engine::RetainPtr<CCNode> m_mask;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the part as its user object
  CCBPartsSchoolMapWeatherDelegate* m_delegate { nullptr };
  bool m_outRequested { false };
  bool m_running { false };  // "in" or "loop" is playing
};

class CCBPartsSchoolMapWeatherBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapWeatherBuilderLoader, CCBPartsSchoolMapWeather,
                                                   CCNodeLoader> {};
