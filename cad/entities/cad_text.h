#pragma once
// The text entities: the single-line text (DXF TEXT), the block attribute and attribute
// definition built on it, and the multi-line text whose string carries format codes. Glyphs
// come from the document's font manager as display lists; the entity places them with matrix
// operations inside its own drawing.

#include "cad/entities/cad_point.h"
#include "cad/entities/glqrt_text.h"
#include "core/geometry/point_utils.h"

#include <memory>
#include <string>
#include <vector>

namespace cad::entities {

/// Width, tallest glyph top and deepest descent (0 or negative) of a run of characters, in
/// glyph units; characters the face does not know count nothing.
struct TTextMetrics {
  double Width = 0.0;
  double MaxHeight = 0.0;
  double MaxUnder = 0.0;
};

class TText_ : public TPoint_, public document::TFontManagerClient {
 public:
  static constexpr std::uint8_t kKind = 5;

  /// An alignment point shorter than 1e-10 is taken as P1. The byte fields take the low byte.
  TText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
         const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
         const std::string& TextStyleName_, double TextHeight_, double XScale_, double ObliqueAngle_, int Flag71_,
         int HorAlign_, int Flag73_, std::int16_t ColIndex, int LayerID, int LinetypeID,
         TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  /// Releases the font entry.
  ~TText_() override;
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TText_"; }

  /// The point part, then from a text height, string, style name, alignment point,
  /// justifications, x scale and oblique angle (not the font or its entry).
  void Assign(const TGLPersistent& Source) override;
  /// Takes a font entry for a non-empty text first, then the base drawing.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                TParentDrawStates ParentDrawStates) override;
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// P1 as stored; the extent points (the measured box) are refreshed on the way.
  void RebuildExtents() override;
  /// Insertion snap (64) at P1 and at the alignment point.
  void ClosestVertex(const TPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
  /// Every extent point (or, without them, every corner of the extents box) strictly inside
  /// the rectangle.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  /// An edge of the extent points' quadrilateral touches the rectangle.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1, const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override {
    return TCAD_Entity::Is_Point_Inside_Object3D(aPoint, FangContext);
  }
  /// P1 and the alignment point through their setters.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int SortOrder() const override { return 40; }
  /// The point's fields, then the text's ("FTextStr" ... "FFlag73").
  const TEntityXMLLayout& XMLLayout() const override;
  /// Releases the font entry before the list goes.
  void DestroyHandle() override;
  /// The manager's notification forgets the entry.
  void DefaultHandler(document::TFontMessage& aMessage) override;

  const std::string& TextStr() const { return FTextStr; }
  /// A different text drops the font entry (it holds the glyphs of the old one).
  virtual void SetTextStr(const std::string& aValue);
  const std::string& TextStyleName() const { return FTextStyleName; }
  void SetTextStyleName(const std::string& aValue) { SetText(FTextStyleName, aValue); }
  const TPoint3D& Align_pt() const { return FAlign_pt; }
  void SetAlign_pt(const TPoint3D& aValue);
  double TextHeight() const { return FTextHeight; }
  virtual void SetTextHeight(double aValue) { SetText(FTextHeight, aValue); }
  double XScale() const { return FXScale; }
  void SetXScale(double aValue) { SetText(FXScale, aValue); }
  double ObliqueAngle() const { return FObliqueAngle; }
  void SetObliqueAngle(double aValue) { SetText(FObliqueAngle, aValue); }
  std::uint8_t Flag71() const { return FFlag71; }
  void SetFlag71(std::uint8_t aValue) { SetText(FFlag71, aValue); }
  std::uint8_t Hor_Align() const { return FHor_Align; }
  void SetHor_Align(std::uint8_t aValue) { SetText(FHor_Align, aValue); }
  std::uint8_t Flag73() const { return FFlag73; }
  void SetFlag73(std::uint8_t aValue) { SetText(FFlag73, aValue); }
  const std::string& FontName() const { return FFontName; }
  TFontStyles FontStyles() const { return FFontStyles; }
  TFontEntry* TextFontEntry() const { return FTextFontEntry; }
  /// The corners of the measured box in the coordinates of the entity's list.
  const core::TPointList& ExtentPoints() const { return FExtentPoints; }

  /// The metrics of the own text with the own font entry; zeros without one.
  TTextMetrics TextMetrics() const;

