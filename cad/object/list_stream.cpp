// The list stream of a universal object tree: header, list and object records, packing, and
// the save and load operations of TUniversalList.
//
// Every save encodes (and packs) into memory first and hands the bytes over only when all of
// it worked, so a failed save leaves the file or the caller's stream as it was. Every load
// reads into the cleared list; any failure leaves it empty and is reported once.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "cad/object/list_stream.h"
#include "cad/object/universal_object.h"
#include "persistence/atomic_file.h"

namespace cad::object {

// PackListStream reads this mode anew for each stream it packs, so a change takes effect with the
// next packed save. UnpackInPlace sets no mode on its packer, so loading does not depend on it.
TCompressMode UniList_CompressMode = TCompressMode::Fast;

namespace detail {

// Packs the whole of aInput, wherever its position stands. Encode hands the stream over with the
// position behind the bytes it has just written, so the rewind comes before Compress.
void PackListStream(core::TMemoryStream& aInput, core::TMemoryStream& aOutput) {
  Tlzrw1 packer;
  packer.InputStream = &aInput;
  packer.OutputStream = &aOutput;
  packer.CompressMode = UniList_CompressMode;
  aInput.SetPosition(0);
  packer.Compress();
}

// Encode packs through this variable and not by calling PackListStream directly, so another
// function can be put in its place while the program runs. Whatever exception it throws, an empty
// std::function's included, ends up as the write failure message of the running save.
std::function<void(core::TMemoryStream&, core::TMemoryStream&)> ListStreamPacker = PackListStream;

}  // namespace detail

namespace {

// The texts of the messages below. The ones with placeholders go through FormatUniMessage, which
// gets its values as a list in the order of the placeholders; numbers are turned into text by Int
// first.
constexpr const char* kBusy = "Diese Aktion ist zur Zeit nicht möglich, da die Liste beschäftigt ist!";
constexpr const char* kNoFileName = "Ein Dateiname muß mindestens aus einem Buchstaben bestehen!";
constexpr const char* kBadSaveVersion =
    "Die angegebene Version %d, unter der die Liste gespeichert werden soll, wird nicht unterstützt.";
constexpr const char* kReadOnly =
    "Die Datei >%s< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.";
constexpr const char* kFileWriteFailed =
    "Die Daten der Universalliste wurden nicht ordnungsgemäß in die Datei %s gespeichert.";
constexpr const char* kStreamWriteFailed =
    "Die Daten der Universalliste wurden nicht ordnungsgemäß in den externen MemoryStream gespeichert.";
constexpr const char* kFileNotFound = "Die Datei >%S< wurde nicht gefunden!";
constexpr const char* kNoSignature = "Diese Datei ist keine gültige UniversalListe !";
// A list without a password stores 0 as its check value: any other value is damage, not a wrong
// password (this reader writes and reads no passwords).
constexpr const char* kDamagedCheckValue =
    "Der Listenkopf ist beschädigt: Die Liste hat kein Passwort, ihr Prüfwert (Bytes 6 bis 9) ist aber %d statt 0.";
constexpr const char* kPasswordNotSupported =
    "Die Liste ist mit einem Passwort geschützt; passwortgeschützte Listen werden nicht unterstützt.";
constexpr const char* kTooOld =
    "Die zu öffnende UniList-Datei (Version: %d) hat ein älteres Format als benötigt wird (Version: %d).";
constexpr const char* kTooNew =
    "Die zu öffnende UniList-Datei (Version: %d) hat ein nicht bekanntes Format (MaxVersion: %d).";
// Second line of both version messages: Decode joins it with kLineBreak behind kTooOld or kTooNew.
constexpr const char* kNotRead = "Die Datei wird nicht eingelesen.";
constexpr const char* kNoListStart = "Die zu öffnende Datei ist keine gültige Uniliste!";
constexpr const char* kBodyFailed = "Die Daten wurden nicht ordnungsgemäß geladen.";
constexpr const char* kFileReadFailed = "Die Daten der Datei >%s< wurden nicht ordnungsgemäß geladen.";
// Stands in for any exception inside an object record that is not a EUniListError. kListFailed
// does the same for the list level, while the texts of EUniListError pass through both levels
// unchanged.
constexpr const char* kObjectFailed = "Beim Einlesen des Memory-Streams eines Objektes ist ein Fehler aufgetreten.";
constexpr const char* kListFailed =
    "Beim Laden des Memory-Streams ist im Unilistenabschnitt ein Fehler aufgetreten.";
constexpr const char* kToDoList = "ToDoListe wird nicht mehr unterstützt!";
constexpr const char* kTerminList = "TerminListe wird nicht mehr unterstützt!";
constexpr const char* kTooDeep = "Die Universalliste ist zu tief verschachtelt.";
constexpr const char* kUnpackedTooLarge =
    "Die gepackte Liste gibt eine Größe von %d Bytes an; mehr als %d MiB werden nicht entpackt.";
constexpr const char* kLineBreak = "\r\n";

/// Far above any real tree; a crafted stream nesting deeper would exhaust the stack.
constexpr int kMaxListDepth = 200;
/// The smallest object record (fixed fields of the oldest version, empty name, no sections).
constexpr std::int64_t kMinObjectRecord = 40;

// Takes 64 bits so that unsigned 32-bit values print as they are: a check value of 0xFFFFFFFF
// shows as 4294967295, not as -1.
std::string Int(std::int64_t aValue) { return std::to_string(aValue); }

/// Sets a list's status for one operation and gives the one before back on every path (lsReady
/// for a list at rest; a list written inside a save stays busy until the whole save ends).
class TStatusScope {
 public:
  // FBefore has to be taken before the new value is written, or the destructor would restore the
  // operation's own status. The scope holds a reference, so the status must outlive it.
  TStatusScope(TUniListStatus& aStatus, TUniListStatus aValue) : FStatus(aStatus), FBefore(aStatus) {
    FStatus = aValue;
  }
  ~TStatusScope() { FStatus = FBefore; }
  TStatusScope(const TStatusScope&) = delete;
  TStatusScope& operator=(const TStatusScope&) = delete;

