// @file Scene 500: an explanation of stacked images in a vertical scroll view, whose decide button continues to the scene it was shown for.
#pragma once

#include <vector>

#include "Classes/ccb/parts/button/CCBPartsButtonCommonDelegate.h"
#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBPartsButtonCommon;
class CCBPartsScrollTemplateView;
class CCSprite;

// What to show and where to go come from the game data's image-tutorial record, which the scene
// intercept fills before it diverts a change here.
class CCBSceneTutorialExplainImage : public CCLayer,
                                     public CCBSelectorResolver,
                                     public CCBMemberVariableAssigner,
                                     public CCBPartsButtonCommonDelegate {
 public:
  static constexpr int kSceneId = 500;
  static constexpr int kSceneIdTitle = 2;
  static constexpr float kWidth = 320;
  static constexpr float kTallFooterDrop = 32;
  static constexpr float kTallScrollGrowth = 64;
  static constexpr const char* kNoImagesText = "チュートリアル画像が設定されていません。";
  static constexpr const char* kNoNextSceneText = "チュートリアル後の遷移先が設定されていません。";

  // The centres of images of these heights stacked from the top of a column of their summed
  // height: (160, H − (y + h / 2)), y the heights above.
  static std::vector<CCPoint> stackedCentres(const std::vector<float>& heights);

  static CCBSceneTutorialExplainImage* create(CCNode* parent, CCBReader* reader);
  ~CCBSceneTutorialExplainImage() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void onEnter() override;

  void pressedCommonButton(CCObject* sender, unsigned int controlEvent) override;

  CCBPartsButtonCommon* getDecideButton() const { return m_decideButton.get(); }
  CCNode* getScrollArea() const { return m_scroll.get(); }
  CCSprite* getFooter() const { return m_footer.get(); }
  CCBPartsScrollTemplateView* getScrollView() const { return m_scrollView.get(); }

 private:
  // The container of the record's images that load; its height in `height`.
  CCNode* stackImages(const std::vector<std::string>& names, float& height) const;
  void showScrollView(CCNode* container, float height);

  engine::RetainPtr<CCBPartsButtonCommon> m_decideButton;
  engine::RetainPtr<CCNode> m_scroll;
  engine::RetainPtr<CCSprite> m_footer;
  engine::RetainPtr<CCBPartsScrollTemplateView> m_scrollView;
};

class CCBSceneTutorialExplainImageBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTutorialExplainImageBuilderLoader,
                                                   CCBSceneTutorialExplainImage, CCLayerLoader> {};
