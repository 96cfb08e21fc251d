#pragma once
// The hatch: closed boundary paths made of ordinary entities (lines, arcs, ellipse arcs,
// light-weight polylines) in the hatch's OCS relative to its insertion point, filled solid
// through the GLU tessellator or with pattern lines cut against the paths. The numbered flags
// carry the values of the DXF group codes of the same number. Every change rebuilds the path
// point chains and the generated pattern entities.

#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_point.h"
#include "core/geometry/point2d.h"

#include <memory>
#include <string>
#include <vector>

namespace cad::entities {

class THatch_ : public TPoint_ {
 public:
  static constexpr std::uint8_t kKind = 20;
  /// ListFlag bits of a path list.
  static constexpr int kExternalPath = 1;
  static constexpr int kOutermostPath = 16;
  /// The boundary entities' ZTFlag bit of a thick hatch.
  static constexpr int kThickBoundaryFlag = 4;
  /// Pattern lines a family may generate; a family that would need more is not drawn.
  static constexpr int kMaxPatternLines = 100000;
  /// Dash items walked between two boundary crossings.
  static constexpr int kMaxDashItems = 1000;

  /// One pattern line family, used as stored (already scaled and rotated).
  struct THatchpatterndata {
    /// Radians.
    double PatternLineAngle = 0.0;
    core::TPoint2D PatternLineBasePoint;
    /// From one line of the family to the next.
    core::TPoint2D PatternLineOffset;
    /// Dash items used; 0 is a solid line.
    std::int16_t NumberOfDashLengthItems = 0;
    /// Positive a dash, negative a gap, zero a dot.
    std::vector<double> DashLength;
    friend bool operator==(const THatchpatterndata&, const THatchpatterndata&) = default;
  };
  using THatchPatternDataArray = std::vector<THatchpatterndata>;
  using TCAD_EntityListArray = std::vector<std::unique_ptr<TCAD_EntityList>>;

  /// Thickness 0; SolidFill_ 1 fills solid.
  THatch_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex_, int LayerID_,
          int LinetypeID_, TCAD_EntityList* ParentEntityList_, std::string NameStr_, double Angle_,
          const TPoint3D& P1_, std::uint8_t SolidFill_, std::uint8_t EntityKind_ = kKind,
          std::string Entityhandle = {});
  ~THatch_() override;
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "THatch_"; }

  /// The point's assignment, then a deep copy of paths, point chains, flags, seed points,
  /// pattern lines and source boundaries; a source without paths (or pattern lines) leaves the
  /// target's. The generated entities are rebuilt, not copied.
  void Assign(const TGLPersistent& Source) override;
  /// Point chains, pattern entities and the boundaries' thickness, then the base's change.
  void NotifyChange(TGLPersistent* Sender) override;
  /// The boundaries, then the solid fill (both faces, raised again by the thickness) or the
  /// pattern entities.
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  void RebuildExtents() override;
  /// Offers no vertex: a touched hatch is only collected.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// True without paths; else every boundary entity inside.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  /// A boundary entity touches, or with a thickness a vertical edge of a path.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  bool IsIntersection(const TPoint&, int, const TFangContextInfo&, TFangResult&) override { return false; }
  int SortOrder() const override { return 80; }
  /// The point's; a hatch stores nothing of its own, its fields are listed for Assign.
  const TEntityXMLLayout& XMLLayout() const override;

  const TCAD_EntityListArray& PathListArray() const { return FPathlistarray; }
  /// Takes the path lists over.
  void SetPathListArray(TCAD_EntityListArray aValue);
  /// A new empty path list (hatch list type) with the path flags; the caller notifies when the
  /// path is filled.
  TCAD_EntityList* AddPath(int aListFlag);
  const std::vector<core::TPointList>& PointListArray() const { return FPointListarray; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& aValue) { SetHatchField(FName, aValue); }
  double Flag41() const { return FFlag41; }
  void SetFlag41(double aValue) { SetHatchField(FFlag41, aValue); }
  double Flag47() const { return FFlag47; }
  void SetFlag47(double aValue) { SetHatchField(FFlag47, aValue); }
  double Flag52() const { return FFlag52; }
  void SetFlag52(double aValue) { SetHatchField(FFlag52, aValue); }
  bool SolidFill() const { return FSolidFill; }
  void SetSolidFill(bool aValue) { SetHatchField(FSolidFill, aValue); }
  bool Flag71() const { return FFlag71; }
  void SetFlag71(bool aValue) { SetHatchField(FFlag71, aValue); }
  /// 0 normal (odd parity), 1 outer, 2 ignore.
  std::uint8_t Flag75() const { return FFlag75; }
  void SetFlag75(std::uint8_t aValue) { SetHatchField(FFlag75, aValue); }
  std::uint8_t Flag76() const { return FFlag76; }
  void SetFlag76(std::uint8_t aValue) { SetHatchField(FFlag76, aValue); }
  std::uint8_t Flag77() const { return FFlag77; }
  void SetFlag77(std::uint8_t aValue) { SetHatchField(FFlag77, aValue); }
  std::uint8_t Flag78() const { return FFlag78; }
  void SetFlag78(std::uint8_t aValue) { SetHatchField(FFlag78, aValue); }
  const core::TPointList& SeedPoints() const { return FSeedPoints; }
  void SetSeedPoints(core::TPointList aValue);
  const THatchPatternDataArray& PatternLineData() const { return FPatternLineData; }
  void SetPatternLineData(THatchPatternDataArray aValue);
  const std::vector<std::string>* SourceBoundaries() const { return FSourceBoundaries.get(); }
  /// Null clears them.
  void SetSourceBoundaries(const std::vector<std::string>* aValue);
  /// The generated pattern entities (lines and dots).
  TCAD_EntityList& Hatchentities() { return *FHatchentities; }

  /// The contours the solid fill tessellates: one per path, empty for a path the style leaves
  /// out.
  std::vector<std::vector<TPoint3D>> FillContours() const;

 private:
  template <class V>
  void SetHatchField(V& aField, const V& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    NotifyChange(this);
  }
  void BuildBoundaryPointLists();
  void BuildPatternEntities();
  /// The number of paths the pattern uses by style.
  int PatternPathCount() const;
  void AddPatternSegments(std::vector<TPoint3D>& aPoints, int aFirstPath, int aEndPath,
                          const THatchpatterndata& aLine, double aDashTotal, const TPoint3D& P0);
  void AddDashes(const TPoint3D& A, const TPoint3D& B, const THatchpatterndata& aLine, double aDashTotal,
                 const TPoint3D& P0);
  /// The context whose OCS places the boundary entities (the hatch's matrix first).
  TFangContextInfo BoundaryContext(const TFangContextInfo& FCI, core::Matrix& aStorage);
  void Tessellate(TRenderContextInfo& rci, const std::vector<std::vector<TPoint3D>>& aContours);

  TCAD_EntityListArray FPathlistarray;
  std::string FName;
  std::vector<core::TPointList> FPointListarray;
  double FFlag41 = 0.0;
  double FFlag47 = 0.0;
  double FFlag52 = 0.0;
  bool FSolidFill;
  bool FFlag71 = false;
  std::uint8_t FFlag75 = 0;
  std::uint8_t FFlag76 = 0;
  std::uint8_t FFlag77 = 0;
  std::uint8_t FFlag78 = 0;
  core::TPointList FSeedPoints;
  THatchPatternDataArray FPatternLineData;
  std::unique_ptr<std::vector<std::string>> FSourceBoundaries;
  std::unique_ptr<TCAD_EntityList> FHatchentities;
};

}  // namespace cad::entities
