// @file The PvP rank emblem that every PvP screen places.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBReader;
class CCLabelTTF;
class CCSprite;

namespace Zorvik {

// Read from "CCBPartsPvpTitleName.ccbi"; the balloon and tooltip are the layout's.
class CCBPartsPvpTitleName : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpTitleName";
  // Normal ranks above this use the second image series.
  static constexpr int kLastFirstSeriesRank = 18;
  // A normal rank that has no image: the first series ends at 18 and the second starts at 20.
  static constexpr int kRankWithoutImage = 19;

  static CCBPartsPvpTitleName* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsPvpTitleName* createFromCCB();

  // The emblem image of a rank: "ui_pvp_season_rank_%03d.png" of a season rank,
  // "ui_pvp_rank2_%03d.png" of rank - 20 above rank 18, else "ui_pvp_rank_%03d.png" of 20 - rank.
  // Empty for a rank whose number would be negative (rank 19).
  static std::string imageNameForRank(int id, bool season);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the emblem of the rank. A season emblem answers true; a normal one answers whether its
  // downloaded image exists. A rank without an image hides the emblem and answers false.
  bool setTitleId(int id, bool season);

  CCSprite* getSpriteRank() const { return m_spriteRank.get(); }
  const std::string& getImageName() const { return m_imageName; }

 private:
  engine::RetainPtr<CCSprite> m_spriteRank;
  engine::RetainPtr<CCSprite> m_spriteBaloon;
  engine::RetainPtr<CCLabelTTF> m_labelTooltip;
  std::string m_imageName;
};

class CCBPartsPvpTitleNameBuilderLoader
    : public CCB::Parts::PartBuilderLoader<CCBPartsPvpTitleNameBuilderLoader, CCBPartsPvpTitleName, CCNodeLoader> {};

}  // namespace Zorvik
