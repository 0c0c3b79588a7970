// @file The school-map mission panel.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsPopupMissionContainer.h"

#include <algorithm>
#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/SchoolMapRecords.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionCondition.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionDetail.h"
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionReward.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionBelt.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"
#include "Classes/popup/PopupPanels.h"
#include "data/work/CardDataWork.h"
#include "data/work/ItemDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCTexture2D.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Lays out the mission panel from the bottom up. setData hides every section, settles the popup
// type and belts, then fillSections places the wanted sections one by one at m_cursor, which
// climbs with each; its final value becomes the panel's height. setDataByMissionId first builds a
// character mission's record from the master tables and the user's progress, keeps it in the panel
// and passes it to setData. makePanel chooses between these two entries. Delegates reach only
// cells that already exist, so they are set after the fill.
const char* const kSource = "Classes/ccb/parts/popup/schoolmap/CCBPartsPopupMissionContainer";
const char* const kConditionCell = "CCBPartsCellSchoolMapMissionCondition";
const char* const kRewardCell = "CCBPartsCellSchoolMapMissionReward";
const char* const kAppearanceCell = "CCBPartsCellSchoolMapMissionAppearance";
const char* const kDetailCell = "CCBPartsCellSchoolMapMissionDetail";
// Space left above a placed section before the next one starts.
constexpr float kSectionGap = 7;
// Space between condition cells and between cells and their title; also left above the topmost
// section.
constexpr float kCellGap = 3;
// The reward kind of a character mission in the mission reward table.
constexpr int kCharacterMissionRewardKind = 2;

// Links a reward type of the master tables to the kind and wording the panel uses.
struct RewardKind {
  int rewardType;
  int kind;
  const char* text;  // null: the row's name
};

// For a null text the name is looked up by kind: 0 as an item, anything else as a card. Another
// row with a null text thus needs its own lookup in getSchoolMapMissionRewardData.
constexpr RewardKind kRewardKinds[] = {
  { 1, 0, nullptr },       { 2, 1, nullptr },           { 10, 2, "ゴールド" },         { 11, 3, "コイン" },
  { 12, 4, "引換券" },     { 13, 5, "ガチャポイント" }, { 14, 6, "キズナポイント" }, { 15, 7, "クエストポイント" },
  { 16, 8, "バトルポイント" },
};

// The pointer leads into the constant table, so it stays valid; null means the type is not listed.
// Type 11, for example, gives kind 3 and "コイン".
const RewardKind* rewardKindOf(int rewardType) {
  for (const RewardKind& kind : kRewardKinds) {
    if (kind.rewardType == rewardType) return &kind;
  }
  return nullptr;
}

// Leaves `out` untouched when the item is not found, so the result must be checked before the text
// is used.
bool itemName(int itemId, std::string* out) {
  MConsumeItem item;
  if (!Data::ItemDataWork().getMConsumeItem(&item, itemId)) {
    CCLogAssert("!!![itemId = %d] MConsumeItemData Noting!!!", itemId);
    return false;
  }
  *out = item.name;
  return true;
}

// Takes two lookups, the card and then its evolution 0, because the name is read from the
// evolution row. `out` changes only when both succeed.
bool firstEvolutionName(int cardId, std::string* out) {
  Data::CardDataWork cards;
  MCard card;
  if (!cards.getMCard(&card, cardId)) {
    CCLogAssert("!!![rewardData->rewardId = %d] cardData Noting!!!", cardId);
    return false;
  }
  MCardEvolution evolution;
  if (!cards.getMCardEvolution(&evolution, card.cardId, 0)) {
    CCLogAssert("!!![cardId = %d] MCardEvolution Noting!!!", card.cardId);
    return false;
  }
  *out = evolution.name;
  return true;
}

