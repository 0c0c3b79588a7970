// @file The renderer that draws the scene graph with OpenGL ES 2.
#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/CCGLProgram.h"
#include "engine/render/CCShaderCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/GLContext.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/VertexDraw.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCDrawNode.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCProgressTimer.h"
#include "engine/scene/CCSprite.h"

namespace engine {

namespace {

// Depth range of the 2-D projection, wide enough for vertex z of layouts.
constexpr float kDepthRange = 1024;
// Corners of a dot's outline.
constexpr int kDotSegments = 16;
constexpr float kPi = 3.14159265358979f;

// Rounds to the nearest whole pixel, halves away from zero, so 99.6 becomes 100 where a plain cast
// would cut it to 99.
GLint roundToPixel(float value) {
  return static_cast<GLint>(std::lround(value));
}

// Vertices and colours of draw-node shapes, drawn as plain triangles.
struct ShapeTriangles {
  // Both vectors grow together in add(), so entry i of one belongs to entry i of the other, and
  // each run of three entries is one triangle for GL_TRIANGLES.
  std::vector<ccVertex2F> vertices;
  std::vector<ccColor4F> colours;

  void add(const CCPoint& point, const ccColor4F& colour) {
    vertices.push_back(ccVertex2F { point.x, point.y });
    colours.push_back(colour);
  }
  void triangle(const CCPoint& a, const CCPoint& b, const CCPoint& c, const ccColor4F& colour) {
    add(a, colour);
    add(b, colour);
    add(c, colour);
  }
  // Approximates the disc by sixteen wedges around the centre, each 22.5 degrees wide. With radius
  // 8 the first wedge runs from (8, 0) to about (7.39, 3.06), relative to the centre.
  void dot(const CCPoint& centre, float radius, const ccColor4F& colour) {
    const float step = 2.0f * kPi / kDotSegments;
    for (int i = 0; i < kDotSegments; ++i) {
      CCPoint from(centre.x + radius * std::cos(step * i), centre.y + radius * std::sin(step * i));
      CCPoint to(centre.x + radius * std::cos(step * (i + 1)), centre.y + radius * std::sin(step * (i + 1)));
      triangle(centre, from, to, colour);
    }
  }
  // A bar of half-width `radius` with round ends.
  void segment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& colour) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Ends that coincide give no direction and would divide by zero, so then only the two dots are
    // added.
    if (length > 0) {
      // The direction turned by 90 degrees and scaled to the radius. From (0,0) to (10,0) with
      // radius 2 it is (0,2), which puts the bar's corners at (0,2), (0,-2), (10,2) and (10,-2).
      const CCPoint normal(-dy / length * radius, dx / length * radius);
      const CCPoint a(from.x + normal.x, from.y + normal.y);
      const CCPoint b(from.x - normal.x, from.y - normal.y);
      const CCPoint c(to.x + normal.x, to.y + normal.y);
      const CCPoint d(to.x - normal.x, to.y - normal.y);
      triangle(a, b, c, colour);
      triangle(b, d, c, colour);
    }
    dot(from, radius, colour);
    dot(to, radius, colour);
  }
  // Filled as a fan from the first corner (convex polygons), then outlined.
  void polygon(const CCDrawNode::Shape& shape) {
    const std::vector<CCPoint>& corners = shape.points;
    if (shape.fillColor.a > 0) {
      // Four corners give the triangles 0-1-2 and 0-2-3. Writing the test as i + 1 < size keeps it
      // right for an empty list, where size - 1 would wrap around.
      for (size_t i = 1; i + 1 < corners.size(); ++i) triangle(corners[0], corners[i], corners[i + 1], shape.fillColor);
    }
    if (shape.borderWidth <= 0 || shape.borderColor.a <= 0) return;
    for (size_t i = 0; i < corners.size(); ++i) {
      // The modulo joins the last corner back to the first. segment() takes a half-width, so a
      // border of 4 is passed as 2, and its end dots round the joins.
      segment(corners[i], corners[(i + 1) % corners.size()], shape.borderWidth / 2, shape.borderColor);
    }
  }
};

}  // namespace

