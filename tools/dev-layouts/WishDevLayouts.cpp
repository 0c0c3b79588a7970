// @file The development layouts of the wish event's top page and story list.
#include "tools/dev-layouts/WishDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = WishPoints;

namespace {

LayoutNode innerHeader() { return innerHeaderAt(P::kInnerHeaderY); }

LayoutBuilder topScene() {
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneWishTop");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(70, 40, 90)).child(area).child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder storyScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  scroll.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsWishEventStory.ccb");
  LayoutNode root("CCBSceneWishEventStory");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(50, 40, 80)).child(scroll).child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder storyPage() {
  LayoutNode banner = documentMember("CCSprite", "ccbEventBanner");
  banner.position(160, 250);
  LayoutNode ending = documentMember("CCSprite", "ccbEndingSprite_");
  ending.position(P::kEndingX, P::kButtonY);
  LayoutNode node = documentMember("CCNode", "ccbWishEventStoryNode_");
  node.child(banner)
      .child(storyButton(nullptr, 10, P::kOpeningX, P::kButtonY))
      .child(storyButton("ccbEndingButton_", 20, P::kEndingX, P::kButtonY))
      .child(ending);
  LayoutNode root("CCBPartsWishEventStory");
  root.contentSize(kDesignWidth, P::kPageHeight).child(node);
  return LayoutBuilder().root(root);
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> wishLayouts() {
  return {
    { "CCBSceneWishTop.ccbi", topScene() },
    { "CCBSceneWishEventStory.ccbi", storyScene() },
    { "CCBPartsWishEventStory.ccbi", storyPage() },
  };
}

}  // namespace devlayouts
