// @file An item or material icon with a selection count badge and an owned-count line.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"

class CCBPartsThumbnailEnhanceDelegate;
class CCDictionary;
class CCLabelTTF;
class CCSprite;

class CCBPartsThumbnailEnhance : public CCLayer,
                                 public CCBSelectorResolver,
                                 public CCBMemberVariableAssigner,
                                 public CCBAnimationManagerDelegate {
 public:
  // The picture is the plate's child of this tag.
  static constexpr int kIconTag = 100;
  static constexpr float kSmallScale = 0.7693f;

  static CCBPartsThumbnailEnhance* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // "imagePath" (under the download folder) and "count"; null removes the picture.
  void setCardDetail(CCDictionary* item, int scaleMode);
  // Scale mode 0 shrinks the picture to 0.7693; a missing file leaves the plate empty.
  void setCardIcon(const char* path, int scaleMode);
  void setDark(bool dark);
  // Stores max(n, 0); below 1 hides the badge.
  void setSelectCount(int count);
  int getSelectCount() const { return m_selectCount; }
  // "所持数" and the count with at least two digits.
  void setItemCount(int count);
  void setItemCountVisible(bool visible);
  void setDelegate(CCBPartsThumbnailEnhanceDelegate* delegate) { m_delegate = delegate; }
  // Touches outside this design-space rectangle are refused.
  void setTouchClipRect(const CCRect& rect) { m_clipRect = rect; }
  CCSprite* getIcon() const;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  void updateTapHold(float dt);

  CCSprite* getThumbnailSprite() const { return m_thumbnailSprite.get(); }
  CCSprite* getIconSprite() const { return m_iconSprite.get(); }
  CCLabelTTF* getIconCountLabel() const { return m_iconCountLabel.get(); }
  CCLabelTTF* getMaterialCountLabel() const { return m_materialCountLabel.get(); }

 private:
  void stopHold();

  engine::RetainPtr<CCSprite> m_thumbnailSprite;
  engine::RetainPtr<CCSprite> m_iconSprite;
  engine::RetainPtr<CCLabelTTF> m_iconCountLabel;
  engine::RetainPtr<CCLabelTTF> m_materialCountLabel;
  CCBPartsThumbnailEnhanceDelegate* m_delegate { nullptr };  // not retained
  CCRect m_clipRect;
  float m_holdTime { 0 };
  int m_selectCount { 0 };
  bool m_moved { false };
  CCPoint m_touchStart;
};

class CCBPartsThumbnailEnhanceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsThumbnailEnhanceBuilderLoader, CCBPartsThumbnailEnhance,
                                                   CCLayerLoader> {};
