// @file A row of filter buttons.
#include "Classes/ccb/parts/common/CCBPartsCommonFilter.h"

#include "Classes/ccb/parts/common/CCBPartsCommonFilterBtn.h"
#include "Classes/ccb/parts/common/CCBPartsCommonFilterDelegate.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCommonFilter::~CCBPartsCommonFilter() { m_delegate = nullptr; }

CCBPartsCommonFilter* CCBPartsCommonFilter::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCommonFilter>(parent, reader);
}

bool CCBPartsCommonFilter::init() { return CCNode::init(); }

void CCBPartsCommonFilter::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsCommonFilterBtn",
                                                          CCBPartsCommonFilterBtnBuilderLoader::loader());
}

SEL_MenuHandler CCBPartsCommonFilter::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCommonFilter::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }
bool CCBPartsCommonFilter::onAssignCCBMemberVariable(CCObject* target, const char*, CCNode*) { return target == this; }

int CCBPartsCommonFilter::addFilter(const std::vector<std::string>& choices) {
  Filter filter;
  filter.choices = choices;
  filter.button = dynamic_cast<CCBPartsCommonFilterBtn*>(
      Util::loadCustomParts("CCBPartsCommonFilterBtn", CCBPartsCommonFilterBtnBuilderLoader::loader()));
  if (filter.button) {
    float x = 0;
    for (const Filter& earlier : m_filters) {
      if (earlier.button) x = earlier.button->getPositionX() + earlier.button->getContentSize().width;
    }
    filter.button->setPosition(CCPoint(x, 0));
    filter.button->setDelegate(this);
    filter.button->setTag(static_cast<int>(m_filters.size()));
    addChild(filter.button);
  }
  m_filters.push_back(filter);
  const int index = static_cast<int>(m_filters.size()) - 1;
  setBtnTitle(index, 0);
  return index;
}

void CCBPartsCommonFilter::setBtnTitle(int filter, int row) {
  if (filter < 0 || filter >= getFilterCount()) return;
  const Filter& entry = m_filters[static_cast<size_t>(filter)];
  if (row < 0 || row >= static_cast<int>(entry.choices.size()) || !entry.button) return;
  entry.button->setTitle(entry.choices[static_cast<size_t>(row)].c_str());
}

CCBPartsCommonFilterBtn* CCBPartsCommonFilter::getFilterButton(int filter) const {
  return filter >= 0 && filter < getFilterCount() ? m_filters[static_cast<size_t>(filter)].button : nullptr;
}

void CCBPartsCommonFilter::filterButtonPressed(CCBPartsCommonFilterBtn* button) {
  if (!button) return;
  const int filter = button->getTag();
  if (filter < 0 || filter >= getFilterCount()) return;
  Scroll::CCBPartsScrollPicker* picker = Scroll::CCBPartsScrollPicker::createFromCCB();
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  if (!picker || !scene) return;
  CCArray* texts = CCArray::create();
  int current = 0;
  const Filter& entry = m_filters[static_cast<size_t>(filter)];
  for (size_t row = 0; row < entry.choices.size(); ++row) {
    texts->addObject(CCString::create(entry.choices[row]));
    if (entry.choices[row] == button->getTitle()) current = static_cast<int>(row);
  }
  picker->createList(texts, kPickerRowHeight, kPickerFontSize);
  picker->delegate = this;
  picker->setContentIndexOffset(current);
  picker->setPosition(CCPointZero);
  m_openFilter = filter;
  scene->addChild(picker);
}

void CCBPartsCommonFilter::pickerClose(CCString* /*value*/, int index) {
  const int filter = m_openFilter;
  m_openFilter = -1;
  setBtnTitle(filter, index);
  if (m_delegate && filter >= 0) m_delegate->filterClosedCallback(filter, index);
}

void CCBPartsCommonFilter::pickerPressedCancel(CCObject* /*picker*/) { m_openFilter = -1; }
