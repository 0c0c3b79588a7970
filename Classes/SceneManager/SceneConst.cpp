// @file The scene tables' index and lookups.
#include "Classes/SceneManager/SceneConst.h"

#include <cstring>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

// Finds scene rows by id through two maps from id to row number, which create() fills from the
// constant tables. The instance must exist and create() must have run before the id lookups: with
// empty maps, data lookups log an assertion and layout lookups answer null.
SceneConst* SceneConst::s_instance = nullptr;

SceneConst* SceneConst::getInstance() {
  if (!s_instance) {
    engine::assertFailed("未生成だよ");
    // This fallback instance has empty indexes until create() is called on it.
    s_instance = new SceneConst();
  }
  return s_instance;
}

SceneConst* SceneConst::createInstance() {
  if (!s_instance) s_instance = new SceneConst();
  return s_instance;
}

void SceneConst::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void SceneConst::create() {
  // Clearing first lets create() run again without keeping old entries.
  m_dataIndex.clear();
  m_layoutIndex.clear();
  for (size_t index = 0; index < sceneCcbDataCount(); ++index) m_layoutIndex[kSceneCcbDataTable[index].id] = index;
  for (size_t index = 0; index < sceneDataCount(); ++index) m_dataIndex[kSceneDataTable[index].id] = index;
  m_created = true;
}

void SceneConst::destroy() {
  if (!m_created) return;
  m_dataIndex.clear();
  m_layoutIndex.clear();
  m_created = false;
}

const SceneConst::SceneData* SceneConst::dataRowAt(size_t index) {
  if (index >= sceneDataCount()) return engine::assertFailedReturn(nullptr, "不正なシーンデータインデックス");
  return &kSceneDataTable[index];
}

const SceneConst::SceneCcbData* SceneConst::layoutRowAt(size_t index) {
  if (index >= sceneCcbDataCount()) return engine::assertFailedReturn(nullptr, "不正なCCBデータインデックス");
  return &kSceneCcbDataTable[index];
}

// A missing data row is reported as an error, while layoutRow answers null quietly, since a scene
// may have no layout.
const SceneConst::SceneData* SceneConst::dataRow(SceneId id) const {
  auto found = m_dataIndex.find(id);
  if (found == m_dataIndex.end()) return engine::assertFailedReturn(nullptr, "不正なシーンID");
  return dataRowAt(found->second);
}

const SceneConst::SceneCcbData* SceneConst::layoutRow(SceneId id) const {
  auto found = m_layoutIndex.find(id);
  return found == m_layoutIndex.end() ? nullptr : layoutRowAt(found->second);
}

const char* SceneConst::getSceneName(SceneId id) const {
  const SceneData* row = dataRow(id);
  return row ? row->name : nullptr;
}

bool SceneConst::getSceneEnable4inch(SceneId id) const {
  // Answered before the lookup, so scene 0 needs no row and logs nothing.
  if (id == 0) return true;
  const SceneData* row = dataRow(id);
  return row && row->enable4inch != 0;
}

bool SceneConst::getSceneEnableLoadUti(SceneId id) const {
  const SceneData* row = dataRow(id);
  return row && row->enableLoadUI != 0;
}

int SceneConst::getSceneGameDataGroup(SceneId id) const {
  const SceneData* row = dataRow(id);
  return row ? row->gameDataGroup : 0;
}

const char* SceneConst::getCcbName(SceneId id) const {
  const SceneCcbData* row = layoutRow(id);
  return row ? row->ccbName : nullptr;
}

const char* SceneConst::getCcbLoaderClassName(SceneId id) const {
  const SceneCcbData* row = layoutRow(id);
  return row ? row->loaderClassName : nullptr;
}

SceneConst::LoaderCreateFunc SceneConst::getCcbLoaderCreateFunc(SceneId id) const {
  const SceneCcbData* row = layoutRow(id);
  // Null has two causes; loadLayout tells them apart by checking the layout name first, so there
  // it means an unregistered class.
  return row ? SceneLoaderRegistry::find(row->loaderClassName) : nullptr;
}

SceneConst::SceneId SceneConst::getSceneIdFromCcbName(const char* name) {
  if (!name) return kSceneIdNone;
  // Reads the table itself, so it works before create(). With a repeated name the first row wins,
  // whereas the id index keeps the last.
  for (size_t index = 0; index < sceneCcbDataCount(); ++index) {
    if (std::strcmp(kSceneCcbDataTable[index].ccbName, name) == 0) return kSceneCcbDataTable[index].id;
  }
  return kSceneIdNone;
}