 private:
  TUniListStatus& FStatus;
  TUniListStatus FBefore;
};

/// Counts the list bodies being read on this thread.
class TDepthScope {
 public:
  // The count goes up before ReadListBody compares it, so the outermost list has depth 1, and with
  // a limit of 200 the 201st nested list is refused. The destructor also runs when that refusal is
  // thrown, which brings the count back to 0 for the next load.
  TDepthScope() { ++FDepth; }
  ~TDepthScope() { --FDepth; }
  TDepthScope(const TDepthScope&) = delete;
  TDepthScope& operator=(const TDepthScope&) = delete;
  int Depth() const { return FDepth; }

 private:
  // Nested lists are read by recursion on one stack, so one counter per thread measures that
  // stack. Loads running on different threads do not add to each other's depth.
  static thread_local int FDepth;
};

thread_local int TDepthScope::FDepth = 0;

// Tells a packed stream by its first four bytes; a shorter stream counts as unpacked. Encode
// starts an unpacked stream with the byte 1, which matches neither identifier, so the two forms
// cannot be confused.
bool HasPackerIdentifier(const core::TMemoryStream& aStream) {
  const auto& b = aStream.Bytes();
  if (b.size() < 4) return false;
  const std::string id(b.begin(), b.begin() + 4);
  return id == "WRZL" || id == "!HZL";
}

/// Replaces a packed stream by its unpacked bytes; any other stream stays as it is.
void UnpackInPlace(core::TMemoryStream& aStream) {
  if (!HasPackerIdentifier(aStream)) return;
  // Both packer kinds state the unpacked size at offset 4; it is checked before anything is
  // allocated for it. A header cut short is left to the packer's own read error.
  const auto& b = aStream.Bytes();
  if (b.size() >= 8) {
    // The size is stored with its lowest byte first: 00 00 10 00 gives 0x00100000, or 1048576
    // bytes. Each byte is widened to 32 unsigned bits before the shift, since a top byte of 128 or
    // more shifted by 24 would not fit into an int.
    const std::uint32_t stated = std::uint32_t(b[4]) | std::uint32_t(b[5]) << 8 | std::uint32_t(b[6]) << 16 |
                                 std::uint32_t(b[7]) << 24;
    // A size equal to the limit still passes. The message gives the stated size in bytes and the
    // limit in MiB, hence the shift by 20 bits (1048576 >> 20 is 1).
    if (stated > kMaxUnpackedListStreamSize)
      throw EUniListReadError(FormatUniMessage(kUnpackedTooLarge, {Int(stated), Int(kMaxUnpackedListStreamSize >> 20)}));
  }
  // Unpacking goes into a second stream because the packer is still reading from aStream. If
  // Decompress throws, aStream keeps its packed bytes; they are replaced only once everything is
  // unpacked.
  core::TMemoryStream unpacked;
  Tlzrw1 packer;
  packer.InputStream = &aStream;
  packer.OutputStream = &unpacked;
  aStream.SetPosition(0);
  packer.Decompress();
  aStream = std::move(unpacked);
  aStream.SetPosition(0);
}

/// The save version to write, or nullopt after the busy, version or password message.
std::optional<int> CheckSave(TUniListStatus aStatus, int aSaveToVersion, const std::string& aPasswort) {
  // Needed here although SaveTo_File has already asked, because SaveTo_ExternMemoryStream relies
  // on this check alone.
  if (aStatus == TUniListStatus::lsSaving) {
    ReportUniError<EUniListWriteError>(kBusy);
    return std::nullopt;
  }
  // 0 stands for the current version. The message further down shows the caller's own number.
  const int version = aSaveToVersion == 0 ? kUniListVersion : aSaveToVersion;
  // Versions below 15 can be read but not written: WriteObject always writes FStatusDef with 4
  // bytes, while ReadObject expects a single byte there for anything older than 15. Lowering this
  // bound would need a version switch in WriteObject as well.
  if (version < 15 || version > kUniListVersion) {
    ReportUniError<EUniListWriteError>(FormatUniMessage(kBadSaveVersion, {Int(aSaveToVersion)}));
    return std::nullopt;
  }
  if (!aPasswort.empty()) {
    ReportUniError<EUniListWriteError>(kPasswordNotSupported);
    return std::nullopt;
  }
  return version;
}

// Opening with ios::ate puts the position at the end, so tellg gives the length. An empty file
// yields an empty vector, which Decode then refuses as too short. A file that got shorter between
// measuring and reading fails in read and throws, so no partly filled buffer is returned.
std::vector<std::uint8_t> ReadFileBytes(const std::string& aFileName) {
  std::ifstream in(aFileName, std::ios::binary | std::ios::ate);
  if (!in) throw core::EReadError("Die Datei kann nicht geöffnet werden.");
  // One read of the whole file: byte by byte, a file of a few megabytes took a second. The
  // callers let only plain files through (the end offset of a folder is no length).
  const std::streamoff size = in.tellg();
  // tellg reports failure as -1, which would turn into a huge size in the cast below.
  if (size < 0 || !in.seekg(0)) throw core::EReadError("Die Datei kann nicht gelesen werden.");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) throw core::EReadError("Die Datei kann nicht gelesen werden.");
  return bytes;
}

}  // namespace

