#pragma once
// Base materials (members) into which anchors are set, and their strength classes.

#include <cstdint>
#include <memory>
#include <string>

#include "model/enums/duebel_types.h"
#include "model/records/db_object.h"
#include "model/records/extended_list.h"
#include "model/records/product_records.h"

namespace model {

class TDBBaseMaterialStrengthList;
class TDBBaseMaterialList;
using IDBBaseMaterialStrengthList = std::shared_ptr<TDBBaseMaterialStrengthList>;
using IDBBaseMaterialList = std::shared_ptr<TDBBaseMaterialList>;

/// Lookup rows pairing an enumeration value with its name.
class TDBMaterialType : public TDBObject {
  MODEL_PROPERTY(std::int32_t, Value, 0);
  MODEL_PROPERTY(std::string, Name);
};

class TDBVerankerungsgrundMaterial : public TDBObject {
  MODEL_PROPERTY(std::int32_t, Value, 0);
  MODEL_PROPERTY(std::string, Name);
};

class TDBVerankerungsgrundTyp : public TDBObject {
  MODEL_PROPERTY(std::int32_t, Value, 0);
  MODEL_PROPERTY(std::string, Name);
};

/// The compressive strength that a strength class carries in its name (N/mm² for the metric
/// classes, psi for the PSI classes); 0 for msc_Custom and values outside the enumeration.
double GetCompressiveStrength(TMemberStrengthClassType aStrengthClass);

/// One strength class in which a base material is available.
class TDBBaseMaterialStrength : public TDBObject {
  MODEL_PROPERTY(std::int32_t, BaseMaterial_ID, 0);
  MODEL_PROPERTY(TMemberStrengthClassType, StrengthClass, TMemberStrengthClassType::msc_Custom);
  MODEL_PROPERTY(double, Density, 0.0);

 public:
  void Assign(const TDBObject& aSource) override;
  double GetCompressiveStrength() const { return model::GetCompressiveStrength(FStrengthClass); }
};

#define TDBBASEMATERIAL_FIELDS(X, X_FIELD, X_SHARED, X_BY_CLASS, ...)                                                 \
  X(F, std::string, Name, ) /* may carry a suffix after a comma */                                               \
  X(F, std::int32_t, ResID, 0)                                                                                   \
  X(F, std::string, Standard, )                                                                                  \
  X(F, TMemberMaterialType, MaterialType, TMemberMaterialType::mmt_ConcreteNormalUcr)                            \
  X(F, TVerankerungsgrundMaterialType, VerankerungsgrundMaterial, TVerankerungsgrundMaterialType::Normalbeton)   \
  X(F, TVerankerungsgrundFormatType, VerankerungsgrundFormat, TVerankerungsgrundFormatType::Ungerissen)          \
  X(F, double, BrickLength, 0.0)                                                                                 \
  X(F, double, BrickWidth, 0.0)                                                                                  \
  X(F, double, BrickHeight, 0.0)                                                                                 \
  X(F, bool, IsBrickSizeMinimum, false)                                                                          \
  X(F, bool, IsStrengthAndDensityMinimum, false)                                                                 \
  X(F, bool, IsOnlyStretcherBond, false)                                                                         \
  X(F, double, StandardStossfugenBreite, 0.0)                                                                    \
  X(F, std::string, Format, )                                                                                    \
  X(F, std::string, Hersteller, )                                                                                \
  X_BY_CLASS(F, IDBBaseMaterialStrengthList, Strengths, ) /* Strengths(); a list of its own */
/// One base material: concrete or a kind of masonry brick.
class TDBBaseMaterial : public TPicturedDBObject {
  MODEL_FIELD_MEMBERS(TDBBaseMaterial, TDBBASEMATERIAL_FIELDS)

 public:
  TDBBaseMaterial();

  const IDBBaseMaterialStrengthList& Strengths() const { return FStrengths; }
  /// The list is shared, not copied; nullptr for a material without strength classes.
  void SetStrengths(IDBBaseMaterialStrengthList aStrengths) { FStrengths = std::move(aStrengths); }

  /// From another base material: every field, and its strength records in place of the own
  /// ones (the same records, not copies); the pictures stay.
  void Assign(const TDBObject& aSource) override;

  /// Aerated concrete whatever its format; otherwise by format.
  TMemberCategoryType GetCategory() const;
  bool GetIsClay() const;
  bool IsBeton() const;
  bool IsVerankerungsgrundFormatTypeLochstein() const;

};

class TDBMaterialTypeList : public TExtendedList<TDBMaterialType> {};
class TVerankerungsgrundMaterialList : public TExtendedList<TDBVerankerungsgrundMaterial> {};
class TVerankerungsgrundTypList : public TExtendedList<TDBVerankerungsgrundTyp> {};
using IDBMaterialTypeList = std::shared_ptr<TDBMaterialTypeList>;
using IDBVerankerungsgrundMaterialList = std::shared_ptr<TVerankerungsgrundMaterialList>;
using IDBVerankerungsgrundTypList = std::shared_ptr<TVerankerungsgrundTypList>;

class TDBBaseMaterialStrengthList : public TExtendedList<TDBBaseMaterialStrength> {
 public:
  IDBBaseMaterialStrengthList GetByStrengthClass(TMemberStrengthClassType aStrengthClass) const;
  /// By compressive strength, then density.
  IDBBaseMaterialStrengthList SortByStrengthClass(bool aAscending) const;
};

class TDBBaseMaterialList : public TExtendedList<TDBBaseMaterial> {
 public:
  IDBBaseMaterialList GetByMaterialType(TMemberMaterialType aMaterialType) const;
  IDBBaseMaterialList GetByMaterialTypes(TMemberMaterialTypeSet aMaterialTypes) const;
  IDBBaseMaterialList GetByVerankerungsgrundMaterialien(
      TVerankerungsgrundMaterialTypeSet aValues) const;
  IDBBaseMaterialList GetByVerankerungsgrundTypen(TVerankerungsgrundFormatTypeSet aValues) const;
  /// By material type, the name before its first comma, then brick length, width and height.
  IDBBaseMaterialList SortByMaterial_Name_Size(bool aAscending) const;
  /// By the member names of anchoring-ground material and format, alphabetically.
  IDBBaseMaterialList SortByVerankerungsgrundMaterialAndFormat(bool aAscending) const;
  IDBBaseMaterialList SortByName(bool aAscending) const;
};

}  // namespace model
