// @file The body of an interior's information popup and of its stock confirmation, and the empty stock part.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Read from "CCBPartsVothInteriorInfo": name, up to three category badges, picture, description.
class CCBPartsVothInteriorInfo : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // Layout name that createFromCCB loads.
  static constexpr const char* kLayout = "CCBPartsVothInteriorInfo";
  // Sizes the badge array, the loop that binds it and the list of types read from the master row.
  // That row supplies three types, so with a value of 4 the last type would be 0 and its badge
  // hidden.
  static constexpr int kCategories = 3;

  static CCBPartsVothInteriorInfo* create(CCNode* parent, CCBReader* reader);
  // Loads the layout and returns its root, or null if the root is not this class.
  static CCBPartsVothInteriorInfo* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // Called with each named node of the layout; setInteriorData relies on the nodes kept here.
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Call it on a part whose layout has been read. Nodes that are not bound yet are skipped, and
  // nothing fills them in later.
  void setInteriorData(int minivothInteriorId);
  // The getters hand out the bound nodes without giving up the part's own reference. Each can be
  // null when the layout did not bind that name.
  CCLabelTTF* getNameLabel() const { return m_name.get(); }
  CCLabelTTF* getInfoLabel() const { return m_info.get(); }
  // The index must be 0 to kCategories - 1, as it is not checked here. It is one less than the
  // number in the layout's name.
  CCSprite* getCategory(int index) const { return m_categories[index].get(); }
  CCSprite* getThumbnail() const { return m_thumbnail.get(); }

 private:
  // The RetainPtr members are null until onAssignCCBMemberVariable binds them.
  engine::RetainPtr<CCLabelTTF> m_name;
  engine::RetainPtr<CCSprite> m_thumbnail;
  // A slot whose type is below 1 keeps its sprite, which is only made invisible.
  engine::RetainPtr<CCSprite> m_categories[kCategories];
  engine::RetainPtr<CCLabelTTF> m_info;
};

// Read from "CCBPartsVothInteriorStockConfirm": the picture and "<name>を".
class CCBPartsVothInteriorStockConfirm : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorStockConfirm";

  static CCBPartsVothInteriorStockConfirm* create(CCNode* parent, CCBReader* reader);
  // Null when the layout's root is not this class, as with the information body.
  static CCBPartsVothInteriorStockConfirm* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Sets the picture, then the text. When the interior has no master row, the text from the layout
  // or the last call stays.
  void setInteriorData(int minivothInteriorId);
  CCLabelTTF* getConfirmLabel() const { return m_text.get(); }

 private:
  engine::RetainPtr<CCSprite> m_thumbnail;
  engine::RetainPtr<CCLabelTTF> m_text;
};

// Read from "CCBPartsVothInteriorStock": a layout with nothing of its own.
class CCBPartsVothInteriorStock : public CCNode {
 public:
  static constexpr const char* kLayout = "CCBPartsVothInteriorStock";
  // The class implements neither the selector resolver nor the member assigner, so it binds no
  // node and answers no button.
  static CCBPartsVothInteriorStock* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
};

// The template takes the loader class itself first, then the part it makes, then the loader it
// builds on. createFromCCB passes its loader() to the layout reading.
class CCBPartsVothInteriorInfoBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorInfoBuilderLoader, CCBPartsVothInteriorInfo,
                                                   CCNodeLoader> {};
class CCBPartsVothInteriorStockConfirmBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorStockConfirmBuilderLoader,
                                                   CCBPartsVothInteriorStockConfirm, CCNodeLoader> {};
class CCBPartsVothInteriorStockBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothInteriorStockBuilderLoader, CCBPartsVothInteriorStock,
                                                   CCNodeLoader> {};
