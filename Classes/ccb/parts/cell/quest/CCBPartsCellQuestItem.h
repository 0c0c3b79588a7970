// @file An item row of the list popup: icon, name, points and detail.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

class CCLabelTTF;
class CCSprite;

namespace Zorvik::CCB::Parts::Cell {

class CCBPartsCellQuestItem : public CCLayer, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kGoldBackground = "ui_popup_list_gold_001.png";

  static CCBPartsCellQuestItem* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellQuestItem".
  static CCBPartsCellQuestItem* createFromCCB();
  ~CCBPartsCellQuestItem() override;

  bool init() override { return CCLayer::init(); }
  virtual void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setData(const char* name, const char* point, const char* detail);
  // The points and their caption, shown or hidden together.
  void setVisiblePointLabel(bool visible);
  // The gold background when true; false changes nothing.
  void setBackGroundImage(bool gold);
  // Empties the icon holder, then holds the node (detached from its parent first), if any.
  void setImageObject(CCNode* node);
  void setTexture(const char* fileName);

  CCLabelTTF* getItemName() const { return m_itemName.get(); }
  CCLabelTTF* getPoint() const { return m_point.get(); }
  CCNode* getThumbnail() const { return m_thumbnail.get(); }

 private:
  engine::RetainPtr<CCSprite> m_spriteCell;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCLabelTTF> m_pointLabel;
  engine::RetainPtr<CCLabelTTF> m_itemName;
  engine::RetainPtr<CCLabelTTF> m_detail;
  engine::RetainPtr<CCNode> m_thumbnail;
};

class CCBPartsCellQuestItemBuilderLoader
    : public PartBuilderLoader<CCBPartsCellQuestItemBuilderLoader, CCBPartsCellQuestItem, CCLayerLoader> {};

}  // namespace Zorvik::CCB::Parts::Cell
