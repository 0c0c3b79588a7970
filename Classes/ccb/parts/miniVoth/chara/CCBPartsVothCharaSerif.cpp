// @file A mini character's speech balloon: a small one-line balloon or a large one sized to its text.
#include "Classes/ccb/parts/miniVoth/chara/CCBPartsVothCharaSerif.h"

#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Shows text in a balloon that fades in and out by layout timelines. setText picks a style row,
// lays out the background and the message part, and starts the typing; playAnime runs the "in" and
// "out" timelines separately. The shared m_state moves when a timeline starts and again when it
// completes, and update reads it to decide whether the text follows the background's opacity. The
// end of typing comes back through endMessage and is handed to the delegate.
const char* const kSource = "CCBPartsVothCharaSerif";
const char* const kMeasureFont = "Helvetica-Bold";

// The layout values of one balloon type. Area and position are in the balloon's own units, before
// scale is applied to the whole node.
struct Style {
  CCSize area;
  float fontSize;
  CCPoint position;
  float scale;
  const char* background;
};

// Indexed by eType, so the row order must match the enum: small first, large second.
const Style kStyles[] = {
  { CCSize(204, 30), 11, CCPoint(-96, 26), 0.25f, "ui_schoolmap_balloon_003.png" },
  { CCSize(162, 100), 17.0f, CCPoint(-16, -42), 0.5f, "ui_minivoth_ballon_001.png" },
};

}  // namespace

CCBPartsVothCharaSerif* CCBPartsVothCharaSerif::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaSerif>(parent, reader);
}

CCBPartsVothCharaSerif* CCBPartsVothCharaSerif::createFromCCB() {
  return dynamic_cast<CCBPartsVothCharaSerif*>(
      Util::loadCustomParts(kLayout, CCBPartsVothCharaSerifBuilderLoader::loader()));
}

CCBPartsVothCharaSerif::~CCBPartsVothCharaSerif() {
  m_delegate = nullptr;
  // The message part and the animation manager may live longer than this node, so neither may keep
  // a pointer to it.
  if (m_message) m_message->setDelegate(nullptr);
  // Cleared only while it still points here, so that a delegate set later by someone else is kept.
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

bool CCBPartsVothCharaSerif::init() { return CCNode::init(); }

void CCBPartsVothCharaSerif::onEnter() {
  CCNode::onEnter();
  scheduleUpdate();
}

void CCBPartsVothCharaSerif::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) {
    reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsMessageText",
                                                           CCBPartsMessageTextBuilderLoader::loader());
  }
  m_animationManager = reader ? reader->getAnimationManager() : nullptr;
  // Timeline endings arrive through this delegate; without it m_state would never leave Showing or
  // Hiding after a real timeline.
  if (m_animationManager) m_animationManager->setDelegate(this);
}

SEL_MenuHandler CCBPartsVothCharaSerif::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsVothCharaSerif::onResolveCCBCCControlSelector(CCObject* /*target*/,
                                                                          const char* /*name*/) {
  return nullptr;
}

bool CCBPartsVothCharaSerif::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbPartsMessageText_")) {
    bindMember(m_message, node, kSource);
    // Set as soon as the node is bound, so the end of the first message is already heard.
    if (m_message) m_message->setDelegate(this);
    return true;
  }
  return false;
}

void CCBPartsVothCharaSerif::setText(const std::string& text, eType type) {
  // Any value other than large becomes small, which keeps the index inside the two rows of
  // kStyles.
  m_type = type == kTypeLarge ? kTypeLarge : kTypeSmall;
  const Style& style = kStyles[m_type];
  if (m_message) {
    m_message->setFontSize(style.fontSize);
    m_message->setMessageDimensions(style.area);
    m_message->setPosition(style.position);
  }
  // Scales text and background together: the small area of 204 by 30 at 0.25 covers 51 by 7.5 in
  // the parent's units.
  setScale(style.scale);
  if (m_bg) {
    CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(style.background, false);
    if (texture) {
      const CCSize& size = texture->getContentSize();
      // The frame spans the whole texture. If the texture is missing, the previous picture stays.
      m_bg->setSpriteFrame(CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height)));
    }
  }
  if (m_type == kTypeLarge) {
    if (m_bg) {
      // Set after the sprite frame, because setting a frame resets the insets. They keep the
      // borders from stretching when the balloon is resized.
      m_bg->setInsetLeft(10);
      m_bg->setInsetRight(10);
      m_bg->setInsetTop(3);
      m_bg->setInsetBottom(3);
    }
    // The balloon grows with the text as a label of that font and width lays it out.
    CCLabelTTF* measure = CCLabelTTF::create(text.c_str(), kMeasureFont, style.fontSize, CCSize(style.area.width, 0),
                                             kCCTextAlignmentLeft);
    // The zero height given to the label lets it grow with the wrapped lines. The label only
    // measures and is never added to the tree.
    const CCSize textSize = measure ? measure->getContentSize() : CCSize();
    // The margins are 14 across and 12 down: text measured at 162 by 40 gives a balloon of 176 by
    // 52.
    if (m_bg) m_bg->setPreferredSize(CCSize(style.area.width + 14, textSize.height + 12));
    // Replaces the position set above. With the same 162 by 40 text the message goes to x -81 and
    // y -42 + 40 = -2, so it rises as lines are added.
    if (m_message) m_message->setPosition(CCPoint(-(textSize.width * 0.5f), style.position.y + textSize.height));
  }
  if (m_message) {
    m_message->setMessage(text.c_str());
    // Comes last, so typing starts with the final font, area and position.
    m_message->playMessage();
  }
}

void CCBPartsVothCharaSerif::playAnime(const char* name, bool force) {
  if (!name || !m_animationManager) return;
  const std::string timeline = name;
  if (!force && timeline == kIn && isShown()) return;
  if (!force && timeline == kOut && (m_state == State::Hidden || m_state == State::Hiding)) return;
  // The state is set before the timeline runs, because the branch for a missing timeline completes
  // at once and must have the last word.
  if (timeline == kIn) m_state = State::Showing;
  if (timeline == kOut) m_state = State::Hiding;
  if (m_animationManager->hasSequenceNamed(name)) {
    m_animationManager->runAnimationsForSequenceNamed(name);
  } else {
    // A layout without this timeline jumps straight to the end state instead of waiting for a
    // callback that would not come.
    completedAnimationSequenceNamed(name);
  }
}

void CCBPartsVothCharaSerif::completedAnimationSequenceNamed(const char* name) {
  const std::string timeline = name ? name : "";
  if (timeline == kIn) m_state = State::Shown;
  if (timeline == kOut) {
    m_state = State::Hidden;
    // update stops copying the opacity once "out" has started, so the text has to be cleared here.
    if (m_message) m_message->setOpacity(0);
  }
}

void CCBPartsVothCharaSerif::update(float /*delta*/) {
  if (isShown() && m_bg && m_message) m_message->setOpacity(m_bg->getOpacity());
}

void CCBPartsVothCharaSerif::endMessage() {
  if (m_delegate) m_delegate->endSerifMessage();
}
