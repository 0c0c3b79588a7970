// @file A place of the place select with its students, or its lock.
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIcon.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaBase.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIconDelegate.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolmapChangeTime.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Builds one place of the map as a node and, on request, draws the students there side by side
// into a single texture. createIcon reads the layout, copies the place into m_place and sets
// picture, name, count and lock from it. The students come later: startDrawChara makes one stand
// image for each and starts the loads, downloadComplete counts the answers, and the last one leads
// to drawChara. The delegate hears when the icon is built, when its students are drawn and when it
// is pressed.
const char* const kSource = "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapPlaceIcon";
const char* const kCharaLayout = "CCBPartsSSCharaBase";
// The students' picture when the layout gives the mask node no size.
constexpr int kDefaultTextureSide = 120;

// The pattern must hold exactly one %d: "schoolmapPlaceIcon%d.png" with 12 gives
// "schoolmapPlaceIcon12.png". Text beyond 95 characters is cut off.
std::string numbered(const char* pattern, int number) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, number);
  return text;
}

}  // namespace

CCBPartsSchoolMapPlaceIcon::CCBPartsSchoolMapPlaceIcon() = default;

CCBPartsSchoolMapPlaceIcon::~CCBPartsSchoolMapPlaceIcon() {
  // A stand image may still be loading when the icon goes, so none of them may keep a way to call
  // back into it.
  for (const engine::RetainPtr<CCBPartsSSCharaBase>& chara : m_charas) chara->setDelegate(nullptr);
  m_delegate = nullptr;
}

CCBPartsSchoolMapPlaceIcon* CCBPartsSchoolMapPlaceIcon::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsSchoolMapPlaceIcon>(parent, reader);
}

CCBPartsSchoolMapPlaceIcon* CCBPartsSchoolMapPlaceIcon::createIcon(const Data::SchoolMapPlaceData* place,
                                                                   CCBPartsSchoolMapPlaceIconDelegate* delegate) {
  if (!place) {
    CCLogError("school-map place icon: no place");
    return nullptr;
  }
  auto* icon = dynamic_cast<CCBPartsSchoolMapPlaceIcon*>(
      Util::loadCustomParts(kLayout, CCBPartsSchoolMapPlaceIconBuilderLoader::loader()));
  if (!icon) {
    CCLogError("school-map place icon: the layout %s could not be read", kLayout);
    return nullptr;
  }
  icon->setDelegate(delegate);
  icon->setPlace(*place);
  // This runs before the caller has the returned pointer, so a delegate cannot yet find the icon
  // in its own list. The place select therefore only notes the call while it is building.
  if (delegate) delegate->placeIconDrawDelegate();
  return icon;
}

SEL_MenuHandler CCBPartsSchoolMapPlaceIcon::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

SEL_CCControlHandler CCBPartsSchoolMapPlaceIcon::onResolveCCBCCControlSelector(CCObject* target, const char* name) {
  if (target != this) return nullptr;
  if (isMemberName(name, "pressedButton:")) return cccontrol_selector(&CCBPartsSchoolMapPlaceIcon::pressedButton);
  return nullptr;
}

bool CCBPartsSchoolMapPlaceIcon::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeBg_")) return bindMember(m_nodeBg, node, kSource);
  if (isMemberName(name, "ccbNodeName_")) return bindMember(m_nodeName, node, kSource);
  if (isMemberName(name, "ccbNodeMaskChara_")) return bindMember(m_nodeMaskChara, node, kSource);
  if (isMemberName(name, "ccbNodeAttach_")) return bindMember(m_nodeAttach, node, kSource);
  if (isMemberName(name, "ccbLabelCharaCount_")) return bindMember(m_labelCount, node, kSource);
  if (isMemberName(name, "ccbLabelOpenCondition_")) return bindMember(m_labelOpenCondition, node, kSource);
  if (isMemberName(name, "ccbSpriteFrame_")) return bindMember(m_spriteFrame, node, kSource);
  if (isMemberName(name, "ccbSpriteLock_")) return bindMember(m_spriteLock, node, kSource);
  if (isMemberName(name, "ccbButton_")) return bindMember(m_button, node, kSource);
  return false;
}

// Works on a copy, so the caller's record may change or go away afterwards without touching the
// icon.
void CCBPartsSchoolMapPlaceIcon::setPlace(const Data::SchoolMapPlaceData& place) {
  m_place = place;
  showPictures();
  showCount();
  showLock();
}

void CCBPartsSchoolMapPlaceIcon::showPictures() {
  const int placeId = m_place.place.placeId;
  const std::string own = numbered("schoolmapPlaceIcon%d.png", placeId);
  // A locked place gets the base picture even if a picture of its own exists; an unlocked place
  // falls back to it when its file is missing.
  const bool useOwn = !m_place.locked && CCFileUtils::sharedFileUtils()->isFileExist(own);
  m_background.reset(CCSprite::create(useOwn ? own.c_str() : kBaseImage));
  // If the layout has bound no holder node, the picture hangs directly on the icon.
  CCNode* bgHolder = m_nodeBg ? m_nodeBg.get() : this;
  if (m_background) bgHolder->addChild(m_background.get());
  m_name.reset(CCSprite::create(numbered("schoolmapPlaceName%d.png", placeId).c_str()));
  CCNode* nameHolder = m_nodeName ? m_nodeName.get() : this;
  if (m_name) nameHolder->addChild(m_name.get());
}