// --- records ------------------------------------------------------------------------------

int TListStreamCodec::ListSaveSize(const TUniversalList& aList) {
  // The fixed part of a list record: start tag 1, FLastUpdate 8, FUpdateNr 2, FSuperProtection 1,
  // FZuordnungNr 4, count 4 and end tag 1 make 21 bytes. A field added to WriteList has to be
  // added here too.
  int size = 21;
  for (const auto& o : aList) size += ObjectSaveSize(*o);
  return size;
}

// Calls ListSaveSize for the child list, so the two methods together walk the whole tree below the
// object. Encode uses the result only to work out the zero bytes at the end; the records
// themselves are written without it.
int TListStreamCodec::ObjectSaveSize(const TUniversalObject& aObject) {
  // Start tag, end tag and the fixed fields of WriteObject take 51 of these 55 bytes.
  int size = 55 + UniLength(aObject.FName);
  // The extra byte is the kTagRefList that WriteObject puts in front of the reference list.
  if (aObject.FRefs) size += aObject.FRefs->GetSaveSize() + 1;
  if (aObject.FChildList) size += ListSaveSize(*aObject.FChildList);
  if (aObject.FProps) size += aObject.FProps->GetSaveSize();
  if (aObject.FShortProps) size += aObject.FShortProps->GetSaveSize();
  return size;
}

// Writes the list and, through WriteObject, everything below it. The order and widths of the
// fields must match ReadListBody, since nothing in the stream names a field. aList is not const
// because its status is set to lsSaving while it is written.
void TListStreamCodec::WriteList(core::TMemoryStream& aStream, TUniversalList& aList, int aVersion) {
  TStatusScope saving(aList.FListStatus, TUniListStatus::lsSaving);
  core::WriteLE<std::uint8_t>(aStream, kTagListStart);
  core::WriteLE<double>(aStream, aList.FLastUpdate);
  core::WriteLE<std::int16_t>(aStream, aList.FUpdateNr);
  core::WriteLE<std::uint8_t>(aStream, aList.FSuperProtection ? 1 : 0);
  core::WriteLE<std::int32_t>(aStream, aList.FZuordnungNr);
  core::WriteLE<std::int32_t>(aStream, aList.Count());
  for (const auto& o : aList) WriteObject(aStream, *o, aVersion);
  core::WriteLE<std::uint8_t>(aStream, kTagListEnd);
}

