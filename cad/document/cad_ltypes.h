#pragma once
// The line-type table: named dash patterns (dash, gap, dot lengths and optional texts in the
// gaps) and their expansion along an entity into the small line, dot and text entities that
// the entity caches and draws instead of its plain outline.

#include "cad/document/cad_tables.h"
#include "core/geometry/point3d.h"
#include "persistence/color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad::entities {
class TCAD_Entity;
class TCAD_EntityList;
}  // namespace cad::entities

namespace cad::document {

inline constexpr int kUniObjectID_LTypes = -3;
inline const std::string kCannotDeleteLType = "Can not delete LType";
inline const std::string kContinuousName = "Continuous";
inline const std::string kByLayerName = "ByLayer";
inline const std::string kByBlockName = "ByBlock";

inline constexpr std::uint8_t kComplexAbsoluteRotation = 1;
inline constexpr std::uint8_t kComplexText = 2;

/// The complex part of one pattern element.
class TComplexLineType {
 public:
  void Clear() { *this = TComplexLineType{}; }
  void Assign(const TComplexLineType& aSource) { *this = aSource; }

  /// Bit 1: the rotation is absolute (else relative to the direction); bit 2: carries a text.
  std::uint8_t FLag74 = 0;
  double FLag46 = 0.0;  // text scale
  double Flag45 = 0.0;  // y offset
  double Flag44 = 0.0;  // x offset
  double Flag50 = 0.0;  // rotation in degrees
  std::int32_t Flag75 = 0;
  std::string FLag340;  // handle of the text style
  std::string Flag9;    // the text
};

class TComplexLineTypeList {
 public:
  int Count() const { return static_cast<int>(FList.size()); }
  int Add(std::unique_ptr<TComplexLineType> aItem);
  TComplexLineType* NewItem();
  void Assign(const TComplexLineTypeList& aSource);
  void Clear() { FList.clear(); }
  /// A bad index raises the platform's out-of-range error.
  TComplexLineType* GetItem(int aIndex) const;
  void SetItem(int aIndex, std::unique_ptr<TComplexLineType> aItem);
  int IndexOf(const TComplexLineType* aItem) const;
  void Remove(const TComplexLineType* aItem);
  void Delete(int aIndex);

 private:
  std::vector<std::unique_ptr<TComplexLineType>> FList;
};

/// A dash pattern: element lengths (positive dash, negative gap, zero dot) and their count.
class TLinestyle {
 public:
  void Assign(const TLinestyle& aSource);

  TComplexLineTypeList& complexelement() { return FComplexElement; }
  const TComplexLineTypeList& complexelement() const { return FComplexElement; }
  void setcomplexelement(const TComplexLineTypeList& aValue) { FComplexElement.Assign(aValue); }
  std::uint8_t Flag73() const { return FFlag73; }
  void SetFlag73(std::uint8_t aValue) { FFlag73 = aValue; }
  double GlobalScale() const { return FGlobalScale; }
  void SetGlobalScale(double aValue) { FGlobalScale = aValue; }
  double PatternLength() const { return FPatternLength; }
  void SetPatternLength(double aValue) { FPatternLength = aValue; }
  persistence::TColor Color() const { return FColor; }
  void SetColor(persistence::TColor aValue) { FColor = aValue; }
  const std::vector<double>& dashlength() const { return FDashLength; }
  void setdashlength(const std::vector<double>& aValue) { FDashLength = aValue; }

  /// The pattern can be walked: 1 .. count elements in use and one of them has a length.
  /// Anything else (no element, a count of 0 or beyond the lengths, only dots) draws solid.
  bool IsWalkable() const;

 private:
  TComplexLineTypeList FComplexElement;
  std::uint8_t FFlag73 = 0;
  double FGlobalScale = 0.0;
  double FPatternLength = 0.0;
  persistence::TColor FColor{};
  std::vector<double> FDashLength;
};

class TCAD_LTypeList;

class TCAD_LType {
 public:
  TCAD_LType(std::string aName, TCAD_LTypeList* aList) : FParentlist(aList), FName(std::move(aName)) {}

  /// Name, ID, flags, description, handle and a deep copy of the pattern; not the owner.
  void assign(const TCAD_LType& aSource);
  /// A built-in (no handle, ID below 5) always is; else whatever the drawing tree answers.
  bool IsLTypeUsed() const;