// Copies the child pointers into a vector of its own, so a caller may remove children while
// walking it. The copy does not retain them. A null node or one without children gives an empty
// vector.
std::vector<CCNode*> childrenOf(CCNode* node) {
  std::vector<CCNode*> children;
  CCArray* array = node ? node->getChildren() : nullptr;
  if (!array) return children;
  for (unsigned int i = 0; i < array->count(); ++i) {
    if (auto* child = dynamic_cast<CCNode*>(array->objectAtIndex(i))) children.push_back(child);
  }
  return children;
}

// Removes the cells of a kind that an earlier fill added.
template <class Cell>
void removeCells(CCNode* section) {
  // Walks the copy, since each removal changes the section's own child array.
  for (CCNode* child : childrenOf(section)) {
    // The type test spares the title sprite and label, which must survive a refill.
    if (dynamic_cast<Cell*>(child)) child->removeFromParentAndCleanup(true);
  }
}

// Returns null both when the layout cannot be read and when its root is of another class; callers
// must cope with a null cell.
template <class Cell>
Cell* loadCell(const char* name, CCNodeLoader* loader) {
  auto* cell = dynamic_cast<Cell*>(Util::loadCustomParts(name, loader));
  if (!cell) CCLogError("school-map mission panel: the cell \"%s\" could not be read", name);
  return cell;
}

// A null sprite, an empty path or a texture that cannot be had leaves the sprite with the image it
// already shows.
void setBelt(CCSprite* sprite, const std::string& path) {
  if (!sprite || path.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(path, true);
  if (!texture) return;
  sprite->setTexture(texture);
  const CCSize size = texture->getContentSize();
  // The rect is widened or narrowed to the whole new texture; with the old rect a belt of another
  // size would be cropped or overrun.
  sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
}

void setText(CCLabelTTF* label, const std::string& text) {
  if (label) label->setString(text.c_str());
}

// A missing node counts as height 0, so the layout sums work without a check at each use.
float heightOf(const CCNode* node) { return node ? node->getContentSize().height : 0; }

void setHeight(CCNode* node, float height) {
  if (node) node->setContentSize(CCSize(node->getContentSize().width, height));
}

void setY(CCNode* node, float y) {
  if (node) node->setPositionY(y);
}

// A range test: it holds only as long as the enum keeps every shown type between MAIN and DAILY.
bool isShownMissionType(int type) {
  return type >= kSCHOOL_MAP_MISSION_TYPE_MAIN && type <= kSCHOOL_MAP_MISSION_TYPE_DAILY;
}

}  // namespace

CCBPartsPopupMissionContainer* CCBPartsPopupMissionContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPopupMissionContainer>(parent, reader);
}

// args.flag decides how the numbers are read. When set, `value` is a character mission's id;
// otherwise `value` is the popup type and `value2` the mission type.
CCNode* CCBPartsPopupMissionContainer::makePanel(const PopupPanelArgs& args) {
  auto* panel = dynamic_cast<CCBPartsPopupMissionContainer*>(Util::loadCustomParts(
      PopupPanels::kMissionContainer, CCBPartsPopupMissionContainerBuilderLoader::loader()));
  if (!panel) return nullptr;
  if (args.flag) {
    // Stands in when the caller gives no mission, because setDataByMissionId takes a reference.
    const Work::Mission noMission;
    panel->setDataByMissionId(args.value, args.mission ? *args.mission : noMission, eSCHOOL_MAP_MISSION_POPUP_TYPE_CLEAR,
                              kSCHOOL_MAP_MISSION_TYPE_CHARA);
  } else {
    // Without a record, a popup type that describes a mission ends as the empty-list text; the
    // list type only gets its sections hidden here.
    panel->setData(nullptr, static_cast<eSCHOOL_MAP_MISSION_POPUP_TYPE>(args.value),
                   static_cast<kSCHOOL_MAP_MISSION_TYPE>(args.value2));
  }
  return panel;
}

CCBPartsPopupMissionContainer::~CCBPartsPopupMissionContainer() { m_data = nullptr; }

