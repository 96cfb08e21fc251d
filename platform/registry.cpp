/*
 * Maps registry-style calls onto JSON settings files. A TRegistry holds just a root, a normalised
 * key path and two flags; File() picks the path for the root at each call, and reads load that
 * file anew and search the tree. Typed reads pass through LoadValue and then check the type, while
 * writes pass RequireWritableKey and change the tree inside TSettingsFile::Update. Two pieces of
 * state are shared by all instances, each under its own mutex: the file override and the record of
 * wrongly typed values already reported.
 */
#include "platform/registry.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/directories.h"
#include "platform/settings_file.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Guards gOverride. CurrentSettingsFiles hands out a copy, so callers keep no reference into it
// after the lock is gone.
std::mutex gFilesMutex;
std::optional<TSettingsFiles> gOverride;

// Values of the wrong type already reported: file, key and name (as normalised and written), with
// the value they held then.
std::mutex gInvalidMutex;
std::map<std::tuple<std::string, std::string, std::string>, std::string> gInvalidReported;

[[noreturn]] void InvalidType(std::string_view name) {
  throw ESettingsError("Invalid data type for '" + std::string(name) + "'");
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Stores bytes as an object with one member, two lower-case digits per byte: 0A FF becomes
// {"binary": "0aff"}. LoadValue and ReadBinaryData accept exactly this shape, so the three must
// change together.
TSettingsJson BinaryJson(const std::vector<std::uint8_t>& data) {
  static const char* kHex = "0123456789abcdef";
  std::string hex;
  hex.reserve(data.size() * 2);
  for (std::uint8_t b : data) {
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 0xF]);
  }
  return TSettingsJson{{"binary", hex}};
}

}  // namespace

TSettingsFiles DefaultSettingsFiles() {
  return {XdgConfigHome() / "VelkWorld" / "settings.json",
          fs::path(ProgramDirectory()) / "etc" / "settings.json"};
}

TSettingsFiles CurrentSettingsFiles() {
  {
    std::lock_guard lock(gFilesMutex);
    if (gOverride) return *gOverride;
  }
  return DefaultSettingsFiles();
}

void OverrideSettingsFiles(std::optional<TSettingsFiles> files) {
  std::lock_guard lock(gFilesMutex);
  gOverride = std::move(files);
}

TRegistry::TRegistry(TRootKey root) : FRoot(root) {}

void TRegistry::SetRootKey(TRootKey root) {
  // The open path was chosen under the old root, so it must not carry over to the new one.
  CloseKey();
  FRoot = root;
}

fs::path TRegistry::File() const {
  const TSettingsFiles files = CurrentSettingsFiles();
  return FRoot == TRootKey::CurrentUser ? files.User : files.Machine;
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate) {
  // Closing first means a failed open leaves no key open, rather than the previous one.
  CloseKey();
  // With canCreate the existence test is skipped and nothing is written here, so a successful open
  // does not prove that the key exists.
  if (!canCreate && !KeyExists(key)) return false;
  FKey = NormalizeSettingsKey(key);
  FOpen = true;
  FReadOnly = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
  CloseKey();
  if (!KeyExists(key)) return false;
  FKey = NormalizeSettingsKey(key);
  FOpen = true;
  FReadOnly = true;
  return true;
}

void TRegistry::CloseKey() {
  FKey.clear();
  FOpen = false;
  FReadOnly = false;
}

// Takes a path from the root and needs no open key, unlike ValueExists, which looks under FKey.
bool TRegistry::KeyExists(std::string_view key) const {
  const TSettingsJson root = TSettingsFile(File(), FRoot == TRootKey::CurrentUser).Load();
  return TSettingsFile::FindKey(root, key) != nullptr;
}

bool TRegistry::ValueExists(std::string_view name) const {
  if (!FOpen) return false;
  const TSettingsJson root = TSettingsFile(File(), FRoot == TRootKey::CurrentUser).Load();
  return TSettingsFile::FindValue(root, FKey, name) != nullptr;
}

