// @file The development layouts of the produce event's top page and story list.
#include "tools/dev-layouts/ProduceDevLayouts.h"

#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;
using P = ProducePoints;
using S = ProduceStoryPoints;

namespace {

LayoutNode holder(const std::string& member, float x, float y, float width = 0, float height = 0) {
  LayoutNode node = documentMember("CCNode", member);
  node.position(x, y).contentSize(width, height);
  return node;
}

LayoutNode sprite(const std::string& member, float x, float y) {
  LayoutNode node = documentMember("CCSprite", member);
  node.position(x, y);
  return node;
}

LayoutNode soundButton(const std::string& member, const char* selector, int tag, float x, float y, float width,
                       float height) {
  LayoutNode node = documentMember("CCBPartsButtonSoundTap", member);
  node.position(x, y)
      .anchorPoint(0.5f, 0.5f)
      .tag(tag)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

LayoutBuilder topScene() {
  LayoutNode area("CCNode");
  area.member("ccbWebViewContainer_", kCCBTargetTypeDocumentRoot)
      .position(0, P::kWebViewY)
      .contentSize(kDesignWidth, P::kWebViewHeight);
  LayoutNode root("CCBSceneProduceEventTop");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(90, 50, 70))
      .child(area)
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

// The layout's scroll view is hidden; the scene hangs its own from 40 points below its top.
LayoutBuilder storyScene() {
  LayoutNode root("CCBSceneEventStory");
  root.contentSize(kDesignWidth, kDesignHeight)
      .child(backdrop(60, 40, 80))
      .child(holder("ccbScrollView_", 0, S::kLayoutViewY, kDesignWidth, S::kLayoutViewHeight))
      .child(innerHeaderAt(P::kInnerHeaderY));
  return LayoutBuilder().root(root);
}

// The fixed head: banner, tabs and message above the student list's start; the ranking box and
// the opening and ending buttons below it, over the main-story list's start.
LayoutBuilder storyPart() {
  LayoutNode memory = holder("ccbMemoryNode_", 0, 0);
  memory.child(holder("ccbEventStoryMemoryCellNode_", 0, S::kMemoryListY));
  LayoutNode ranking = holder("ccbRankingNode_", 0, 0);
  ranking.child(subFile("ccbPartsRankingPtNode_", "CCBPartsEventStoryRanking.ccb", 0, S::kRankingY))
      .child(storyButton(nullptr, 10, S::kOpeningX, S::kStoryButtonsY))
      .child(soundButton("ccbEndingButton_", "pressedButton:", 20, S::kEndingX, S::kStoryButtonsY, 140, 40))
      .child(sprite("ccbEndingSprite_", S::kEndingX, S::kStoryButtonsY))
      .child(holder("ccbEventStoryCellNode_", 0, 0));
  LayoutNode root("CCBPartsEventStory");
  root.contentSize(kDesignWidth, S::kHeadHeight)
      .child(sprite("ccbEventBanner", 160, S::kBannerY))
      .child(subFile("ccbPartsTwoTabs", "CCBPartsTwoTabs.ccb", 0, S::kTabsY))
      .child(label("ccbEventMessageLabel_", 160, S::kMessageY, 10))
      .child(memory)
      .child(ranking);
  return LayoutBuilder().root(root);
}

LayoutBuilder rankingPart() {
  LayoutNode root("CCBPartsEventStoryRanking");
  root.contentSize(kDesignWidth, 60)
      .child(label("ccbRankingPointLabel_", 160, 40))
      .child(label("ccbNextNobelMessage_", 160, 15, 10));
  return LayoutBuilder().root(root);
}

LayoutBuilder storyCell() {
  LayoutNode ranking = holder("ccbRankingRewardNode_", 0, 0);
  ranking.child(sprite("ccbRewardBackGround_", 240, 45)).child(label("ccbRewardText_", 240, 45, 9));
  LayoutNode memory = holder("ccbMemoryRewardNode_", 0, 0);
  memory.child(sprite("ccbMemoryRewardBackGround_", 240, 45)).child(label("ccbMemoryRewardText_", 240, 45, 9));
  LayoutNode root("CCBPartsEventStoryCell");
  root.contentSize(kDesignWidth, S::kCellHeight)
      .child(sprite("ccbSpriteHeader_", 160, S::kCellHeight - 2))
      .child(holder("ccbHeaderDummy_", 0, S::kCellHeight - 4, kDesignWidth, 4))
      .child(sprite("ccbInnerBackGround_", 160, 30))
      .child(sprite("ccbNovelIcon_", 30, 30))
      .child(sprite("ccbNewIcon_", 60, 50))
      .child(label("ccbNovelTitle_", 130, 25))
      .child(ranking)
      .child(memory)
      .child(soundButton("ccbReadButton_", "pressed:", 0, S::kReadX, 20, 80, 30))
      .child(sprite("ccbSpriteFooter_", 160, 2))
      .child(holder("ccbFooterDummy_", 0, 0, kDesignWidth, 4));
  return LayoutBuilder().root(root);
}

LayoutBuilder charaCell() {
  LayoutNode root("CCBPartsEventStoryCharaCell");
  root.contentSize(kDesignWidth, S::kCharaHeadHeight)
      .child(sprite("ccbCharaImage_", 40, 60))
      .child(label("ccbMemoryHeaderTitle_", 160, 80))
      .child(label("ccbMemoryLevel_", 260, 40))
      .child(holder("ccbEventStoryCellNode_", 0, 0));
  return LayoutBuilder().root(root);
}

}  // namespace

const std::vector<PlaceholderImage>& produceImages() {
  static const std::vector<PlaceholderImage> s_images = {
    { "ui_produce_event_baloon_001.png", 560, 100, 110, 100, 120 },
    { "ui_produce_event_baloon_002.png", 560, 100, 240, 200, 225 },
    { "ui_produce_event_listparts_blue_001.png", 240, 44, 70, 110, 210 },
    { "ui_produce_event_listparts_blue_002.png", 240, 44, 70, 110, 210 },
    { "ui_produce_event_listparts_desable_001.png", 240, 44, 128, 128, 128 },
    { "ui_produce_event_listparts_desable_002.png", 240, 44, 128, 128, 128 },
    { "ui_produce_event_list_text_003.png", 280, 80, 90, 90, 90 },
  };
  return s_images;
}

std::vector<std::pair<std::string, LayoutBuilder>> produceLayouts() {
  return {
    { "CCBSceneProduceEventTop.ccbi", topScene() },
    { "CCBSceneEventStory.ccbi", storyScene() },
    { "CCBPartsEventStory.ccbi", storyPart() },
    { "CCBPartsEventStoryRanking.ccbi", rankingPart() },
    { "CCBPartsEventStoryCell.ccbi", storyCell() },
    { "CCBPartsEventStoryCharaCell.ccbi", charaCell() },
  };
}

}  // namespace devlayouts
