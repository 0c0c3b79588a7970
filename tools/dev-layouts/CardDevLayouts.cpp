// @file The development layouts of the card parts.
#include "tools/dev-layouts/CardDevLayouts.h"

#include "engine/ui/CCControlTypes.h"

namespace devlayouts {

namespace {

using P = CardPoints;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;
using testsupport::documentMember;

// Builds three card layouts in code and returns them paired with their .ccbi file names. Small
// helpers make single nodes, addLabels() and costSteps() make groups of them, and one function per
// layout assembles a root and wraps it in a LayoutBuilder. Member names and selectors such as
// "pressedProtect:" are plain strings that nothing here checks, so they have to match what the
// code using the layout expects.
constexpr const char* kImage = "ui_dummy.png";

LayoutNode text(const std::string& name, float x, float y) {
  LayoutNode made = documentMember("CCLabelTTF", name);
  made.position(x, y).propText("string", "").propFloatScale("fontSize", 10, kCCBScaleTypeAbsolute);
  return made;
}

// An empty name gives a sprite with no member binding, as costSteps() wants for its backgrounds,
// which it tells apart by tag. The anchor is the centre, so x and y give the middle of the
// picture.
LayoutNode picture(const std::string& name, float x, float y) {
  LayoutNode made = name.empty() ? LayoutNode("CCSprite") : documentMember("CCSprite", name);
  made.position(x, y).anchorPoint(0.5f, 0.5f).propSpriteFrame("displayFrame", "", kImage);
  return made;
}

// An empty name leaves out the member binding but still sets the selector: the close-up button in
// detail() reports its presses to the document root without being reachable by name.
LayoutNode button(const std::string& name, const char* selector, float x, float y) {
  LayoutNode node = name.empty() ? LayoutNode("CCControlButton") : documentMember("CCControlButton", name);
  node.position(x, y).anchorPoint(0.5f, 0.5f).propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
  node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

// Labels in a column from the top, one every 14 points; the branch-card note starts hidden.
void addLabels(LayoutNode& root, std::initializer_list<const char*> names, float x) {
  // The first label lands at 440 - 20 = 420. The 22 names of detail() end at 420 - 21 * 14 = 126,
  // the 15 of detailSmall() at 224. A name inserted in a list pushes the ones after it down.
  float y = P::kHeight - 20;
  for (const char* name : names) {
    LayoutNode made = text(name, x, y);
    // The std::string makes this compare the text; == on two const char pointers would compare
    // addresses. The hidden label still takes up its 14 points in the column.
    if (std::string(name) == "ccbLabelSupportSkillInfoEevee_") made.visible(false);
    root.child(made);
    y -= 14;
  }
}

// The six cost steps: backgrounds tagged 0 to 5, their labels 10 to 15.
LayoutNode costSteps() {
  LayoutNode steps = documentMember("CCNode", "ccbCostDownNode_");
  steps.position(20, 20);
  // Step i puts its background and its label at the same x, so step 3 has tags 3 and 13 at x =
  // 120. Both are children of one parent, and the offset of 10 keeps their tags from colliding.
  for (int i = 0; i < 6; ++i) {
    LayoutNode background = picture("", 40.0f * static_cast<float>(i), 0);
    background.tag(i);
    LayoutNode cost("CCLabelTTF");
    cost.tag(10 + i).position(40.0f * static_cast<float>(i), 0).propText("string", "").propFloatScale(
        "fontSize", 10, kCCBScaleTypeAbsolute);
    steps.child(background).child(cost);
  }
  return steps;
}

// The lock picture and its button both take their place from CardPoints, so a change to the
// constants moves them together. The support level label has a position of its own and is
// therefore not in the column's list.
LayoutBuilder detail() {
  LayoutNode root("CCBPartsCardDetail");
  root.contentSize(P::kWidth, P::kHeight)
      .child(picture("ccbSpriteBG_", 150, 220))
      .child(picture("ccbSpriteBGResult_", 150, 220))
      .child(documentMember("CCBPartsCardFull", "ccbPartsCardFull_").position(20, 200))
      .child(picture("ccbSpriteAttributeIcon_", 20, 420))
      .child(picture("ccbSpritePartner_", 280, 420))
      .child(documentMember("CCBPartsGaugeCardBeloved", "ccbPartsGaugeCardBeloved_").position(150, 300))
      .child(documentMember("CCBPartsGaugeBarSprite", "ccbPartsGaugeBarSprite_").position(150, 280).propSpriteFrame(
          "displayFrame", "", kImage))
      .child(picture("ccbSpriteWSkill_", 200, 200))
      .child(documentMember("CCNode", "ccbNodeSkillDetail_").position(150, 180))
      .child(picture("ccbProtectSprite_", P::kProtectX, P::kProtectY))
      .child(button("ccbProtectButton_", "pressedProtect:", P::kProtectX, P::kProtectY))
      .child(button("", "closeUpBtnClicked:", P::kCloseUpX, P::kCloseUpY))
      .child(picture("ccbSpriteSupportNotice_", 150, 100))
      .child(text("ccbLabelSupportSkillLevel_", P::kSupportLevelX, P::kSupportLevelY))
      .child(costSteps());
  addLabels(root, { "ccbLabelRarity_", "ccbLabelName_", "ccbLabelLevel_", "ccbLabelGrowUp_", "ccbLabelGrowUpType_",
                    "ccbLabelAtk1_", "ccbLabelAtk2_", "ccbLabelAtkEnhance_", "ccbLabelDef1_", "ccbLabelDef2_",
                    "ccbLabelDefEnhance_", "ccbLabelSkillLevel_", "ccbLabelSkillLevel2_", "ccbLabelSkillName_",
                    "ccbLabelExchangeTicketTitle_", "ccbLabelExchangeTicket1_", "ccbLabelExchangeTicket2_",
                    "ccbLabelSupportSkillName_", "ccbLabelSupportSkillInfo_", "ccbLabelSupportSkillInfoEevee_",
                    "ccbLabelSupportNotice_", "ccbLabelNoticeBottom_" },
            100);
  return LayoutBuilder().root(root);
}

// Shares the size and lock position of detail(), but takes a thumbnail in place of the full card
// and a single cost label in place of the cost steps. Here the support level label is part of the
// column.
LayoutBuilder detailSmall() {
  LayoutNode root("CCBPartsCardDetailSmall");
  root.contentSize(P::kWidth, P::kHeight)
      .child(picture("ccbSpriteBG_", 150, 220))
      .child(picture("ccbSpriteAttributeIcon_", 20, 420))
      .child(documentMember("CCBPartsThumb", "ccbPartsThumb_").position(40, 360))
      .child(documentMember("CCBPartsGaugeCardBeloved", "ccbPartsGaugeCardBeloved_").position(150, 300))
      .child(picture("ccbSpriteWSkill_", 200, 200))
      .child(documentMember("CCNode", "ccbNodeSkillDetail_").position(150, 180))
      .child(picture("ccbProtectSprite_", P::kProtectX, P::kProtectY))
      .child(button("ccbProtectButton_", "pressedProtect:", P::kProtectX, P::kProtectY))
      .child(picture("ccbSpriteSupportNotice_", 150, 100));
  addLabels(root, { "ccbLabelRarity_", "ccbLabelName_", "ccbLabelLevel_", "ccbLabelCost_", "ccbLabelAtk1_",
                    "ccbLabelAtk2_", "ccbLabelDef1_", "ccbLabelDef2_", "ccbLabelSkillLevel_", "ccbLabelSkillName_",
                    "ccbLabelSupportSkillLevel_", "ccbLabelSupportSkillName_", "ccbLabelSupportSkillInfo_",
                    "ccbLabelSupportSkillInfoEevee_", "ccbLabelSupportNotice_" },
            100);
  return LayoutBuilder().root(root);
}

// A row with its own size, not the one in CardPoints. The thumbnail node is left empty at about
// half the height, to the left of the texts.
LayoutBuilder deckSkillCell() {
  LayoutNode root("CCBPartsCellDeckSkill");
  root.contentSize(285, 107)
      .child(text("ccbLabelName_", 160, 90))
      .child(text("ccbLabelLevel_", 250, 90))
      .child(text("ccbLabelContent_", 160, 50))
      .child(documentMember("CCNode", "ccbNodeThumbnail_").position(40, 53));
  return LayoutBuilder().root(root);
}

}  // namespace

// The layouts are built anew on each call. Each file name is the class name of the layout's root
// plus ".ccbi", so the two should be renamed together.
std::vector<std::pair<std::string, LayoutBuilder>> cardLayouts() {
  return {
    { "CCBPartsCardDetail.ccbi", detail() },
    { "CCBPartsCardDetailSmall.ccbi", detailSmall() },
    { "CCBPartsCellDeckSkill.ccbi", deckSkillCell() },
  };
}

}  // namespace devlayouts