// Writes the newest field layout whatever aVersion says; the version only goes on to the string
// and property list writers. The sections after the fixed fields are optional, but their order is
// not: ReadObject tests for each tag once, in this same order.
void TListStreamCodec::WriteObject(core::TMemoryStream& aStream, TUniversalObject& aObject, int aVersion) {
  core::WriteLE<std::uint8_t>(aStream, kTagObjectStart);
  WriteUniString(aStream, aObject.FName, aVersion);
  core::WriteLE<std::int32_t>(aStream, aObject.FID);
  core::WriteLE<std::uint8_t>(aStream, aObject.FID2);
  core::WriteLE<std::int32_t>(aStream, aObject.FTypID);
  core::WriteLE<std::int32_t>(aStream, aObject.FSortOrder);
  core::WriteLE<std::int32_t>(aStream, aObject.FObjectStatus);
  core::WriteLE<std::uint16_t>(aStream, aObject.FImageIndex);
  core::WriteLE<std::uint16_t>(aStream, aObject.FSelectedIndex);
  core::WriteLE<double>(aStream, aObject.FLastUpdate);
  core::WriteLE<std::int16_t>(aStream, aObject.FUpdateNr);
  core::WriteLE<std::int32_t>(aStream, aObject.FSecurityValue);
  core::WriteLE<std::int32_t>(aStream, aObject.FZuordnungNr);
  core::WriteLE<std::uint32_t>(aStream, aObject.FStatusDef);
  core::WriteLE<std::int32_t>(aStream, aObject.FParentID);
  core::WriteLE<std::uint8_t>(aStream, aObject.FParentID2);
  core::WriteLE<std::uint8_t>(aStream, static_cast<std::uint8_t>(aObject.FServerInfo));
  // The reference list is itself a TPropertyList_Short, so its own start tag would not set it
  // apart from FShortProps. The tag written in front of it does that.
  if (aObject.FRefs) {
    core::WriteLE<std::uint8_t>(aStream, kTagRefList);
    aObject.FRefs->SaveToStream(aStream, aVersion);
  }
  if (aObject.FChildList) WriteList(aStream, *aObject.FChildList, aVersion);
  if (aObject.FProps) aObject.FProps->SaveToStream(aStream, aVersion);
  if (aObject.FShortProps) aObject.FShortProps->SaveToStream(aStream, aVersion);
  core::WriteLE<std::uint8_t>(aStream, kTagObjectEnd);
}

// Expects the start tag to be consumed already, which Decode does for the outermost list and
// ReadObject for a child list. Calls ReadObject for each record, which comes back here for child
// lists. On failure each level empties its own list and throws on, so the exception reaches Decode
// through all open levels.
void TListStreamCodec::ReadListBody(core::TMemoryStream& aStream, TUniversalList& aList, int aVersion) {
  TStatusScope loading(aList.FListStatus, TUniListStatus::lsLoading);
  TDepthScope depth;
  TStreamReadRoom room(aStream);
  try {
    if (depth.Depth() > kMaxListDepth) throw EUniListReadError(kTooDeep);
    aList.FLastUpdate = core::ReadLE<double>(aStream);
    aList.FUpdateNr = core::ReadLE<std::int16_t>(aStream);
    aList.FSuperProtection = core::ReadLE<std::uint8_t>(aStream) != 0;
    aList.FZuordnungNr = core::ReadLE<std::int32_t>(aStream);
    // The count only reserves room (capped by what the stream can hold); the objects found decide.
    aList.FItems.ReserveForStatedCount(aStream, core::ReadLE<std::int32_t>(aStream), kMinObjectRecord);
    // The loop ends at the end tag or by an exception, not after the stated number of objects. A
    // byte that is neither tag is skipped, and reading goes on with the next one.
    for (std::uint8_t tag; (tag = core::ReadLE<std::uint8_t>(aStream)) != kTagListEnd;) {
      if (tag != kTagObjectStart) continue;
      // The object joins the list before its fields are read. A record that fails halfway
      // therefore needs no clean-up of its own, as the handlers below clear FItems.
      TUniversalObject* added = aList.Append(std::make_unique<TUniversalObject>(0, 0, 0, 0, 0, std::string(), &aList));
      if (!added) throw EUniListReadError(kListFailed);
      ReadObject(aStream, *added, aVersion);
    }
  } catch (const EUniListError& e) {
    aList.FItems.Clear();
    throw EUniListReadError(e.what());
  } catch (const std::exception&) {
    aList.FItems.Clear();
    throw EUniListReadError(kListFailed);
  }
}

