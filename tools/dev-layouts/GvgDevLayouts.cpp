// @file The development layouts of the guild battle's presentations.
#include "tools/dev-layouts/GvgDevLayouts.h"

#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace devlayouts {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

namespace {

// Builds the combo and resonance scenes of the guild battle as node trees with timelines, and
// hands them out under their file names. The parts nest by name: the combo scene places the cut-in
// four times, and the cut-in places the number. The length below, in seconds, is the beat of the
// combo timelines, so the cut-in's own sequence and the scene's callbacks stay in step when it
// changes.
constexpr float kCutinLength = 0.4f;

LayoutNode memberOf(const char* className, const std::string& name, float x, float y) {
  LayoutNode node = testsupport::documentMember(className, name);
  node.position(x, y);
  return node;
}

LayoutBuilder comboNumber() {
  LayoutNode root("CCBPartsGvgBattleComboNum");
  root.contentSize(100, 40);
  for (int row = 0; row < 2; ++row) {
    for (int index = 0; index < 4; ++index) {
      const std::string name = "ccbNum" + std::to_string(row) + std::to_string(index) + "_";
      // Index 0 is the rightmost digit: x runs 85, 63, 41, 19. Both rows share these places, so
      // showing the same index of both rows draws one digit over the other.
      root.child(memberOf("CCSprite", name, 85.0f - 22.0f * static_cast<float>(index), 20).visible(false));
    }
  }
  LayoutBuilder layout;
  layout.sequence("Default Timeline", 0.3f).root(root);
  return layout;
}

LayoutBuilder comboCutin() {
  LayoutNode root("CCBPartsGvgBattleComboCutin");
  root.contentSize(320, 100)
      .child(subFile("ccbPartsThumb_", "CCBPartsThumb", 40, 50))
      .child(textLabel("ccbLabelName_", 160, 70))
      .child(subFile("ccbPartsGvgBattleComboNum_", "CCBPartsGvgBattleComboNum", 200, 30));
  LayoutBuilder layout;
  layout.sequence("Default Timeline", kCutinLength).root(root);
  return layout;
}

LayoutBuilder comboScene() {
  LayoutNode root("CCBSceneGvgBattleCombo");
  root.contentSize(320, 480).child(backdrop(20, 20, 60));
  for (int index = 1; index <= 4; ++index) {
    // The first cut-in is the top one: y runs 380, 280, 180, 80 for the names 01 to 04.
    root.child(subFile("ccbPartsGvgBattleComboCutin0" + std::to_string(index) + "_", "CCBPartsGvgBattleComboCutin", 0,
                       380.0f - 100.0f * static_cast<float>(index - 1)));
  }
  root.child(control("ccbBtnSkip_", "skipButtonClicked:", 280, 30, 70, 30))
      .child(memberOf("CCSprite", "ccbSpriteSkip_", 280, 30));
  LayoutBuilder layout;
  // The first argument of a callback is the place of its sequence in this chain, so reordering the
  // sequences would move the callbacks to the wrong combo. Each sequence ends 0.8 s after its last
  // callback: "combo3" lasts 3 * 0.4 + 0.4 = 1.6 s and calls at 0.4 and 0.8.
  layout.sequence("combo2", 2 * kCutinLength + 0.4f)
      .sequence("combo3", 3 * kCutinLength + 0.4f)
      .sequence("combo4", 4 * kCutinLength + 0.4f)
      .callback(0, kCutinLength, "combo1start:")
      .callback(1, kCutinLength, "combo1start:")
      .callback(1, 2 * kCutinLength, "combo2start:")
      .callback(2, kCutinLength, "combo1start:")
      .callback(2, 2 * kCutinLength, "combo2start:")
      .callback(2, 3 * kCutinLength, "combo3start:")
      .root(root);
  return layout;
}

LayoutBuilder resonanceText() {
  LayoutNode root("CCNode");
  root.contentSize(200, 60).child(textLabel("ccbLabelResonance_", 100, 30));
  LayoutBuilder layout;
  layout.sequence("default", 0.5f).root(root);
  return layout;
}

LayoutBuilder resonanceScene() {
  LayoutNode root("CCBSceneGvgBattleResonance");
  root.contentSize(320, 480)
      .child(backdrop(60, 20, 20))
      .child(memberOf("CCSprite", "ccbSpriteCardPlayer_", 90, 300))
      .child(memberOf("CCSprite", "ccbSpriteCardEnemy_", 230, 300))
      .child(subFile("ccbNodeResoTxt_", "CCBPartsGvgResonanceText", 160, 180));
  for (int index = 0; index < 4; ++index) {
    // Units come first, at the right: x runs 205, 175, 145, 115. The digits start hidden.
    root.child(memberOf("CCSprite", "ccbNum1" + std::to_string(index) + "_", 205.0f - 30.0f * static_cast<float>(index), 120)
                   .visible(false));
  }
  root.child(control("ccbBtnSkip_", "skipButtonClicked:", 280, 30, 70, 30))
      .child(memberOf("CCSprite", "ccbSpriteSkip_", 280, 30));
  LayoutBuilder layout;
  // The 1 after the length is the index of "damage", which follows when "start" ends; only "start"
  // plays by itself.
  layout.sequence("start", 1.0f, 1).sequence("damage", 1.0f).autoPlay(0).root(root);
  return layout;
}

}  // namespace

std::vector<std::pair<std::string, LayoutBuilder>> gvgLayouts() {
  return {
    { "CCBPartsGvgBattleComboNum.ccbi", comboNumber() },
    { "CCBPartsGvgBattleComboCutin.ccbi", comboCutin() },
    { "CCBSceneGvgBattleCombo.ccbi", comboScene() },
    { "CCBPartsGvgResonanceText.ccbi", resonanceText() },
    { "CCBSceneGvgBattleResonance.ccbi", resonanceScene() },
  };
}

}  // namespace devlayouts
