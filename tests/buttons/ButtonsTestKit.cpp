// @file The fixture of the button tests: a running scene, sandboxed files, recorded sounds, and
// layouts read through the real reader.
#include "tests/buttons/ButtonsTestKit.h"

#include <climits>

#include "engine/base/CCLog.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/ui/CCControlTypes.h"

namespace buttonstest {

// Members are bound to the document root, not to an owner, because readWith passes the reader no
// owner.
LayoutNode controlButton(const std::string& member, int tag, float x, float y, const std::string& selector,
                         const std::string& className, float width, float height) {
  LayoutNode button(className);
  button.member(member, kCCBTargetTypeDocumentRoot)
      .position(x, y)
      .propSize("preferedSize", width, height, kCCBSizeTypeAbsolute)
      .tag(tag);
  // An empty selector leaves the control block out altogether, so the button is read with no
  // target and no action. A caller that needs other events passes an empty selector and adds its
  // own block to the returned node.
  if (!selector.empty()) {
    button.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  }
  return button;
}

LayoutNode bmLabel(const std::string& member, const std::string& text) {
  LayoutNode label("CCLabelBMFont");
  label.member(member, kCCBTargetTypeDocumentRoot).propText("string", text);
  return label;
}

void ButtonsTest::SetUp() {
  QuietSceneTest::SetUp();
  // The texture cache is keyed by file name. Without this, a picture written under a name that an
  // earlier test used could come back with the earlier texture.
  CCTextureCache::sharedTextureCache()->removeAllTextures();
}

void ButtonsTest::TearDown() {
  QuietSceneTest::TearDown();
  CCTextureCache::sharedTextureCache()->removeAllTextures();
}

CCNode* ButtonsTest::read(const LayoutBuilder& layout, const char* className, CCNodeLoader* loader) {
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  // The loader goes into a library obtained for this one read, beside the standard loaders, so
  // what one read registers does not carry over to the next.
  library->registerCCNodeLoader(className, loader);
  return readWith(layout, library);
}

CCNode* ButtonsTest::readWith(const LayoutBuilder& layout, CCNodeLoaderLibrary* library) {
  std::vector<unsigned char> bytes = layout.bytes();
  auto* reader = new CCBReader(library);
  // The bytes live in a local vector, which has to last until this call returns.
  CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 544));
  // This gives up the reference that came with new. No reference is taken on the root here, so a
  // caller that keeps it past the current frame has to retain it or add it to a scene.
  reader->release();
  return root;
}

std::vector<std::string> ButtonsTest::effectsPlayed() const { return m_sound.effectFileNames(); }

size_t ButtonsTest::bindingErrors() {
  // The log is searched by text, so the number covers whatever was logged since the recorder was
  // last cleared. Tests that read several layouts clear it before each one.
  return engine::LogRecorder::getInstance()->countContaining("function:onAssignCCBMemberVariable");
}

int ButtonsTest::touchPriorityOf(CCTouchDelegate* delegate) {
  CCTouchHandler* handler = CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(delegate);
  // INT_MIN stands for no handler, because 0 is a real priority that a registered delegate can
  // have.
  return handler ? handler->getPriority() : INT_MIN;
}

void ButtonsTest::writeImage(const std::string& name, int width, int height) const {
  const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
  // Points become pixels here, and a fraction is cut off. At a content scale of 2, a 60 by 40
  // picture is written as 120 by 80 pixels.
  const int pixelsWide = static_cast<int>(width * scale);
  const int pixelsHigh = static_cast<int>(height * scale);
  // Four bytes are needed per pixel: 60 by 40 pixels make 9600 bytes.
  std::string pixels(static_cast<size_t>(pixelsWide * pixelsHigh * 4), '\x80');
  auto* image = new CCImage();
  image->initWithRawData(&pixels[0], static_cast<int>(pixels.size()), pixelsWide, pixelsHigh, 8, false);
  image->saveToFile(m_files.bundle().file(name).c_str(), false);
  image->release();
}

void ButtonsTest::writeFont(const std::string& name) const {
  // Glyphs exist for the character codes 97 to 99 alone, that is a, b and c. A test that measures
  // a label's width has to keep to these letters.
  m_files.bundle().write(name,
                         "info face=\"Buttons\" size=16 bold=0 italic=0 padding=0,0,0,0 spacing=1,1\n"
                         "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1 packed=0\n"
                         "page id=0 file=\"buttons.png\"\n"
                         "chars count=3\n"
                         "char id=97 x=0 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=15\n"
                         "char id=98 x=10 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=15\n"
                         "char id=99 x=20 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=15\n");
}

}  // namespace buttonstest
