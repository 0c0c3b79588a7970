// @file The school map's time-change presentation: the partner stands in for the new time zone.
#pragma once

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBaseDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

class CCBAnimationManager;
class CCBPartsSSCharaBase;
class CCBPartsSchoolmapChangeTimeDelegate;
class CCBReader;

// Read from a time-change layout (one per time zone; the tutorial's night fall reads
// "CCBPartsSchoolmapNightAnimation") with the member "ccbNodeChara". Starting it puts the
// character's stand image, masked, into that node; "Default Timeline" plays once the image is
// there, and its end tells the delegate.
class CCBPartsSchoolmapChangeTime : public CCNode,
                                    public CCBSelectorResolver,
                                    public CCBMemberVariableAssigner,
                                    public CCBAnimationManagerDelegate,
                                    public CCBPartsSSCharaBaseDelegate {
 public:
  static constexpr const char* kClassName = "CCBPartsSchoolmapChangeTime";
  static constexpr const char* kTimeline = "Default Timeline";
  static constexpr const char* kFace = "default";

  static CCBPartsSchoolmapChangeTime* create(CCNode* parent, CCBReader* reader);
  // Reads `layout` (".ccbi" added) as this class; null when it cannot be read.
  static CCBPartsSchoolmapChangeTime* createFromCCB(const char* layout = kClassName);
  ~CCBPartsSchoolmapChangeTime() override;

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;
  // CCBPartsSSCharaBaseDelegate: the stand image is shown (or could not be).
  void downloadComplete(int result) override;

  void setDelegate(CCBPartsSchoolmapChangeTimeDelegate* delegate) { m_delegate = delegate; }
  // Starts the presentation with the character's stand image; the head offsets place the
  // image so that its head stands at the chara node's origin.
  void setAnimationByCharaId(int characterId, float headOffsetX, float headOffsetY);
  // The map's time change: the partner's stand image with the map-change jingle.
  void setAnimetion(int characterId);

  CCNode* getCharaNode() const { return m_charaNode.get(); }
  CCBPartsSSCharaBase* getChara() const { return m_chara.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsSchoolmapChangeTimeDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> m_charaNode;
  engine::RetainPtr<CCBPartsSSCharaBase> m_chara;
  bool m_started { false };
};

class CCBPartsSchoolmapChangeTimeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolmapChangeTimeBuilderLoader,
                                                   CCBPartsSchoolmapChangeTime, CCNodeLoader> {};
