#pragma once
// The light-weight circle (a tessellated circle turned by its angle: outline, filled disk or
// cylinder), the disc (the same with a hole: ring or tube) and the GLU sphere.
//
// The light-weight circle shares the outline, hit tests and snaps of the circle; its own
// intersection snap, drawing and extents follow the tessellated outline and its stacks.

#include "cad/entities/cad_circle.h"
#include "cad/entities/cad_intersections.h"

#include <utility>
#include "cad/entities/cad_line.h"

namespace cad::entities {

class TLWCircle_ : public TCircle_ {
 public:
  static constexpr std::uint8_t kKind = 38;

  /// Angle_ turns the circle about its axis, in degrees.
  TLWCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
             const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, int LayerID, int LinetypeID,
             TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TLWCircle_"; }

  /// From a light-weight circle radius, segments and loops; the point's values; NotifyChange.
  void Assign(const TGLPersistent& Source) override;
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The top outline follows the radius, then the circle's chain.
  void NotifyChange(TGLPersistent* Sender) override;
  /// The outline points (and their raised copies) in the world.
  void RebuildExtents() override;
  /// The point's matrix, turned by Angle (degrees) about the local Z axis in front of it.
  void InitMatrix() override;
  /// The point entity's move.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  /// Arcs, light-weight circles, circles, both polyline kinds and faces; never ellipses.
  bool IsIntersection(const TPoint& P, int inx, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  int SortOrder() const override { return 32; }
  /// Segments + 1 outline points, the last repeating the first.
  void UpdateVirtualPoints() override;
  /// The circle's; the light-weight circle takes radius, segments and loops for itself.
  const TEntityXMLLayout& XMLLayout() const override;

  /// What the pair routines read.
  TCircleFields Fields() const;

 protected:
  /// The wall quads over one outline, Stacks bands of the thickness, texture continuous over
  /// the bands for the circumference of aRadius.
  void TexturedWall(document::TGLApi& gl, const core::TPointList& aOutline, double aRadius) const;
};

class TDisc_ : public TLWCircle_ {
 public:
  static constexpr std::uint8_t kKind = 39;

  TDisc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
         const TPoint3D& P1_, double Radius_, double InnerRadius_, std::int16_t ColIndex, int LayerID, int LinetypeID,
         TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TDisc_"; }

  /// From a disc the inner radius, then the light-weight circle's assignment.
  void Assign(const TGLPersistent& Source) override;
  bool IsIntersection(const TPoint&, int, const TFangContextInfo&, TFangResult&) override { return false; }
  int SortOrder() const override { return 31; }
  /// The outer outline, then the inner one.
  void UpdateVirtualPoints() override;
  /// The light-weight circle's fields, then "FInnerRadius".
  const TEntityXMLLayout& XMLLayout() const override;

  double InnerRadius() const { return FInnerRadius; }
  /// Re-tessellates and notifies, so the hole is redrawn at once.
  void SetInnerRadius(double aValue) { SetField(FInnerRadius, aValue); }
  const core::TPointList& InnerPoints() const { return FInnerPoints; }

 private:
  double FInnerRadius;
  core::TPointList FInnerPoints;
};

class TSphere_ : public TQuadricPoint_ {
 public:
  static constexpr std::uint8_t kKind = 36;

  TSphere_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extrusion_, const TPoint3D& p, int segments,
           double radius, std::int16_t ColIndex, int LayerID, TCAD_EntityList* ParentEntityList_,
           std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TSphere_"; }

  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// The centre +- the radius on every axis.
  void RebuildExtents() override;
  /// The point's values, then from a sphere segments and radius.
  void Assign(const TGLPersistent& Source) override;
  /// The centre (OSMode 8) when the pick square holds it.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  int SortOrder() const override { return 12; }
  /// The point's fields, then "FRadius" and "FSegments".
  const TEntityXMLLayout& XMLLayout() const override;

  double Radius() const { return FRadius; }
  /// Equal within max(min(|old|, |new|) x 1e-12, 1e-12) changes nothing.
  void SetRadius(double aValue);
  int Segments() const { return FSegments; }
  void SetSegments(int aValue) { SetField(FSegments, aValue); }

 private:
  int FSegments;
  double FRadius;
};

}  // namespace cad::entities
