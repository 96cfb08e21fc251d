#pragma once
// Enumerations of the product database's unit and document records.
// Members and ordinals are a stored format.

#include "core/base/enums.h"

namespace model {

SUITE_ENUM(TEinheitenType, et1, et2, et3, et4)
SUITE_ENUM(TDokumentType,
  dtZulassung, dtSteckbrief, dtZeugnis, dtVideo, dtPruefbericht, dtLeistungsnachweis, dtZertifikat,
  dtFlyer, dtKatalog, dtInstallationsAnleitung, dtProduktDatenblatt, dtSicherheitsDatenblatt,
  dtTechnischesDatenblatt, dtHaftungsausschluss, dtLizenz, dtDXF, dtHilfe, dtWinkelscheibe,
  dtSenkscheibe, dtFTVerbinder, dtBewertungHBV)
using TDokumentTypeSet = core::EnumSet<TDokumentType>;

}  // namespace model