  /// Replaces aList's contents by the pieces of the pattern along the entity. The document's
  /// current colour, layer, line type and entity handle are the same afterwards.
  void GetLTypePoints(entities::TCAD_Entity& aEntity, entities::TCAD_EntityList* aList);
  /// The walk with carry over the vertices of one path in world coordinates (polylines,
  /// circles and the like); the pieces go to aList with the document's current settings.
  void WalkPath(const std::vector<core::TPoint3D>& aPath, const entities::TCAD_Entity& aEntity,
                entities::TCAD_EntityList& aList);

  TCAD_LTypeList* Parentlist() const { return FParentlist; }
  const std::string& Name() const { return FName; }
  void SetName(std::string aValue) { FName = std::move(aValue); }
  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  std::uint8_t Flag70() const { return FFlag70; }
  void SetFlag70(std::uint8_t aValue) { FFlag70 = aValue; }
  std::uint8_t Flag72() const { return FFlag72; }
  void SetFlag72(std::uint8_t aValue) { FFlag72 = aValue; }
  const std::string& Description() const { return FDescription; }
  void SetDescription(std::string aValue) { FDescription = std::move(aValue); }
  TLinestyle& Linestyle() { return FLinestyle; }
  const TLinestyle& Linestyle() const { return FLinestyle; }
  const std::string& Handle() const { return FHandle; }
  void SetHandle(std::string aValue) { FHandle = std::move(aValue); }

 private:
  void WalkSegment(const core::TPoint3D& A, const core::TPoint3D& B, const entities::TCAD_Entity& aEntity,
                   entities::TCAD_EntityList& aList);
  // The drawn length of an element and of the whole pattern for the entity.
  double Scale(const entities::TCAD_Entity& aEntity) const;
  void NextDashLength();
  // One pattern element from aStart to aEnd; a gap places its element's text when
  // aTextFits (no carry and more than the element's length still to go).
  void Emit(double aElement, const core::TPoint3D& aStart, const core::TPoint3D& aEnd, bool aDotWidth,
            bool aTextFits, const entities::TCAD_Entity& aEntity, entities::TCAD_EntityList& aList);
  void AddComplexText(const TComplexLineType& aElement, const core::TPoint3D& aStart, const core::TPoint3D& aEnd,
                      const entities::TCAD_Entity& aEntity, entities::TCAD_EntityList& aList) const;

  TCAD_LTypeList* FParentlist;
  std::string FName;
  int FID = 0;
  std::uint8_t FFlag70 = 0;
  std::uint8_t FFlag72 = 0;
  std::string FDescription;
  TLinestyle FLinestyle;
  std::string FHandle;
  int FCurDashIndex = 0;
};

struct TCAD_LTypeTraits;

class TCAD_LTypeList : public TCAD_IDTable<TCAD_LType, TCAD_LTypeList, TCAD_LTypeTraits> {
 public:
  explicit TCAD_LTypeList(TCAD_Document* aDocument) : TCAD_IDTable(aDocument, kUniObjectID_LTypes) {}

  /// With aKeepDefault the five built-ins ("Continuous" first, IDs 0 to 4, handles from the
  /// seed), the first of them current; else empty and no current line type.
  void Clear(bool aKeepDefault);
  /// The next free ID and a handle from the seed (without one it would always draw solid).
  TCAD_LType* NewLType(const std::string& aName);
  TCAD_LType* GetItem(int aIndex) const { return Get(aIndex); }
  void SetItem(int aIndex, std::unique_ptr<TCAD_LType> aLType) { Put(aIndex, std::move(aLType)); }
  TCAD_LType* GetLType_ByName(std::string_view aName) const { return ItemOrNull(IndexOfName(aName)); }
  TCAD_LType* GetLType_ByHandle(std::string_view aHandle) const { return ItemOrNull(IndexOfHandle(aHandle)); }
  TCAD_LType* GetLType_ByID(int aID) const { return ItemOrNull(IndexOfID(aID)); }
  int GetLocalFree_LTypeID() const { return GetLocalFreeID(); }

 private:
  void CreateDefaultLTypes();
};

}  // namespace cad::document
