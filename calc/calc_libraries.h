#pragma once
// The binding of the program to its three calculation libraries, made once at start-up, and
// the one lock that serialises every call into any of them.
//
// The libraries are loaded from the program's library folder in the order resulting forces,
// ACI 318, TR 029. A missing file is reported through the caller's message sink with
// "<file> not found!" and start-up goes on; a file that does not load or lacks an entry point
// leaves that entry point unbound without a message. An unbound entry point is never called:
// the calculation marks the candidate as not calculated with UnboundMessage.
//
// Objects that the TR 029 library creates inside a result carry that library's code, so the
// libraries are freed only after every calculation thread has been joined and its results
// freed (FreeCalculationLibraries joins the threads itself).

#include "calc/engine_exports.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace calc {

/// Where the three library files lie.
struct TCalcLibraryDirectories {
  std::string ResultingForces;
  std::string ACI318;
  std::string TR029;
  /// The three folders of the installation (the program's library folder).
  static TCalcLibraryDirectories Installed();
  /// All three in aDirectory.
  static TCalcLibraryDirectories In(const std::string& aDirectory);
};

/// The bound entry points; null when unbound.
struct TCalcEntryPoints {
  TCalcJsonProc CalcJson = nullptr;
  TCalcJsonProc CalcACI318_08_Mech = nullptr;
  TCalcJsonProc CalcACI318_11_Mech = nullptr;
  TCalcJsonProc CalcACI318_14_Mech = nullptr;
  TCalcJsonProc CalcACI318_08_Chem = nullptr;
  TCalcJsonProc CalcACI318_11_Chem = nullptr;
  TCalcJsonProc CalcACI318_14_Chem = nullptr;
  TCalcTR029Proc Calc = nullptr;
};

using TCalcLibraryMessageSink = std::function<void(const std::string& aMessage)>;

/// Binds the three libraries; every "not found" message goes to aShowError (an error box with
/// an OK button in the program). Frees a previous binding first. Main thread, at start-up.
void LoadCalculationLibraries(const TCalcLibraryDirectories& aDirectories, const TCalcLibraryMessageSink& aShowError);
/// Joins every calculation thread, then frees the libraries in the order TR 029, ACI 318,
/// resulting forces and clears their entry points. Main thread, at exit.
void FreeCalculationLibraries();

/// A copy of the current entry points (taken under the library lock by the callers).
TCalcEntryPoints CalcEntryPoints();
/// Whether the file of that library was loaded.
bool IsCalculationLibraryLoaded(const char* aLibraryName);

/// The process-wide lock around every library call.
std::mutex& CalcLibraryLock();

/// The message for a candidate whose entry point aEntryPoint of aLibraryName is unbound:
/// "<file> not found!" when the file was not loaded, else "<entry> not found in <file>!".
std::string UnboundMessage(const char* aLibraryName, const char* aEntryPoint);

}  // namespace calc
