/*
 * Feeds kept input files, whole and damaged, to the readers of parameter lists, project files and
 * custom steel lists, and lets the fuzz::Check functions judge the result. Each target's inputs
 * come from its seed folder and its fixtures folder in the source tree. When
 * SUITE_UPDATE_REFERENCE is 1, the parameter list and steel list seeds are written anew before the
 * test that writes them reads them back. Damaged parameter lists and project files go through a
 * scratch file in the private temp directory, while damaged steel lists are passed on as bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/directories.h"
#include "rebar/model/fuzz/rebar_fuzz_readers.h"
#include "rebar/model/tests/rebar_test_support.h"

namespace rebar::model {
namespace {

namespace fs = std::filesystem;

fs::path SeedFolder(const std::string& aTarget) {
  return fs::path(SUITE_SOURCE_DIR) / "rebar/model/fuzz/seeds" / aTarget;
}

// Only the exact text "1" turns updating on; an unset variable, "0" or "true" leaves the seeds in
// the source tree untouched.
bool Updating() {
  const char* update = std::getenv("SUITE_UPDATE_REFERENCE");
  return update && std::string(update) == "1";
}

std::string ReadBytes(const fs::path& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The kept inputs of a fuzz target: its seeds and the crash inputs fixed since.
std::vector<fs::path> KeptInputs(const std::string& aTarget) {
  std::vector<fs::path> files;
  // A folder that does not exist is skipped, so a target without kept crash inputs still yields
  // its seeds. The order of the files is whatever directory_iterator gives, so no test may depend
  // on it.
  for (const fs::path& folder : {SeedFolder(aTarget), fs::path(SUITE_SOURCE_DIR) / "rebar/model/tests/fixtures/fuzz" / aTarget})
    if (fs::is_directory(folder))
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

// A project's parameter list as the program writes it, and one of an older version that still
// holds the member kind as Boolean 2511 and the concrete class as Text 206.
void WriteParameterSeeds() {
  TUniversalList list;
  TRebarBelastung belastung(&list);
  TRebarGeometrie geometrie(&list);
  TRebarMaterial material(&list);
  TRebarProjectInfo info(&list);
  TRebarParameter parameter(&list);
  info.SetContractorContact("Planer");
  info.SetProjectDeadline(45000);
  info.SetProjectName("Anschluss Decke");
  parameter.SetAnschlusstyp(TApplication::aFigure2);
  parameter.SetApplicationType(TApplicationType::atBeamColumn);
  parameter.SetBohrverfahren(TBohrverfahren::bvPressluftOhne);
  parameter.SetSelectedProduct(*core::TryStringToGUID("{4193922F-874E-4FCB-B727-7F52389C3ABB}"));
  parameter.SetBaustoffguete_VorhBewehrung(kDefaultSteelGUID);
  parameter.SetC_neu(35);
  parameter.Setdu_As1_alt(16);
  parameter.SetIsUebergreifung_As2(true);
  material.SetBaustoffguete(TConcreteClass::C35_45);
  geometrie.SetDicke(300);
  belastung.SetNd_As1(-120.5);
  ASSERT_TRUE(list.SaveTo_File((SeedFolder("rebar_model_parameter_list_fuzz") / "current.rebar").string(), true, "",
                               false, 0));
  // The list already saved as current.rebar is now turned into the older form, so the order of the
  // two saves matters. False under 2511 stands for atBeamColumn and "C35/45" under 206 for C35_45,
  // which lets both files be checked against the same expected values.
  parameter.UniObject()->ShortProps()->Remove_ByID(3000);
  parameter.UniObject()->SetPropertyShort_Boolean(false, 2511);
  material.UniObject()->ShortProps()->Remove_ByID(3001);
  material.UniObject()->SetPropertyShort_Text("C35/45", 206);
  ASSERT_TRUE(list.SaveTo_File((SeedFolder("rebar_model_parameter_list_fuzz") / "older.rebar").string(), false, "",
                               false, 0));
}

TEST(RebarFiles, ProjectParameterListsReadBack) {
  if (Updating()) WriteParameterSeeds();
  for (const char* name : {"current.rebar", "older.rebar"}) {
    TUniversalList list;
    ASSERT_TRUE(list.LoadFrom_File((SeedFolder("rebar_model_parameter_list_fuzz") / name).string(), "", false))
        << name;
    TRebarParameter parameter;
    TRebarMaterial material;
    TRebarProjectInfo info;
    ASSERT_EQ(parameter.BindToList(&list), 0);
    ASSERT_EQ(material.BindToList(&list), 0);
    ASSERT_EQ(info.BindToList(&list), 0);
    // In older.rebar this value and the concrete class below exist only as the old entries 2511
    // and 206, so these two checks also cover the conversion on read.
    EXPECT_EQ(parameter.GetApplicationType(), TApplicationType::atBeamColumn) << name;
    EXPECT_EQ(material.GetBaustoffguete(), TConcreteClass::C35_45) << name;
    EXPECT_EQ(parameter.GetAnschlusstyp(), TApplication::aFigure2);
    EXPECT_EQ(parameter.GetBohrverfahren(), TBohrverfahren::bvPressluftOhne);
    EXPECT_EQ(core::GUIDToString(parameter.GetSelectedProduct()), "{4193922F-874E-4FCB-B727-7F52389C3ABB}");
    EXPECT_EQ(parameter.GetC_neu(), 35);
    EXPECT_TRUE(parameter.GetIsUebergreifung_As2());
    EXPECT_EQ(info.GetContractorContact(), "Planer");
    EXPECT_EQ(info.GetProjectDeadline(), 45000);
    EXPECT_EQ(info.GetSoftwareGUID(), kRebarSoftwareGUID);
  }
}

TEST(RebarFiles, KeptParameterListInputsKeepTheReadersPromises) {
  const auto inputs = KeptInputs("rebar_model_parameter_list_fuzz");
  EXPECT_GE(inputs.size(), 2u);
  for (const fs::path& file : inputs) EXPECT_TRUE(fuzz::CheckParameterListFile(file)) << file;
  // Damaged forms of the seeds: cut short, and with a byte changed in the middle.
  const fs::path scratch = platform::PrivateTempDirectory() / "damaged.rebar";
  for (const fs::path& file : inputs) {
    const std::string bytes = ReadBytes(file);
    for (std::size_t cut : {bytes.size() / 3, bytes.size() - 1}) {
      // The temporary stream is closed at the end of this statement, so the bytes are in the file
      // before a reader opens it.
      std::ofstream(scratch, std::ios::binary | std::ios::trunc) << bytes.substr(0, cut);
      // Only the cut at a third must be refused and must leave the list empty: a 300 byte file is
      // cut to 100 and to 299 bytes, and for the 299 only the general check applies.
      if (cut == bytes.size() / 3) {
        TUniversalList list;
        EXPECT_FALSE(list.LoadFrom_File(scratch.string(), "", false)) << file << " cut at " << cut;
        EXPECT_EQ(list.Count(), 0);
      }
      EXPECT_TRUE(fuzz::CheckParameterListFile(scratch)) << file << " cut at " << cut;
    }
    std::string flipped = bytes;
    // XOR with a nonzero mask changes the byte whatever its value, 0x00 becoming 0x5A for example,
    // and the length of the file stays the same.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    std::ofstream(scratch, std::ios::binary | std::ios::trunc) << flipped;
    EXPECT_TRUE(fuzz::CheckParameterListFile(scratch)) << file << " flipped";
  }
}

TEST(RebarFiles, KeptProjectFileInputsKeepTheLoadersPromises) {
  // The hook is global and answers mrOk to each message, so a load that reports a problem gets its
  // answer without a user. It is reset at the end; the checks in between are EXPECT, which do not
  // leave the test early.
  cad::object::UniList_MessageHook = [](const std::string&, cad::object::TMsgDlgType, cad::object::TMsgDlgButtons,
                                        int) { return int(cad::object::mrOk); };
  const fs::path work = platform::PrivateTempDirectory() / "rebar_project_files";
  fs::create_directories(work);
  const auto inputs = KeptInputs("rebar_model_project_file_fuzz");
  EXPECT_GE(inputs.size(), 2u);
  const fs::path scratch = work / "damaged.vrw";
  for (const fs::path& file : inputs) {
    EXPECT_TRUE(fuzz::CheckProjectFile(work, file)) << file;
    const std::string bytes = ReadBytes(file);
    std::string flipped = bytes;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 3), bytes.substr(0, bytes.size() - 1), flipped}) {
      std::ofstream(scratch, std::ios::binary | std::ios::trunc) << damaged;
      EXPECT_TRUE(fuzz::CheckProjectFile(work, scratch)) << file;
    }
  }
  cad::object::UniList_MessageHook = nullptr;
  fs::remove_all(work);
}

TEST(RebarFiles, KeptSteelFileInputsKeepTheReadersPromises) {
  const fs::path dataHome = platform::PrivateTempDirectory() / "rebar_files_data";
  fs::create_directories(dataHome);
  const char* old = std::getenv("XDG_DATA_HOME");
  // The old value is copied because setenv may invalidate the pointer from getenv. The optional
  // keeps an unset variable apart from an empty one, so that the end of the test can restore
  // either state.
  const std::optional<std::string> oldDataHome = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  if (Updating()) {
    testing::CurrentCase c;
    TRebarSteel steel;
    steel.NewCustomSteel(TSteelType::stOldSteel)->SetName("S 500 alt");
    steel.NewCustomSteel(TSteelType::stOldSteel)->SetPropertyShort_Double(2.9, SteelBondPropertyID(TConcreteClass::C30_37));
    steel.SaveCustomSteelList(TSteelType::stOldSteel);
    // Without overwrite_existing, copy_file reports an error when the seed is already there, which
    // is the usual case in an update.
    fs::copy_file(TRebarSteel::GetCustomSteelListFilename(TSteelType::stOldSteel),
                  SeedFolder("rebar_model_steel_list_fuzz") / "CustomSteelOld.dat", fs::copy_options::overwrite_existing);
  }
  const auto inputs = KeptInputs("rebar_model_steel_list_fuzz");
  EXPECT_FALSE(inputs.empty());
  for (const fs::path& file : inputs) {
    const std::string bytes = ReadBytes(file);
    EXPECT_TRUE(fuzz::CheckSteelFile(dataHome, bytes)) << file;
    EXPECT_TRUE(fuzz::CheckSteelFile(dataHome, bytes.substr(0, bytes.size() / 2))) << file;
  }
  if (oldDataHome) setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  fs::remove_all(dataHome);
}

}  // namespace
}  // namespace rebar::model
