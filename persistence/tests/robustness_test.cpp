// Damaged input through the readers: truncated, corrupted and random text and bytes, plain and
// compressed, through both back ends. Every outcome is false, a loaded object, or an exception
// of the persistence layer or a conversion error; a failed load leaves the target as it was.
// Bounded and seeded, so each run is the same.

#include <gtest/gtest.h>

#include <random>

#include "persistence/backend/persist_json.h"
#include "test_classes.h"

namespace persistence {
namespace {

using namespace testunit;

TDrawing MakeDrawing() {
  TDrawing d;
  d.FMain->FName = "main";
  d.FMain->FKinds = {TShapeKind::skLine};
  d.FMain->FId = *core::TryStringToGUID("{00000001-0002-0003-0405-060708090A0B}");
  d.FMain->FCreated = TDateTime(43497.5);
  auto c = std::make_unique<TCircle>();
  c->FRadius = 2;
  d.FShapes->Add(std::move(c));
  d.FShapes->Add(std::make_unique<TShape>());
  d.FValues->Add(1.5);
  d.FIds = {1, 2, 3};
  d.FMatrix = {{1}, {2, 3}};
  auto graphic = std::make_unique<TRawGraphic>();
  graphic->FData = {1, 2, 3, 4};
  d.FPicture.Graphic = std::move(graphic);
  return d;
}

std::string Text(const TDrawing& d) { return TPersist_Json().Object_SaveToJsonString(d); }

// One load of aInput into a fresh drawing by every reader; a load that does not succeed must
// leave the drawing as it was.
void LoadEverywhere(const std::string& aInput, const std::string& aOriginal, int& aLoaded) {
  TPersistInstanceOptions create = DefaultInstanceOptions;
  create.PersistInstanceCreate = TPersistInstanceCreate::picCreateIfNil;
  const TPersistInstanceOptions* options[] = {&DefaultInstanceOptions, &create};
  const TPersist_Json platform;
  const TPersist_Json_Jdo library;
  const _TPersist_Json_Abstract* backends[] = {&platform, &library};
  for (const _TPersist_Json_Abstract* backend : backends) {
    for (int viaStream = 0; viaStream < 2; ++viaStream) {
      TDrawing target = MakeDrawing();
      bool ok = false;
      try {
        if (viaStream) {
          TMemoryStream stream(aInput.data(), aInput.size());
          ok = backend->Object_LoadFromStream(stream, target, *options[aLoaded % 2]);
        } else {
          ok = backend->Object_LoadFromJsonString(aInput, target, *options[aLoaded % 2]);
        }
      } catch (const Exception&) {
        ok = false;
      } catch (const EConvertError&) {
        ok = false;
      }
      if (ok) ++aLoaded;
      else ASSERT_EQ(Text(target), aOriginal) << "a failed load changed the target";
    }
  }
}

TEST(Robustness, DamagedInputThroughEveryReader) {
  const TDrawing source = MakeDrawing();
  const std::string original = Text(source);
  TMemoryStream compressedStream;
  TPersist_Json().Object_SaveToStream(source, compressedStream, DefaultInstanceOptions,
                                      {TPersistSaveCompressed::pscCompressed, TPersistSaveOutput::psoCompact});
  const std::string compressed(compressedStream.Bytes().begin(), compressedStream.Bytes().end());
  const std::string pretty = TPersist_Json().Object_SaveToJsonString(
      source, DefaultInstanceOptions, {TPersistSaveCompressed::pscUncompressed, TPersistSaveOutput::psoPrettyPrint});

  std::mt19937 random(20240601);
  int loaded = 0, tried = 0;
  auto run = [&](const std::string& input) {
    ++tried;
    LoadEverywhere(input, original, loaded);
  };

  // Every prefix of the compressed form and a spread of prefixes of the texts.
  for (std::size_t n = 0; n < compressed.size(); ++n) run(compressed.substr(0, n));
  for (std::size_t n = 0; n < original.size(); n += 3) run(original.substr(0, n));
  for (std::size_t n = 0; n < pretty.size(); n += 17) run(pretty.substr(0, n));

  const std::string seeds[] = {original, pretty, compressed};
  const char tokens[] = "{}[]:,\"\\0123456789.eE-+tfnul \r\n\t@";
  for (int i = 0; i < 1500; ++i) {
    std::string input = seeds[i % 3];
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !input.empty(); ++e) {
      const std::size_t pos = random() % input.size();
      switch (random() % 4) {
        case 0: input[pos] = static_cast<char>(random() % 256); break;
        case 1: input[pos] = tokens[random() % (sizeof tokens - 1)]; break;
        case 2: input.erase(pos, 1 + random() % 8); break;
        default: input.insert(pos, 1, tokens[random() % (sizeof tokens - 1)]); break;
      }
    }
    run(input);
  }
  for (int i = 0; i < 200; ++i) {
    std::string input(random() % 64, '\0');
    for (char& c : input) c = static_cast<char>(random() % 256);
    if (i % 2) input.insert(0, "\xDC\x7F\x41\x02", 4);
    run(input);
  }
  // Type names that name the wrong classes, values of the wrong kinds.
  const std::string hostile[] = {
      "{\"FShapes\":{\"@Items\":[{\"@Type\":\"TestUnit.TDrawing\"}]}}",
      "{\"FOptional\":{\"@Type\":\"TestUnit.TItemNone\",\"FRadius\":\"x\"}}",
      "{\"FMain\":{\"FId\":\"{not-a-guid}\"}}",
      "{\"FMain\":{\"FColor\":\"#12\"}}",
      "{\"FMain\":{\"FKind\":1e300}}",
      "{\"FVector\":[1,2,3,4],\"FIds\":[1e300,-1e300,null,true]}",
      "{\"FPicture\":{\"ImageData\":\"data:;base64,!!!!\"}}",
      "{\"FMatrix\":[[256,-1,1.5],[\"a\"],{}],\"FValues\":{\"@Items\":{}}}",
  };
  for (const std::string& input : hostile) run(input);

  EXPECT_GT(tried, 2000);
  EXPECT_GT(loaded, 0);  // some damaged texts are still JSON objects
}

}  // namespace
}  // namespace persistence