// Reads the fields in the order of WriteObject, then the optional sections. The caller has
// consumed the start tag. Fields missing in an older version keep the value the constructor gave
// them.
void TListStreamCodec::ReadObject(core::TMemoryStream& aStream, TUniversalObject& aObject, int aVersion) {
  try {
    aObject.FName = ReadUniString(aStream, aVersion);
    aObject.FID = core::ReadLE<std::int32_t>(aStream);
    aObject.FID2 = core::ReadLE<std::uint8_t>(aStream);
    aObject.FTypID = core::ReadLE<std::int32_t>(aStream);
    // Version 2 has neither this field nor the next; versions 3 to 8 have only this one. Reading a
    // field that the version lacks would shift every later field of the stream.
    if (aVersion >= 3) aObject.FSortOrder = core::ReadLE<std::int32_t>(aStream);
    if (aVersion >= 9) aObject.FObjectStatus = core::ReadLE<std::int32_t>(aStream);
    aObject.FImageIndex = core::ReadLE<std::uint16_t>(aStream);
    aObject.FSelectedIndex = core::ReadLE<std::uint16_t>(aStream);
    aObject.FLastUpdate = core::ReadLE<double>(aStream);
    aObject.FUpdateNr = core::ReadLE<std::int16_t>(aStream);
    aObject.FSecurityValue = core::ReadLE<std::int32_t>(aStream);
    aObject.FZuordnungNr = core::ReadLE<std::int32_t>(aStream);
    // Only the chosen branch reads, so the stream moves on by 4 bytes from version 15 on and by 1
    // byte before that.
    aObject.FStatusDef =
        aVersion >= 15 ? core::ReadLE<std::uint32_t>(aStream) : core::ReadLE<std::uint8_t>(aStream);
    aObject.FParentID = core::ReadLE<std::int32_t>(aStream);
    aObject.FParentID2 = core::ReadLE<std::uint8_t>(aStream);
    // A byte that is no value of TServerInfo fails the whole load and is not stored as an
    // undefined enum value.
    const auto serverInfo = core::EnumFromOrdinal<TServerInfo>(core::ReadLE<std::uint8_t>(aStream));
    if (!serverInfo) throw EUniListReadError(kObjectFailed);
    aObject.FServerInfo = *serverInfo;

    // From here on tag holds the one byte read ahead. Each section that matches consumes its data
    // and reads the next tag; one that does not match leaves tag for the next test. An object with
    // references and properties but no children goes from kTagRefList to kTagPropertyListStart,
    // fails the list test in between, and ends with the byte after the properties.
    std::uint8_t tag = core::ReadLE<std::uint8_t>(aStream);
    if (tag == kTagRefList) {
      core::ReadLE<std::uint8_t>(aStream);  // the reference list's own start tag
      aObject.FRefs = std::make_unique<TPropertyList_Short>(&aObject);
      aObject.FRefs->LoadFromStream(aStream, aVersion);
      tag = core::ReadLE<std::uint8_t>(aStream);
    }
    if (tag == kTagListStart) {
      ReadListBody(aStream, *aObject.PrepareChildList(), aVersion);
      tag = core::ReadLE<std::uint8_t>(aStream);
    }
    if (tag == kTagPropertyListStart) {
      aObject.PreparePropertyList()->LoadFromStream(aStream, aVersion);
      tag = core::ReadLE<std::uint8_t>(aStream);
    }
    if (tag == kTagShortPropertyListStart) {
      aObject.PreparePropertyListShort()->LoadFromStream(aStream, aVersion);
      tag = core::ReadLE<std::uint8_t>(aStream);
    }
    if (tag == kTagToDoList) throw EUniListReadError(kToDoList);
    if (tag == kTagTerminList) throw EUniListReadError(kTerminList);
    if (tag == kTagObsolete) {
      // No further section is tested after this one, so the byte behind it is read only to move
      // past it and does not go into tag.
      SkipObsoleteSection(aStream, aVersion);
      core::ReadLE<std::uint8_t>(aStream);
    }
    // The last byte (the object end tag of a sound stream) is not checked.
  } catch (const EUniListError& e) {
    throw EUniListReadError(e.what());
  } catch (const std::exception&) {
    throw EUniListReadError(kObjectFailed);
  }
}

// Builds the complete stream in memory: a 12-byte header, the list record, and possibly a few zero
// bytes. With aUsePacker all of it is packed, header included, which is why loading unpacks before
// it looks for the signature.
std::vector<std::uint8_t> TListStreamCodec::Encode(TUniversalList& aList, bool aUsePacker, int aVersion) {
  core::TMemoryStream stream;
  const std::int64_t preSize = std::int64_t(aList.SaveSize()) + 10;
  // The header is this byte, the signature (4), the password flag (1), the check value (4) and the
  // version (2). Decode skips this first byte without testing it.
  core::WriteLE<std::uint8_t>(stream, 1);
  core::WriteLE<std::uint32_t>(stream, kListSignature);
  core::WriteLE<std::uint8_t>(stream, 0);   // no password
  core::WriteLE<std::uint32_t>(stream, 0);  // its check value
  core::WriteLE<std::int16_t>(stream, static_cast<std::int16_t>(aVersion));
  WriteList(stream, aList, aVersion);
  // The pre-size leaves out the header: an estimate more than 2 above the record leaves up to 5
  // zero bytes behind the list end, which readers never read.
  const std::int64_t written = stream.Position();
  // An exact estimate is 2 below written, because 10 was added for a header of 12, so nothing is
  // appended. An estimate 4 too high gives written + 2 and two extra bytes; one 20 too high would
  // give written + 18 and is cut to written + 5. One that is too low never shortens the stream,
  // thanks to std::max.
  stream.SetSize(preSize > written + 5 ? written + 5 : std::max(preSize, written));
  if (!aUsePacker) return stream.Bytes();
  core::TMemoryStream packed;
  detail::ListStreamPacker(stream, packed);
  return packed.Bytes();
}

