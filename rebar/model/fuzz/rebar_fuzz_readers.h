#pragma once
// The readers of the rebar program's user files, run over any bytes: the project's parameter
// list (the five input views), a whole project file (TRebarProject) and a user grade file
// (TRebarSteel). Each answers whether the
// readers kept their promises; the fuzz targets abort on False, the tests replay their kept
// inputs. Only harnesses and tests include this.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/format/number_format.h"
#include "rebar/model/rebar_current_case.h"
#include "rebar/model/rebar_parameter.h"
#include "rebar/model/rebar_project.h"
#include "rebar/model/rebar_steel.h"

namespace rebar::model::fuzz {

/// Everything the five views read, as text (older files are converted by the first read).
inline std::string ReadAllInputs(TUniversalList& aList) {
  TRebarProjectInfo info;
  TRebarParameter p;
  TRebarMaterial material;
  TRebarGeometrie geometrie;
  TRebarBelastung belastung;
  std::ostringstream out;
  out << info.BindToList(&aList) << p.BindToList(&aList) << material.BindToList(&aList)
      << geometrie.BindToList(&aList) << belastung.BindToList(&aList) << '\n';
#define REBAR_READ_TEXT(Name, ID) out << info.Get##Name() << '\n';
  REBAR_PROJECT_INFO_TEXTS(REBAR_READ_TEXT)
#undef REBAR_READ_TEXT
  if (info.UniObject()) out << core::FormatFixed(info.GetProjectDeadline(), 3);
  const auto selected = p.ReadSelectedProduct();
  out << (selected ? core::GUIDToString(*selected) : std::string("damaged")) << '\n';
  out << core::EnumOrdinal(p.GetAnschlusstyp()) << core::EnumOrdinal(p.GetApplicationType())
      << core::EnumOrdinal(p.GetBohrverfahren()) << core::EnumOrdinal(p.GetKombination())
      << core::EnumOrdinal(p.GetFormbeiwertIndexEC_As1_alt()) << core::EnumOrdinal(p.GetFormbeiwertIndexEC_As2_alt())
      << core::EnumOrdinal(p.GetQuerstabkindEC_As1_alt()) << core::EnumOrdinal(p.GetQuerstabkindEC_As2_alt())
      << core::EnumOrdinal(p.GetVerbundbereich_As1()) << core::EnumOrdinal(p.GetVerbundbereich_As2())
      << core::EnumOrdinal(material.GetBaustoffguete()) << p.IsWandDecke() << '\n';
  out << p.GetBaustoffguete_VorhBewehrung() << '\n' << p.GetBaustoffguete_NeuBewehrung() << '\n';
  for (std::int32_t v : {p.GetMaxBohrlochtiefe(), p.GetQuerdruckEC_As1_alt(), p.GetQuerdruckEC_As2_alt(),
                         p.GetC_alt(), p.GetC_Seite_Alt(), p.GetC_Stirn_Alt(), p.Getds_As1_alt(), p.Getds_As2_alt(),
                         p.GetAnzahl_As1_alt(), p.GetAnzahl_As2_alt(), p.GetC_neu(), p.GetC_Seite_Neu(),
                         p.GetC_Stirn_Neu(), p.Getds_As1_neu(), p.Getds_As2_neu(), p.GetAnzahl_As1_neu(),
                         p.GetAnzahl_As2_neu(), p.GetAnteilLaengsversatz_As1(), p.GetAnteilLaengsversatz_As2(),
                         geometrie.GetDicke(), geometrie.GetBreiteBauteil(), belastung.GetLaengeZugkraftdeckung()})
    out << v << ' ';
  // Doubles as their bits: NaN must read the same twice too.
  for (double v : {p.Getdu_As1_alt(), p.Getdu_As2_alt(), p.GetMindestquerschnitt_As1(),
                   p.GetMindestquerschnitt_As2(), p.GetDiameterNew_As1(), p.GetDiameterNew_As2(),
                   belastung.GetNg_As1(), belastung.GetNq_As1(), belastung.GetNd_As1(), belastung.GetNg_As2(),
                   belastung.GetNq_As2(), belastung.GetNd_As2()})
    out << std::hexfloat << v << ' ';
  for (bool v : {p.GetBohrtiefeBegrenzen(), p.GetDoppelstaebe_As1(), p.GetDoppelstaebe_As2(), p.Getds1eqds2_As1(),
                 p.Getds1eqds2_As2(), p.GetStababstandVorgeben_As1(), p.GetStababstandVorgeben_As2(),
                 p.GetIsUebergreifung_As1(), p.GetIsUebergreifung_As2(), belastung.GetBemessungswerte()})
    out << v;
  return out.str();
}

/// A load either fails with the list empty, or reads the same on every pass and after a save
/// and reload (the conversions of older files settle on the first read).
inline bool CheckParameterListFile(const std::filesystem::path& aFile) {
  TUniversalList list;
  if (!list.LoadFrom_File(aFile.string(), "", false)) return list.Count() == 0;
  const std::string first = ReadAllInputs(list);
  if (ReadAllInputs(list) != first) return false;
  std::vector<std::uint8_t> saved = list.SaveTo_OleVariant(true, "", 0);
  TUniversalList again;
  if (saved.empty() || again.LoadFrom_OleVariant(saved, "") != 0) return false;
  return ReadAllInputs(again) == first;
}

inline std::string FileBytes(const std::filesystem::path& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A project file the loader refuses leaves the open position saving to the same bytes as
/// before; one it takes saves, reloads and saves again to the same bytes.
inline bool CheckProjectFile(const std::filesystem::path& aWorkDir, const std::filesystem::path& aFile) {
  TRebarProject project;
  const std::string before = (aWorkDir / "before.vrw").string(), after = (aWorkDir / "after.vrw").string();
  if (!project.SaveToFile(before)) return false;
  if (project.LoadFromFile(aFile.string()) != TLoadProjectStatus::lpSuccess)
    return project.SaveToFile(after) && FileBytes(before) == FileBytes(after);
  if (!project.SaveToFile(after) || project.LoadFromFile(after) != TLoadProjectStatus::lpSuccess) return false;
  return project.SaveToFile(before) && FileBytes(before) == FileBytes(after);
}

/// A user grade file that cannot be read leaves its list empty and says so; one that can gives
/// grades whose bond strengths are -1.0 or positive and that are found by their GUIDs.
inline bool CheckSteelFile(const std::filesystem::path& aDataHome, const std::string& aBytes) {
  const std::filesystem::path file = std::filesystem::path(aDataHome) / "Velk" / "CustomSteelOld.dat";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << aBytes;
  TUniversalList caseList;
  TRebarMaterial material(&caseList);
  TRebarParameter parameter(&caseList);
  TRebarCurrentCaseScope scope({&parameter, &material, nullptr});
  TRebarSteel steel;
  const TUniversalList& list = steel.CustomSteelListOld();
  if (!steel.LoadErrors().empty()) return list.Count() == 0;
  for (TUniversalObject* o = list.Count() ? list.Get(0) : nullptr; o; o = o->GetNext()) {
    for (auto combination : {TKombination::koGrundKombination, TKombination::koAuszergewoehnlicheKombination}) {
      parameter.SetKombination(combination);
      for (std::size_t k = 0; k < core::EnumCount<TConcreteClass>(); ++k) {
        material.SetBaustoffguete(static_cast<TConcreteClass>(k));
        const double fbd = TRebarSteel::Getfbdv(o);
        if (!(fbd == -1.0 || (fbd > 0 && std::isfinite(fbd)))) return false;
      }
    }
    TRebarSteel::Getfyk(*o);
    std::string guid;
    if (o->GetPropertyShort_Text(kSteelGUID, guid) && !steel.GetOldSteelByGUID(guid)) return false;
  }
  return true;
}

}  // namespace rebar::model::fuzz
