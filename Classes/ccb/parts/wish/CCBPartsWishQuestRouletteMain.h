// @file The roulette screen: asks for the six prizes, lets the player spin and stop the wheel,
// sends the stopping segment, shows the win and offers another spin.
#pragma once

#include <memory>

#include "Classes/Work/WishWorkDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMasterDelegate.h"
#include "Classes/ccb/parts/wish/CCBPartsWishQuestRouletteDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// Joins four callers in one node: the layout reader fills its members, the wheel reports its spin,
// the request object brings replies, and the popup reports the chosen button. Each of them enters
// through overrides, and what must survive between those calls is kept in the event id, selected
// number, spin count and entered flag. The outcome leaves as one eResult value through the
// delegate.
class CCBPartsBasicAnim;
class CCBPartsWishQuestRoulette;
class CCBPartsWishQuestRouletteMainDelegate;
class CCControlButton;
class CCLabelTTF;
class CCSprite;

namespace Work {
class WishWork;
}  // namespace Work

class CCBPartsWishQuestRouletteMain : public CCNode,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBPartsWishQuestRouletteDelegate,
                                      public Work::WishWorkDelegate,
                                      public CCBPartsPopupMasterDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsWishQuestRouletteMain";
  static constexpr const char* kNextLayout = "CCBPartsWishNextRouletteContainer";
  static constexpr const char* kStopSound = "se_raid_raidboss_tap.mp3";
  static constexpr const char* kNextText = "続けてルーレット回すか";
  // Must match the tag of the stock label inside the kNextLayout file.
  static constexpr int kStockLabelTag = 10;
  static constexpr int kPopupTag = 11;
  // Sets both the message's fade-in and the delay before the wheel may start, so the two end
  // together.
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.3f;
  static constexpr float kEaseRate = 3.0f;
  // Handed to roulleteResult as a plain int, so the numbers must agree with the kinds listed
  // there; 2 is not used.
  enum eResult { kResultQuest = 0, kResultCreate = 1, kResultCancel = 3 };

  static CCBPartsWishQuestRouletteMain* create(CCNode* parent, CCBReader* reader);
  static CCBPartsWishQuestRouletteMain* createFromCCB();
  CCBPartsWishQuestRouletteMain();
  // Defined in the source file, where Work::WishWork is complete, as the unique_ptr to a
  // forward-declared type requires.
  ~CCBPartsWishQuestRouletteMain() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // No menu items are handled; the cancel button is a control and resolves through the next
  // method.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;

  void roulleteStart() override;
  void roulleteStop(int number) override;
  void roulletePopup() override;
  void callbackApiWishRouletteGet(Work::ApiWishRouletteGetParam param) override;
  void callbackApiWishRouletteExecute(Work::ApiWishRouletteExecuteParam param) override;
  void endRemovePopupAnimation(CCBPartsPopupMaster* popup, PopupMasterTypes::PopupButtonType type) override;
  void pressedButton(CCObject* sender, CCControlEvent event);

  // The pointer is kept as it is, so the delegate must outlive the screen or be reset to null
  // first.
  void setDelegate(CCBPartsWishQuestRouletteMainDelegate* delegate) { m_delegate = delegate; }
  CCBPartsWishQuestRoulette* getRoulette() const { return m_roulette.get(); }
  CCNode* getPopupNode() const { return m_popupNode.get(); }
  CCControlButton* getCancelButton() const { return m_cancel.get(); }
  int getSpins() const { return m_spins; }
  int getSelectedNumber() const { return m_selectedNumber; }

 private:
  void fadeIn();
  void readyToStart();
  // Fades the message and its background together from their present opacity to the given one.
  void fadeMessage(GLubyte to, float seconds);

  // The members down to m_cancel are filled by name while the layout is read, and each is tested
  // for null before use.
  engine::RetainPtr<CCBPartsWishQuestRoulette> m_roulette;
  engine::RetainPtr<CCSprite> m_messageBg;
  engine::RetainPtr<CCLabelTTF> m_message;
  engine::RetainPtr<CCBPartsBasicAnim> m_title;
  engine::RetainPtr<CCNode> m_popupNode;
  engine::RetainPtr<CCNode> m_background;
  engine::RetainPtr<CCControlButton> m_cancel;
  std::unique_ptr<Work::WishWork> m_wishWork;
  CCBPartsWishQuestRouletteMainDelegate* m_delegate { nullptr };  // not retained
  int m_eventId { 0 };
  // Last segment number reported by the wheel, which may be -1; it is 0 until the first stop.
  int m_selectedNumber { 0 };
  int m_spins { 0 };
  // Set on the first onEnter and not cleared, so setup and the first request happen once per
  // screen.
  bool m_entered { false };
};

class CCBPartsWishQuestRouletteMainBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishQuestRouletteMainBuilderLoader,
                                                   CCBPartsWishQuestRouletteMain, CCNodeLoader> {};
