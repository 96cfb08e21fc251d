// The list stream against hostile input: a packed stream stating more than the named cap on the
// unpacked size is refused before anything is unpacked, quickly and in little memory; the
// counts a nested stream states reserve no more room in all than the stream could hold.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "cad/object/list_stream.h"
#include "cad/object/property_list.h"
#include "cad/object/tests/measured_child.h"
#include "cad/object/tests/object_test_support.h"
#include "cad/object/tests/packer_samples.h"
#include "cad/object/universal_object.h"

namespace cad::object {
namespace {

using testing::ObjectModelTest;
using TBytes = std::vector<std::uint8_t>;
using namespace samples;

// 64 MiB = 64 * 1048576 = 67108864 bytes.
constexpr std::uint32_t kCap = 67108864;
static_assert(kMaxUnpackedListStreamSize == kCap);

std::string TooLarge(const std::string& aStated) {
  return "Die gepackte Liste gibt eine Größe von " + aStated + " Bytes an; mehr als 64 MiB werden nicht entpackt.";
}

class ListStreamLimitsTest : public ObjectModelTest {
 protected:
  std::filesystem::path WriteFile(const std::string& aName, const TBytes& aBytes) {
    const auto file = FDir / aName;
    std::filesystem::create_directories(FDir);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(aBytes.data()), std::streamsize(aBytes.size()));
    return file;
  }
  ~ListStreamLimitsTest() override {
    std::error_code ec;
    std::filesystem::remove_all(FDir, ec);
  }
  std::filesystem::path FDir = std::filesystem::temp_directory_path() / ("list_stream_limits_" + std::to_string(::getpid()));
};

// The stated size sits at offset 4 for both packer kinds. Up to the cap a stream is unpacked
// (these bodies then fail on their own); one byte above it nothing is, whatever the body holds.
TEST_F(ListStreamLimitsTest, StatedSizeAboveTheCapIsRefusedBeforeUnpacking) {
  const char* const read = lzrw1_text::Read;
  struct TCase {
    const char* Name;
    TBytes Packed;
    std::string Text;
  };
  const std::vector<TCase> cases = {
      {"WRZL at the cap, body ends after one block", Concat({Header("WRZL", kCap), Hex("26 00"), ZeroBlock()}), read},
      {"!HZL at the cap, body of four bytes", Concat({Header("!HZL", kCap), Hex("00 00 00 00")}), read},
      {"WRZL cap + 1, no body", Header("WRZL", kCap + 1), TooLarge("67108865")},
      {"!HZL cap + 1, no body", Header("!HZL", kCap + 1), TooLarge("67108865")},
      // 2^30 = 1073741824: the 32768 blocks of the file below, here only 16 of them.
      {"WRZL 1 GiB of zero blocks", ZeroBlocks(1u << 30, 16), TooLarge("1073741824")},
      {"!HZL 4 GiB - 1", Concat({Header("!HZL", 0xFFFFFFFF), Hex("00 00 00 00")}), TooLarge("4294967295")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TUniversalList list;
    list.NewItem(-1, 0, 1, "vorher");
    EXPECT_EQ(list.LoadFrom_OleVariant(c.Packed, ""), -5);
    EXPECT_EQ(LastText(), c.Text);
    EXPECT_EQ(list.Count(), 0);
    // The stream given for unpacking in place stays as it was when refused.
    core::TMemoryStream stream(c.Packed);
    EXPECT_FALSE(list.LoadFrom_ExternMemoryStream(stream, "", true));
    EXPECT_EQ(LastText(), c.Text);
    EXPECT_EQ(stream.Bytes(), c.Packed);
  }
}

// The files of zero blocks that would unpack to 1 and 4 GiB: each is refused with the file's name
// and the reason, in a child limited to 64 MiB above its start.
TEST_F(ListStreamLimitsTest, FilesOfZeroBlocksAreRefusedQuicklyInLittleMemory) {
  for (const auto& c : kGigabyteZeroBlockFiles) {
    SCOPED_TRACE(c.Name);
    const auto file = WriteFile(std::string(c.Name) + ".uni", ZeroBlocks(c.Stated, c.Blocks));
    ASSERT_EQ(std::filesystem::file_size(file), c.FileSize);
    const auto run = testing::RunInMeasuredChild({64 << 20, 10.0}, [&] {
      TUniversalList list;
      const bool loaded = list.LoadFrom_File(file.string(), "", false);
      return std::string(loaded ? "loaded" : "refused") + "|" + LastText();
    });
    EXPECT_EQ(run.Stopped, "");
    EXPECT_EQ(run.Output, "refused|Die Daten der Datei >" + file.string() + "< wurden nicht ordnungsgemäß geladen.\r\n" +
                              TooLarge(c.StatedText));
    // Refused from the stated size, before anything is unpacked: a tenth of a second of
    // processor time is far more than that takes, also under the sanitizers.
    testing::ExpectQuickAndSmall(run, c.Name, 64 << 20, 0.1);
  }
}

// A plain stream of aLevels lists nested through their one object each: every list states
// 2^31 - 1 objects, and with aRefLists every object has an empty reference list stating as many
// entries. Zeros fill it up to aSize bytes; the reader never reads past the top list's end.
TBytes NestedStatingMaxCounts(int aLevels, bool aRefLists, std::size_t aSize) {
  constexpr std::int32_t kStated = 0x7FFFFFFF;
  core::TMemoryStream s;
  core::WriteLE<std::uint8_t>(s, 1);
  core::WriteLE<std::uint32_t>(s, kListSignature);
  core::WriteLE<std::uint8_t>(s, 0);   // no password
  core::WriteLE<std::uint32_t>(s, 0);  // its check value
  core::WriteLE<std::int16_t>(s, kUniListVersion);
  for (int level = 0; level < aLevels; ++level) {
    // The list record: tag, LastUpdate, UpdateNr, protection, ZuordnungNr, count.
    core::WriteLE<std::uint8_t>(s, kTagListStart);
    core::WriteLE<double>(s, 0);
    core::WriteLE<std::int16_t>(s, 0);
    core::WriteLE<std::uint8_t>(s, 0);
    core::WriteLE<std::int32_t>(s, 0);
    core::WriteLE<std::int32_t>(s, kStated);
    // The object's fixed fields: empty name, ID, ID2, TypID, SortOrder, ObjectStatus, two
    // image indexes, LastUpdate, UpdateNr, SecurityValue, ZuordnungNr, StatusDef, ParentID,
    // ParentID2, ServerInfo.
    core::WriteLE<std::uint8_t>(s, kTagObjectStart);
    core::WriteLE<std::int32_t>(s, 0);
    core::WriteLE<std::int32_t>(s, -1 - level);
    core::WriteLE<std::uint8_t>(s, 0);
    for (int i = 0; i < 3; ++i) core::WriteLE<std::int32_t>(s, i == 0 ? 1 : 0);
    core::WriteLE<std::uint16_t>(s, 0);
    core::WriteLE<std::uint16_t>(s, 0);
    core::WriteLE<double>(s, 0);
    core::WriteLE<std::int16_t>(s, 0);
    for (int i = 0; i < 4; ++i) core::WriteLE<std::int32_t>(s, 0);
    core::WriteLE<std::uint8_t>(s, 0);
    core::WriteLE<std::uint8_t>(s, 0);
    if (aRefLists) {
      core::WriteLE<std::uint8_t>(s, kTagRefList);
      core::WriteLE<std::uint8_t>(s, kTagShortPropertyListStart);
      core::WriteLE<std::int32_t>(s, kStated);
      core::WriteLE<std::uint8_t>(s, kTagShortPropertyListEnd);
    }
  }
  for (int level = 0; level < aLevels; ++level) {
    core::WriteLE<std::uint8_t>(s, kTagObjectEnd);
    core::WriteLE<std::uint8_t>(s, kTagListEnd);
  }
  TBytes bytes = s.Bytes();
  bytes.resize(aSize, 0);
  return bytes;
}

// The lists of a loaded nested tree, the top one first.
std::vector<const TUniversalList*> NestedLists(const TUniversalList& aTop) {
  std::vector<const TUniversalList*> lists;
  for (const TUniversalList* l = &aTop; l; l = l->Count() == 1 ? l->Get(0)->ChildList() : nullptr)
    lists.push_back(l);
  return lists;
}

// The file: 16 MiB of which 200 lists nested as deep as the reader follows, each stating
// 2^31 - 1 objects. Each list once reserved what the bytes left could hold, 16777216 / 40 =
// 419430 slots of 8 bytes (3.4 MB), at each level: 0.67 GB of address space for one file
// (with the reference lists, 16777216 / 2 slots more per level: 13 GB). Now the lists of one
// read share the bytes of the stream: 419430 slots in all, and one object each grows its list
// to 4 by the rule, so the capacities add up to at most 419430 + 4 * 200 + 4 * 200 (lists,
// reference lists). The address space the loaded tree holds is measured in a child.
TEST_F(ListStreamLimitsTest, NestedListsReserveNoMoreThanTheStreamCanHold) {
  constexpr std::size_t kSize = 16u << 20;
  constexpr int kLevels = 200;
  constexpr std::int64_t kBound = std::int64_t(kSize) / 40 + 8 * kLevels;
  for (bool refLists : {false, true}) {
    SCOPED_TRACE(refLists ? "with reference lists" : "lists only");
    const auto file = WriteFile(refLists ? "nested_refs.uni" : "nested.uni", NestedStatingMaxCounts(kLevels, refLists, kSize));
    const auto run = testing::RunInMeasuredChild({256 << 20, 60.0}, [&] {
      const std::int64_t before = testing::detail::StatusKiB("VmSize");
      TUniversalList list;
      if (!list.LoadFrom_File(file.string(), "", false)) return "refused|" + LastText();
      const std::int64_t held = (testing::detail::StatusKiB("VmSize") - before) << 10;
      std::int64_t capacities = 0;
      const auto lists = NestedLists(list);
      for (const TUniversalList* l : lists) {
        capacities += l->Capacity();
        if (const TPropertyList_Short* refs = l->Get(0)->Refs()) capacities += refs->Capacity();
      }
      return std::to_string(lists.size()) + "|" + std::to_string(capacities) + "|" + std::to_string(held) + "|" +
             std::to_string(Messages.size());
    });
    ASSERT_EQ(run.Stopped, "");
    const auto parts = [&] {
      std::vector<std::string> out;
      std::stringstream in(run.Output);
      for (std::string part; std::getline(in, part, '|');) out.push_back(part);
      return out;
    }();
    ASSERT_EQ(parts.size(), 4u) << run.Output;
    EXPECT_EQ(parts[0], std::to_string(kLevels));
    EXPECT_LE(std::stoll(parts[1]), kBound);
    EXPECT_EQ(parts[3], "0");  // no message
    // The slots themselves take 8 * 419430 bytes (3.4 MB); the rest is the reader's buffers,
    // which the sanitizer's quarantine keeps mapped after their release.
    EXPECT_LT(std::stoll(parts[2]), std::int64_t(64) << 20);
    const std::string name = refLists ? "nested with reference lists" : "nested";
    ::testing::Test::RecordProperty(name + " capacities", parts[1]);
    ::testing::Test::RecordProperty(name + " address space held bytes", parts[2]);
  }
}

// A reservation that fails is reported once for the whole read, not once for each level; the
// lists then grow by their rule and the tree loads.
TEST_F(ListStreamLimitsTest, AFailedReservationIsReportedOncePerRead) {
  const auto file = WriteFile("nested_refs.uni", NestedStatingMaxCounts(200, true, 1u << 20));
  detail::StorageGrowthProbe = [](std::size_t aSlots) {
    if (aSlots > 1000) throw std::bad_alloc();
  };
  TUniversalList list;
  const bool loaded = list.LoadFrom_File(file.string(), "", false);
  detail::StorageGrowthProbe = nullptr;
  EXPECT_TRUE(loaded) << LastText();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text, std::bad_alloc().what());
  EXPECT_EQ(NestedLists(list).size(), 200u);
}

}  // namespace
}  // namespace cad::object
