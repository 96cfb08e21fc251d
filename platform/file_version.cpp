/*
 * Reads the version straight from the ELF section table with bounded file reads, so the file is
 * never loaded or run. ReadFileVersion goes from the header to the section table, then to the
 * section name table, and searches the names for the version section. Each offset and size comes
 * from the file and is checked before it is used.
 */
#include "platform/file_version.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr char kSectionName[] = ".suite_version";

bool ReadAt(std::ifstream& in, std::uint64_t offset, void* dst, std::size_t size, std::uint64_t fileSize) {
  // Subtracting avoids the overflow of offset + size: with fileSize 100, offset 96 and size 8, 8 >
  // 4 refuses the read.
  if (offset > fileSize || size > fileSize - offset) return false;
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(dst), static_cast<std::streamsize>(size));
  return static_cast<std::size_t>(in.gcount()) == size;
}

}  // namespace

std::optional<std::array<std::uint16_t, 4>> ReadFileVersion(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uint64_t fileSize = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;

  // Only the 64-bit little-endian form is built here; anything else has no version for us.
  Elf64_Ehdr eh;
  if (!ReadAt(in, 0, &eh, sizeof eh, fileSize)) return std::nullopt;
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_ident[EI_DATA] != ELFDATA2LSB)
    return std::nullopt;
  if (eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shnum == 0 || eh.e_shstrndx >= eh.e_shnum)
    return std::nullopt;
  // Tested before the vector is sized, so a short file claiming 65535 sections causes no large
  // allocation.
  if (eh.e_shoff > fileSize || std::uint64_t(eh.e_shnum) * sizeof(Elf64_Shdr) > fileSize - eh.e_shoff)
    return std::nullopt;

  std::vector<Elf64_Shdr> sections(eh.e_shnum);
  if (!ReadAt(in, eh.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr), fileSize))
    return std::nullopt;
  const Elf64_Shdr& strtab = sections[eh.e_shstrndx];
  // Caps the name table at 16 MiB, because its buffer is allocated before ReadAt compares the size
  // with the file.
  if (strtab.sh_size > (1u << 24)) return std::nullopt;
  std::vector<char> names(strtab.sh_size);
  if (!ReadAt(in, strtab.sh_offset, names.data(), names.size(), fileSize)) return std::nullopt;

  for (const Elf64_Shdr& s : sections) {
    if (s.sh_name >= names.size()) continue;
    const std::size_t maxLen = names.size() - s.sh_name;
    // A name without a terminator inside the table is skipped; strcmp would otherwise run past the
    // buffer.
    if (strnlen(&names[s.sh_name], maxLen) == maxLen) continue;
    if (std::strcmp(&names[s.sh_name], kSectionName) != 0) continue;
    if (s.sh_type == SHT_NOBITS || s.sh_size < 4 * sizeof(std::uint16_t)) return std::nullopt;
    std::array<std::uint16_t, 4> v{};
    if (!ReadAt(in, s.sh_offset, v.data(), sizeof v, fileSize)) return std::nullopt;
    return v;
  }
  return std::nullopt;
}

}  // namespace platform
