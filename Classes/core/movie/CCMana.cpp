// @file The movie manager node.
#include "Classes/core/movie/CCMana.h"

#include "Classes/core/movie/CriGL.h"
#include "engine/platform/jni/JniHelper.h"
#include "middleware/movie/CriMana.h"
#include "middleware/sound/CriAtomEx.h"

// Runs the movie middleware for the process and owns the two default movie shaders. sharedMana()
// only constructs the node; init() must follow before execute() is called. The texture list holds
// plain pointers, so that everything can be rebuilt after the GL context is lost.
CCMana* CCMana::s_instance = nullptr;

CCMana* CCMana::sharedMana() {
  if (!s_instance) s_instance = new CCMana();
  return s_instance;
}

CCMana* CCMana::currentMana() { return s_instance; }

bool CCMana::isDefaultShader(GLuint program) {
  return s_instance && program != 0 && (program == s_instance->m_shaderRGB || program == s_instance->m_shaderAlpha);
}

CCMana::~CCMana() {
  shutdown();
  cri_shader_destroy(m_shaderRGB);
  cri_shader_destroy(m_shaderAlpha);
  m_textures.clear();
  // Cleared so that currentMana() never answers a deleted node; the next sharedMana() makes a new
  // one that needs init() again.
  if (s_instance == this) s_instance = nullptr;
}

bool CCMana::init() {
  criErr_SetCallback(cri_error_callback);
  // When sound is already running, its allocator and configuration are left as they are.
  if (!criAtomEx_IsInitialized()) {
    criAtom_SetUserMallocFunction(cri_alloc, nullptr);
    criAtom_SetUserFreeFunction(cri_free, nullptr);
    CriFsConfig fsConfig;
    criFs_SetDefaultConfig(&fsConfig);
    CriAtomExConfig_ANDROID config;
    criAtomEx_SetDefaultConfig_ANDROID(&config);
    // Only a pointer is stored, so fsConfig has to stay in scope until the initialise call below.
    config.atom_ex.fs_config = &fsConfig;
    criAtom_SetJavaVM_ANDROID(JniHelper::getJavaVM());
    criAtomEx_Initialize_ANDROID(&config, nullptr, 0);
  }
  criMana_SetUserAllocator(cri_alloc, cri_free, nullptr);
  CriManaLibConfig library{ 4, 0, CRI_MANA_VERSION };
  criMana_Initialize(&library, nullptr, 0);
  setDefaultShader();
  // From here the node lives only as long as something retains it, such as the scene it is added
  // to.
  autorelease();
  m_initialized = true;
  return true;
}

void CCMana::execute() {
  criMana_SyncMasterTimer();
  criMana_ExecuteMain();
  criAtomEx_ExecuteMain();
}

void CCMana::shutdown() {
  criMana_Finalize();
  criAtomEx_Finalize_ANDROID();
}

void CCMana::setDefaultShader() {
  m_shaderRGB = cri_shader_create(kManaVertexShader, kManaFragmentShaderRGB);
  m_shaderAlpha = cri_shader_create(kManaVertexShader, kManaFragmentShaderAlpha);
}

void CCMana::setShader(GLuint rgb, GLuint alpha) {
  m_shaderRGB = rgb;
  m_shaderAlpha = alpha;
}

void CCMana::reloadDefaultShaders() {
  // The old names belong to the lost context and are not deleted.
  if (m_shaderRGB != 0 || m_shaderAlpha != 0) setDefaultShader();
}

void CCMana::pushManaTextureToList(ManaReloadableTexture* texture) { m_textures.push_back(texture); }

// A texture must be taken out before it is deleted, or the next reload would call through a
// dangling pointer.
void CCMana::removeManaTextureToList(ManaReloadableTexture* texture) { m_textures.remove(texture); }

void CCMana::reloadAllManaTextures() {
  for (ManaReloadableTexture* texture : m_textures) texture->reloadTexture();
}
