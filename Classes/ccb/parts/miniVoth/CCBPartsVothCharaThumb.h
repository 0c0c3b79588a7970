// @file A mini character's thumbnail in the character list and the item targets: its picture, "ミニ" name, one chosen number and the in-deck look.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumbDelegate.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"

// Read from "CCBPartsVothCharaThumb" (timelines "editing" and "none"). A character already in a
// deck plays "editing" and ignores taps.
class CCBPartsVothCharaThumb : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothCharaThumb";
  // What the parameter node shows (VothCharaParamRules::displayText).
  enum eThumbDisplayType { kDisplayNone = 0, kDisplayTotal, kDisplayLove, kDisplayFriendship, kDisplayTrust, kDisplayLevel };

  static CCBPartsVothCharaThumb* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothCharaThumb* createFromCCB();
  // The thumbnail under tag `position` of a table row, read and placed at `place` the first time
  // the row is used; null when the layout cannot be read.
  static CCBPartsVothCharaThumb* inRow(CCNode* row, int position, const CCPoint& place);
  ~CCBPartsVothCharaThumb() override;

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothCharaThumbDelegate* delegate) { m_delegate = delegate; }
  void setMinivothCharaInfo(const Data::TVothCharaInfo& info, bool disabled);
  // The player's own character; a missing one is logged and changes nothing.
  void setMinivothCharaInfo(int minivothCharacterId, bool disabled);
  // Any type outside 0 to 5 leaves the thumbnail as it is.
  void setDisplayType(int displayType);
  void setInDeckChara(bool inDeck);
  // Empty labels and the "none" look.
  void initView();
  void pressed(CCObject* sender, CCControlEvent event);

  bool isTappable() const { return m_tappable; }
  const Data::TVothCharaInfo& getCharaInfo() const { return m_info; }
  CCLabelTTF* getNameLabel() const { return m_nameLabel.get(); }
  CCLabelTTF* getDisplayLabel() const { return m_displayLabel.get(); }
  CCLabelTTF* getParameterLabel() const { return m_parameterLabel.get(); }
  CCNode* getParamNode() const { return m_paramNode.get(); }
  CCSprite* getCharaSprite() const { return m_charaSprite.get(); }
  CCSprite* getBackground() const { return m_background.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  void play(const char* timeline);

  Data::TVothCharaInfo m_info;
  bool m_tappable { true };
  CCBPartsVothCharaThumbDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root

  engine::RetainPtr<CCSprite> m_charaSprite;
  engine::RetainPtr<CCLabelTTF> m_nameLabel;
  engine::RetainPtr<CCNode> m_paramNode;
  engine::RetainPtr<CCLabelTTF> m_displayLabel;
  engine::RetainPtr<CCLabelTTF> m_parameterLabel;
  engine::RetainPtr<CCSprite> m_background;
};

class CCBPartsVothCharaThumbBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothCharaThumbBuilderLoader, CCBPartsVothCharaThumb,
                                                   CCNodeLoader> {};