// Reads an unpacked stream and returns 0, or a code with its text in aMessage: -6 signature, -7
// password or check value, -3 too old, -2 too new, -4 no list start, -5 failure in the body.
// Header errors return before aList is touched, so the callers clear it beforehand. aStreamVersion
// is set only once signature, password and check value have passed; with -6 or -7 it keeps the
// caller's value.
int TListStreamCodec::Decode(core::TMemoryStream& aStream, TUniversalList& aList, bool aHasPassword,
                             std::int16_t& aStreamVersion, std::string& aMessage) {
  aStream.SetPosition(0);
  // A header cut short lacks its signature.
  if (aStream.Size() < 12) {
    aMessage = kNoSignature;
    return -6;
  }
  core::ReadLE<std::uint8_t>(aStream);
  if (core::ReadLE<std::uint32_t>(aStream) != kListSignature) {
    aMessage = kNoSignature;
    return -6;
  }
  const std::uint8_t flag = core::ReadLE<std::uint8_t>(aStream);
  const std::uint32_t check = core::ReadLE<std::uint32_t>(aStream);
  // A password given for a list that has none is refused as well. This test comes before the one
  // on the check value, so a protected list is reported as protected and not as damaged.
  if (flag == 1 || aHasPassword) {
    aMessage = kPasswordNotSupported;
    return -7;
  }
  if (check != 0) {
    aMessage = FormatUniMessage(kDamagedCheckValue, {Int(check)});
    return -7;
  }
  aStreamVersion = core::ReadLE<std::int16_t>(aStream);
  // The field is signed, so a negative version also ends up here. Versions from 2 to
  // kUniListVersion go on to the body.
  if (aStreamVersion < 2) {
    aMessage = FormatUniMessage(kTooOld, {Int(aStreamVersion), Int(kUniListVersion)}) + kLineBreak + kNotRead;
    return -3;
  }
  if (aStreamVersion > kUniListVersion) {
    aMessage = FormatUniMessage(kTooNew, {Int(aStreamVersion), Int(kUniListVersion)}) + kLineBreak + kNotRead;
    return -2;
  }
  // A stream of exactly 12 bytes has a full header and nothing after it. Asking for the remaining
  // bytes first gives it the code -4 instead of a read exception.
  if (aStream.Remaining() < 1 || core::ReadLE<std::uint8_t>(aStream) != kTagListStart) {
    aMessage = kNoListStart;
    return -4;
  }
  try {
    ReadListBody(aStream, aList, aStreamVersion);
  } catch (const std::exception& e) {
    aList.Clear();
    aMessage = std::string(e.what()) + kLineBreak + kBodyFailed;
    return -5;
  }
  return 0;
}

// Clears the list, unpacks and decodes, and turns every std::exception on the way into -5, so
// callers deal with codes only. A packed aStream holds the unpacked bytes afterwards. The version
// read is dropped; LoadFrom_FileEx runs these steps itself and hands it out.
int TListStreamCodec::Load(core::TMemoryStream& aStream, TUniversalList& aList, bool aHasPassword,
                           std::string& aMessage) {
  aList.Clear();
  try {
    UnpackInPlace(aStream);
    std::int16_t version = 0;
    return Decode(aStream, aList, aHasPassword, version, aMessage);
  } catch (const std::exception& e) {
    aList.Clear();
    aMessage = e.what();
    return -5;
  }
}

/// Shows or raises a load failure of the given code once, with its exception class.
void TListStreamCodec::ReportLoadError(int aCode, const std::string& aMessage) {
  if (aCode == -2) ReportUniError<EUniListVersionError>(aMessage);
  else ReportUniError<EUniListReadError>(aMessage);
}

// --- operations of TUniversalList ---------------------------------------------------------

int TUniversalList::SaveSize() const { return TListStreamCodec::ListSaveSize(*this); }

