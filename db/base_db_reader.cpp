#include "db/base_db_reader.h"

namespace db {

TBaseDBReader::TBaseDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung, bool aUseLandFilter)
    : TDuebelDB(aConnection) {
  FDBMapper = std::make_unique<TDBMapper>(*this, aProgrammeignung, aUseLandFilter);
  CloseUntilLoad();
}

TBaseDBReader::TBaseDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                             const TBaseMapperClass& aBaseMapperClass, bool aUseLandFilter)
    : TDuebelDB(aConnection) {
  FDBMapper = aBaseMapperClass ? aBaseMapperClass(*this, aProgrammeignungen, aUseLandFilter)
                               : std::make_unique<TDBMapper>(*this, aProgrammeignungen, aUseLandFilter);
  CloseUntilLoad();
}

// Connecting proved the file and the key; until a load runs the connection stays closed.
void TBaseDBReader::CloseUntilLoad() {
  ClearQueries();
  Connection().Disconnect();
}

// The mappers go before the connection wrapper: their queries live in its cache.
TBaseDBReader::~TBaseDBReader() { FDBMapper.reset(); }

bool TBaseDBReader::LoadBaseTables() {
  // Failures are reported, never thrown: each line is a message text, then where it happened.
  // No line carries the key: the connection never puts it into a message.
  auto failed = [this](const std::string& aMessage, const std::string& aWhere) {
    AddErrorLog(aMessage);
    AddErrorLog("\tLoadBaseTables: " + aWhere);
  };
  auto guarded = [&](const char* aWhere, auto&& aStep) {
    try {
      aStep();
      return true;
    } catch (const std::exception& e) {
      failed(e.what(), aWhere);
    } catch (...) {
      failed("Unknown error", aWhere);
    }
    return false;
  };

  bool loaded = false;
  if (!FDBMapper) {
    failed("No base mapper", "-");
    return false;
  }
  if (!guarded("connect", [&] { Open(); })) {
    ClearQueries();
    return false;
  }
  if (guarded("start transaction", [&] { StartTransaction(); })) {
    try {
      FDBMapper->LoadFromDB();
      loaded = true;
    } catch (const std::exception& e) {
      failed(e.what(), "table " + FDBMapper->LoadStep());
    } catch (...) {
      failed("Unknown error", "table " + FDBMapper->LoadStep());
    }
    // Nothing is written: the transaction only gives the load one consistent view.
    if (!guarded("rollback", [&] { Rollback(); })) loaded = false;
  }
  ClearQueries();
  guarded("disconnect", [&] { Connection().Disconnect(); });
  return loaded;
}

}  // namespace db
