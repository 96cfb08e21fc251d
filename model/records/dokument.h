#pragma once
// Product documents (approvals, data sheets, instructions, ...) and their files per language.

#include <cstdint>
#include <memory>
#include <string>

#include "model/enums/db_base_types.h"
#include "model/records/db_object.h"
#include "model/records/extended_list.h"
#include "model/records/land.h"

namespace model {

class TDokumentDatei;
class TDokumentNummer;
class TDokumentDateiList;
class TDokumentNummerList;

using IDokumentDateiList = std::shared_ptr<TDokumentDateiList>;
using IDokumentNummerList = std::shared_ptr<TDokumentNummerList>;

/// One file of a document in one language.
class TDokumentDatei : public TDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(TSprache*, Sprache, nullptr);
  MODEL_PROPERTY(std::string, Pfad);
  MODEL_PROPERTY(bool, IsDownloaded, false);
  MODEL_PROPERTY(std::string, Version);

 public:
  TDokumentDatei() : TDBObject(0) {}

  TDokumentNummer* DokumentNummer() const { return FDokumentNummer; }
  /// Moves the file from the current number's files to the new number's.
  void SetDokumentNummer(TDokumentNummer* aDokumentNummer);

  /// The family of the file's language, or nullptr.
  TSprachFamilie* GetSprachFamilie() const;
  /// The family of the standard language of the file's document, or nullptr.
  TSprachFamilie* GetDefaultSprachFamilie() const;

 protected:
  TDokumentNummer* FDokumentNummer = nullptr;
};

/// A document (one document number) with its files.
class TDokumentNummer : public TDBObject {
  MODEL_PROPERTY(std::string, Name);
  MODEL_PROPERTY(TSprache*, StandardSprache, nullptr);
  MODEL_PROPERTY(TDokumentType, DokumentTyp, TDokumentType::dtZulassung);
  /// Days since 30 December 1899.
  MODEL_PROPERTY(double, GueltigVon, 0.0);
  MODEL_PROPERTY(double, GueltigBis, 0.0);
  MODEL_PROPERTY(std::int32_t, MoertelfamilieID, 0);

 public:
  TDokumentNummer();

  const IDokumentDateiList& DokumentDateien() const { return FDokumentDateien; }
  /// Neither sets the file's back reference; nullptr is ignored.
  void AddDokumentDatei(TDokumentDatei* aDokumentDatei);
  void RemoveDokumentDatei(TDokumentDatei* aDokumentDatei);

  /// The files of that family; when there are none, those of the standard language's family.
  IDokumentDateiList GetFilesBySprachFamilie(const TSprachFamilie* aSprachFamilie) const;

 protected:
  IDokumentDateiList FDokumentDateien;
};

/// Files without a language, or whose language has no family, never match a query.
class TDokumentDateiList : public TExtendedList<TDokumentDatei> {
 public:
  IDokumentDateiList GetBySprachFamilie(const TSprachFamilie* aSprachFamilie) const;
  /// The files of that family together with every file in its document's standard language.
  IDokumentDateiList GetBySprachFamilieAndDefaultSprachFamilie(
      const TSprachFamilie* aSprachFamilie) const;
  /// The files of that family; only when there are none, the files in their document's
  /// standard language.
  IDokumentDateiList GetBySprachFamilieOrDefaultSprachFamilie(
      const TSprachFamilie* aSprachFamilie) const;
  /// The family queries with the language's family; empty for nullptr.
  IDokumentDateiList GetBySprache(const TSprache* aSprache) const;
  IDokumentDateiList GetBySpracheAndDefaultSprache(const TSprache* aSprache) const;
  IDokumentDateiList GetBySpracheOrDefaultSprache(const TSprache* aSprache) const;
};

class TDokumentNummerList : public TExtendedList<TDokumentNummer> {
 public:
  IDokumentNummerList GetBySprache(const TSprache* aSprache) const;
  IDokumentNummerList GetBySprachFamilie(const TSprachFamilie* aSprachFamilie) const;
  IDokumentNummerList GetByTyp(TDokumentType aDokumentTyp) const;
  IDokumentNummerList GetByTyp(TDokumentTypeSet aDokumentTypen) const;
};

}  // namespace model