 protected:
  /// Stores a different value and calls NotifyChange (the text setters' rule).
  template <class V>
  void SetText(V& aField, const V& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    NotifyChange(this);
  }
  /// The setters of attributes and multi-line texts also tell of a data change.
  template <class V>
  void SetTextData(V& aField, const V& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    NotifyChange(this);
    NotifyEntityDataChange(this);
  }
  /// The font manager of the entity's document, or null.
  TFontManager* FontManager() const;
  void ReleaseFontEntry();
  /// Fills the extent points with the four corners of the single-line box, measured with the
  /// face's metrics; empty without a font manager or without a measurable glyph.
  void UpdateSingleLineExtentPoints();
  /// Rebuilds extents and extent points when they are dirty.
  void EnsureExtentPoints();
  /// The matrix the rectangle tests map the extent points with: the context's, or identity.
  static core::Matrix PointsMatrix(const TFangContextInfo& FC);

  std::string FTextStr;
  std::string FTextStyleName;
  TPoint3D FAlign_pt;
  double FTextHeight;
  double FXScale;
  double FObliqueAngle;
  std::uint8_t FFlag71;
  std::uint8_t FHor_Align;
  std::uint8_t FFlag73;
  bool FSomeChanged = true;
  std::string FFontName = "Arial";
  TFontStyles FFontStyles;
  double FTextExtrusion = 0.0;
  TFontEntry* FTextFontEntry = nullptr;
  core::TPointList FExtentPoints;
};

class TAttrib_ : public TText_ {
 public:
  static constexpr std::uint8_t kKind = 6;

  /// Angle1_ is in radians; the vertical justification is Flag74_ (Flag73_ is not used).
  TAttrib_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
           const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
           const std::string& TagStr_, const std::string& TextStyle_, double TextHeight_, double XScale_,
           double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_, int Flag73_, int Flag74_,
           std::int16_t ColIndex, int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_,
           std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TAttrib_"; }

  void Assign(const TGLPersistent& Source) override;
  /// The extent points' box; without points ZTFlag bit 8 is set and nothing is reported.
  void RebuildExtents() override;
  bool Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) override { return false; }
  int SortOrder() const override { return 3; }
  /// The text's fields, then "FTagStr", "FAttribFlag", "FFlag74", "FInsertRotation".
  const TEntityXMLLayout& XMLLayout() const override;

  const std::string& TagStr() const { return FTagStr; }
  void SetTagStr(const std::string& aValue) { SetTextData(FTagStr, aValue); }
  std::uint8_t AttribFlag() const { return FAttribFlag; }
  void SetAttribFlag(std::uint8_t aValue) { SetTextData(FAttribFlag, aValue); }
  std::uint8_t Flag74() const { return FFlag74; }
  void SetFlag74(std::uint8_t aValue) { SetTextData(FFlag74, aValue); }
  double InsertRotation() const { return FInsertRotation; }
  void SetInsertRotation(double aValue) { SetTextData(FInsertRotation, aValue); }

 protected:
  std::string FTagStr;
  std::uint8_t FAttribFlag = 0;
  std::uint8_t FFlag74 = 0;
  double FInsertRotation = 0.0;
};

class TAttdef_ : public TAttrib_ {
 public:
  static constexpr std::uint8_t kKind = 7;

  TAttdef_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
           const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
           const std::string& TagStr_, const std::string& Promptstr_, const std::string& TextStyle_,
           double TextHeight_, double XScale_, double ObliqueAngle_, int Flag70_, int Flag71_, int HorAlign_,
           int Flag73_, int Flag74_, std::int16_t ColIndex, int LayerID, int LinetypeID,
           TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind, std::string Entityhandle = {});
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TAttdef_"; }

  void Assign(const TGLPersistent& Source) override;
  int SortOrder() const override { return 2; }
  /// The attribute's fields, then "FPromptStr".
  const TEntityXMLLayout& XMLLayout() const override;

  const std::string& Promptstr() const { return FPromptStr; }
  void SetPromptstr(const std::string& aValue) { SetTextData(FPromptStr, aValue); }

 private:
  std::string FPromptStr;
};

struct TGLTextBlackBox {
  double Width = 0.0;
  double Height = 0.0;
  double Depth = 0.0;
};

