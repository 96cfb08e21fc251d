/*
 * Turns polygon contours into OpenGL primitives with the GLU tessellator. TessellateContours
 * copies the points into a context, feeds them to GLU contour by contour, and the callbacks pass
 * the resulting primitives on to a sink. TessPolygon supplies a sink that issues them as
 * immediate-mode calls on the TGLApi itself.
 */
#include "cad/document/gl_api.h"

#include <array>
#include <deque>

namespace cad::document {

TGLApi::TGLApi() : FAlive(std::make_shared<char>(0)) {}

TGLApi::~TGLApi() = default;

namespace {

// What the tessellator callbacks need: where the primitives go and the vertices it made by
// combining (they must outlive the gluTessEndPolygon call).
struct TTessContext {
  TGLTessSink* Sink = nullptr;
  // A deque, because push_back leaves the addresses of its elements unchanged; a growing vector
  // would move coordinates that GLU still points to.
  std::deque<std::array<GLdouble, 3>> Vertices;
  bool Failed = false;
};

#ifndef CALLBACK
#define CALLBACK
#endif

void CALLBACK TessBegin(GLenum type, void* data) { static_cast<TTessContext*>(data)->Sink->Begin(type); }

void CALLBACK TessVertex(void* vertex, void* data) {
  const auto* v = static_cast<const GLdouble*>(vertex);
  static_cast<TTessContext*>(data)->Sink->Vertex(v[0], v[1], v[2]);
}

void CALLBACK TessEnd(void* data) { static_cast<TTessContext*>(data)->Sink->End(); }

// GLU calls this where contours cross or points coincide. The new point's address goes back
// through outData and later reaches TessVertex like an input vertex.
void CALLBACK TessCombine(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4], void** outData,
                          void* data) {
  auto* context = static_cast<TTessContext*>(data);
  context->Vertices.push_back({coords[0], coords[1], coords[2]});
  *outData = context->Vertices.back().data();
}

// Registered only to make the tessellator emit separate triangles.
void CALLBACK TessEdgeFlag(GLboolean /*flag*/, void* /*data*/) {}

void CALLBACK TessError(GLenum /*errorCode*/, void* data) { static_cast<TTessContext*>(data)->Failed = true; }

using TTessCallback = void(CALLBACK*)();

}  // namespace

// Returns false when no tessellator could be created or GLU reported an error; in the second case
// the sink may already have received primitives.
bool TessellateContours(const std::vector<TGLContour>& contours, TGLTessSink& aSink, GLenum windingRule,
                        const core::TPoint3D& normal) {
  GLUtesselator* tess = gluNewTess();
  if (!tess) return false;
  TTessContext context;
  context.Sink = &aSink;
  // The tessellator keeps pointers to the coordinates until the polygon ends.
  for (const TGLContour& contour : contours)
    for (const core::TPoint3D& p : contour) context.Vertices.push_back({p.x, p.y, p.z});
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<TTessCallback>(&TessBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<TTessCallback>(&TessVertex));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<TTessCallback>(&TessEnd));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TTessCallback>(&TessCombine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<TTessCallback>(&TessError));
  if (aSink.TrianglesOnly())
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<TTessCallback>(&TessEdgeFlag));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, windingRule);
  // With a zero normal GLU works out the plane from the vertices itself.
  gluTessNormal(tess, normal.x, normal.y, normal.z);
  gluTessBeginPolygon(tess, &context);
  // Runs on across contours: with contours of 4 and 3 points, the second uses entries 4 to 6.
  std::size_t index = 0;
  for (const TGLContour& contour : contours) {
    gluTessBeginContour(tess);
    for (std::size_t i = 0; i < contour.size(); ++i, ++index) {
      GLdouble* v = context.Vertices[index].data();
      // The first v gives the position, the second is the pointer handed back to TessVertex.
      gluTessVertex(tess, v, v);
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
  return !context.Failed;
}

bool TGLApi::TessPolygon(const std::vector<TGLContour>& contours, GLenum windingRule,
                         const core::TPoint3D& normal) {
  struct TDoorSink : TGLTessSink {
    TGLApi& GL;
    explicit TDoorSink(TGLApi& aGL) : GL(aGL) {}
    void Begin(GLenum mode) override { GL.Begin(mode); }
    void Vertex(GLdouble x, GLdouble y, GLdouble z) override { GL.Vertex3d(x, y, z); }
    void End() override { GL.End(); }
  } sink(*this);
  return TessellateContours(contours, sink, windingRule, normal);
}

}  // namespace cad::document
