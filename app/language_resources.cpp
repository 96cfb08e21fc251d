/*
 * Serves interface texts by number from a loaded shared library that can be swapped while the
 * program runs. GetLanguageText goes through an atomic pointer to the newest instance, whose
 * lookups hold FLock shared, while loading, unloading and copying hold it exclusively. Initialize,
 * MakeCopy and DeleteCopy take the lock themselves, so none of them may be called with it held.
 * Switching runs in a fixed order: unload, remove an outdated copy, load, then refresh the dialog
 * texts after the lock is released.
 */
#include "app/language_resources.h"

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "app/dialog_texts.h"
#include "app/utils.h"
#include "platform/directories.h"
#include "platform/guid.h"
#include "platform/wide_string.h"

namespace app {
namespace fs = std::filesystem;

namespace {

std::atomic<TLanguageResources*> gProgramWide{nullptr};

bool IsFile(const std::string& aName) {
  std::error_code ec;
  return !aName.empty() && fs::is_regular_file(aName, ec);
}

}  // namespace

TLanguageResources* TLanguageResources::ProgramWide() { return gProgramWide.load(); }

std::string TLanguageResources::DefaultLibrary() { return TUtils::GetDirectoryLanguage() + "Locale.en_US.so"; }

TLanguageResources::TLanguageResources(const std::string& aFileName) {
  // Published before loading, because Initialize refreshes the dialog texts through
  // GetLanguageText, which would answer "?" without an instance.
  gProgramWide.store(this);
  Initialize(aFileName);
}

TLanguageResources::~TLanguageResources() {
  TLanguageResources* self = this;
  // Clears the pointer only if it still names this object; a newer instance keeps its role.
  gProgramWide.compare_exchange_strong(self, nullptr);
  std::unique_lock lock(FLock);
  Unload();
  DeleteCopyFile();
}

void TLanguageResources::Unload() {
  // Both pointers lead into the library's code, so they are cleared before it is unloaded; lookups
  // then answer "?".
  FGetres = nullptr;
  FGetAlias = nullptr;
  FDll.Unload();
}

bool TLanguageResources::Load(const std::string& aFileName) {
  // After a failed load the name stays empty, which MakeCopy takes as nothing to copy.
  FDllName.clear();
  if (!FDll.Load(aFileName)) {
    FLastError = FDll.LastError();
    return false;
  }
  auto getRes = FDll.Function<TGetLanguageResources>("GetRes");
  auto getAlias = FDll.Function<TGetLanguageResources>("GetAlias");
  if (getRes == nullptr || getAlias == nullptr) {
    // Never call into a library that lacks one of its lookups.
    FLastError = aFileName + " does not export GetRes and GetAlias";
    FDll.Unload();
    return false;
  }
  FGetres = getRes;
  FGetAlias = getAlias;
  FDllName = aFileName;
  FLastError.clear();
  return true;
}

void TLanguageResources::DeleteCopyFile() {
  if (!FIsCopy) return;
  std::error_code ec;
  fs::remove(FCopyName, ec);
  FCopyName.clear();
  FIsCopy = false;
}

void TLanguageResources::Initialize(const std::string& aFileName) {
  // An empty or unknown name selects the default library, which is how DeleteCopy returns to it.
  const std::string file = IsFile(aFileName) ? aFileName : DefaultLibrary();
  bool loaded = false;
  {
    std::unique_lock lock(FLock);
    if (!IsFile(file)) return;  // the library in use, if any, stays
    Unload();
    // A copy that is no longer in use goes; only the copy, never the file it came from.
    if (file != FCopyName) DeleteCopyFile();
    loaded = Load(file);
  }
  // Outside the lock: the texts are fetched through GetLanguageText.
  if (loaded) ReplaceMsgDlgTexts([](int aID) { return GetLanguageText(aID); });
}

std::string TLanguageResources::GetRes(int aID) const {
  // Held until the text is converted: the characters belong to the library, and an unload must
  // wait for the exclusive lock.
  std::shared_lock lock(FLock);
  if (FGetres == nullptr) return "?";
  const char16_t* text = FGetres(static_cast<std::int32_t>(aID));
  return text == nullptr ? "?" : platform::WideToUtf8(text);
}

std::string TLanguageResources::GetAlias(int aID) const {
  std::shared_lock lock(FLock);
  if (FGetAlias == nullptr) return "?";
  const char16_t* text = FGetAlias(static_cast<std::int32_t>(aID));
  return text == nullptr ? "?" : platform::WideToUtf8(text);
}

void TLanguageResources::MakeCopy() {
  // DeleteCopy locks FLock itself, so it has to finish before the lock below is taken.
  if (IsCopy()) DeleteCopy();
  std::unique_lock lock(FLock);
  if (FDllName.empty()) return;  // nothing loaded, nothing to copy
  // The process's own 0700 folder: no other user can put another library in the copy's place.
  const fs::path copy = platform::PrivateTempDirectory() / (platform::CreateGuidText() + ".so");
  std::error_code ec;
  // Copied while the library is still loaded, so a failure throws with the current texts still
  // available.
  fs::copy_file(FDllName, copy, fs::copy_options::overwrite_existing, ec);
  if (ec) throw std::runtime_error("Cannot copy the language library " + FDllName + ": " + ec.message());
  Unload();
  FIsCopy = true;
  FCopyName = copy.string();
  Load(FCopyName);
}

void TLanguageResources::DeleteCopy() {
  {
    std::unique_lock lock(FLock);
    Unload();
    DeleteCopyFile();
  }
  Initialize("");
}

std::string TLanguageResources::DllName() const {
  std::shared_lock lock(FLock);
  return FDllName;
}

bool TLanguageResources::IsCopy() const {
  std::shared_lock lock(FLock);
  return FIsCopy;
}

bool TLanguageResources::IsLoaded() const {
  std::shared_lock lock(FLock);
  return FGetres != nullptr;
}

std::string TLanguageResources::LastError() const {
  std::shared_lock lock(FLock);
  return FLastError;
}

std::string GetLanguageText(int aID) {
  const TLanguageResources* resources = TLanguageResources::ProgramWide();
  if (resources == nullptr) return "?";
  std::string text = resources->GetRes(aID);
  // With alias "OK_BTN" and text "OK" the result is "[OK_BTN] OK".
  if (resources->GetShowAlias()) return std::string("[").append(resources->GetAlias(aID)).append("] ").append(text);
  return text;
}

bool HasShowAliasSwitch(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    // A null entry becomes an empty view, since a string_view must not be built from a null
    // pointer.
    const std::string_view arg = argv[i] == nullptr ? std::string_view{} : argv[i];
    if (arg == "-L" || arg == "-l") return true;
  }
  return false;
}

}  // namespace app