class TMText_ : public TText_ {
 public:
  static constexpr std::uint8_t kKind = 17;

  /// Needs its parent list for the document's font manager. An alignment point apart from P1
  /// sets the angle to its direction in the xy plane.
  TMText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
          const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
          const std::string& TextStyleName_, double TextHeight_, double XScale_, double Flag42_, double Flag43_,
          double Flag44_, double ObliqueAngle_, int Flag71_, int HorAlign_, int Flag73_, std::int16_t ColIndex,
          int LayerID, int LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_ = kKind,
          std::string Entityhandle = {});
  ~TMText_() override;
  static std::unique_ptr<TCAD_Entity> NewNeutral(TCAD_EntityList* aList);
  std::string ClassName() const override { return "TMText_"; }

  /// From a multi-line text its three flag values, then the text part; parses the copy.
  void Assign(const TGLPersistent& Source) override;
  /// Measures the parsed text when dirty and prepares every run again, then the text part.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                TParentDrawStates ParentDrawStates) override;
  void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
  /// Parses the text again (unless a font manager sends it) after the text part.
  void NotifyChange(TGLPersistent* Sender) override;
  /// The box of CalcTextExtents around P1, its corners as extent points.
  void RebuildExtents() override;
  /// P1 by the world vector; the alignment point is a direction and stays.
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int SortOrder() const override { return 41; }
  /// Stores a different text, parses it and tells of a data change.
  void SetTextStr(const std::string& aValue) override;
  /// The text's fields, then "FFlag_42", "FFlag_43", "FFlag_44"; parsed afterwards.
  const TEntityXMLLayout& XMLLayout() const override;

  /// Measures at once (after a change, for the scene code and the dimensions).
  void ForceRebuildExtents();

  /// Per line: the tallest glyph top, the advance sum and the deepest descent, each scaled by
  /// the run heights; the depth is the largest run extrusion.
  double CalcTextHeight(const TGLTextItemList& Line) const;
  double CalcTextWidth(const TGLTextItemList& Line) const;
  double CalcTextUnder(const TGLTextItemList& Line) const;
  double CalcTextDepth(const TGLTextItemList& Line) const;

  double flag_42() const { return FFlag_42; }
  void Setflag_42(double aValue) { SetTextData(FFlag_42, aValue); }
  double flag_43() const { return FFlag_43; }
  void Setflag_43(double aValue) { SetTextData(FFlag_43, aValue); }
  double flag_44() const { return FFlag_44; }
  void Setflag_44(double aValue) { SetTextData(FFlag_44, aValue); }
  const TGLTextLines& DecodedText() const { return *FDecodedText; }
  const TGLTextBlackBox& TextAttributes() const { return FTextAttributes.BlackBox; }
  bool TextAttribsDirty() const { return FTextAttribsDirty; }
  const TGLTextLineSpace& LineSpace() const { return *FLineSpace; }

 private:
  struct TGLTextAttributes {
    TGLTextBlackBox BlackBox;
  };
  // The glyph units of one run (width, top, under) through the font manager's metrics.
  TTextMetrics RunMetrics(const TGLTextItem& aRun) const;
  void CalcTextAttributes();
  void Parse();
  double FFlag_42;
  double FFlag_43;
  double FFlag_44;
  std::unique_ptr<TGLTextLines> FDecodedText;
  TGLTextAttributes FTextAttributes;
  std::unique_ptr<TGLTextLineSpace> FLineSpace;
  bool FTextAttribsDirty = true;
};

/// The horizontal and vertical adjustment of a multi-line text's attachment point 1..9
/// (others: left, baseline).
void MTextAdjust(std::uint8_t aFlag71, TGLTextAdjust& aAdjust);

/// Widens AMax and AMin by the box of the parsed text, measured with the faces' metrics at a
/// cell height of 50 per run height; AAngle in radians in the scene library's sense (a
/// negative angle turns counter-clockwise). The spacing arguments do not enter the box.
void CalcTextExtents(geometry::TVector3f& AMax, geometry::TVector3f& AMin, const TGLTextAdjust* AAdjust,
                     double ATextHeight, double AAngle, double AXScale, TGLTextLineSpaceStyle ASpaceStyle,
                     TGLTextLineSpaceType ASpaceType, double ASpaceValue, const std::string& AText,
                     TFontManager* AFontManager);

}  // namespace cad::entities
