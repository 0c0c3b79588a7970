// @file The page of one PvP deck: its name with the edit box, the active mark, power and cost,
// the cooperation-bonus count, and the front and back groups.
#pragma once

#include <functional>
#include <string>

#include "Classes/Work/PvpDeckRecords.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckBackGroupDelegate.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroupDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"
#include "engine/ui/CCEditBox.h"

class CCBPartsCellPvpDeckFormDelegate;
class CCBPartsPvpDeckBackGroup;
class CCBPartsPvpDeckFrontGroup;
class CCBReader;
class CCLabelBMFont;
class CCLabelTTF;
class CCScrollView;
class CCSprite;

// Read from "CCBPartsCellPvpDeckForm.ccbi". It shows the deck it is given (not owned) and sends
// a new name to its delegate, which saves it.
class CCBPartsCellPvpDeckForm : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCEditBoxDelegate,
                                public CCBPartsPvpDeckFrontGroupDelegate,
                                public CCBPartsPvpDeckBackGroupDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsCellPvpDeckForm";
  static constexpr const char* kEmptyNameText = "名前を入力してください。";
  static constexpr ccColor3B kNameColor { 0, 122, 208 };
  // The number of cooperation bonuses of a deck (deck number, use type); 0 until the card
  // services provide one.
  using CoopBonusCounter = std::function<int(int deckNo, int useType)>;
  static void setCoopBonusCounter(CoopBonusCounter counter);

  static CCBPartsCellPvpDeckForm* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsCellPvpDeckForm* createFromCCB();
  ~CCBPartsCellPvpDeckForm() override;

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  // Builds the name edit box on the bar's background.
  void onEnter() override;

  // Deck number index + 1; with fill the page shows the deck and the stored thumbnail status.
  void setDeckData(const Work::PvpDeck* deck, int index, int useType, bool fill);
  virtual void updateList();
  void updateActiveInfo();
  void removeCard();
  void setScrollView(CCScrollView* view) { m_scrollView = view; }
  void setDelegate(CCBPartsCellPvpDeckFormDelegate* delegate) { m_delegate = delegate; }
  int getDeckNo() const { return m_deckNo; }

  // The name with whole UTF-8 characters dropped from its end while the label is at least half
  // as wide as the background.
  std::string fitName(const std::string& name);
  // The same rule over any width measure (an empty text always fits).
  static std::string fitName(const std::string& name, float limit, const std::function<float(const std::string&)>& measure);

  void changeNameClicked(CCObject* sender, CCControlEvent event);
  void pressedDisplaySwitch(CCObject* sender, CCControlEvent event);
  void pressedSort(CCObject* sender, CCControlEvent event);

  void editBoxEditingDidBegin(CCEditBox* box) override;
  void editBoxEditingDidEnd(CCEditBox* box) override;
  void editBoxReturn(CCEditBox* /*box*/) override {}

  void onSingleTap(int group) override;
  void onSingleTapFromBackGroup() override;

  CCEditBox* getEditBox() const { return m_editBox.get(); }
  CCLabelTTF* getNameLabel() const { return m_labelDeckName.get(); }
  CCSprite* getSelectMark() const { return m_selectMark.get(); }
  CCLabelTTF* getFrontAttackLabel() const { return m_frontAtk.get(); }
  CCLabelTTF* getFrontDefenceLabel() const { return m_frontDef.get(); }
  CCLabelTTF* getTotalAttackLabel() const { return m_backAtk.get(); }
  CCLabelTTF* getTotalDefenceLabel() const { return m_backDef.get(); }
  CCLabelTTF* getCostLabel() const { return m_partyCost.get(); }
  CCLabelBMFont* getCoopBonusLabel() const { return m_coopBonus.get(); }
  CCBPartsPvpDeckFrontGroup* getFrontGroup() const { return m_frontGroup.get(); }
  CCBPartsPvpDeckBackGroup* getBackGroup() const { return m_backGroup.get(); }

 protected:
  // How the power and cost numbers read: with a comma every three digits here.
  virtual std::string numberText(int value) const;
  // The current status type the display switch steps from.
  virtual int currentStatusType() const;
  void showName(const std::string& name);
  void showNumbers();
  void applyStatusType(int statusType);

  const Work::PvpDeck* m_deck { nullptr };  // the list's deck, not owned
  int m_deckNo { 0 };
  int m_useType { 1 };
  std::string m_deckName;
  CCBPartsCellPvpDeckFormDelegate* m_delegate { nullptr };  // not retained
  CCScrollView* m_scrollView { nullptr };                    // not retained
  engine::RetainPtr<CCSprite> m_selectMark;
  engine::RetainPtr<CCNode> m_nameBar;
  engine::RetainPtr<CCLabelTTF> m_labelDeckName;
  engine::RetainPtr<CCSprite> m_spriteBG;
  engine::RetainPtr<CCLabelTTF> m_frontAtk;
  engine::RetainPtr<CCLabelTTF> m_frontDef;
  engine::RetainPtr<CCLabelTTF> m_backAtk;
  engine::RetainPtr<CCLabelTTF> m_backDef;
  engine::RetainPtr<CCLabelTTF> m_partyCost;
  engine::RetainPtr<CCLabelBMFont> m_coopBonus;
  engine::RetainPtr<CCBPartsPvpDeckFrontGroup> m_frontGroup;
  engine::RetainPtr<CCBPartsPvpDeckBackGroup> m_backGroup;
  engine::RetainPtr<CCEditBox> m_editBox;
};

class CCBPartsCellPvpDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellPvpDeckFormBuilderLoader, CCBPartsCellPvpDeckForm,
                                                   CCNodeLoader> {};
