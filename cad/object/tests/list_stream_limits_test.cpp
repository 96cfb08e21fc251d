// The list stream against hostile input: a packed stream stating more than the named cap on the
// unpacked size is refused before anything is unpacked, quickly and in little memory.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cad/object/list_stream.h"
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

}  // namespace
}  // namespace cad::object