bool CCBPartsPopupMissionContainer::init() { return CCNode::init(); }

// Registers the cells' loaders under their class names, so that the reader can build such cells
// when a layout names them.
void CCBPartsPopupMissionContainer::onLoadCCB(CCNode*, CCBReader* reader) {
  if (!reader) return;
  CCNodeLoaderLibrary* library = reader->getCCNodeLoaderLibrary();
  library->registerCCNodeLoader(kConditionCell, CCBPartsCellSchoolMapMissionConditionBuilderLoader::loader());
  library->registerCCNodeLoader(kRewardCell, CCBPartsCellSchoolMapMissionRewardBuilderLoader::loader());
  library->registerCCNodeLoader(kAppearanceCell, CCBPartsCellSchoolMapMissionAppearanceBuilderLoader::loader());
  library->registerCCNodeLoader(kDetailCell, CCBPartsCellSchoolMapMissionDetailBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsPopupMissionContainer::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsPopupMissionContainer::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsPopupMissionContainer::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeMissionName")) return bindMember(m_nodeMissionName, node, kSource);
  if (isMemberName(name, "ccbSpriteMissionName")) return bindMember(m_spriteMissionName, node, kSource);
  if (isMemberName(name, "ccbLabelMissionName")) return bindMember(m_labelMissionName, node, kSource);
  if (isMemberName(name, "ccbLabelMissionType")) return bindMember(m_labelMissionType, node, kSource);
  if (isMemberName(name, "ccbSpriteMissionTypeBg")) return bindMember(m_spriteMissionTypeBg, node, kSource);
  if (isMemberName(name, "ccbNodeCondition")) return bindMember(m_nodeCondition, node, kSource);
  if (isMemberName(name, "ccbSpriteCondition")) return bindMember(m_spriteCondition, node, kSource);
  if (isMemberName(name, "ccbLabelCondition")) return bindMember(m_labelCondition, node, kSource);
  if (isMemberName(name, "ccbNodeReward")) return bindMember(m_nodeReward, node, kSource);
  if (isMemberName(name, "ccbSpriteReward")) return bindMember(m_spriteReward, node, kSource);
  if (isMemberName(name, "ccbLabelReward")) return bindMember(m_labelReward, node, kSource);
  if (isMemberName(name, "ccbLabelPresent")) return bindMember(m_labelPresent, node, kSource);
  if (isMemberName(name, "ccbNodeLimitTime")) return bindMember(m_nodeLimitTime, node, kSource);
  if (isMemberName(name, "ccbLabelLimitTime")) return bindMember(m_labelLimitTime, node, kSource);
  if (isMemberName(name, "ccbNodeAppearance")) return bindMember(m_nodeAppearance, node, kSource);
  if (isMemberName(name, "ccbSpriteAppearance")) return bindMember(m_spriteAppearance, node, kSource);
  if (isMemberName(name, "ccbLabelAppearance")) return bindMember(m_labelAppearance, node, kSource);
  if (isMemberName(name, "ccbNodeNotData")) return bindMember(m_nodeNotData, node, kSource);
  if (isMemberName(name, "ccbSpriteNotDataBg")) return bindMember(m_spriteNotDataBg, node, kSource);
  if (isMemberName(name, "ccbLabelNotData")) return bindMember(m_labelNotData, node, kSource);
  // Layout names count from 1 and the arrays from 0: "ccbNodeList1" goes to slot 0.
  for (int row = 0; row < kListRows; ++row) {
    const std::string suffix = std::to_string(row + 1);
    // The name is tested first because comparing a std::string with a null pointer is undefined.
    if (name && "ccbNodeList" + suffix == name) return bindMember(m_nodeList[row], node, kSource);
    if (name && "ccbSpriteListBg" + suffix == name) return bindMember(m_spriteListBg[row], node, kSource);
    if (name && "ccbLabelList" + suffix == name) return bindMember(m_labelList[row], node, kSource);
  }
  return false;
}

// Rows count from 1, as in the layout names; 0 or a row past kListRows gives null.
CCLabelTTF* CCBPartsPopupMissionContainer::getLabelList(int row) const {
  return row >= 1 && row <= kListRows ? m_labelList[row - 1].get() : nullptr;
}

void CCBPartsPopupMissionContainer::setData(const SchoolMapMissionData* data, eSCHOOL_MAP_MISSION_POPUP_TYPE popupType,
                                            kSCHOOL_MAP_MISSION_TYPE missionType) {
  // place only ever shows nodes, so sections of an earlier fill that the new type does not use
  // must be hidden here.
  hideSections();
  m_data = data;
  m_popupType = popupType;
  // Starts again at the bottom edge; a leftover value would lift all sections and make the panel
  // too tall on a second fill.
  m_cursor = 0;
  const bool showsMission = popupType == eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL ||
                            popupType == eSCHOOL_MAP_MISSION_POPUP_TYPE_CLEAR ||
                            popupType == eSCHOOL_MAP_MISSION_POPUP_TYPE_PROGRESS;
  if (showsMission && !data) {
    // Nothing to describe: the type's empty-list text instead of an empty panel.
    CCLogError("school-map mission panel: popup type %d without a mission", static_cast<int>(popupType));
    // fillSections switches on this member and reads m_data unchecked in the mission types, so the
    // change is what keeps a null record away from them.
    m_popupType = eSCHOOL_MAP_MISSION_POPUP_TYPE_NOT_DATA;
  }
  // A record's own type wins over the argument; the argument counts when there is no record to
  // describe.
  const kSCHOOL_MAP_MISSION_TYPE type = (showsMission && data) ? data->missionType : missionType;
  // A list has no single type: its rows get their belts one at a time from
  // updateListMissionBeltSprite.
  if (m_popupType != eSCHOOL_MAP_MISSION_POPUP_TYPE_LIST) updateMissionBeltSprite(type);
  fillSections(type);
  // Must follow fillSections, which raises the cursor. A list places nothing, so its height
  // becomes 0.
  setContentSize(CCSize(getContentSize().width, m_cursor));
}

// The type label is in the list although it is no section, because placeName shows it for the
// clear popup alone.
void CCBPartsPopupMissionContainer::hideSections() {
  CCNode* sections[] = { m_nodeMissionName.get(), m_nodeCondition.get(), m_nodeReward.get(), m_nodeLimitTime.get(),
                         m_nodeAppearance.get(), m_nodeNotData.get(), m_labelMissionType.get() };
  for (CCNode* section : sections) {
    if (section) section->setVisible(false);
  }
}

void CCBPartsPopupMissionContainer::fillSections(kSCHOOL_MAP_MISSION_TYPE missionType) {
  switch (m_popupType) {
    case eSCHOOL_MAP_MISSION_POPUP_TYPE_DETAIL:
    case eSCHOOL_MAP_MISSION_POPUP_TYPE_PROGRESS:
      // Placing order is bottom to top: rewards lie lowest, then conditions, then the time limit
      // if there is one, and the name on top.
      placeRewards();
      placeConditions();
      if (m_data->limitTime != -1) placeLimitTime();
      placeName();
      break;
    case eSCHOOL_MAP_MISSION_POPUP_TYPE_CLEAR:
      // Appearances are shown for character missions only and go below the rewards.
      if (m_data->missionType == kSCHOOL_MAP_MISSION_TYPE_CHARA) placeAppearances();
      placeRewards();
      placeName();
      break;
    case eSCHOOL_MAP_MISSION_POPUP_TYPE_NOT_DATA:
      placeNotData(missionType);
      break;
    case eSCHOOL_MAP_MISSION_POPUP_TYPE_LIST:
      break;
    default:
      CCLogError("school-map mission panel: unknown popup type %d", static_cast<int>(m_popupType));
      break;
  }
}

// Puts a node at the cursor and moves the cursor past it: from 0, a node 100 high with gap 7
// leaves it at 107. The node's height must be final before the call. A null node takes no room and
// no gap.
void CCBPartsPopupMissionContainer::place(CCNode* node, float gap) {
  if (!node) return;
  node->setVisible(true);
  node->setPositionY(m_cursor);
  m_cursor += heightOf(node) + gap;
}

void CCBPartsPopupMissionContainer::placeConditions() {
  CCNode* section = m_nodeCondition.get();
  if (!section) return;
  // Clears the previous fill's cells, which would otherwise stay under the new ones.
  removeCells<CCBPartsCellSchoolMapMissionCondition>(section);
  float y = 0;
  const std::vector<SchoolMapMissionConditionData>& conditions = m_data->conditions;
  const size_t count = std::min(conditions.size(), SchoolMapMissionData::kMaxConditions);
  // Runs backwards because y grows upwards: with three conditions the third is placed at 0 and the
  // first ends on top. Testing before the decrement ends the unsigned loop cleanly, also for a
  // count of 0.
  for (size_t i = count; i-- > 0;) {
    auto* cell = loadCell<CCBPartsCellSchoolMapMissionCondition>(
        kConditionCell, CCBPartsCellSchoolMapMissionConditionBuilderLoader::loader());
    // A cell that fails to load is left out without a gap, as y has not moved yet.
    if (!cell) continue;
    // The cell keeps this pointer into the record's vector, so the vector must not be changed or
    // freed while the cell can still use it.
    cell->setConditionData(&conditions[i], conditions[i].progress, false);
    // The tag is the index in the record, not the placing order, so the top cell has tag 0.
    cell->setTag(static_cast<int>(i));
    cell->setPositionY(y);
    section->addChild(cell);
    y += heightOf(cell) + kCellGap;
  }
  // y is now the top of the cell stack plus a gap: two cells 60 high put the title at 126.
  setY(m_spriteCondition.get(), y);
  setY(m_labelCondition.get(), y);
  // Set before place, which reads it. With y at 126 and a title 30 high the section is 159 high,
  // and the cursor rises by 166.
  setHeight(section, y + heightOf(m_spriteCondition.get()) + kCellGap);
  place(section, kSectionGap);
}

// Shared by rewards and appearances: cell at the bottom, title above. A cell 60 high and a title
// 30 high put the title at 63 and make the section 93 high. A null cell leaves only the title, at
// 3. The section itself must not be null; both callers check it.
void CCBPartsPopupMissionContainer::fillSingleCellSection(CCNode* section, CCNode* cell, CCSprite* title,
                                                          CCLabelTTF* label) {
  const float cellHeight = heightOf(cell);
  if (cell) {
    cell->setPositionY(0);
    section->addChild(cell);
  }
  setY(title, cellHeight + kCellGap);
  setY(label, cellHeight + kCellGap);
  setHeight(section, cellHeight + heightOf(title) + kCellGap);
  place(section, kSectionGap);
}

void CCBPartsPopupMissionContainer::placeRewards() {
  CCNode* section = m_nodeReward.get();
  if (!section) return;
  removeCells<CCBPartsCellSchoolMapMissionReward>(section);
  auto* cell = loadCell<CCBPartsCellSchoolMapMissionReward>(kRewardCell,
                                                             CCBPartsCellSchoolMapMissionRewardBuilderLoader::loader());
  // Must come before fillSingleCellSection, since setMissionData sizes the cell and the section is
  // measured from that.
  if (cell) cell->setMissionData(m_data);
  fillSingleCellSection(section, cell, m_spriteReward.get(), m_labelReward.get());
}

void CCBPartsPopupMissionContainer::placeAppearances() {
  CCNode* section = m_nodeAppearance.get();
  if (!section) return;
  // Only appearance cells are removed; the section's title and label are reused.
  removeCells<CCBPartsCellSchoolMapMissionAppearance>(section);
  auto* cell = loadCell<CCBPartsCellSchoolMapMissionAppearance>(
      kAppearanceCell, CCBPartsCellSchoolMapMissionAppearanceBuilderLoader::loader());
  if (cell) cell->setMissionData(m_data);
  fillSingleCellSection(section, cell, m_spriteAppearance.get(), m_labelAppearance.get());
}

void CCBPartsPopupMissionContainer::placeLimitTime() {
  // Whole minutes, rounded down: 1800 seconds show as 30, 90 as 1. fillSections calls this only
  // when the limit is not -1.
  const int minutes = m_data->limitTime / 60;
  setText(m_labelLimitTime.get(), "制限時間 " + std::to_string(minutes) + "分");
  place(m_nodeLimitTime.get(), kSectionGap);
}

void CCBPartsPopupMissionContainer::placeName() {
  setText(m_labelMissionName.get(), m_data->name);
  // Placed before the name, so in the clear popup the type label stands below it.
  if (m_popupType == eSCHOOL_MAP_MISSION_POPUP_TYPE_CLEAR) place(m_labelMissionType.get(), kSectionGap);
  place(m_nodeMissionName.get(), kCellGap);
}

void CCBPartsPopupMissionContainer::placeNotData(kSCHOOL_MAP_MISSION_TYPE missionType) {
  CCNode* section = m_nodeNotData.get();
  if (!section) return;
  place(section, kCellGap);
  // For character missions the panel ends half a label lower: a section 80 high with gap 3 and a
  // label 20 high gives 73 instead of 83.
  if (missionType == kSCHOOL_MAP_MISSION_TYPE_CHARA) m_cursor -= heightOf(m_labelNotData.get()) / 2;
  setText(m_labelNotData.get(), getSchoolMapMissionNotDataText(missionType));
}

void CCBPartsPopupMissionContainer::updateMissionBeltSprite(kSCHOOL_MAP_MISSION_TYPE missionType) {
  // An unknown type changes nothing, so belts and type label keep what they showed before.
  if (!isShownMissionType(missionType)) {
    CCLogError("school-map mission panel: unknown mission type %d", static_cast<int>(missionType));
    return;
  }
  // Variant 0 is the belt behind a mission name or a list row, variant 1 the one behind the
  // section titles.
  setBelt(m_spriteMissionName.get(), getSchoolMapMissionBeltImagePath(0, missionType));
  const std::string sectionBelt = getSchoolMapMissionBeltImagePath(1, missionType);
  CCSprite* titles[] = { m_spriteCondition.get(), m_spriteReward.get(), m_spriteAppearance.get(),
                         m_spriteMissionTypeBg.get() };
  for (CCSprite* title : titles) setBelt(title, sectionBelt);
  setText(m_labelMissionType.get(), getSchoolMapMissionBeltLabel(missionType));
}

void CCBPartsPopupMissionContainer::updateListMissionBeltSprite(int row, kSCHOOL_MAP_MISSION_TYPE missionType) {
  // The row test also protects the array accesses below, which use row - 1.
  if (row < 1 || row > kListRows || !isShownMissionType(missionType)) {
    CCLogError("school-map mission panel: no list row %d of mission type %d", row, static_cast<int>(missionType));
    return;
  }
  setBelt(m_spriteListBg[row - 1].get(), getSchoolMapMissionBeltImagePath(0, missionType));
  setText(m_labelList[row - 1].get(), getSchoolMapMissionBeltLabel(missionType));
}

// Reaches the detail cells that are children of the list nodes at the time of the call; cells
// added later need another call.
void CCBPartsPopupMissionContainer::setMissionDetailDelegate(CCBPartsCellSchoolMapMissionDetailDelegate* delegate) {
  for (const engine::RetainPtr<CCNode>& list : m_nodeList) {
    for (CCNode* child : childrenOf(list.get())) {
      if (auto* cell = dynamic_cast<CCBPartsCellSchoolMapMissionDetail*>(child)) cell->setDelegate(delegate);
    }
  }
}

// placeConditions builds fresh cells without a delegate, so this has to be called again after each
// setData.
void CCBPartsPopupMissionContainer::setMissionConditionDelegate(
    CCBPartsCellSchoolMapMissionConditionDelegate* delegate) {
  // The condition cells, not the section's own title sprite and label.
  for (CCNode* child : childrenOf(m_nodeCondition.get())) {
    if (auto* cell = dynamic_cast<CCBPartsCellSchoolMapMissionCondition*>(child)) cell->setDelegate(delegate);
  }
}

// Resolves a raw reward into kind, text and count. `out` is reset first, so after a failure it
// holds a default record and not an earlier reward.
bool CCBPartsPopupMissionContainer::getSchoolMapMissionRewardData(const Work::SchoolMapReward& reward,
                                                                  SchoolMapMissionRewardData* out) {
  if (!out) return false;
  *out = SchoolMapMissionRewardData();
  const RewardKind* kind = rewardKindOf(reward.rewardType);
  if (!kind) {
    CCLogAssert("!!![rewardType = %d] Data Noting!!!", reward.rewardType);
    return false;
  }
  std::string text;
  if (kind->text) {
    text = kind->text;
  } else {
    // Among the kinds without a fixed text, 0 is an item id and the other one a card id.
    const bool found = kind->kind == 0 ? itemName(reward.rewardId, &text) : firstEvolutionName(reward.rewardId, &text);
    if (!found) return false;
  }
  out->kind = kind->kind;
  out->text = text;
  out->count = reward.count;
  return true;
}

void CCBPartsPopupMissionContainer::setDataByMissionId(int missionId, const Work::Mission& missions,
                                                       eSCHOOL_MAP_MISSION_POPUP_TYPE popupType,
                                                       kSCHOOL_MAP_MISSION_TYPE missionType) {
  Data::SchoolDataWork school;
  MCharacterMission master;
  if (!school.getMCharacterMission(&master, missionId)) {
    CCLogAssert("!!![missionId = %d] MCharacterMission Noting!!!", missionId);
    // Shows the empty-list text, whatever popup type was asked for, since there is no mission to
    // describe.
    setData(nullptr, eSCHOOL_MAP_MISSION_POPUP_TYPE_NOT_DATA, missionType);
    return;
  }
  SchoolMapMissionData record;
  record.missionId = master.characterMissionId;
  record.missionType = kSCHOOL_MAP_MISSION_TYPE_CHARA;
  record.displayNumber = master.viewOrder;
  record.name = master.missionName;
  // The table's 0 or a negative value becomes -1, the only value the sections take as "no limit";
  // 600 stays 600.
  record.limitTime = master.limitSeconds > 0 ? master.limitSeconds : -1;
  record.rewards = characterMissionRewards(school, missionId);
  record.conditions = characterMissionConditions(school, missionId, missions);
  record.appearances = characterMissionAppearances(school, missionId);
  // setData keeps only a pointer, and the condition cells point into the record too, so it has to
  // live in the panel; the local one ends with this method.
  m_ownRecord = record;
  setData(&m_ownRecord, popupType, missionType);
}

std::vector<SchoolMapMissionRewardData> CCBPartsPopupMissionContainer::characterMissionRewards(
    Data::SchoolDataWork& school, int missionId) {
  std::vector<MMissionReward> rows = school.getMMissionRewardListAll();
  // The internal number fixes the order of the reward lines; std::sort does not keep the table's
  // order for equal numbers.
  std::sort(rows.begin(), rows.end(),
            [](const MMissionReward& a, const MMissionReward& b) { return a.internalNumber < b.internalNumber; });
  std::vector<SchoolMapMissionRewardData> rewards;
  for (const MMissionReward& row : rows) {
    // The table holds rewards of several mission kinds, so the id alone could match a mission of
    // another kind.
    if (row.missionType != kCharacterMissionRewardKind || row.missionId != missionId) continue;
    SchoolMapMissionRewardData shown;
    // A reward whose type or name cannot be resolved is dropped, and the others are still shown.
    if (getSchoolMapMissionRewardData(Work::SchoolMapReward { row.rewardType, row.rewardId, row.count }, &shown)) {
      rewards.push_back(shown);
    }
  }
  return rewards;
}

std::vector<SchoolMapMissionConditionData> CCBPartsPopupMissionContainer::characterMissionConditions(
    Data::SchoolDataWork& school, int missionId, const Work::Mission& missions) {
  std::vector<MCharacterMissionClearCondition> rows = school.getMCharacterMissionClearConditionListAll();
  // Sorted before the cap below, so the conditions kept are those with the lowest ids.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.characterMissionClearConditionId < b.characterMissionClearConditionId;
  });
  const int userId = Work::MyUserWork::getUserId();
  std::vector<SchoolMapMissionConditionData> conditions;
  for (const MCharacterMissionClearCondition& row : rows) {
    if (row.characterMissionId != missionId) continue;
    // Counts conditions of this mission only, as rows of other missions were skipped above.
    if (conditions.size() >= SchoolMapMissionData::kMaxConditions) break;
    SchoolMapMissionConditionData condition;
    condition.missionType = kSCHOOL_MAP_MISSION_TYPE_CHARA;
    condition.missionId = missionId;
    condition.conditionId = row.characterMissionClearConditionId;
    condition.conditionType = row.missionConditionType;
    MMissionConditionType type;
    // Without a type row the text keeps its default and the condition is still listed.
    if (school.getMMissionConditionType(&type, row.missionConditionType)) condition.typeText = type.conditionText;
    // The table's value is the fallback; a progress entry for the same condition replaces it with
    // its view value, and if several match, the last one counts.
    condition.description = row.value;
    for (const Work::MissionProgress& progress : missions.missionProgressList) {
      if (progress.missionConditionId == row.characterMissionClearConditionId) condition.description = progress.viewValue;
    }
    IUserCharacterMissionDetail detail;
    // A user without a row for this condition leaves both progress fields at their defaults.
    if (school.getIUserCharacterMissionDetail(&detail, userId, missionId, row.characterMissionClearConditionId)) {
      condition.progress = detail.progress;
      condition.progress2 = detail.clearFlg;
    }
    conditions.push_back(condition);
  }
  return conditions;
}

std::vector<SchoolMapMissionAppearanceData> CCBPartsPopupMissionContainer::characterMissionAppearances(
    Data::SchoolDataWork& school, int missionId) {
  std::vector<MCharacterMissionOccurrenceCondition> rows = school.getMCharacterMissionOccurrenceConditionListAll();
  // The order matters beyond looks: the appearance cell names only the first entry as the
  // prerequisite.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.characterMissionOccurrenceConditionId < b.characterMissionOccurrenceConditionId;
  });
  std::vector<SchoolMapMissionAppearanceData> appearances;
  for (const MCharacterMissionOccurrenceCondition& row : rows) {
    if (row.characterMissionId != missionId) continue;
    SchoolMapMissionAppearanceData appearance;
    appearance.missionId = row.occurrenceConditionMissionId;
    MMainMission mainMission;
    // If the main mission is not found the name stays empty, and the appearance cell then leaves
    // out its prerequisite line.
    if (school.getMMainMission(&mainMission, row.occurrenceConditionMissionId)) appearance.name = mainMission.missionName;
    appearances.push_back(appearance);
  }
  return appearances;
}
