// @file Popup content: the badge earned as a cumulative PvP event-point reward.
#pragma once

#include <string>

#include "Classes/Work/PvpEventReward.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

// Declares a popup panel that shows a badge with a title, a picture, the points reached and a
// name. Loading the layout creates the part and hands it its nodes by name; only then does
// setBadgeInfo have something to write to. It takes either a reward record or ready-made values,
// and the first form ends in the second.
class CCLabelTTF;
class CCSprite;

class CCBPartsContainerRewardBadgeGet : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsContainerRewardBadgeGet";
  static constexpr const char* kTitle = "累計対抗戦pt報酬";

  struct TBadgeInfo {
    std::string title;
    // Empty keeps the sprite's present picture.
    std::string imageFileName;
    int point { 0 };
    std::string name;
  };

  static CCBPartsContainerRewardBadgeGet* create(CCNode* parent, CCBReader* reader);
  // Null when loading yields no part of this type.
  static CCBPartsContainerRewardBadgeGet* createFromCCB();

  ~CCBPartsContainerRewardBadgeGet() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The reward's image and name, the fixed title and the points reached.
  void setBadgeInfo(const Work::PvpEventReward& reward);
  void setBadgeInfo(const TBadgeInfo& info);

  CCLabelTTF* getTitleLabel() const { return m_title.get(); }
  CCSprite* getBadgeSprite() const { return m_badge.get(); }
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCLabelTTF* getNameLabel() const { return m_name.get(); }

 private:
  // Each bound node is retained by the part, and is null until the layout supplies it, so the
  // getters can return null.
  engine::RetainPtr<CCLabelTTF> m_title;
  engine::RetainPtr<CCSprite> m_badge;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCLabelTTF> m_name;
};

class CCBPartsContainerRewardBadgeGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsContainerRewardBadgeGetBuilderLoader,
                                                   CCBPartsContainerRewardBadgeGet, CCNodeLoader> {};
