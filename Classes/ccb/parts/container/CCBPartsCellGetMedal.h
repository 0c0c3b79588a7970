// @file One box medal won in a PvP battle: the medal's image and "×count".
#pragma once

#include <string>

#include "Classes/Work/PvpRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCLabelTTF;
class CCSprite;

class CCBPartsCellGetMedal : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCellGetMedal";

  struct TMedalGet {
    std::string text;
    std::string imageFileName;
    int count { 0 };
  };

  static CCBPartsCellGetMedal* create(CCNode* parent, CCBReader* reader);
  static CCBPartsCellGetMedal* createFromCCB();

  ~CCBPartsCellGetMedal() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The medal's image comes from the event's item row of that medal; a missing row leaves the
  // layout's sprite and logs it.
  void setMedal(const Work::PvpBoxMedal& medal, int eventId);
  void setMedal(const TMedalGet& medal);

  CCSprite* getMedalSprite() const { return m_medal.get(); }
  CCLabelTTF* getCountLabel() const { return m_count.get(); }

 private:
  engine::RetainPtr<CCSprite> m_medal;
  engine::RetainPtr<CCLabelTTF> m_count;
};

class CCBPartsCellGetMedalBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellGetMedalBuilderLoader, CCBPartsCellGetMedal,
                                                   CCNodeLoader> {};
