// @file A mini item's detail panel: name, thumbnail, parameters with their sum, category badges and skill name.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumb.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumbDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from "CCBPartsVothItemCell", or from "CCBPartsVothItemContainer" as a popup body. A tap
// on its thumbnail is passed on to the cell's delegate.
class CCBPartsVothItemCell : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBPartsVothItemThumbDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsVothItemCell";
  static constexpr const char* kContainerLayout = "CCBPartsVothItemContainer";
  static constexpr int kCategorySlots = 3;

  static CCBPartsVothItemCell* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothItemCell* createFromCCB(const char* layout = kLayout);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void pressedVothItemThumb(CCBPartsVothItemThumb* thumb) override;

  // Not owned.
  void setDelegate(CCBPartsVothItemThumbDelegate* delegate) { m_delegate = delegate; }
  // An empty id hides the panel; an unknown owned item or master row is logged and changes
  // nothing. With `withSkillEffect` the figures are the item's worth as a main item.
  void setVothItem(const std::string& userMinivothItemId, bool removeNewlines, bool withSkillEffect);
  // 0 hides the thumbnail's picture and add mark, 1 shows only the add mark, 2 only the picture.
  void setStatus(int status);

  const std::string& getUserMinivothItemId() const { return m_userMinivothItemId; }
  int getStatus() const { return m_status; }
  CCNode* getRootNode() const { return m_root.get(); }
  CCLabelTTF* getLabel(const char* member) const;
  CCSprite* getCategorySprite(int slot) const;
  CCBPartsVothItemThumb* getThumb() const { return m_thumb.get(); }

 private:
  std::string m_userMinivothItemId;
  int m_status { 0 };
  CCBPartsVothItemThumbDelegate* m_delegate { nullptr };

  engine::RetainPtr<CCNode> m_root;
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCBPartsVothItemThumb> m_thumb;
  engine::RetainPtr<CCLabelTTF> m_total;
  engine::RetainPtr<CCLabelTTF> m_love;
  engine::RetainPtr<CCLabelTTF> m_trust;
  engine::RetainPtr<CCLabelTTF> m_friendship;
  engine::RetainPtr<CCSprite> m_category[kCategorySlots];
  engine::RetainPtr<CCLabelTTF> m_skill;
};

class CCBPartsVothItemCellBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothItemCellBuilderLoader, CCBPartsVothItemCell,
                                                   CCNodeLoader> {};