namespace {

// The value as stored now, or null; loads the file afresh. Only scalars are copied: the
// binary form's one string is taken out of its object, every other object or array is of the
// wrong type and is never copied.
std::optional<TSettingsJson> LoadValue(const fs::path& file, bool user, bool open, const std::string& key,
                                       std::string_view name) {
  // Reading without an open key counts as a missing value and gives nullopt; writing in that state
  // throws.
  if (!open) return std::nullopt;
  const TSettingsJson root = TSettingsFile(file, user).Load();
  const TSettingsJson* v = TSettingsFile::FindValue(root, key, name);
  if (v == nullptr) return std::nullopt;
  if (v->is_primitive()) return *v;
  if (v->is_object() && v->size() == 1 && v->contains("binary") && (*v)["binary"].is_string())
    return TSettingsJson{{"binary", (*v)["binary"]}};
  InvalidType(name);
}

// The value as the registry's integer type, or nullopt when it is no integer or lies beyond that
// type. The parser keeps a number above the signed 64-bit range as unsigned: taken as signed,
// 18446744073709551615 would wrap round to -1, a value nobody stored.
std::optional<std::int32_t> Int32Of(const TSettingsJson& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    // 2147483647 is returned as it is; 2147483648 gives nullopt, which ReadInteger and ReadBool
    // turn into a type error instead of a truncated number.
    if (u <= static_cast<std::uint64_t>(INT32_MAX)) return static_cast<std::int32_t>(u);
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> TRegistry::ReadInteger(std::string_view name) const {
  auto v = LoadValue(File(), FRoot == TRootKey::CurrentUser, FOpen, FKey, name);
  if (!v) return std::nullopt;
  if (auto i = Int32Of(*v)) return i;
  InvalidType(name);
}

std::optional<std::string> TRegistry::ReadString(std::string_view name) const {
  auto v = LoadValue(File(), FRoot == TRootKey::CurrentUser, FOpen, FKey, name);
  if (!v) return std::nullopt;
  if (!v->is_string()) InvalidType(name);
  return v->get<std::string>();
}

std::optional<bool> TRegistry::ReadBool(std::string_view name) const {
  auto v = LoadValue(File(), FRoot == TRootKey::CurrentUser, FOpen, FKey, name);
  if (!v) return std::nullopt;
  // A hand-edited file may say true/false; the store itself writes 0 and 1.
  if (v->is_boolean()) return v->get<bool>();
  // 0 gives false, while 1, 2 and -1 give true; a string or a fraction falls through to the error.
  if (auto i = Int32Of(*v)) return *i != 0;
  InvalidType(name);
}

std::optional<std::vector<std::uint8_t>> TRegistry::ReadBinaryData(std::string_view name) const {
  auto v = LoadValue(File(), FRoot == TRootKey::CurrentUser, FOpen, FKey, name);
  if (!v) return std::nullopt;
  // LoadValue also lets scalars through, so the binary form has to be confirmed before its member
  // is read.
  if (!v->is_object() || v->size() != 1 || !v->contains("binary") || !(*v)["binary"].is_string())
    InvalidType(name);
  const std::string hex = (*v)["binary"].get<std::string>();
  if (hex.size() % 2 != 0) InvalidType(name);
  std::vector<std::uint8_t> out(hex.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Either letter case is accepted. For "0aff" the second round takes 'f' and 'f', giving 15 *
    // 16 + 15 = 255.
    const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) InvalidType(name);
    out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return out;
}

std::optional<double> TRegistry::ReadDateTime(std::string_view name) const {
  auto data = ReadBinaryData(name);
  if (!data) return std::nullopt;
  // Exactly eight bytes, stored as 16 hex digits, are required, so the copy below fills the whole
  // double and leaves nothing over.
  if (data->size() != sizeof(double)) InvalidType(name);
  double d;
  std::memcpy(&d, data->data(), sizeof d);  // little-endian, as the platform stores it
  return d;
}

// Called by ReadOrReport after a read has thrown. The file is loaded once more to learn what the
// value holds now; if it has vanished meanwhile, an empty text is recorded.
void TRegistry::ReportInvalidType(std::string_view name) const {
  const fs::path file = File();
  const TSettingsJson root = TSettingsFile(file, FRoot == TRootKey::CurrentUser).Load();
  const TSettingsJson* value = TSettingsFile::FindValue(root, FKey, name);
  const std::string held = value ? value->dump() : std::string();
  {
    // The lock covers just the map and is released before the problem handler runs, so a handler
    // that writes settings does not block on this mutex.
    std::lock_guard lock(gInvalidMutex);
    // Same content stays silent, changed content is reported again: a text "x" where a number is
    // expected is reported once, and editing it to "y" brings one more report.
    auto [it, inserted] = gInvalidReported.try_emplace({file.string(), FKey, std::string(name)}, held);
    if (!inserted) {
      if (it->second == held) return;
      it->second = held;
    }
  }
  // The value itself is not shown: it may be a secret (the product database key).
  ReportSettingsProblem("The settings file " + file.string() + " holds a value of the wrong type for \"" +
                        std::string(name) + "\" under " + FKey +
                        "; the default applies until the value is written again.");
}

// Each write and delete goes through this check before touching the file. A closed key is tested
// first, since FReadOnly has a meaning only while a key is open.
void TRegistry::RequireWritableKey() const {
  if (!FOpen) throw ESettingsError("No settings key is open");
  if (FReadOnly) throw ESettingsError("The settings key " + FKey + " is open for reading only");
}

namespace {

void WriteValue(const fs::path& file, bool user, const std::string& key, std::string_view name,
                TSettingsJson value) {
  // The value is set in the tree that Update supplies, not in one loaded earlier by this class.
  TSettingsFile(file, user).Update([&](TSettingsJson& root) {
    TSettingsFile::SetValue(root, key, name, std::move(value));
  });
  // A value of the wrong type stored by hand once more after this write is news again.
  std::lock_guard lock(gInvalidMutex);
  // Reached only if Update did not throw, so a failed write keeps the record. The key must be
  // built from the same three parts as in ReportInvalidType, or the entry is not found.
  gInvalidReported.erase({file.string(), key, std::string(name)});
}

}  // namespace

void TRegistry::WriteInteger(std::string_view name, std::int32_t value) {
  RequireWritableKey();
  WriteValue(File(), FRoot == TRootKey::CurrentUser, FKey, name, TSettingsJson(value));
}

void TRegistry::WriteString(std::string_view name, std::string_view value) {
  RequireWritableKey();
  WriteValue(File(), FRoot == TRootKey::CurrentUser, FKey, name, TSettingsJson(std::string(value)));
}

// Stored as a plain integer, so ReadInteger can read it as well; WriteInteger does the check for a
// writable key.
void TRegistry::WriteBool(std::string_view name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteBinaryData(std::string_view name, const std::vector<std::uint8_t>& data) {
  RequireWritableKey();
  WriteValue(File(), FRoot == TRootKey::CurrentUser, FKey, name, BinaryJson(data));
}

void TRegistry::WriteDateTime(std::string_view name, double value) {
  std::vector<std::uint8_t> data(sizeof value);
  // Copies the bits unchanged, so ReadDateTime returns the identical number with no decimal
  // rounding. On a little-endian machine 1.0 is stored as "000000000000f03f".
  std::memcpy(data.data(), &value, sizeof value);
  WriteBinaryData(name, data);
}

bool TRegistry::DeleteValue(std::string_view name) {
  RequireWritableKey();
  if (!ValueExists(name)) return false;  // nothing to write
  bool deleted = false;
  TSettingsFile(File(), FRoot == TRootKey::CurrentUser).Update([&](TSettingsJson& root) {
    // The result comes from this second look, not from ValueExists: if the value disappeared
    // between the two, the answer follows what was found here.
    deleted = TSettingsFile::DeleteValue(root, FKey, name);
  });
  return deleted;
}

}  // namespace platform
