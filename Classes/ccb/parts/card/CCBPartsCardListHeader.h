// @file The card list header: filter, sort and display buttons with their names, and the card count.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCControlTypes.h"

// Declares the header node whose labels, buttons and holder nodes come from a layout instead of
// being made in code. The class is at once the node, the object that gives the layout its handlers
// and the object that receives its named nodes, so the members are filled while the layout is
// read, and the setters are of use only after that. A press takes the opposite way, from a button
// through `pressedButton` to the delegate, which learns only the tag. The nodes are held by
// retaining pointers, while the delegate is a plain pointer.
class CCBPartsCardListHeaderDelegate;
class CCControlButton;
class CCLabelTTF;

class CCBPartsCardListHeader : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsCardListHeader";

  ~CCBPartsCardListHeader() override;
  static CCBPartsCardListHeader* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsCardListHeader".
  static CCBPartsCardListHeader* createFromCCB();

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override;
  // A control handler takes the sender and the event, so `pressedButton` must keep that pair of
  // parameters to be usable as one.
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setFilterName(const char* name);
  void setSortName(const char* name);
  void setCountName(const char* name);
  // "count/capacity".
  void setCount(int count, int capacity);
  void setVisibleButton(bool visible);
  void setVisibleCount(bool visible);
  // The same priority for the four buttons.
  void setTouchPriority(int priority);
  // Not retained; it must outlive the header or be cleared.
  void setDelegate(CCBPartsCardListHeaderDelegate* delegate) { m_delegate = delegate; }

  // "pressedButton:" of all four buttons: tells the delegate the button's tag.
  void pressedButton(CCObject* sender, CCControlEvent event);

  // The getters lend plain pointers without passing on a reference. They give null for a member
  // that no layout node has been bound to.
  CCLabelTTF* getLabelFilter() const { return m_labelFilter.get(); }
  CCLabelTTF* getLabelSort() const { return m_labelSort.get(); }
  CCLabelTTF* getLabelCountName() const { return m_labelCountName.get(); }
  CCLabelTTF* getLabelCount() const { return m_labelCount.get(); }
  CCNode* getNodeButton() const { return m_nodeButton.get(); }
  CCNode* getNodeCount() const { return m_nodeCount.get(); }
  CCControlButton* getButtonFilter() const { return m_buttonFilter.get(); }
  CCControlButton* getButtonSort() const { return m_buttonSort.get(); }
  CCControlButton* getButtonDisp() const { return m_buttonDisp.get(); }

 private:
  engine::RetainPtr<CCNode> m_nodeButton;
  engine::RetainPtr<CCNode> m_nodeCount;
  // The fourth of the header's buttons, beside filter, sort and display, and the one button
  // without a getter.
  engine::RetainPtr<CCControlButton> m_buttonTouchGuard;
  engine::RetainPtr<CCControlButton> m_buttonFilter;
  engine::RetainPtr<CCControlButton> m_buttonSort;
  engine::RetainPtr<CCControlButton> m_buttonDisp;
  engine::RetainPtr<CCLabelTTF> m_labelFilter;
  engine::RetainPtr<CCLabelTTF> m_labelSort;
  engine::RetainPtr<CCLabelTTF> m_labelCountName;
  engine::RetainPtr<CCLabelTTF> m_labelCount;
  CCBPartsCardListHeaderDelegate* m_delegate { nullptr };  // not retained
};

// The loader passes itself as the first template argument, so the shared base can work with the
// concrete loader type. The second argument names the node class and the third the loader it
// builds on, here the one for plain nodes.
class CCBPartsCardListHeaderBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCardListHeaderBuilderLoader, CCBPartsCardListHeader,
                                                   CCNodeLoader> {};
