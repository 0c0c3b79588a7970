// @file One row of the converge screen's material list: the item's tile, name, what it does and
// how many are owned and needed.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsCellMaterialItemDelegate;
class CCBPartsThumb;
class CCControlButton;
class CCLabelTTF;

class CCBPartsCellMaterialItem : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCellMaterialItem";

  enum eITEM_TYPE {
    kItemTypeAwakening = 0,
    kItemTypeBelovedLimitBreak = 1,
  };

  ~CCBPartsCellMaterialItem() override;
  static CCBPartsCellMaterialItem* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCellMaterialItem".
  static CCBPartsCellMaterialItem* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setData(eITEM_TYPE type, const char* imagePath, const char* name, int owned, int need, bool selected, int value);
  // A non-zero `selectNumber` shows on the tile; otherwise the tile's mark follows `selected`.
  void setSelect(bool selected);
  // Not retained.
  void setDelegate(CCBPartsCellMaterialItemDelegate* delegate) { m_delegate = delegate; }
  // "pressedCell:".
  void pressedCell(CCObject* sender, CCControlEvent event);

  // The sentence under the name and the count label's text.
  static std::string infoText(eITEM_TYPE type, int owned, int need);
  static std::string countText(int owned, int need);

  CCLabelTTF* getLabelItemName() const { return m_labelItemName.get(); }
  CCLabelTTF* getLabelItemInfo() const { return m_labelItemInfo.get(); }
  CCLabelTTF* getLabelCount() const { return m_labelCount.get(); }
  CCControlButton* getControlButton() const { return m_controlButton.get(); }
  CCBPartsThumb* getThumb() const { return m_thumb.get(); }

  // 1 while the material is chosen, else 0; written by the converge screen.
  int selectNumber { 0 };

 private:
  void createThumb();

  engine::RetainPtr<CCNode> m_nodeIcon;
  engine::RetainPtr<CCLabelTTF> m_labelItemName;
  engine::RetainPtr<CCLabelTTF> m_labelItemInfo;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  engine::RetainPtr<CCControlButton> m_controlButton;
  engine::RetainPtr<CCBPartsThumb> m_thumb;
  CCBPartsCellMaterialItemDelegate* m_delegate { nullptr };  // not retained
  eITEM_TYPE m_type { kItemTypeAwakening };
  int m_value { 0 };
};

class CCBPartsCellMaterialItemBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellMaterialItemBuilderLoader, CCBPartsCellMaterialItem,
                                                   CCNodeLoader> {};
