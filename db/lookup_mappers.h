#pragma once
// The six small lookup tables that pair an ID with an enumeration value and its name. The
// mappers that use them copy the value, never the record.

#include "db/generic_mapper.h"
#include "model/records/base_material.h"
#include "model/records/product_records.h"
#include "model/schema/duebel_db_consts.h"

#include <memory>
#include <string>

namespace db {

/// A lookup mapper over the table of the schema class F: no joins, ordered by the ID column;
/// every row is listed with its value (as integer) and name.
template <class T, class LClass, class F>
class TLookupMapper : public TGenericMapper<T, std::shared_ptr<LClass>> {
  using Base = TGenericMapper<T, std::shared_ptr<LClass>>;

 public:
  TLookupMapper(TDuebelDB& aDB, std::string aValueField, std::string aNameField)
      : Base(std::make_shared<LClass>(), aDB, F::GetTableName(), F::GetIDFieldName(), "", F::GetIDFieldName(), {}),
        FValueField(std::move(aValueField)), FNameField(std::move(aNameField)) {}

 protected:
  std::int32_t FillItem(T& aItem, TLiteQuery& aQuery) override {
    const std::int32_t key = Base::FillItem(aItem, aQuery);
    aItem.SetValue(aQuery.FieldByName(FValueField).AsInteger());
    aItem.SetName(aQuery.FieldByName(FNameField).AsString());
    this->FList->Add(&aItem);
    return key;
  }

 private:
  std::string FValueField;
  std::string FNameField;
};

class TMaterialMapper
    : public TLookupMapper<model::TDBMaterial, model::TDBMaterialList, model::TMaterialDBFields> {
 public:
  explicit TMaterialMapper(TDuebelDB& aDB) : TLookupMapper(aDB, "Value", "Name") {}
};

class TFestigkeitsklasseMapper
    : public TLookupMapper<model::TDBFestigkeitsklasse, model::TDBFestigkeitsklasseList,
                           model::TFestigkeitsklasseDBFields> {
 public:
  explicit TFestigkeitsklasseMapper(TDuebelDB& aDB) : TLookupMapper(aDB, "Value", "Name") {}
};

class TKrafteinleitungMapper
    : public TLookupMapper<model::TKrafteinleitung, model::TKrafteinleitungList, model::TKrafteinleitungDBFields> {
 public:
  explicit TKrafteinleitungMapper(TDuebelDB& aDB) : TLookupMapper(aDB, "Value", "Name") {}
};

class TVerankerungsgrundMaterialMapper
    : public TLookupMapper<model::TDBVerankerungsgrundMaterial, model::TVerankerungsgrundMaterialList,
                           model::TVerankerungsgrundMaterialDBFields> {
 public:
  explicit TVerankerungsgrundMaterialMapper(TDuebelDB& aDB) : TLookupMapper(aDB, "Value", "Name") {}
};

class TVerankerungsgrundTypMapper
    : public TLookupMapper<model::TDBVerankerungsgrundTyp, model::TVerankerungsgrundTypList,
                           model::TVerankerungsgrundTypDBFields> {
 public:
  explicit TVerankerungsgrundTypMapper(TDuebelDB& aDB) : TLookupMapper(aDB, "Value", "Name") {}
};

class TMaterialTypeMapper
    : public TLookupMapper<model::TDBMaterialType, model::TDBMaterialTypeList, model::TMaterialTypeDBFields> {
 public:
  explicit TMaterialTypeMapper(TDuebelDB& aDB) : TLookupMapper(aDB, "MaterialTypeValue", "MaterialTypeName") {}
};

}  // namespace db
