#include "db/base_db_reader.h"

namespace db {

TBaseDBReader::TBaseDBReader(TLiteConnection& aConnection, const std::string& aProgrammeignung, bool aUseLandFilter)
    : TDuebelDB(aConnection) {
  FDBMapper = std::make_unique<TDBMapper>(*this, aProgrammeignung, aUseLandFilter);
  ClearQueries();
}

TBaseDBReader::TBaseDBReader(TLiteConnection& aConnection, const std::vector<std::string>& aProgrammeignungen,
                             const TBaseMapperClass& aBaseMapperClass, bool aUseLandFilter)
    : TDuebelDB(aConnection) {
  FDBMapper = aBaseMapperClass ? aBaseMapperClass(*this, aProgrammeignungen, aUseLandFilter)
                               : std::make_unique<TDBMapper>(*this, aProgrammeignungen, aUseLandFilter);
  ClearQueries();
}

// The connection that proved the file and the key stays open for the first load (connecting
// twice costs the key setup and the check of every page twice); a reader that never loads
// closes it here. The mappers go before the connection wrapper: their queries live in its cache.
TBaseDBReader::~TBaseDBReader() {
  FDBMapper.reset();
  ClearQueries();
  Connection().Disconnect();
}

bool TBaseDBReader::LoadBaseTables() { return LoadBaseTables(false); }

bool TBaseDBReader::LoadBaseTables(bool aKeepConnection) {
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
      AddErrorLog(e, std::string("\tLoadBaseTables: ") + aWhere);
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
  if (!loaded || !aKeepConnection) guarded("disconnect", [&] { Connection().Disconnect(); });
  return loaded;
}

}  // namespace db
