#pragma once
// The ACI 318 range of the sample product database (bin/data/VelkAnchor.db), loaded as the
// program loads it, for the calculation-thread tests and the benchmark of the ACI 318 library.

#include "db/duebel_db_reader.h"
#include "db/duebel_db_reader_aci.h"
#include "db/duebel_mapper_aci.h"
#include "db/duebel_mapper_tr029.h"
#include "db/product_db_key.h"
#include "model/anchors/custom_duebel_aci318.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engines::aci318::test_support {

class TSampleRangeACI318 {
 public:
  /// Every ACI 318 anchor of the sample, its data set of aUnits made current.
  explicit TSampleRangeACI318(model::TUnitSystem aUnits) {
    FConnection.SetDatabase(std::string(SUITE_BINARY_DIR) + "/bin/data/VelkAnchor.db");
    FConnection.SetEncryptionKey(db::ReadProductDBKey(std::string(SUITE_BINARY_DIR) + "/bin/etc/product-db.key"));
    const db::TDuebelDBMapperClasses classes{db::DuebelMapperClass<db::TDuebelTR029Mapper>(),
                                             db::DuebelMapperClass<db::TDuebelACI318AdhesiveMapper>(),
                                             db::DuebelMapperClass<db::TDuebelACI318MechanicalMapper>()};
    FReader = std::make_shared<db::TDuebelDBReader>(FConnection, "Velk Anchor Design", classes, false);
    FView = db::TDuebelDBReaderACIDecorator::Create(FReader);
    if (!FReader->LoadFromSQLiteDB() || !FReader->AllDuebelList())
      throw std::runtime_error("the sample product database did not load");
    for (model::TCustomDuebel* d : *FReader->AllDuebelList())
      if (auto* aci = dynamic_cast<model::TCustomDuebel_ACI318*>(d)) {
        aci->SetUnitSystem(aUnits);
        FAnchors.push_back(aci);
      }
  }
  ~TSampleRangeACI318() { FReader->ClearDBLoadObservers(); }

  const std::vector<model::TCustomDuebel_ACI318*>& Anchors() const { return FAnchors; }
  std::vector<model::TCustomDuebel*> Candidates() const { return {FAnchors.begin(), FAnchors.end()}; }

 private:
  db::TLiteConnection FConnection;
  std::shared_ptr<db::TDuebelDBReader> FReader;
  std::shared_ptr<db::TDuebelDBReaderACIDecorator> FView;
  std::vector<model::TCustomDuebel_ACI318*> FAnchors;
};

}  // namespace engines::aci318::test_support
