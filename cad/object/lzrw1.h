#pragma once
// The stream packer: a whole stream into a packed stream with an 8-byte header ("WRZL" + LZRW1/KH
// blocks, or "!HZL" + one LZH bit stream) and back.
//
//   offset 0  4 bytes  identifier "WRZL" or "!HZL"
//   offset 4  4 bytes  unpacked size, unsigned 32-bit little-endian
//   offset 8  body     "WRZL": per 32768 input bytes a block (u16 packed length m, then m bytes);
//                      the last block holds fewer bytes, an empty one is 01 00 80.
//                      "!HZL": the LZH bit stream of the whole input.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "cad/object/lzh.h"
#include "cad/object/lzrw1_kh.h"
#include "core/base/enums.h"
#include "core/base/memory_stream.h"

namespace cad::object {

SUITE_ENUM(TCompressMode, Good, Fast, Auto)

/// Every failure of Compress, Decompress and Advise; the texts begin "Packer - ".
class ELzrw1Exception : public std::runtime_error {
 public:
  explicit ELzrw1Exception(const std::string& aMessage) : std::runtime_error(aMessage) {}
};

namespace lzrw1_text {
inline constexpr const char* NoMemory = "Packer - Es ist nicht genügend Speicher vorhanden!";
inline constexpr const char* CompressSize = "Packer - Fehler bei Größenbestimmung des Eingabestreames!";
inline constexpr const char* AdviseSize = "Packer - Größe des Eingabestreames konnte nicht ermittelt werden!";
inline constexpr const char* NoInput = "Packer - Eingabestream konnte nicht erstellt werden!";
inline constexpr const char* NoOutput = "Packer - Ausgabestream konnte nicht erstellt werden!";
inline constexpr const char* AdviseSeek = "Packer - Eingabestream konnte nicht initialisiert werden!";
inline constexpr const char* AdviseRead = "Packer - Lesefehler des Eingabestreames!";
inline constexpr const char* BadStart = "Packer - Eingabestream hat ungültigen Dateibeginn!";
inline constexpr const char* Read = "Packer - Fehler beim Einlesen des Streames!";
inline constexpr const char* ReadLzrw1KH = " (LZRW1/KH)";
inline constexpr const char* ReadLZH = " (LZH)";
inline constexpr const char* Write = "Packer - Feher beim Schreiben des Streames!";
inline constexpr const char* SizeMismatch = "Packer - Orginalgröße und gepackte Größe stimmen nicht überein!";
}  // namespace lzrw1_text

class Tlzrw1 {
 public:
  Tlzrw1() = default;

  /// Source; not owned. Compress reads it from its position to its end.
  core::TMemoryStream* InputStream = nullptr;
  /// Destination; not owned. Written at its position and cut behind the written bytes.
  core::TMemoryStream* OutputStream = nullptr;
  TCompressMode CompressMode = TCompressMode::Good;
  /// Percentage below which Advise chooses Fast.
  int Threshold = 40;

  /// Packs the input into the output and returns the bytes written, header included. The header
  /// records the input's total size, so callers position the input at its start.
  std::int64_t Compress();
  /// Unpacks the packed stream at the input's position and returns the bytes written.
  std::int64_t Decompress();
  /// Fast or Good for the current input, from two sample blocks; the input's position stays.
  TCompressMode Advise();

  // Every failure raises ELzrw1Exception; the output then holds exactly what it held before.

 private:
  TLZH FLZH;
  TLZR FLZR;
};

}  // namespace cad::object