GLRenderer::~GLRenderer() {
  detach();
}

void GLRenderer::attach() {
  Renderer::setCurrent(this);
}

void GLRenderer::detach() {
  // Only clears the slot while it still holds this renderer, so destroying an old one does not
  // unhook another attached since.
  if (Renderer::current() == this) Renderer::setCurrent(nullptr);
}

void GLRenderer::prepareContext() {
  // A cache made while no context was current holds programs that were never built.
  CCShaderCache* shaders = CCShaderCache::sharedShaderCache();
  const CCGLProgram* sprites = shaders->programForKey(kCCShader_PositionTextureColor);
  const unsigned int generation = GLContext::generation();
  // The sprite program stands for the whole default set: when it is missing or has no GL name, or
  // the context generation has moved on, all default programs are reloaded. Both beginFrame() and
  // drawNode() come through here, so a node drawn outside a frame also finds its programs.
  if (generation == m_contextGeneration && sprites && sprites->getProgram()) return;
  m_contextGeneration = generation;
  shaders->reloadDefaultShaders();
}

void GLRenderer::beginFrame() {
  if (!GLContext::isAvailable()) return;
  prepareContext();
  m_stencil.reset();
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  // Name 0 is the context's own surface. A frame buffer object left bound would otherwise receive
  // the clear and the frame.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A scissor box left over would limit the clear as well.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glClearColor(m_clearColour.r, m_clearColour.g, m_clearColour.b, m_clearColour.a);
  glClearStencil(0);
  // glClear obeys the stencil write mask, so the mask is opened first; bits closed by a narrower
  // mask would keep their old values.
  glStencilMask(0xff);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // glClear ignores the viewport, so the whole surface, letter-box included, already has the clear
  // colour before drawing is narrowed to the view's rectangle.
  setViewport(view->getViewPortRect());

  const CCSize& design = view->getDesignResolutionSize();
  // Design coordinates map straight to clip space: x = 0 lands on -1 and x = design.width on 1,
  // likewise for y. The mode is left at ModelView for the node transforms that follow.
  MatrixStack::reset();
  MatrixStack::setMode(MatrixMode::Projection);
  MatrixStack::load(Mat4::orthographic(0, design.width, 0, design.height, -kDepthRange, kDepthRange));
  MatrixStack::setMode(MatrixMode::ModelView);
}

void GLRenderer::endFrame() {
  if (!GLContext::isAvailable()) return;
  // Hands the queued commands to GL without waiting for them to finish.
  glFlush();
}

void GLRenderer::pushMatrix() {
  // The matrix stack is shared and remembers its mode, so the mode is set again before each
  // change; otherwise a leftover Projection mode would send the change to the wrong stack.
  MatrixStack::setMode(MatrixMode::ModelView);
  MatrixStack::push();
}

void GLRenderer::popMatrix() {
  MatrixStack::setMode(MatrixMode::ModelView);
  MatrixStack::pop();
}

void GLRenderer::applyTransform(const CCAffineTransform& nodeToParent, float vertexZ) {
  Mat4 transform = Mat4::fromAffine(nodeToParent);
  // Entry 14 is the z translation, which fromAffine() leaves at 0, so the 2-D transform also
  // carries the node's depth offset.
  transform.m[14] = vertexZ;
  MatrixStack::setMode(MatrixMode::ModelView);
  MatrixStack::multiply(transform);
}

void GLRenderer::setViewport(const CCRect& pixels) {
  if (!GLContext::isAvailable()) return;
  glViewport(roundToPixel(pixels.origin.x), roundToPixel(pixels.origin.y), roundToPixel(pixels.size.width),
             roundToPixel(pixels.size.height));
}

void GLRenderer::setScissor(const CCRect& pixels) {
  if (!GLContext::isAvailable()) return;
  glScissor(roundToPixel(pixels.origin.x), roundToPixel(pixels.origin.y), roundToPixel(pixels.size.width),
            roundToPixel(pixels.size.height));
}