void CCBPartsSchoolMapPlaceIcon::showCount() {
  if (!m_labelCount) return;
  const int count = static_cast<int>(m_place.characterList.size());
  m_labelCount->setString(numbered("%d名", count).c_str());
  // An empty list gives "0名" in kNobodyColor; one student or more switches to kSomebodyColor.
  m_labelCount->setColor(count == 0 ? kNobodyColor : kSomebodyColor);
  m_labelCount->setVisible(!m_place.locked);
}

void CCBPartsSchoolMapPlaceIcon::showLock() {
  if (m_spriteLock) m_spriteLock->setVisible(m_place.locked);
  if (m_labelOpenCondition) {
    m_labelOpenCondition->setString(m_place.locked ? m_place.lockText.c_str() : "");
    m_labelOpenCondition->setVisible(m_place.locked);
  }
  if (m_button) m_button->setEnabled(!m_place.locked);
}

void CCBPartsSchoolMapPlaceIcon::setTouchEnable(bool enable) {
  if (m_button) m_button->setEnabled(enable && !m_place.locked);
}

// Hands the opacity on to the pictures the icon has made itself, the students' texture through its
// inner sprite. The nodes bound from the layout are not set here.
void CCBPartsSchoolMapPlaceIcon::setOpacity(GLubyte opacity) {
  CCNode::setOpacity(opacity);
  if (m_background) m_background->setOpacity(opacity);
  if (m_name) m_name->setOpacity(opacity);
  if (m_charaTexture && m_charaTexture->getSprite()) m_charaTexture->getSprite()->setOpacity(opacity);
}

void CCBPartsSchoolMapPlaceIcon::pressedButton(CCObject* /*sender*/, CCControlEvent /*event*/) {
  if (m_place.locked || !m_delegate) return;
  // The pointer leads into this icon's own copy of the place, so it is valid only as long as the
  // icon lives.
  m_delegate->pressedPlaceIcon(&m_place);
}

void CCBPartsSchoolMapPlaceIcon::startDrawChara() {
  // Stand images of an earlier round may still be loading; once cut off, their late answers are
  // not counted in the new round.
  for (const engine::RetainPtr<CCBPartsSSCharaBase>& chara : m_charas) chara->setDelegate(nullptr);
  m_charas.clear();
  m_charasShown = 0;
  m_drawn = false;
  for (size_t i = 0; i < m_place.characterList.size(); ++i) {
    auto* chara = dynamic_cast<CCBPartsSSCharaBase*>(
        Util::loadCustomParts(kCharaLayout, CCBPartsSSCharaBaseBuilderLoader::loader()));
    if (!chara) continue;
    m_charas.emplace_back(chara);
  }
  if (m_charas.empty()) {
    // With no stand image there is no load that could answer, so the empty picture is drawn and
    // reported at once, inside this call.
    drawChara();
    return;
  }
  // Every stand image exists before the first load starts, so that loads that finish at once
  // cannot draw a partial set.
  std::vector<engine::RetainPtr<CCBPartsSSCharaBase>> loading = m_charas;
  // A load that finishes at once can run drawChara and the delegate from inside this loop. Going
  // over a copy keeps the loop valid even if m_charas changes meanwhile.
  for (size_t i = 0; i < loading.size(); ++i) {
    loading[i]->setDelegate(this);
    loading[i]->setCharacterMaskForAsync(m_place.characterList[i].chat.characterId, CCBPartsSchoolmapChangeTime::kFace,
                                         false);
  }
}

void CCBPartsSchoolMapPlaceIcon::downloadComplete(int /*result*/) {
  if (m_drawn) return;
  // The result is not looked at, so each answer counts whatever it says. With three stand images
  // the first two answers return here and the third one draws; m_drawn keeps later answers from
  // drawing again.
  if (++m_charasShown < m_charas.size()) return;
  drawChara();
}

void CCBPartsSchoolMapPlaceIcon::drawChara() {
  m_drawn = true;
  CCNode* holder = m_nodeMaskChara ? m_nodeMaskChara.get() : this;
  const CCSize& size = holder->getContentSize();
  // Width and height are checked separately, so a node with only one of them set keeps that one
  // and takes the default side for the other.
  const int width = size.width > 0 ? static_cast<int>(size.width) : kDefaultTextureSide;
  const int height = size.height > 0 ? static_cast<int>(size.height) : kDefaultTextureSide;
  // On a repeated draw the old picture has to leave the node tree first; resetting the pointer
  // alone would leave it showing under the new one.
  if (m_charaTexture) m_charaTexture->removeFromParentAndCleanup(true);
  m_charaTexture.reset(CCRenderTexture::create(width, height));
  if (m_charaTexture) {
    m_charaTexture->setPosition(ccp(width / 2.0f, height / 2.0f));
    holder->addChild(m_charaTexture.get());
    // The students stand side by side across the picture, in list order.
    const float step = static_cast<float>(width) / static_cast<float>(m_charas.size() + 1);
    // The stand images are not children of the icon. They are visited by hand between
    // beginWithClear and end, which sends their drawing into the texture instead of onto the
    // screen.
    m_charaTexture->beginWithClear(0, 0, 0, 0);
    for (size_t i = 0; i < m_charas.size(); ++i) {
      // With a width of 120 and three students the step is 120 / 4 = 30, so they stand at x 30, 60
      // and 90. Dividing by one more than their number leaves a gap at both edges.
      m_charas[i]->setPosition(ccp(step * static_cast<float>(i + 1), 0));
      m_charas[i]->visit();
    }
    m_charaTexture->end();
  }
  // Told even when the texture could not be created, because the place select waits for this
  // answer before it starts its next icon.
  if (m_delegate) m_delegate->placeCharaDrawDelegate(m_place.place.placeId);
}
