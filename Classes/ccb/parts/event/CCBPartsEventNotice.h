// @file The PvP event's notice: one label per line of the form "$COLOUR$SIZE$text", stacked
// under the part's layout, which moves up above them.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsEventNotice : public CCNode,
                            public CCBSelectorResolver,
                            public CCBMemberVariableAssigner,
                            public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsEventNotice";
  static constexpr const char* kFont = "Helvetica-Bold";
  static constexpr float kLabelWidth = 300;
  static constexpr float kLabelX = 10;
  static constexpr float kTopMargin = 15;
  static constexpr const char* kMalformedLine = "m_event_infomationの構文が不正";

  static CCBPartsEventNotice* create(CCNode* parent, CCBReader* reader);
  static CCBPartsEventNotice* createFromCCB();

  // The pieces between separators from the left, the rest after the last one as the last
  // piece: "a$$b" gives "a", "", "b"; "abc$" gives "abc", ""; an empty text one empty piece.
  static std::vector<std::string> split(const std::string& text, const std::string& separator);
  static std::vector<std::string> split(const std::string& text, char separator);

  // One notice line read: its colour name, size and text; false for a line of fewer than four
  // pieces or whose size is not a positive whole number.
  struct Line {
    std::string colour;
    int size { 0 };
    std::string text;
  };
  static bool parseLine(const std::string& line, Line* out);

  ~CCBPartsEventNotice() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // A label per well-formed line; a malformed one is skipped with an assertion line. Then
  // every child moves up by the labels' heights + 15, and the part grows by those heights.
  void setDescription(const std::string& description);
};

class CCBPartsEventNoticeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsEventNoticeBuilderLoader, CCBPartsEventNotice,
                                                   CCNodeLoader> {};