// The checks run from busy to read-only, and the first that fails reports and ends the save before
// anything is encoded or written. Failures after that are collected in a text and reported at the
// end.
bool TUniversalList::SaveTo_File(const std::string& aFileName, bool aUsePacker, const std::string& aPasswort,
                                 bool aSaveFileName, int aSaveToVersion) {
  if (FListStatus == TUniListStatus::lsSaving) {
    ReportUniError<EUniListWriteError>(kBusy);
    return false;
  }
  if (aFileName.empty()) {
    ReportUniError<EUniListWriteError>(kNoFileName);
    return false;
  }
  const auto version = CheckSave(FListStatus, aSaveToVersion, aPasswort);
  if (!version) return false;
  if (IsFileReadOnly(aFileName)) {
    ReportUniError<EUniListWriteError>(FormatUniMessage(kReadOnly, {aFileName}));
    return false;
  }
  // The name is taken over before encoding and writing, so it stays set even when one of these
  // fails. SaveTo_DefaultFile uses it later.
  if (aSaveFileName) FFileName = aFileName;
  std::string failure;
  {
    TStatusScope saving(FListStatus, TUniListStatus::lsSaving);
    try {
      // The bytes are complete before the callback runs, so what it changes in the tree does not
      // get into this file. It runs with the status lsSaving, so a save of this list from inside
      // it is refused as busy. If it throws, the file is not written.
      const std::vector<std::uint8_t> bytes = TListStreamCodec::Encode(*this, aUsePacker, *version);
      if (FBeforeDirectSaveToFile) FBeforeDirectSaveToFile(this);
      persistence::SaveBytesToFileAtomically(aFileName, bytes);
    } catch (const std::exception& e) {
      failure = FormatUniMessage(kFileWriteFailed, {aFileName}) + kLineBreak + e.what();
    }
  }
  // Reported only after the scope above has closed: ReportUniError may raise, and by then the list
  // has its former status back.
  if (failure.empty()) return true;
  ReportUniError<EUniListWriteError>(failure);
  return false;
}

bool TUniversalList::SaveTo_ExternMemoryStream(core::TMemoryStream& aExternStream, bool aUsePacker,
                                               const std::string& aPasswort, int aSaveToVersion) {
  const auto version = CheckSave(FListStatus, aSaveToVersion, aPasswort);
  if (!version) return false;
  std::string failure;
  {
    TStatusScope saving(FListStatus, TUniListStatus::lsSaving);
    try {
      // Encode has to return before the assignment happens, so an exception in it leaves the
      // caller's stream with its old contents.
      aExternStream = core::TMemoryStream(TListStreamCodec::Encode(*this, aUsePacker, *version));
    } catch (const std::exception& e) {
      failure = std::string(kStreamWriteFailed) + kLineBreak + e.what();
    }
  }
  if (failure.empty()) return true;
  ReportUniError<EUniListWriteError>(failure);
  return false;
}

// Can be called on any list of a tree and saves the whole tree from its top list, under the name
// stored there. Without such a name it returns false and shows no message. The 0 asks for the
// current version.
bool TUniversalList::SaveTo_DefaultFile(bool aUsePacker, const std::string& aPasswort) {
  TUniversalList* top = TopList();
  if (top->FFileName.empty()) return false;
  return top->SaveTo_File(top->FFileName, aUsePacker, aPasswort, false, 0);
}

// The result of the save is not passed on: when a failure is shown and not raised, the caller gets
// an empty vector. SaveTo_OleVariantEx returns the success separately.
std::vector<std::uint8_t> TUniversalList::SaveTo_OleVariant(bool aUsePacker, const std::string& aPasswort,
                                                            int aSaveToVersion) {
  std::vector<std::uint8_t> bytes;
  SaveTo_OleVariantEx(bytes, aUsePacker, aPasswort, aSaveToVersion);
  return bytes;
}

bool TUniversalList::SaveTo_OleVariantEx(std::vector<std::uint8_t>& aBytes, bool aUsePacker,
                                         const std::string& aPasswort, int aSaveToVersion) {
  core::TMemoryStream stream;
  if (!SaveTo_ExternMemoryStream(stream, aUsePacker, aPasswort, aSaveToVersion)) return false;
  // Reached only after a successful save, so aBytes keeps its former contents on failure.
  aBytes = stream.Bytes();
  return true;
}

bool TUniversalList::LoadFrom_File(const std::string& aFileName, const std::string& aPasswort, bool aSaveFileName) {
  std::int16_t version = 0;
  return LoadFrom_FileEx(aFileName, aPasswort, aSaveFileName, version);
}

