// @file The big texts over one side of the guild-battle screen.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsGvgBattleTerop.ccbi": the text of a type runs the timeline "text<type>".
class CCBPartsGvgBattleTerop : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleTerop";

  static CCBPartsGvgBattleTerop* create(CCNode* parent, CCBReader* reader);

  void showTeropText(int type);
  static std::string textTimeline(int type) { return "text" + std::to_string(type); }

};

class CCBPartsGvgBattleTeropBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleTeropBuilderLoader, CCBPartsGvgBattleTerop, CCNodeLoader> {};
