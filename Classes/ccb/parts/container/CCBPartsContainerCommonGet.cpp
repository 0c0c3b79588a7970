// @file Popup content: "got N of X", with the value before and after.
#include "Classes/ccb/parts/container/CCBPartsContainerCommonGet.h"

#include <string>

#include "Classes/Work/MyUserWork.h"
#include "Classes/network/ResourceManager.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a popup panel with an amount got, its type word, a title image and the values before and
// after. A table row for each type supplies the word, the image and the reward kind. The short
// setData turns a reward kind into a type, reads the value held now and passes both to the long
// setData, which does the drawing. Labels missing from the layout are skipped one by one.
const char* const kSource = "Classes/ccb/parts/container/CCBPartsContainerCommonGet";

// The place of a row in the table is its eTYPE value, so the rows must stay in the enum's order. A
// swapped row would pair one type's word and image with another type's value.
struct GetType {
  const char* typeText;
  const char* titleImage;
  int rewardKind;
};

// By type index.
constexpr GetType kGetTypes[CCBPartsContainerCommonGet::kTypeCount] = {
  { "BP", "ui_quest_popup_text_009.png", 16 },
  { "ガチャP", "ui_quest_popup_text_007.png", 13 },
  { "キズナ", "ui_quest_popup_text_010.png", 14 },
  { "クエP", "ui_quest_popup_text_008.png", 15 },
  { "コイン", "ui_quest_popup_text_006.png", 11 },
};

void showNumber(CCLabelTTF* label, int value) {
  if (label) label->setString(std::to_string(value).c_str());
}

Data::MyUserData* myUserData() { return Data::UserDataManager::sharedManager()->getMyUserData(); }

}  // namespace

// The bound members release themselves.
CCBPartsContainerCommonGet::~CCBPartsContainerCommonGet() = default;

CCBPartsContainerCommonGet* CCBPartsContainerCommonGet::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerCommonGet>(parent, reader);
}

bool CCBPartsContainerCommonGet::init() { return CCNode::init(); }

void CCBPartsContainerCommonGet::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsContainerCommonGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeTitle")) return bindMember(m_nodeTitle, node, kSource);
  if (isMemberName(name, "ccbLabelGetValue")) return bindMember(m_labelGetValue, node, kSource);
  if (isMemberName(name, "ccbLabelGetType")) return bindMember(m_labelGetType, node, kSource);
  if (isMemberName(name, "ccbLabelGetText")) return bindMember(m_labelGetText, node, kSource);
  if (isMemberName(name, "ccbLabelOldValue")) return bindMember(m_labelOldValue, node, kSource);
  if (isMemberName(name, "ccbLabelArrow")) return bindMember(m_labelArrow, node, kSource);
  if (isMemberName(name, "ccbLabelNowValue")) return bindMember(m_labelNowValue, node, kSource);
  if (isMemberName(name, "ccbLabelGetKizunaText")) return bindMember(m_labelGetKizunaText, node, kSource);
  return false;
}

// Searches the table for the kind: 14 is found in the row at index 2, TYPE_KIZUNA, while 12 is in
// no row and gives -1.
int CCBPartsContainerCommonGet::typeOfRewardKind(int rewardKind) {
  for (int type = 0; type < kTypeCount; ++type) {
    if (kGetTypes[type].rewardKind == rewardKind) return type;
  }
  return -1;
}

int CCBPartsContainerCommonGet::currentValueOf(eTYPE type) {
  switch (type) {
    case TYPE_BP: return Work::MyUserWork().getNowPvpPoint();
    case TYPE_GACHA_POINT: return myUserData()->getMyUserMoney()->gachaPoint;
    case TYPE_KIZUNA: return myUserData()->getMyUserStatus()->kizunaPoint;
    case TYPE_QUEST_POINT: return Work::MyUserWork().getNowQuestPoint();
    case TYPE_COIN: return myUserData()->getMyUserMoney()->coin;
  }
  // Reached just for a number cast to eTYPE that names none of the types.
  return 0;
}

void CCBPartsContainerCommonGet::setData(int rewardKind, int got) {
  const int type = typeOfRewardKind(rewardKind);
  // An unlisted kind is logged and the panel keeps what it showed before.
  if (type < 0) {
    engine::errorLine(engine::formatLine("CCBPartsContainerCommonGet: reward kind %d is not shown by this panel", rewardKind));
    return;
  }
  // The value held now counts as the old one, so this must run before the reward reaches the
  // player's data. With 300 coins held and 50 got, the panel shows 300 and 350; run afterwards, it
  // would show 350 and 400.
  const int old = currentValueOf(static_cast<eTYPE>(type));
  setData(static_cast<eTYPE>(type), got, got + old, old);
}

void CCBPartsContainerCommonGet::setData(eTYPE type, int got, int now, int old) {
  // The type is used as a table index below, and a cast can bring in a number outside the enum.
  if (type < 0 || type >= kTypeCount) return;
  const GetType& row = kGetTypes[type];
  if (m_labelGetKizunaText) m_labelGetKizunaText->setVisible(type == TYPE_KIZUNA);
  if (type == TYPE_KIZUNA) {
    if (CCNode* shifted = getChildByTag(kKizunaShiftTag)) shifted->setPositionY(getPositionY() - kKizunaShift);
  }
  showNumber(m_labelGetValue.get(), got);
  if (m_labelGetType) {
    m_labelGetType->setString(row.typeText);
    // The number and the text after it hug the type word on both sides.
    const CCPoint at = m_labelGetType->getPosition();
    // Measured after the word is set, because its width depends on the text. A word 60 wide at x
    // 100 gives 30 + 3 = 33, so the number goes to 67 and the text after it to 133.
    const float half = m_labelGetType->getContentSize().width / 2 + kTypeWordGap;
    if (m_labelGetValue) m_labelGetValue->setPosition(CCPoint(at.x - half, at.y));
    if (m_labelGetText) m_labelGetText->setPosition(CCPoint(at.x + half, at.y));
  }
  showNumber(m_labelOldValue.get(), old);
  showNumber(m_labelNowValue.get(), now);
  if (!m_nodeTitle) return;
  // The title of an earlier call is taken off first, or a second setData would stack a new image
  // on the old one.
  if (m_titleSprite) m_titleSprite->removeFromParent();
  m_titleSprite = nullptr;
  CCTexture2D* texture = row.titleImage && *row.titleImage
                             ? Data::ResourceManager::sharedResourceManager()->getDBTexture(row.titleImage, true)
                             : nullptr;
  // When no texture is found the title stays empty and getTitleSprite returns null.
  if (texture) {
    m_titleSprite = CCSprite::createWithTexture(texture);
    m_nodeTitle->addChild(m_titleSprite);
  }
}

// Has to come after setData, which shows this label again for TYPE_KIZUNA.
void CCBPartsContainerCommonGet::hideKizunaLabel() {
  if (m_labelGetKizunaText) m_labelGetKizunaText->setVisible(false);
}

// setData writes these labels' strings but not their visibility, so the choice made here lasts
// through later calls.
void CCBPartsContainerCommonGet::setBeforeAfterVisible(bool visible) {
  if (m_labelOldValue) m_labelOldValue->setVisible(visible);
  if (m_labelArrow) m_labelArrow->setVisible(visible);
  if (m_labelNowValue) m_labelNowValue->setVisible(visible);
}
