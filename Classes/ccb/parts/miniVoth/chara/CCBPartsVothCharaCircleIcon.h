// @file A mini character inside a round mask: the live figure or its thumbnail, or the vacancy image.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBPartsVothChara;

// Read from "CCBPartsVothCharaCircleIcon"; the masked content goes into "ccbNodeMaskChara_".
class CCBPartsVothCharaCircleIcon : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eType { kTypeChara = 0, kTypeThumbnail = 1 };
  static constexpr const char* kLayout = "CCBPartsVothCharaCircleIcon";
  static constexpr const char* kMaskImage = "ui_minivoth_pvp_bg_001.png";
  static constexpr const char* kVacancyImage = "ui_minivoth_chara_vacancy_002.png";
  static constexpr float kThumbnailMaskScale = 0.99f;
  static constexpr float kThumbnailScale = 0.825f;
  static constexpr float kCharaMaskScale = 0.98f;
  static constexpr float kCharaScale = 0.6f;
  static constexpr float kCharaX = 2.0f;

  static CCBPartsVothCharaCircleIcon* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothCharaCircleIcon* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // An id below 1 shows the vacancy image.
  void createIcon(eType type, int minivothCharacterId, bool faceRight);
  void setNonDataIcon();

  CCNode* getMaskHolder() const { return m_holder.get(); }
  // The live figure of a type-0 icon; null otherwise.
  CCBPartsVothChara* getChara() const { return m_chara; }

 private:
  CCNode* makeMask(float scale) const;

  engine::RetainPtr<CCNode> m_holder;
  CCBPartsVothChara* m_chara { nullptr };  // held by the holder's clipping node
};

class CCBPartsVothCharaCircleIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaCircleIconBuilderLoader,
                                                   CCBPartsVothCharaCircleIcon, CCNodeLoader> {};
