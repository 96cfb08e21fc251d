/*
 * Draws a lens flare as a flat overlay in pixels measured from the viewport centre. BuildList
 * projects the flare's point, grows or fades its size by the time since the last draw, tests
 * whether something hides it, and then draws the chosen elements with additive blending. The
 * occlusion answer is kept in FlareIsNotOccluded and takes effect on the size in the next frame.
 * Random lengths and places come from the shared gRandSeed, while circle and ray directions come
 * from tables rebuilt by SetResolution. PreRender can put the rays into a texture, which BuildList
 * then draws in place of separate lines.
 */
#include "cad/entities/cad_lensflare.h"

#include "cad/document/gl_scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace cad::entities {

namespace {

// The drawing's random numbers: one process-wide generator, uniform in [0, 1), whose seed a
// flare sets for its frame and gives back afterwards.
std::uint32_t gRandSeed = 0;

double Random() {
  // Unsigned overflow wraps at 2^32 and is part of the generator. Dividing by 2^32 keeps the
  // result below 1: seed 0 steps to 1 and returns 1 / 4294967296.
  gRandSeed = gRandSeed * 134775813u + 1u;
  return gRandSeed / 4294967296.0;
}

double SteadySeconds() {
  // The clock's origin is arbitrary, so only differences between two readings mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Additive blending over everything, without lighting, depth or culling.
void BeginFlareOptions(TGLApi& gl) {
  // This saves the enable switches alone; the depth mask and blend function set below are not
  // covered, which is why EndFlareOptions resets the mask by hand.
  gl.PushAttrib(GL_ENABLE_BIT);
  for (GLenum cap : {GLenum(GL_LIGHTING), GLenum(GL_DEPTH_TEST), GLenum(GL_FOG), GLenum(GL_COLOR_MATERIAL),
                     GLenum(GL_CULL_FACE)})
    gl.Disable(cap);
  gl.DepthMask(GL_FALSE);
  gl.Enable(GL_BLEND);
  // The source is weighted by its alpha and added to what is there, so a flare can brighten the
  // picture but not darken it.
  gl.BlendFunc(GL_SRC_ALPHA, GL_ONE);
}

void EndFlareOptions(TGLApi& gl) {
  gl.DepthMask(GL_TRUE);
  gl.PopAttrib();
}

void SetColor(TGLApi& gl, const TGLColor& c) { gl.Color4fv(c.Color().data()); }

/// N samples of 0 .. 360 degrees, first and last the same direction.
void BuildTable(int n, std::vector<float>& sines, std::vector<float>& cosines) {
  sines.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
  cosines.assign(sines.size(), 1.0f);
  // One sample keeps sine 0 and cosine 1; going on would divide by zero in the step.
  if (n < 2) return;
  // Dividing by n - 1 makes the last sample repeat the first, which closes circles: n = 5 gives 0,
  // 90, 180, 270 and 360 degrees.
  const double step = 2.0 * std::numbers::pi / (n - 1);
  for (int i = 0; i < n; ++i) {
    sines[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(i * step));
    cosines[static_cast<std::size_t>(i)] = static_cast<float>(std::cos(i * step));
  }
}

}  // namespace

void TGLFlareGradient::Assign(const TGLPersistent& Source) {
  const auto* gradient = dynamic_cast<const TGLFlareGradient*>(&Source);
  // A source of another kind is left to the base class, and the two colours stay as they are.
  if (!gradient) {
    TGLUpdateAbleObject::Assign(Source);
    return;
  }
  FFromColor.Assign(gradient->FFromColor);
  FToColor.Assign(gradient->FToColor);
}

TLensFlare_::TLensFlare_(bool Visibility_, const TPoint3D& Position_, std::int16_t ColIndex_, int LayerID_,
                         int LinetypeID_, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                         std::string Entityhandle_)
    : TPoint_(1, 1.0, Visibility_, core::UnitZ3D, 0.0, 0.0, Position_, ColIndex_, LayerID_, LinetypeID_,
              ParentEntityList_, EntityKind_, std::move(Entityhandle_)),
      FGlowGradient(this, {1.0f, 1.0f, 0.8f, 0.3f}, {1.0f, 0.2f, 0.0f, 0.0f}),
      FRingGradient(this, {0.5f, 0.2f, 0.0f, 0.1f}, {0.5f, 0.4f, 0.0f, 0.1f}),
      FStreaksGradient(this, {1.0f, 1.0f, 1.0f, 0.2f}, {0.2f, 0.0f, 1.0f, 0.0f}),
      FRaysGradient(this, {1.0f, 0.8f, 0.5f, 0.05f}, {0.5f, 0.2f, 0.0f, 0.0f}),
      FSecondariesGradient(this, {0.0f, 0.2f, 1.0f, 0.0f}, {0.0f, 0.8f, 0.2f, 0.15f}),
      FClock(&SteadySeconds) {
  TGLObjectStyles styles = ObjectStyle();
  // The picture depends on camera, time and the last occlusion answer, so it has to be drawn
  // afresh each frame and not replayed from a display list.
  styles.Include(TGLObjectStyle::osDirectDraw).Include(TGLObjectStyle::osNoVisibilityCulling);
  SetObjectStyle(styles);
  // This call also fills the sine and cosine tables, so FResolution must start at some value other
  // than 64 or the early return would leave them empty.
  SetResolution(64);
}

TLensFlare_::~TLensFlare_() = default;

void TLensFlare_::SetResolution(int aValue) {
  if (aValue == FResolution) return;
  FResolution = aValue;
  StructureChanged();
  // Rays get twenty times as many directions as circles: resolution 64 means 1280 rays and 64 rim
  // points.
  BuildTable(20 * aValue, FSin20Res, FCos20Res);
  BuildTable(aValue, FSinRes, FCosRes);
}

void TLensFlare_::SetAutoZTest(bool aValue) {
  if (aValue == FAutoZTest) return;
  FAutoZTest = aValue;
  StructureChanged();
}

void TLensFlare_::SetElements(TFlareElements aValue) {
  if (aValue == FElements) return;
  FElements = aValue;
  StructureChanged();
}

void TLensFlare_::SetGlowGradient(const TGLFlareGradient& aValue) {
  FGlowGradient.Assign(aValue);
  StructureChanged();
}

void TLensFlare_::DrawFan(TGLApi& gl, double cx, double cy, double rx, double ry, const TGLFlareGradient& g) {
  SetColor(gl, g.FromColor());
  gl.Begin(GL_TRIANGLE_FAN);
  gl.Vertex2d(cx, cy);
  SetColor(gl, g.ToColor());
  // The table's repeated first direction closes the rim, so no extra vertex is needed. An empty
  // table leaves only the centre, which draws nothing.
  for (std::size_t i = 0; i < FSinRes.size(); ++i) gl.Vertex2d(cx + rx * FCosRes[i], cy + ry * FSinRes[i]);
  gl.End();
}

void TLensFlare_::DrawRays(TGLApi& gl, double R) {
  gl.LineWidth(1.0f);
  gl.Begin(GL_LINES);
  for (std::size_t i = 0; i < FSin20Res.size(); ++i) {
    // One random number is taken per ray, in table order, so the same seed yields the same rays.
    // Even rays stay below R, odd ones reach up to 1.5 R.
    double r = Random() * R;
    if (i % 2 == 1) r *= 1.5;
    SetColor(gl, FRaysGradient.FromColor());
    gl.Vertex2d(0.0, 0.0);
    SetColor(gl, FRaysGradient.ToColor());
    gl.Vertex2d(r * FCos20Res[i], r * FSin20Res[i] * FSqueeze);
  }
  gl.End();
}

void TLensFlare_::BuildList(TRenderContextInfo& rci, TParentDrawStates) {
  TGLApi& gl = rci.gl();
  const int cx = rci.ViewPortWidth, cy = rci.ViewPortHeight;
  if (cx <= 0 || cy <= 0 || !rci.Camera) return;
  const TPoint3D P{static_cast<float>(Fp1.x), static_cast<float>(Fp1.y), static_cast<float>(Fp1.z)};
  const TPoint3D camPos = rci.Camera->Position();

  // 1. In view: in front of the camera and inside the viewport, projected by the frame's view.
  bool inView = false;
  core::TPoint screen;
  // A point behind the camera could still project into the viewport, so the side is checked first.
  if (rci.Camera->Direction().Dot(P.Subtract(camPos)) > 0.0) {
    if (rci.View) {
      screen = rci.View->CAD_to_Screen(Fp1, nullptr);
    } else if (rci.Buffer) {
      const TPoint3D s = rci.Buffer->WorldToScreen(P);
      // The buffer counts rows upwards, so y is turned round to match the downward rows of the
      // view.
      screen = {static_cast<std::int32_t>(std::lround(s.x)), cy - static_cast<std::int32_t>(std::lround(s.y))};
    }
    inView = screen.x >= 0 && screen.x < cx && screen.y >= 0 && screen.y < cy;
  }

  // 2. Size. The frame time is the time since the flare was last drawn, so a dynamic flare
  // grows and fades at Size * 10 pixels a second.
  const double now = FClock ? FClock() : 0.0;
  // A negative FLastDrawn marks a flare not drawn yet, giving a step of 0. The clock can be
  // replaced, so a time running backwards is also held at 0.
  FDeltaTime = FLastDrawn < 0.0 ? 0.0f : static_cast<float>(std::max(0.0, now - FLastDrawn));
  FLastDrawn = now;
  // The occlusion answer used here dates from the previous draw, since the test comes later in
  // this method.
  const bool shown = inView && FlareIsNotOccluded;
  if (!FDynamic) {
    FCurrSize = shown ? static_cast<float>(FSize) : 0.0f;
  } else {
    // With size 50 and a frame of 0.02 s the step is 10 pixels, so full size takes five frames; at
    // any size the growth lasts 0.1 s.
    const float step = FDeltaTime * 10.0f * FSize;
    FCurrSize = shown ? std::min(FCurrSize + step, static_cast<float>(FSize)) : std::max(FCurrSize - step, 0.0f);
  }

  // 3. Pixels from the viewport centre, y upwards. The view's rows count downwards, so the
  // flare's offset is cy / 2 - y (taken unconverted it would be mirrored about the middle).
  gl.MatrixMode(GL_MODELVIEW);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.MatrixMode(GL_PROJECTION);
  gl.PushMatrix();
  // Scales pixels to the -1 to 1 range: in a viewport 800 wide, x = 400 lands on the right edge.
  // Depth passes through unchanged.
  const double frame[16] = {2.0 / cx, 0, 0, 0, 0, 2.0 / cy, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  gl.LoadMatrixd(frame);
  gl.MatrixMode(GL_MODELVIEW);
  // In a viewport of 800 by 600, screen point (600, 150) becomes (200, 150), up and to the right
  // of the centre.
  const double posX = screen.x - cx * 0.5, posY = cy * 0.5 - screen.y;

  // 4. Occlusion, for the next frame.
  if (FAutoZTest) {
    if (FDynamic) {
      FlareIsNotOccluded = true;
      // Colour and depth writes are off so that the test quad is counted but leaves no trace in
      // the picture.
      gl.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      gl.DepthMask(GL_FALSE);
      if (!FOcclusionQuery.IsValidFor(gl)) {
        FOcclusionQuery.AllocateHandle(gl);
      } else {
        // The query of the previous frame.
        FlareIsNotOccluded = gl.QueryResult(FOcclusionQuery.Handle()) != 0;
      }
      gl.BeginQuery(GL_SAMPLES_PASSED, FOcclusionQuery.Handle());
      gl.DepthFunc(GL_LEQUAL);
      gl.Begin(GL_QUADS);
      gl.Vertex3d(posX + 2, posY, 1);
      gl.Vertex3d(posX, posY + 2, 1);
      gl.Vertex3d(posX - 2, posY, 1);
      gl.Vertex3d(posX, posY - 2, 1);
      gl.End();
      gl.DepthFunc(GL_LESS);
      gl.EndQuery(GL_SAMPLES_PASSED);
      gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      gl.DepthMask(GL_TRUE);
    } else if (rci.Buffer && inView) {
      // Depth is read with rows counted upwards, so screen row 0 becomes cy - 1.
      const GLint row = std::clamp(cy - 1 - screen.y, 0, cy - 1);
      const GLfloat depth = gl.ReadDepth(screen.x, row);
      const TPoint3D seen = rci.Buffer->ScreenToWorld({double(screen.x), double(row), double(depth)});
      // A surface hides the flare when it is at least 1 unit nearer to the camera: for a flare at
      // 100, one at 99.5 does not, one at 60 does. A NaN keeps the previous answer.
      if (!std::isnan(seen.x)) FlareIsNotOccluded = P.Distance(camPos) - seen.Distance(camPos) < 1.0;
    }
  }

  // 5. Drawing, with the frame's own random sequence.
  const double S = FCurrSize;
  if (S >= 0.0) {
    const std::uint32_t savedSeed = gRandSeed;
    // Restarting from FSeed each frame keeps rays and secondaries from flickering; the saved seed
    // is put back so other users of the generator are not disturbed.
    gRandSeed = static_cast<std::uint32_t>(FSeed);
    if (rci.GLStates) rci.GLStates->SetPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    BeginFlareOptions(gl);
    const bool centred = FElements.Contains(TFlareElement::feGlow) || FElements.Contains(TFlareElement::feRing) ||
                         FElements.Contains(TFlareElement::feStreaks) || FElements.Contains(TFlareElement::feRays);
    if (centred) {
      gl.Translated(posX, posY, 0.0);
      if (FElements.Contains(TFlareElement::feGlow)) DrawFan(gl, 0.0, 0.0, S, FSqueeze * S, FGlowGradient);
      if (FElements.Contains(TFlareElement::feStreaks)) {
        gl.Enable(GL_LINE_SMOOTH);
        gl.LineWidth(FStreakWidth);
        // The maximum avoids dividing by zero; with no streaks the loop below does not run. Six
        // streaks stand 60 degrees apart.
        const double a = 2.0 * std::numbers::pi / std::max(FNumStreaks, 1);
        const double f = 1.5 * S;
        gl.Begin(GL_LINES);
        for (int i = 0; i < FNumStreaks; ++i) {
          const double angle = FStreakAngle * std::numbers::pi / 180.0 + i * a;
          SetColor(gl, FStreaksGradient.FromColor());
          gl.Vertex2d(0.0, 0.0);
          SetColor(gl, FStreaksGradient.ToColor());
          gl.Vertex2d(f * std::cos(angle), FSqueeze * f * std::sin(angle));
        }
        gl.End();
        gl.Disable(GL_LINE_SMOOTH);
      }
      if (FElements.Contains(TFlareElement::feRays)) {
        if (HasRaysTexture()) {
          gl.Enable(GL_TEXTURE_2D);
          gl.BindTexture(GL_TEXTURE_2D, FTexRays.Handle());
          gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
          gl.Begin(GL_QUADS);
          gl.TexCoord2d(0, 0);
          // The quad is square because DrawRays applied FSqueeze when the texture was made;
          // squeezing here would apply it twice.
          gl.Vertex2d(-S, -S);
          gl.TexCoord2d(1, 0);
          gl.Vertex2d(S, -S);
          gl.TexCoord2d(1, 1);
          gl.Vertex2d(S, S);
          gl.TexCoord2d(0, 1);
          gl.Vertex2d(-S, S);
          gl.End();
          gl.Disable(GL_TEXTURE_2D);
        } else {
          DrawRays(gl, S);
        }
      }
      if (FElements.Contains(TFlareElement::feRing)) {
        // The ring fades out by w on both sides of its middle line. With S = 150, w is 10 and the
        // 0.6 factor puts the edges at 84 and 96, the middle at 90.
        const double w = S / 15.0;
        const TGLColor& inner = FGlowGradient.ToColor();
        const TGLColor& edge = FRingGradient.FromColor();
        gl.Begin(GL_QUADS);
        // These equal the first table direction, so the first pass draws a quad without width and
        // the later ones join up.
        double s0 = 0.0, c0 = 0.6;
        for (std::size_t i = 0; i < FSinRes.size(); ++i) {
          const double s = s0, c = c0;
          s0 = 0.6 * FSinRes[i] * FSqueeze;
          c0 = 0.6 * FCosRes[i];
          SetColor(gl, inner);
          gl.Vertex2d((S - w) * c, (S - w) * s);
          SetColor(gl, edge);
          gl.Vertex2d(S * c, S * s);
          gl.Vertex2d(S * c0, S * s0);
          SetColor(gl, inner);
          gl.Vertex2d((S - w) * c0, (S - w) * s0);
          SetColor(gl, edge);
          gl.Vertex2d(S * c, S * s);
          gl.Vertex2d(S * c0, S * s0);
          SetColor(gl, inner);
          gl.Vertex2d((S + w) * c0, (S + w) * s0);
          gl.Vertex2d((S + w) * c, (S + w) * s);
        }
        gl.End();
      }
      // Undoes the move to the flare, because the secondaries are placed from the viewport centre.
      gl.LoadIdentity();
    }
    if (FElements.Contains(TFlareElement::feSecondaries)) {
      for (int j = 1; j <= FNumSecs; ++j) {
        // Position is drawn before size, and both follow any numbers DrawRays has used, so
        // switching the rays off or to a texture moves the secondaries.
        const double q = 2.0 * Random() - 1.0;
        // Secondaries lie on the line through flare and centre. Negative factors reach as far as
        // the mirrored flare, positive ones stop at 0.8: q = 0.5 gives 0.4, so a flare at (200,
        // 150) puts one at (80, 60).
        const double k = q < 0.0 ? q : 0.8 * q;
        const TGLFlareGradient& g = j % 3 == 0 ? FGlowGradient : FSecondariesGradient;
        const double r = (Random() + 0.1) * S * 0.25;
        DrawFan(gl, posX * k, posY * k, r, r, g);
      }
    }
    EndFlareOptions(gl);
    gRandSeed = savedSeed;
  }

  // 6.
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.PopMatrix();
  // The GL calls above bypass the state cache, so its record can no longer be relied on.
  if (rci.GLStates) rci.GLStates->Invalidate();
}

// Draws the rays into the framebuffer and copies them out. They remain there afterwards, so this
// has to run before the frame is cleared and drawn.
void TLensFlare_::PreRender(TRenderContextInfo& rci) {
  if (HasRaysTexture()) return;
  TGLApi& gl = rci.gl();
  gl.MatrixMode(GL_PROJECTION);
  gl.PushMatrix();
  gl.LoadIdentity();
  gl.Ortho(0, rci.ViewPortWidth, 0, rci.ViewPortHeight, -1, 1);
  gl.MatrixMode(GL_MODELVIEW);
  gl.PushMatrix();
  gl.LoadIdentity();
  BeginFlareOptions(gl);
  // T becomes a power of two with room to spare: size 40 gives 64, while size 50 also reaches 64
  // but, being under 75, doubles to 128. The driver's limit has the last word.
  int T = 1;
  while (T < FSize) T *= 2;
  if (T < 1.5 * FSize) T *= 2;
  T = std::min(T, static_cast<int>(gl.MaxTextureSize()));
  // Blending is off so that the black quad really overwrites colour and alpha; blended, it would
  // add nothing and leave the old pixels.
  gl.Disable(GL_BLEND);
  gl.Color4f(0, 0, 0, 0);
  gl.Begin(GL_QUADS);
  gl.Vertex2d(0, 0);
  gl.Vertex2d(T + 4, 0);
  gl.Vertex2d(T + 4, T + 4);
  gl.Vertex2d(0, T + 4);
  gl.End();
  gl.Enable(GL_BLEND);
  // Centres the rays in the square copied below, which starts at pixel 2 and leaves a cleared
  // border of 2 around it.
  gl.Translated(T / 2.0 + 2, T / 2.0 + 2, 0);
  DrawRays(gl, T / 2.0);
  const GLuint texture = FTexRays.AllocateHandle(gl);
  gl.BindTexture(GL_TEXTURE_2D, texture);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The default minifying filter expects mipmaps, and just one level is filled here.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.CopyTexImage2D(2, 2, T, T);
  EndFlareOptions(gl);
  gl.MatrixMode(GL_PROJECTION);
  gl.PopMatrix();
  gl.MatrixMode(GL_MODELVIEW);
  gl.PopMatrix();
  if (rci.GLStates) rci.GLStates->Invalidate();
}

}  // namespace cad::entities
