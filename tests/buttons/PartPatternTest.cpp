// @file The part pattern as the button parts follow it: class checks on members, and the
// sound-tap loader that a part registers for its own layout.
#include <functional>

#include "Classes/ccb/parts/button/CCBPartsButtonCommon.h"
#include "Classes/ccb/parts/button/CCBPartsButtonSoundTap.h"
#include "Classes/ccb/parts/button/CCBPartsButtonTap.h"
#include "Classes/ccb/parts/button/CCBPartsMultiButtons.h"
#include "Classes/ccb/parts/button/CCBPartsOneButton.h"
#include "Classes/ccb/parts/button/CCBPartsThreeButtons.h"
#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelBMFont.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/buttons/ButtonsTestKit.h"
#include "tests/support/FrameStepper.h"

namespace buttonstest {
namespace {

using MemberGetter = std::function<CCNode*(CCNode* root)>;

// Turns a getter for one part class into one that takes the plain root node, so getters of
// different parts fit in one table. Part has to be written out at the call: a lambda converts to
// the function pointer, but the compiler cannot deduce Part from it.
template <class Part>
MemberGetter member(CCNode* (*get)(Part*)) {
  // The cast gives null when the root is of another class, and the getters do not check for that.
  // A case must therefore be run on a root read with its own part's loader.
  return [get](CCNode* root) { return get(dynamic_cast<Part*>(root)); };
}

struct Part {
  // The name does three jobs: it is the class of the layout's root, the key the loader is
  // registered under, and the file name expected in the part's log message.
  const char* className;
  // Loaders are held as functions, so one is fetched at the moment of a read and not while the
  // file's constants are being initialised.
  std::function<CCNodeLoader*()> loader;
  // The engine loader of the same node kind, which registers nothing.
  std::function<CCNodeLoader*()> plainLoader;
};

// This part and the tap button are paired with the layer loader, the others with the plain node
// loader.
const Part kButtonCommon { "CCBPartsButtonCommon", [] { return CCBPartsButtonCommonBuilderLoader::loader(); },
                           [] { return CCLayerLoader::loader(); } };
const Part kButtonTap { "CCBPartsButtonTap", [] { return CCBPartsButtonTapBuilderLoader::loader(); },
                        [] { return CCLayerLoader::loader(); } };
const Part kOneButton { "CCBPartsOneButton", [] { return CCBPartsOneButtonBuilderLoader::loader(); },
                        [] { return CCNodeLoader::loader(); } };
const Part kTwoButtons { "CCBPartsTwoButtons", [] { return CCBPartsTwoButtonsBuilderLoader::loader(); },
                         [] { return CCNodeLoader::loader(); } };
const Part kThreeButtons { "CCBPartsThreeButtons", [] { return CCBPartsThreeButtonsBuilderLoader::loader(); },
                           [] { return CCNodeLoader::loader(); } };
const Part kMultiButtons { "CCBPartsMultiButtons", [] { return CCBPartsMultiButtonsBuilderLoader::loader(); },
                           [] { return CCNodeLoader::loader(); } };

// One member of a part: its name in the layout, a class it must refuse, and the getter that shows
// what the part has bound.
struct MemberCase {
  const Part* part;
  const char* name;
  const char* wrongClass;
  MemberGetter get;
};

// The sound-tap test below picks getters from this table by position: 0, 3, 5 and 11. A row
// inserted or moved ahead of those places would pair a part with another member's getter, so new
// rows belong at the end.
const MemberCase kMemberCases[] = {
  { &kButtonCommon, "ccbButton", "CCSprite", member<CCBPartsButtonCommon>([](CCBPartsButtonCommon* p) -> CCNode* {
      return p->getButton();
    }) },
  { &kButtonTap, "ccbTapButton", "CCSprite", member<CCBPartsButtonTap>([](CCBPartsButtonTap* p) -> CCNode* {
      return p->getTapButton();
    }) },
  { &kOneButton, "ccbTouchGuard_", "CCSprite", member<CCBPartsOneButton>([](CCBPartsOneButton* p) -> CCNode* {
      return p->getTouchGuard();
    }) },
  { &kOneButton, "ccbOneButton_", "CCLabelBMFont", member<CCBPartsOneButton>([](CCBPartsOneButton* p) -> CCNode* {
      return p->getButton();
    }) },
  { &kOneButton, "ccbOneLabel_", "CCSprite", member<CCBPartsOneButton>([](CCBPartsOneButton* p) -> CCNode* {
      return p->getLabel();
    }) },
  { &kTwoButtons, "ccbLeftButton_", "CCSprite", member<CCBPartsTwoButtons>([](CCBPartsTwoButtons* p) -> CCNode* {
      return p->getButton(301);
    }) },
  { &kTwoButtons, "ccbRightButton_", "CCNode", member<CCBPartsTwoButtons>([](CCBPartsTwoButtons* p) -> CCNode* {
      // In this part 302 is the right button. In the three-button part 302 is the centre one and
      // the right one is 303, so the tags cannot be carried over from one part to the other.
      return p->getButton(302);
    }) },
  { &kTwoButtons, "ccbTouchGuard_", "CCSprite", member<CCBPartsTwoButtons>([](CCBPartsTwoButtons* p) -> CCNode* {
      return p->getTouchGuard();
    }) },
  { &kTwoButtons, "ccbLeftTitleLabel_", "CCLabelTTF",
    member<CCBPartsTwoButtons>([](CCBPartsTwoButtons* p) -> CCNode* { return p->getTitleLabel(301); }) },
  { &kTwoButtons, "ccbRightTitleLabel_", "CCSprite",
    member<CCBPartsTwoButtons>([](CCBPartsTwoButtons* p) -> CCNode* { return p->getTitleLabel(302); }) },
  { &kThreeButtons, "ccbLeftButton_", "CCSprite",
    member<CCBPartsThreeButtons>([](CCBPartsThreeButtons* p) -> CCNode* { return p->getCCControlButton(301); }) },
  { &kThreeButtons, "ccbCenterButton_", "CCLayer",
    member<CCBPartsThreeButtons>([](CCBPartsThreeButtons* p) -> CCNode* { return p->getCCControlButton(302); }) },
  { &kThreeButtons, "ccbRightButton_", "CCSprite",
    member<CCBPartsThreeButtons>([](CCBPartsThreeButtons* p) -> CCNode* { return p->getCCControlButton(303); }) },
  { &kThreeButtons, "ccbLeftTitleLabel_", "CCSprite",
    member<CCBPartsThreeButtons>([](CCBPartsThreeButtons* p) -> CCNode* { return p->getCCLabelBMFont(301); }) },
  { &kThreeButtons, "ccbCenterTitleLabel_", "CCLabelTTF",
    member<CCBPartsThreeButtons>([](CCBPartsThreeButtons* p) -> CCNode* { return p->getCCLabelBMFont(302); }) },
  { &kThreeButtons, "ccbRightTitleLabel_", "CCSprite",
    member<CCBPartsThreeButtons>([](CCBPartsThreeButtons* p) -> CCNode* { return p->getCCLabelBMFont(303); }) },
  { &kMultiButtons, "ccbSpriteBg_", "CCNode",
    member<CCBPartsMultiButtons>([](CCBPartsMultiButtons* p) -> CCNode* { return p->getSpriteBg(); }) },
  { &kMultiButtons, "ccbButtonTouchGuard_", "CCSprite",
    member<CCBPartsMultiButtons>([](CCBPartsMultiButtons* p) -> CCNode* { return p->getButtonTouchGuard(); }) },
};

class ButtonPartPatternTest : public ButtonsTest {};

// Each case reads a layout in which the named member is a node of the wrong class, followed by an
// ordinary sprite.
TEST_F(ButtonPartPatternTest, AMemberOfTheWrongClassStaysNullWithOneBindingError) {
  for (const MemberCase& c : kMemberCases) {
    SCOPED_TRACE(std::string(c.part->className) + " " + c.name);
    // The counts below run from the last clear. Without it the second case would find the first
    // one's error as well and count 2.
    engine::LogRecorder::getInstance()->clear();
    LayoutBuilder layout;
    // The sprite with tag 7 comes after the wrong member, so finding it in the tree shows that the
    // reader carried on and did not stop at the mismatch.
    layout.root(LayoutNode(c.part->className)
                    .child(LayoutNode(c.wrongClass).member(c.name, kCCBTargetTypeDocumentRoot))
                    .child(LayoutNode("CCSprite").tag(7)));
    CCNode* root = read(layout, c.part->className, c.part->loader());
    ASSERT_NE(nullptr, root) << "loading goes on past the wrong member";
    EXPECT_NE(nullptr, root->getChildByTag(7));
    EXPECT_EQ(nullptr, c.get(root));
    EXPECT_EQ(1u, bindingErrors());
    // The message has to carry the path of the part's own source. This ties the one error to the
    // part whose member was refused, not to some other class that took part in the read.
    const std::string source = std::string("Classes/ccb/parts/button/") + c.part->className + " function:";
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(source));
  }
}

TEST_F(ButtonPartPatternTest, MembersOfTheRightClassAreBoundAndKeptByThePart) {
  for (const MemberCase& c : kMemberCases) {
    SCOPED_TRACE(std::string(c.part->className) + " " + c.name);
    engine::LogRecorder::getInstance()->clear();
    // The right class is worked out from the member's name: "ccbOneLabel_" contains "Label" and
    // becomes a CCLabelBMFont, "ccbSpriteBg_" becomes a CCSprite, and the rest, touch guards
    // included, become a CCControlButton. A new row whose name does not follow this needs its own
    // branch.
    const bool label = std::string(c.name).find("Label") != std::string::npos;
    const bool sprite = std::string(c.name) == "ccbSpriteBg_";
    const char* kind = label ? "CCLabelBMFont" : sprite ? "CCSprite" : "CCControlButton";
    LayoutBuilder layout;
    layout.root(LayoutNode(c.part->className).child(LayoutNode(kind).member(c.name, kCCBTargetTypeDocumentRoot)));
    CCNode* root = read(layout, c.part->className, c.part->loader());
    ASSERT_NE(nullptr, root);
    CCNode* bound = c.get(root);
    ASSERT_NE(nullptr, bound);
    // The layout gives the root a single child, so the child at index 0 is the member itself.
    EXPECT_EQ(bound, root->getChildren()->objectAtIndex(0));
    // Taken off the part, the member lives on through the part's own reference (the sanitizer
    // would catch a read of a freed node).
    root->retain();
    // The root was retained just before because nothing else holds it: it was read but not added
    // to a scene, and stepping a frame would free it along with the pool's references.
    root->removeAllChildren();
    // The frame lets the autorelease pool drop its references. Checked before that, the member
    // could still be alive through the pool, and the test would say nothing about the part's own
    // reference.
    testsupport::advanceFrames(1);
    EXPECT_EQ(nullptr, bound->getParent());
    EXPECT_EQ(bound, c.get(root));
    // Pairs with the retain above. The root may be freed here and the member with it, so neither
    // pointer is used after this line.
    root->release();
    EXPECT_EQ(0u, bindingErrors());
  }
}

TEST_F(ButtonPartPatternTest, ASoundTapButtonReadsOnlyThroughTheLoaderItsPartRegisters) {
  struct Case {
    const Part* part;
    const char* member;
    MemberGetter get;
  };
  const Case cases[] = {
    { &kButtonCommon, "ccbButton", kMemberCases[0].get },
    { &kOneButton, "ccbOneButton_", kMemberCases[3].get },
    { &kTwoButtons, "ccbLeftButton_", kMemberCases[5].get },
    { &kThreeButtons, "ccbCenterButton_", kMemberCases[11].get },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part->className);
    LayoutBuilder layout;
    layout.root(LayoutNode(c.part->className)
                    .child(LayoutNode("CCBPartsButtonSoundTap").member(c.member, kCCBTargetTypeDocumentRoot)));
    CCNode* root = read(layout, c.part->className, c.part->loader());
    ASSERT_NE(nullptr, root);
    // The cast matters because a sound-tap button is bound where an ordinary control button would
    // do as well. A non-null getter alone would not show that the special class was made.
    EXPECT_NE(nullptr, dynamic_cast<CCBPartsButtonSoundTap*>(c.get(root)));
    // The same layout is read again with a loader that does not register the sound-tap class. The
    // first read cannot help this one, since read() obtains a new library for each call.
    EXPECT_EQ(nullptr, read(layout, c.part->className, c.part->plainLoader()))
        << "without the part's registration the reader knows no such class";
  }
}

}  // namespace
}  // namespace buttonstest
