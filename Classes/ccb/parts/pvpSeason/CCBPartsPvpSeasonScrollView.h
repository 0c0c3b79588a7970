// @file The scrolling reward text of the season rank panel, with its scroll bar.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCScale9Sprite.h"

class CCBPartsPvpSeasonScrollViewDelegate;

class CCBPartsPvpSeasonScrollView : public CCNode, public CCBMemberVariableAssigner, public CCScrollViewDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonScrollView";
  static constexpr float kBarWidth = 3;

  static CCBPartsPvpSeasonScrollView* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonScrollView* createFromCCB();

  // The bar's height, view² ÷ content; 0 (no bar) for a content no taller than the view, and
  // when the height is below the bar's width or not below the view.
  static float barHeight(float view, float content);
  // The bar's y for the offset: h + (−offsetY − view) × view ÷ content − 1, h the bar's height.
  static float barY(float offsetY, float view, float content, float barHeight);

  ~CCBPartsPvpSeasonScrollView() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsScrollTemplateView".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  void onExit() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
  void update(float dt) override;

  void setDelegate(CCBPartsPvpSeasonScrollViewDelegate* delegate) { m_delegate = delegate; }
  // The text becomes the view's content, shown from its top; the bar shows only when it is
  // taller than the view.
  void setContainer(CCNode* container);
  void setBarScale();

  CCBPartsScrollTemplateView* getView() const { return m_view.get(); }
  CCNode* getBarNode() const { return m_barNode.get(); }
  CCScale9Sprite* getBar() const { return m_bar.get(); }
  bool isScrolling() const { return m_scrolling; }

 private:
  void placeBar();

  engine::RetainPtr<CCNode> m_barNode;
  engine::RetainPtr<CCScale9Sprite> m_bar;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_view;
  CCBPartsPvpSeasonScrollViewDelegate* m_delegate { nullptr };
  bool m_scrolling { false };
  CCPoint m_lastOffset;
};

class CCBPartsPvpSeasonScrollViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonScrollViewBuilderLoader,
                                                   CCBPartsPvpSeasonScrollView, CCNodeLoader> {};
