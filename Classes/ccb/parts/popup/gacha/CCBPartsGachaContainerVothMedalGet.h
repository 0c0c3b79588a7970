// @file The notice of mini-character medals obtained: the layout's sentences filled with the
// character's name and the medal count.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsGachaContainerVothMedalGet : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Filled texts are cut to this many bytes (never inside a character).
  static constexpr size_t kMaxBytes = 255;

  static CCBPartsGachaContainerVothMedalGet* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsGachaContainerVothMedalGet() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The character label (when the mini character exists) and the medal label.
  void setMedalInfo(int characterId, int count);

  // The layout text with its first `placeholder` ("%s" or "%d") replaced by `value` and "%%"
  // read as "%"; the text is never used as a format, so other '%' signs stay as they are.
  static std::string fillPlaceholder(const std::string& layoutText, const char* placeholder, const std::string& value);

  CCLabelTTF* getLabelHasChara() const { return m_labelHasChara.get(); }
  CCLabelTTF* getLabelMedal() const { return m_labelMedal.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_labelHasChara;
  engine::RetainPtr<CCLabelTTF> m_labelMedal;
};

class CCBPartsGachaContainerVothMedalGetBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGachaContainerVothMedalGetBuilderLoader,
                                                   CCBPartsGachaContainerVothMedalGet, CCNodeLoader> {};
