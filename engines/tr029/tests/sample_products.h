#pragma once
// The TR 029 anchors of the sample product database the build generates (bin/data), loaded
// as the program loads them; for the tests and the benchmark of the TR 029 calculation.

#include "db/duebel_db_reader.h"
#include "db/duebel_eu_list.h"
#include "db/duebel_mapper_tr029.h"
#include "db/lite/lite_connection.h"
#include "db/product_db_key.h"
#include "model/anchors/duebel_tr029.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engines::tr029::test_support {

class TSampleProducts {
 public:
  TSampleProducts() {
    FConnection.SetDatabase(std::string(SUITE_BINARY_DIR) + "/bin/data/VelkAnchor.db");
    FConnection.SetEncryptionKey(db::ReadProductDBKey(std::string(SUITE_BINARY_DIR) + "/bin/etc/product-db.key"));
    FReader = std::make_shared<db::TDuebelDBReader>(
        FConnection, std::vector<std::string>{"Velk Anchor Design"},
        db::TDuebelDBMapperClasses{db::DuebelMapperClass<db::TDuebelTR029Mapper>()}, false);
    if (!FReader->LoadBaseTables() || !FReader->LoadAnchorTables(nullptr))
      throw std::runtime_error("The sample product database does not load.");
  }
  ~TSampleProducts() { FReader->ClearDBLoadObservers(); }
  TSampleProducts(const TSampleProducts&) = delete;
  TSampleProducts& operator=(const TSampleProducts&) = delete;

  /// Every TR 029 anchor of the sample (the candidates of a European design case).
  std::vector<model::TDuebel_TR029*> All() const {
    std::vector<model::TDuebel_TR029*> anchors;
    const auto list = FReader->AllDuebelListEU();  // a new list: keep it while it is walked
    for (model::TCustomDuebelEU* d : *list)
      if (auto* a = dynamic_cast<model::TDuebel_TR029*>(d)) anchors.push_back(a);
    return anchors;
  }
  model::TDuebel_TR029* ByID(std::int32_t aID) const {
    for (model::TDuebel_TR029* a : All())
      if (a->ID() == aID) return a;
    return nullptr;
  }

 private:
  db::TLiteConnection FConnection;
  std::shared_ptr<db::TDuebelDBReader> FReader;
};

}  // namespace engines::tr029::test_support
