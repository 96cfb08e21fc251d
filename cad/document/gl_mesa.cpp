// The query entry points are GL 1.5: take their prototypes from the extension header.
#define GL_GLEXT_PROTOTYPES 1
#include "cad/document/gl_mesa.h"

#include <GL/glext.h>

namespace cad::document {

// The group address is stored for comparison and is never dereferenced here.
TGLMesa::TGLMesa(const void* aShareGroup, std::function<void()> aMakeCurrent)
    : FShareGroup(aShareGroup), FMakeCurrent(std::move(aMakeCurrent)) {}

// The quadric is client memory, so no context is made current. Lists, textures and queries created
// through this object are not deleted here.
TGLMesa::~TGLMesa() {
  if (FQuadric) gluDeleteQuadric(FQuadric);
}

// An object shares with itself even without a group. Otherwise both must be TGLMesa with the same
// non-null address, so two objects with a null group do not share.
bool TGLMesa::SharesWith(const TGLApi& aOther) const {
  if (&aOther == this) return true;
  const auto* other = dynamic_cast<const TGLMesa*>(&aOther);
  return other && FShareGroup && other->FShareGroup == FShareGroup;
}

// Without a callback this does nothing, and the caller must already have a context of the group
// current. The context that was current before is not put back here.
void TGLMesa::EnsureCurrent() const {
  if (FMakeCurrent) FMakeCurrent();
}

// Frees consecutive names: list 5 with range 3 deletes 5, 6 and 7.
void TGLMesa::DeleteLists(GLuint list, GLsizei range) {
  EnsureCurrent();
  glDeleteLists(list, range);
}

GLuint TGLMesa::GenTexture() {
  // Stays 0 if GL writes no name, which TGLTexture::Apply takes as having no texture to bind.
  GLuint name = 0;
  glGenTextures(1, &name);
  return name;
}

void TGLMesa::DeleteTexture(GLuint texture) {
  EnsureCurrent();
  glDeleteTextures(1, &texture);
}

// Fills level 0 of whichever texture is bound, so BindTexture must come first. Four bytes a pixel
// keep each row a multiple of 4, which suits GL's default row alignment. GL copies the pixels
// before returning, so the caller's buffer may go afterwards.
void TGLMesa::TexImage2D(GLsizei width, GLsizei height, const void* rgba) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

GLuint TGLMesa::GenQuery() {
  GLuint name = 0;
  glGenQueries(1, &name);
  return name;
}

void TGLMesa::DeleteQuery(GLuint query) {
  EnsureCurrent();
  glDeleteQueries(1, &query);
}

void TGLMesa::BeginQuery(GLenum target, GLuint query) { glBeginQuery(target, query); }

void TGLMesa::EndQuery(GLenum target) { glEndQuery(target); }

// Waits until the GPU has finished the query, so asking right after EndQuery can stall drawing.
// The query must have ended.
GLuint TGLMesa::QueryResult(GLuint query) {
  GLuint result = 0;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &result);
  return result;
}

// GLU quadric objects hold client-side settings only: one serves every call.
GLUquadric* TGLMesa::Quadric(const TGLQuadric& q) {
  // Made on first use; if GLU returns null, the next call tries again and the shape is skipped
  // meanwhile.
  if (!FQuadric) FQuadric = gluNewQuadric();
  if (FQuadric) {
    // All four settings are sent each time, since the shared object still carries those of the
    // previous shape.
    gluQuadricDrawStyle(FQuadric, q.DrawStyle);
    gluQuadricNormals(FQuadric, q.Normals);
    gluQuadricOrientation(FQuadric, q.Orientation);
    gluQuadricTexture(FQuadric, q.Texture ? GL_TRUE : GL_FALSE);
  }
  return FQuadric;
}

void TGLMesa::Disk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops) {
  if (GLUquadric* quadric = Quadric(q)) gluDisk(quadric, inner, outer, slices, loops);
}

// Angles are in degrees from the +y axis towards +x: start 0 and sweep 90 cover the quadrant
// between them.
void TGLMesa::PartialDisk(const TGLQuadric& q, GLdouble inner, GLdouble outer, GLint slices, GLint loops,
                          GLdouble startAngle, GLdouble sweepAngle) {
  if (GLUquadric* quadric = Quadric(q)) gluPartialDisk(quadric, inner, outer, slices, loops, startAngle, sweepAngle);
}

// Stands on z = 0 and rises to z = height without end caps; a top radius of 0 gives a cone.
void TGLMesa::Cylinder(const TGLQuadric& q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                       GLint stacks) {
  if (GLUquadric* quadric = Quadric(q)) gluCylinder(quadric, base, top, height, slices, stacks);
}

void TGLMesa::Sphere(const TGLQuadric& q, GLdouble radius, GLint slices, GLint stacks) {
  if (GLUquadric* quadric = Quadric(q)) gluSphere(quadric, radius, slices, stacks);
}

}  // namespace cad::document
