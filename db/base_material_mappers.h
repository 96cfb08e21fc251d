#pragma once
// Base materials (concrete and masonry) with their strength classes and the factors each
// anchor has per strength class.

#include "db/catalogue_mappers.h"
#include "db/generic_mapper.h"
#include "db/lookup_mappers.h"
#include "model/records/base_material.h"

#include <map>
#include <memory>
#include <vector>

namespace db {

/// One base-material strength as it applies to one anchor.
struct TBaseMaterialStrengthInfo {
  model::TDBBaseMaterialStrength* FBaseMaterialStrength = nullptr;  // not owned
  double FPsiValue = 0.0;
  double FKbValue = 0.0;
  double FKb_SeisValue = 0.0;
  double FKb_100YValue = 0.0;
  double FKb_Seis_100YValue = 0.0;
};

class TBaseMaterialStrengthInfoList : public std::vector<TBaseMaterialStrengthInfo> {
 public:
  /// A new list of the strengths of every entry, in list order.
  model::IDBBaseMaterialStrengthList GetBaseMaterialStrengthList() const;
};
using IBaseMaterialStrengthInfoList = std::shared_ptr<TBaseMaterialStrengthInfoList>;

class TBaseMaterialStrengthMapper
    : public TGenericMapper<model::TDBBaseMaterialStrength, model::IDBBaseMaterialStrengthList> {
 public:
  explicit TBaseMaterialStrengthMapper(TDuebelDB& aDB);

  void LoadFromDB() override;
  void Clear() override;

  /// The anchor's strengths with its factors; a new empty list (not kept) when it has none.
  IBaseMaterialStrengthInfoList GetDuebelMaterialStrenghList(std::int32_t aDuebelID) const;
  /// The base material's strengths, nullptr when it has none.
  model::IDBBaseMaterialStrengthList GetMaterialStrenghList(std::int32_t aMaterialID) const;

 protected:
  void CheckEnumerations() override;
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TDBBaseMaterialStrength& aItem, TLiteQuery& aQuery) override;

 private:
  std::map<std::int32_t, IBaseMaterialStrengthInfoList> FDuebelID_ItemMap;
  std::map<std::int32_t, model::IDBBaseMaterialStrengthList> FMaterialID_ItemMap;
};

class TBaseMaterialMapper : public TGenericMapper<model::TDBBaseMaterial, model::IDBBaseMaterialList> {
 public:
  TBaseMaterialMapper(TDuebelDB& aDB, TBildMapper& aBildmapper, TBaseMaterialStrengthMapper& aBaseMaterialStrengthMapper,
                      TVerankerungsgrundMaterialMapper& aVerankerungsgrundMaterialMapper,
                      TVerankerungsgrundTypMapper& aVerankerungsgrundTypMapper, TMaterialTypeMapper& aMaterialTypeMapper);

 protected:
  void CheckEnumerations() override;
  void ClearZuordnungen() override;
  void LoadZuordnungen() override;
  std::int32_t FillItem(model::TDBBaseMaterial& aItem, TLiteQuery& aQuery) override;

 private:
  TBaseMaterialStrengthMapper* FBaseMaterialStrengthMapper;
  TBildMapper* FBildmapper;
  TVerankerungsgrundMaterialMapper* FVerankerungsgrundMaterialMapper;
  TVerankerungsgrundTypMapper* FVerankerungsgrundTypMapper;
  TMaterialTypeMapper* FMaterialTypeMapper;
};

}  // namespace db
