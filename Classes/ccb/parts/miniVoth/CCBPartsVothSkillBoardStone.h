// @file One stone of a skill board: its picture for type and state, the point label, the released mark and the tap.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsGestureDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/miniVoth/CCBPartsVothSkillBoardStoneDelegate.h"
#include "Classes/ccb/parts/miniVoth/VothSkillBoardRules.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlTypes.h"

// A tappable stone node that keeps its type, status and number next to the layout nodes that
// display them. The owner creates it from the layout, then sets the delegate, the type with the
// status, the number and the points, and adds it to the board. Those setters need the bound nodes,
// so they belong after loading. A tap sends the stored number and status to the delegate.
class CCBPartsGesture;

// Read from "CCBPartsVothSkillBoardStone" (timeline "loop" for a releasable stone).
class CCBPartsVothSkillBoardStone : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBPartsGestureDelegate {
 public:
  using eBoardStoneStatus = VothSkillBoardRules::eStoneStatus;
  using eSkillBoardStoneType = VothSkillBoardRules::eStoneType;
  static constexpr const char* kLayout = "CCBPartsVothSkillBoardStone";
  static constexpr const char* kTapSe = "se_minivoth_charaboard_stone_tap.mp3";

  // Detaches the gesture part, which would otherwise keep a pointer to a destroyed stone.
  ~CCBPartsVothSkillBoardStone() override;
  static CCBPartsVothSkillBoardStone* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSkillBoardStone* createFromCCB();

  bool init() override { return CCNode::init(); }
  // Takes the animation manager from the reader and registers the loader for the nested gesture
  // part.
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  // Resolves the one button selector of the layout, and only when this object is the target.
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Not owned.
  void setDelegate(CCBPartsVothSkillBoardStoneDelegate* delegate) { m_delegate = delegate; }
  // Stores both values and redraws the stone from them, so a changed status needs a new call.
  void setStone(int stoneType, eBoardStoneStatus status);
  void setStoneNumber(int stoneNumber) { m_stoneNumber = stoneNumber; }
  // "%d" from 1 on; below that the label keeps its text.
  void setStonePoint(int point);

  // The button and the gesture are separate ways in; both lead to tapped, so they behave alike.
  void skillObjectClicked(CCObject* sender, CCControlEvent event);
  void onGestureTapCallback() override;

  int getStoneType() const { return m_stoneType; }
  eBoardStoneStatus getStatus() const { return m_status; }
  int getStoneNumber() const { return m_stoneNumber; }
  const std::string& getImageName() const { return m_imageName; }
  CCSprite* getIcon() const { return m_icon.get(); }
  CCLabelTTF* getPointLabel() const { return m_point.get(); }
  CCSprite* getGetSprite() const { return m_get.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  // Plays the sound for any stone, but reports to the delegate for all types except the start
  // stone.
  void tapped();

  int m_stoneType { 0 };
  // Locked until setStone says otherwise, so a stone that has not been set up is not taken for a
  // releasable one.
  eBoardStoneStatus m_status { VothSkillBoardRules::kStatusLocked };
  // Sent with each reported tap and 0 until set, so it has to be filled in before the stone can be
  // tapped.
  int m_stoneNumber { 0 };
  // The name chosen by the last setStone call, kept even if its texture could not be loaded.
  std::string m_imageName;
  CCBPartsVothSkillBoardStoneDelegate* m_delegate { nullptr };
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root
  // The nodes below are retained and stay null when the layout does not supply them; setStone and
  // setStonePoint test for that.
  engine::RetainPtr<CCSprite> m_icon;
  engine::RetainPtr<CCLabelTTF> m_point;
  engine::RetainPtr<CCBPartsGesture> m_gesture;
  engine::RetainPtr<CCSprite> m_get;
};

class CCBPartsVothSkillBoardStoneBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSkillBoardStoneBuilderLoader, CCBPartsVothSkillBoardStone,
                                                   CCNodeLoader> {};
