#include "calc/calc_libraries.h"

#include "app/anchor_utils.h"
#include "calc/calc_thread.h"
#include "platform/dynamic_library.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace calc {

namespace {

struct TBindingState {
  platform::TDynamicLibrary ResultingForces;
  platform::TDynamicLibrary ACI318;
  platform::TDynamicLibrary TR029;
  TCalcEntryPoints EntryPoints;
};

TBindingState& Binding() {
  static TBindingState* state = new TBindingState;  // never destroyed: no unload at static exit
  return *state;
}

std::string JoinPath(const std::string& aDirectory, const char* aFileName) {
  if (aDirectory.empty()) return aFileName;
  std::filesystem::path path(aDirectory);
  path /= aFileName;
  return path.string();
}

// Loads one library file; false when the file is not there (links followed).
bool LoadFile(platform::TDynamicLibrary& aLibrary, const std::string& aDirectory, const char* aFileName,
              const TCalcLibraryMessageSink& aShowError) {
  const std::string path = JoinPath(aDirectory, aFileName);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (aShowError) aShowError(std::string(aFileName) + " not found!");
    return false;
  }
  // Kept mapped until the program exits, as they always were in effect: the heap data that a
  // library's static objects own is reachable only from the library's own data, and an unmapped
  // library would lose it on every unload (thousands of objects each time).
  return aLibrary.Load(path, true);
}

platform::TDynamicLibrary* LibraryOf(TBindingState& aState, const char* aLibraryName) {
  if (std::strcmp(aLibraryName, ResultingForcesLibraryName) == 0) return &aState.ResultingForces;
  if (std::strcmp(aLibraryName, ACI318LibraryName) == 0) return &aState.ACI318;
  if (std::strcmp(aLibraryName, TR029LibraryName) == 0) return &aState.TR029;
  return nullptr;
}

}  // namespace

TCalcLibraryDirectories TCalcLibraryDirectories::Installed() {
  return {app::TAnchorUtils::GetDLLDirectoryResultingForces(), app::TAnchorUtils::GetDLLDirectoryACI318(),
          app::TAnchorUtils::GetDLLDirectoryTR029()};
}

TCalcLibraryDirectories TCalcLibraryDirectories::In(const std::string& aDirectory) {
  return {aDirectory, aDirectory, aDirectory};
}

void LoadCalculationLibraries(const TCalcLibraryDirectories& aDirectories, const TCalcLibraryMessageSink& aShowError) {
  FreeCalculationLibraries();
  std::lock_guard<std::mutex> lock(CalcLibraryLock());
  TBindingState& state = Binding();
  TCalcEntryPoints& e = state.EntryPoints;

  if (LoadFile(state.ResultingForces, aDirectories.ResultingForces, ResultingForcesLibraryName, aShowError))
    e.CalcJson = state.ResultingForces.Function<TCalcJsonProc>(CalcJsonName);

  if (LoadFile(state.ACI318, aDirectories.ACI318, ACI318LibraryName, aShowError)) {
    e.CalcACI318_08_Mech = state.ACI318.Function<TCalcJsonProc>(CalcACI318_08_MechName);
    e.CalcACI318_11_Mech = state.ACI318.Function<TCalcJsonProc>(CalcACI318_11_MechName);
    e.CalcACI318_14_Mech = state.ACI318.Function<TCalcJsonProc>(CalcACI318_14_MechName);
    e.CalcACI318_08_Chem = state.ACI318.Function<TCalcJsonProc>(CalcACI318_08_ChemName);
    e.CalcACI318_11_Chem = state.ACI318.Function<TCalcJsonProc>(CalcACI318_11_ChemName);
    e.CalcACI318_14_Chem = state.ACI318.Function<TCalcJsonProc>(CalcACI318_14_ChemName);
  }

  if (LoadFile(state.TR029, aDirectories.TR029, TR029LibraryName, aShowError))
    e.Calc = state.TR029.Function<TCalcTR029Proc>(CalcTR029Name);
}

void FreeCalculationLibraries() {
  // A thread still inside a library call would run on freed code.
  JoinCalcThreads();
  std::lock_guard<std::mutex> lock(CalcLibraryLock());
  TBindingState& state = Binding();
  state.EntryPoints.Calc = nullptr;
  state.TR029.Unload();
  TCalcEntryPoints& e = state.EntryPoints;
  e.CalcACI318_08_Mech = e.CalcACI318_11_Mech = e.CalcACI318_14_Mech = nullptr;
  e.CalcACI318_08_Chem = e.CalcACI318_11_Chem = e.CalcACI318_14_Chem = nullptr;
  state.ACI318.Unload();
  e.CalcJson = nullptr;
  state.ResultingForces.Unload();
}

TCalcEntryPoints CalcEntryPoints() { return Binding().EntryPoints; }

bool IsCalculationLibraryLoaded(const char* aLibraryName) {
  platform::TDynamicLibrary* library = LibraryOf(Binding(), aLibraryName);
  return library && library->IsLoaded();
}

std::mutex& CalcLibraryLock() {
  static std::mutex* lock = new std::mutex;  // outlives every thread, also at static exit
  return *lock;
}

std::string UnboundMessage(const char* aLibraryName, const char* aEntryPoint) {
  if (!IsCalculationLibraryLoaded(aLibraryName)) return std::string(aLibraryName) + " not found!";
  return std::string(aEntryPoint) + " not found in " + aLibraryName + "!";
}

}  // namespace calc
