// @file The room's like button: the room's like count, its look by kind, and the greeting coins a like earned.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothLikeButtonDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCControlButton;
class CCLabelBMFont;
class CCSprite;

// A node of the room scene's layout. GL thread.
class CCBPartsVothLikeButton : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  // 0 the own room, 1 a visited room not yet liked, 2 a visited room already liked.
  enum eKind { kKindOwnRoom = 0, kKindVisit = 1, kKindLiked = 2 };
  static constexpr int kCountCap = 1000;

  static CCBPartsVothLikeButton* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsVothLikeButtonDelegate* delegate) { m_delegate = delegate; }
  void setData(int kind, int count);
  // Adds the greeting-coin counter, playing the coins, as a child of the button.
  void playGetCoinAnimation(int coins);

  // "%d" below 1000, else "999+".
  static std::string countText(int count);
  static const char* imageOf(int kind);

  int getKind() const { return m_kind; }
  int getCount() const { return m_count; }
  CCControlButton* getButton() const { return m_button.get(); }
  CCSprite* getSprite() const { return m_sprite.get(); }
  CCLabelBMFont* getCountLabel() const { return m_countLabel.get(); }

 private:
  void pressedLikeButton(CCObject* sender, CCControlEvent event);

  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_sprite;
  engine::RetainPtr<CCLabelBMFont> m_countLabel;
  int m_kind { kKindOwnRoom };
  int m_count { 0 };
  CCBPartsVothLikeButtonDelegate* m_delegate { nullptr };
};

class CCBPartsVothLikeButtonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothLikeButtonBuilderLoader, CCBPartsVothLikeButton,
                                                   CCNodeLoader> {};