bool TUniversalList::LoadFrom_FileEx(const std::string& aFileName, const std::string& aPasswort, bool aSaveFileName,
                                     std::int16_t& aStreamVersion) {
  std::error_code ec;
  // The error_code overload does not throw for a path that cannot be examined; such a path, like a
  // folder, is reported as not found.
  if (!std::filesystem::is_regular_file(aFileName, ec)) {
    ReportUniError<EUniListReadError>(FormatUniMessage(kFileNotFound, {aFileName}));
    return false;
  }
  if (FListStatus == TUniListStatus::lsLoading || FListStatus == TUniListStatus::lsSaving) {
    ReportUniError<EUniListReadError>(kBusy);
    return false;
  }
  if (aSaveFileName) FFileName = aFileName;
  int code = 0;
  std::string message;
  {
    TStatusScope loading(FListStatus, TUniListStatus::lsLoading);
    // The old contents go only here. A missing file or a busy list returns further up and leaves
    // the list as it was.
    Clear();
    try {
      core::TMemoryStream stream(ReadFileBytes(aFileName));
      UnpackInPlace(stream);
      // A failure comes back from Decode as a code, while reading and unpacking throw. Both ways
      // put the line with the file name in front of the reason, and an exception gets the code -5.
      code = TListStreamCodec::Decode(stream, *this, !aPasswort.empty(), aStreamVersion, message);
      // The header's and the body's reasons name no file: the message says which one it was.
      if (code != 0) message = FormatUniMessage(kFileReadFailed, {aFileName}) + kLineBreak + message;
    } catch (const std::exception& e) {
      Clear();
      code = -5;
      message = FormatUniMessage(kFileReadFailed, {aFileName}) + kLineBreak + e.what();
    }
  }
  if (code == 0) return true;
  TListStreamCodec::ReportLoadError(code, message);
  return false;
}

bool TUniversalList::LoadFrom_ExternMemoryStream(core::TMemoryStream& aExternStream, const std::string& aPasswort,
                                                 bool aModifyStreamAllowed) {
  if (FListStatus == TUniListStatus::lsLoading || FListStatus == TUniListStatus::lsSaving) {
    ReportUniError<EUniListReadError>(kBusy);
    return false;
  }
  int code = 0;
  std::string message;
  {
    TStatusScope loading(FListStatus, TUniListStatus::lsLoading);
    std::optional<core::TMemoryStream> copy;
    // Loading moves the stream's position and swaps packed bytes for unpacked ones. Unless the
    // caller allows that, it happens to a copy; allowing it saves the memory for a second stream.
    if (!aModifyStreamAllowed) copy.emplace(aExternStream.Bytes());
    code = TListStreamCodec::Load(copy ? *copy : aExternStream, *this, !aPasswort.empty(), message);
  }
  if (code == 0) return true;
  TListStreamCodec::ReportLoadError(code, message);
  return false;
}

// Returns the code of Decode, 0 for success, after reporting any other value. The bytes go into a
// stream of their own, so unpacking does not alter aBytes.
int TUniversalList::LoadFrom_OleVariant(const std::vector<std::uint8_t>& aBytes, const std::string& aPasswort) {
  int code = 0;
  std::string message;
  {
    TStatusScope loading(FListStatus, TUniListStatus::lsLoading);
    core::TMemoryStream stream(aBytes);
    code = TListStreamCodec::Load(stream, *this, !aPasswort.empty(), message);
  }
  if (code != 0) TListStreamCodec::ReportLoadError(code, message);
  return code;
}

// Hands out the file's bytes as they are: nothing is unpacked or decoded, and this list's contents
// stay untouched. A packed file stays packed, which LoadFrom_OleVariant recognises by itself.
// aErrorCode is 0 on success, -1 for a missing file or a busy list, and -2 when reading fails.
std::vector<std::uint8_t> TUniversalList::CopyUniListFile_ToOleVariant(const std::string& aFileName,
                                                                       std::int32_t& aErrorCode) {
  aErrorCode = -1;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(aFileName, ec)) {
    ReportUniError<EUniListReadError>(FormatUniMessage(kFileNotFound, {aFileName}));
    return {};
  }
  if (FListStatus == TUniListStatus::lsLoading || FListStatus == TUniListStatus::lsSaving) {
    ReportUniError<EUniListReadError>(kBusy);
    return {};
  }
  std::string failure;
  try {
    std::vector<std::uint8_t> bytes = ReadFileBytes(aFileName);
    aErrorCode = 0;
    return bytes;
  } catch (const std::exception& e) {
    failure = FormatUniMessage(kFileReadFailed, {aFileName}) + kLineBreak + e.what();
  }
  // Set before the report, because ReportUniError may raise and the caller would otherwise still
  // see -1.
  aErrorCode = -2;
  ReportUniError<EUniListReadError>(failure);
  return {};
}

}  // namespace cad::object