bool GLRenderer::isScissorEnabled() const {
  // The availability test comes first so that GL is not queried without a current context; the
  // answer is then false.
  return GLContext::isAvailable() && glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

CCRect GLRenderer::getScissorBox() const {
  if (!GLContext::isAvailable()) return CCRectZero;
  GLint box[4] {};
  // GL fills the four values in the order x, y, width, height, with the origin at the bottom left,
  // the same order setScissor() passes them in.
  glGetIntegerv(GL_SCISSOR_BOX, box);
  return CCRect(static_cast<float>(box[0]), static_cast<float>(box[1]), static_cast<float>(box[2]),
                static_cast<float>(box[3]));
}

// The casts are tried in order and the first match draws, so a class derived from one of these
// kinds is drawn as that kind. A node that matches none draws nothing.
void GLRenderer::drawNode(CCNode* node) {
  if (!node || !GLContext::isAvailable()) return;
  prepareContext();
  // Labels are sprites; gradients are colour layers.
  if (auto* sprite = dynamic_cast<CCSprite*>(node)) {
    drawSprite(sprite);
  } else if (auto* layer = dynamic_cast<CCLayerColor*>(node)) {
    drawLayerColor(layer);
  } else if (auto* timer = dynamic_cast<CCProgressTimer*>(node)) {
    drawProgressTimer(timer);
  } else if (auto* shapes = dynamic_cast<CCDrawNode*>(node)) {
    drawShapes(shapes);
  }
}

bool GLRenderer::beginStencil(CCClippingNode* node) {
  // Answers false without a context, so no stencil pass is started; otherwise the answer is that
  // of m_stencil.begin().
  if (!node || !GLContext::isAvailable()) return false;
  return m_stencil.begin(node->isInverted(), node->getAlphaThreshold());
}

void GLRenderer::beginStencilledContent(CCClippingNode* /*node*/) {
  m_stencil.beginContent();
}

void GLRenderer::endStencil(CCClippingNode* /*node*/) {
  m_stencil.end();
}

CCGLProgram* GLRenderer::programFor(CCNode* node, const char* defaultKey) {
  if (CCGLProgram* own = node->getShaderProgram()) return own;
  return CCShaderCache::sharedShaderCache()->programForKey(defaultKey);
}

CCGLProgram* GLRenderer::textureProgramFor(CCNode* node) {
  const float threshold = m_stencil.stencilAlphaThreshold();
  // The alpha test is needed only while the stencil shape itself is drawn with a threshold below
  // 1. In that case the alpha-test program replaces even a node's own program; content and
  // unclipped nodes keep their usual one.
  if (!m_stencil.isDrawingStencil() || threshold >= 1) return programFor(node, kCCShader_PositionTextureColor);
  CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
  if (!program) return nullptr;
  // glUniform calls write to the program in use, so it has to be made current before the threshold
  // is set.
  program->use();
  program->setUniformLocationWith1f(program->getUniformLocationForName(kCCUniformAlphaTestValue), threshold);
  return program;
}

GLuint GLRenderer::textureName(CCTexture2D* texture) {
  if (!texture) return 0;
  GLuint name = texture->getName();
  // A name of 0 means that GL holds no texture yet. After a successful reload the name is read
  // again; if it is still 0, the callers skip the draw.
  if (name == 0 && texture->reloadGLTexture()) name = texture->getName();
  return name;
}

void GLRenderer::drawSprite(CCSprite* sprite) {
  // Virtual: a TTF label draws its text into its texture here, when the text changed.
  CCTexture2D* texture = sprite->getTexture();
  const GLuint name = textureName(texture);
  if (!name) return;
  // Taken by reference, because the arrays below point straight into the sprite's quad instead of
  // copying it.
  const ccV3F_C4B_T2F_Quad& quad = sprite->quad();
  VertexArrays arrays;
  // Each pointer starts at its own field of the first corner, and the stride of one whole vertex
  // steps from there to the same field of the next corner.
  arrays.positions = &quad.tl.vertices;
  arrays.positionSize = 3;
  arrays.colours = &quad.tl.colors;
  arrays.texCoords = &quad.tl.texCoords;
  arrays.stride = sizeof(ccV3F_C4B_T2F);
  // The corners are kept top-left, bottom-left, top-right, bottom-right: one strip.
  VertexDraw::draw(textureProgramFor(sprite), sprite->getBlendFunc(), name, GL_TRIANGLE_STRIP, arrays, 0, 4);
}

void GLRenderer::drawLayerColor(CCLayerColor* layer) {
  VertexArrays arrays;
  arrays.positions = layer->getSquareVertices();
  arrays.colours = layer->getSquareColors();
  // Layer colours are floats, unlike the byte colours in sprite quads, so the default colour
  // format has to be switched off.
  arrays.coloursAreBytes = false;
  // Bottom-left, bottom-right, top-left, top-right: one strip.
  VertexDraw::draw(programFor(layer, kCCShader_PositionColor), layer->getBlendFunc(), 0, GL_TRIANGLE_STRIP, arrays,
                   0, 4);
}

void GLRenderer::drawProgressTimer(CCProgressTimer* timer) {
  CCSprite* sprite = timer->getSprite();
  const std::vector<ccV2F_C4B_T2F>& vertices = timer->getVertexData();
  // Checked before vertices[0] is touched below, which would be undefined on an empty vector.
  if (!sprite || vertices.empty()) return;
  const GLuint name = textureName(sprite->getTexture());
  if (!name) return;
  VertexArrays arrays;
  arrays.positions = &vertices[0].vertices;
  arrays.colours = &vertices[0].colors;
  arrays.texCoords = &vertices[0].texCoords;
  arrays.stride = sizeof(ccV2F_C4B_T2F);
  // The program is chosen for the timer node, while the texture and blend function come from the
  // sprite it shows.
  CCGLProgram* program = textureProgramFor(timer);
  const int count = static_cast<int>(vertices.size());
  // Radial vertices form one fan, so every triangle shares the first vertex.
  if (timer->getType() == kCCProgressTimerTypeRadial) {
    VertexDraw::draw(program, sprite->getBlendFunc(), name, GL_TRIANGLE_FAN, arrays, 0, count);
    return;
  }
  // A bar is one strip of four corners, a reversed bar two.
  for (int first = 0; first + 4 <= count; first += 4) {
    VertexDraw::draw(program, sprite->getBlendFunc(), name, GL_TRIANGLE_STRIP, arrays, first, 4);
  }
}

// Gathers all shapes of the node into one triangle list and draws it with a single call. The
// triangles keep the order of the shapes, so later shapes are painted over earlier ones.
void GLRenderer::drawShapes(CCDrawNode* node) {
  ShapeTriangles triangles;
  for (const CCDrawNode::Shape& shape : node->getShapes()) {
    if (shape.points.empty()) continue;
    switch (shape.kind) {
      case CCDrawNode::Shape::Kind::Dot:
        triangles.dot(shape.points[0], shape.radius, shape.fillColor);
        break;
      case CCDrawNode::Shape::Kind::Segment:
        // A segment needs both ends; with a single point it is skipped, since points[1] would be
        // out of range.
        if (shape.points.size() >= 2) triangles.segment(shape.points[0], shape.points[1], shape.radius, shape.fillColor);
        break;
      case CCDrawNode::Shape::Kind::Polygon:
        triangles.polygon(shape);
        break;
    }
  }
  if (triangles.vertices.empty()) return;
  VertexArrays arrays;
  // Taken only after the last shape has been added, because a growing vector may move its storage
  // and leave an earlier pointer dangling.
  arrays.positions = triangles.vertices.data();
  arrays.colours = triangles.colours.data();
  arrays.coloursAreBytes = false;
  VertexDraw::draw(programFor(node, kCCShader_PositionColor), node->getBlendFunc(), 0, GL_TRIANGLES, arrays, 0,
                   static_cast<int>(triangles.vertices.size()));
}

}  // namespace engine
