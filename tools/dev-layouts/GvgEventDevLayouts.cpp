// @file The development layouts of the guild battle's hub page and story list.
#include "tools/dev-layouts/GvgEventDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using P = GvgEventPoints;

namespace {

LayoutNode innerHeader() {
  LayoutNode node("CCBFile");
  node.member("ccbPartsInnerHeader_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kInnerHeaderY)
      .propCCBFile("ccbFile", "CCBPartsInnerHeader.ccb");
  return node;
}

LayoutNode storyButton(const char* member, int tag, float x) {
  LayoutNode node = member ? documentMember("CCControlButton", member) : LayoutNode("CCControlButton");
  node.position(x, P::kButtonY)
      .anchorPoint(0.5f, 0.5f)
      .tag(tag)
      .propSize("preferedSize", 140, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedButton:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutBuilder topScene() {
  LayoutNode frame("CCNode");
  frame.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneGvgEventTop");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(40, 60, 100)).child(frame).child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder storyScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  scroll.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsGvgEventStory.ccb");
  LayoutNode root("CCBSceneGvgEventStory");
  root.contentSize(kDesignWidth, kDesignHeight).child(backdrop(40, 50, 90)).child(scroll).child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder storyPart() {
  LayoutNode banner = documentMember("CCSprite", "ccbEventBanner");
  banner.position(160, 250);
  LayoutNode ending = documentMember("CCSprite", "ccbEndingSprite_");
  ending.position(P::kEndingX, P::kButtonY);
  LayoutNode node = documentMember("CCNode", "ccbGvgEventStoryNode_");
  node.child(banner)
      .child(storyButton(nullptr, 10, P::kOpeningX))
      .child(storyButton("ccbEndingButton_", 20, P::kEndingX))
      .child(ending);
  LayoutNode root("CCBPartsGvgEventStory");
  root.contentSize(kDesignWidth, P::kStoryHeight).child(node);
  return LayoutBuilder().root(root);
}

LayoutBuilder recordScene() {
  LayoutNode scroll = documentMember("CCScrollView", "ccbScrollView_");
  scroll.position(0, P::kScrollY)
      .contentSize(kDesignWidth, P::kScrollHeight)
      .propIntegerLabeled("direction", 1)
      .propCCBFile("container", "CCBPartsGvgCampaignsList.ccb");
  LayoutNode notice("CCLabelTTF");
  notice.tag(333)
      .position(kDesignWidth / 2, P::kNoticeY)
      .visible(false)
      .propText("string", "戦歴はありません")
      .propFloatScale("fontSize", 14, kCCBScaleTypeAbsolute);
  LayoutNode root("CCBSceneGvgCampaignsList");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(40, 50, 70))
      .child(scroll)
      .child(notice)
      .child(innerHeader());
  return LayoutBuilder().root(root);
}

LayoutBuilder recordList() {
  LayoutNode rows = documentMember("CCNode", "ccbGvgCampaignsListCellNode_");
  LayoutNode root("CCBPartsGvgCampaignsList");
  root.contentSize(kDesignWidth, P::kScrollHeight)
      .child(rows)
      .child(subFile("ccbPartsPager_", "CCBPartsPager.ccb", 0, P::kPagerY));
  return LayoutBuilder().root(root);
}

LayoutBuilder recordRow() {
  LayoutNode press = documentMember("CCControlButton", "ccbGvgResultButton");
  press.position(P::kRecordRowWidth / 2, P::kRecordRowHeight / 2)
      .anchorPoint(0.5f, 0.5f)
      .propSize("preferedSize", P::kRecordRowWidth, P::kRecordRowHeight, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressed:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  LayoutNode icon = documentMember("CCScale9Sprite", "ccbResultIcon");
  icon.position(250, 40);
  LayoutNode root("CCBPartsCellGvgCampaignsList");
  root.contentSize(P::kRecordRowWidth, P::kRecordRowHeight)
      .child(press)
      .child(label("ccbGvgMatchTime", 10, 48))
      .child(label("ccbOpponentsGuildName", 10, 30))
      .child(label("ccbMyGuildGP", 60, 12))
      .child(label("ccbOpponentsGP", 180, 12))
      .child(icon);
  return LayoutBuilder().root(root);
}

}  // namespace

const std::vector<PlaceholderImage>& gvgEventImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_pvp_icon_win.png", 41, 20, 220, 180, 60 },
    { "ui_pvp_icon_lose.png", 47, 22, 90, 90, 160 },
  };
  return s_images;
}

std::vector<std::pair<std::string, LayoutBuilder>> gvgEventLayouts() {
  return {
    { "CCBSceneGvgEventTop.ccbi", topScene() },
    { "CCBSceneGvgEventStory.ccbi", storyScene() },
    { "CCBPartsGvgEventStory.ccbi", storyPart() },
    { "CCBSceneGvgCampaignsList.ccbi", recordScene() },
    { "CCBPartsGvgCampaignsList.ccbi", recordList() },
    { "CCBPartsCellGvgCampaignsList.ccbi", recordRow() },
  };
}

}  // namespace devlayouts
