// The checked resolver of installed files and the product documents found through it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/anchor_utils.h"
#include "model/records/dokument.h"
#include "model/records/land.h"
#include "platform/guid.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder tree under the temp directory, named with a fresh GUID so that
// concurrent runs don't share files. Inside it, "doc" plays the installed folder, and everything
// beside it must stay out of reach.
class DocumentPath : public ::testing::Test {
 protected:
  DocumentPath() {
    FRoot = fs::temp_directory_path() / ("doc-test-" + platform::CreateGuidText());
    fs::create_directories(FRoot / "doc/sub");
    // "doc2" begins with the text "doc", so a resolver that merely compared path prefixes as
    // strings would accept "../doc2/other.pdf".
    fs::create_directories(FRoot / "doc2");
    std::ofstream(FRoot / "doc/manual.pdf") << "x";
    std::ofstream(FRoot / "doc/sub/de.pdf") << "x";
    std::ofstream(FRoot / "doc2/other.pdf") << "x";
    std::ofstream(FRoot / "secret.txt") << "x";
    // Two links lie inside "doc": this one leads out of it and must be refused, the next leads to
    // a file within and resolves to that target.
    fs::create_symlink(FRoot / "secret.txt", FRoot / "doc/link.pdf");
    fs::create_symlink(FRoot / "doc/manual.pdf", FRoot / "doc/inside.pdf");
  }
  ~DocumentPath() override {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(FRoot, ec);
  }
  std::string Doc() const { return (FRoot / "doc").string(); }
  fs::path FRoot;
};

TEST_F(DocumentPath, OnlyRegularFilesInsideTheFolderResolve) {
  struct TCase {
    const char* Path;
    const char* Expected;  // below FRoot; nullptr: refused
  };
  const TCase cases[] = {{"manual.pdf", "doc/manual.pdf"},
                         {"sub/../manual.pdf", "doc/manual.pdf"},
                         {"inside.pdf", "doc/manual.pdf"},
                         {"sub/de.pdf", "doc/sub/de.pdf"},
                         {"../secret.txt", nullptr},
                         {"../doc2/other.pdf", nullptr},
                         {"link.pdf", nullptr},
                         {"sub", nullptr},
                         {"missing.pdf", nullptr},
                         {"", nullptr}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    // The expected path is made canonical because the temp directory may itself be reached through
    // a link; a nullptr becomes the empty string that stands for a refusal.
    const std::string expected = c.Expected ? fs::canonical(FRoot / c.Expected).string() : "";
    EXPECT_EQ(TAnchorUtils::ResolveInstalledFile(Doc(), c.Path), expected);
  }
  // An absolute path is refused even though it names a file inside the folder.
  EXPECT_EQ(TAnchorUtils::ResolveInstalledFile(Doc(), (FRoot / "doc/manual.pdf").string()), "");
}

TEST_F(DocumentPath, TheDocumentInTheLanguageElseItsFirstFile) {
  // Files are matched by the language's family.
  model::TSprachFamilie de_family, en_family, fr_family;
  model::TSprache german, english;
  german.SetSprachfamilie(&de_family);
  english.SetSprachfamilie(&en_family);
  model::TDokumentDatei en, de, outside;
  en.SetPfad("manual.pdf");
  en.SetSprache(&english);
  de.SetPfad("sub/de.pdf");
  de.SetSprache(&german);
  outside.SetPfad("../secret.txt");
  outside.SetSprache(&german);
  model::TDokumentNummer manual, escape;
  manual.SetDokumentTyp(model::TDokumentType::dtZulassung);
  manual.AddDokumentDatei(&en);
  // The German file is added second, so finding it shows the language decided and not the order.
  manual.AddDokumentDatei(&de);
  model::TDokumentNummerList list;
  EXPECT_EQ(TAnchorUtils::GetDocument(list, model::TDokumentType::dtZulassung, &german, Doc()), "");
  list.Add(&manual);
  const auto type = model::TDokumentType::dtZulassung;
  EXPECT_EQ(TAnchorUtils::GetDocument(list, type, &german, Doc()), fs::canonical(FRoot / "doc/sub/de.pdf").string());
  model::TSprache french;
  french.SetSprachfamilie(&fr_family);
  // No file has the French family, so the first one added, "manual.pdf", is the answer.
  EXPECT_EQ(TAnchorUtils::GetDocument(list, type, &french, Doc()), fs::canonical(FRoot / "doc/manual.pdf").string());
  model::TDokumentNummerList bad;
  escape.SetDokumentTyp(type);
  escape.AddDokumentDatei(&outside);
  bad.Add(&escape);
  // The language matches here, but the stored path leaves the folder, so the result is empty.
  EXPECT_EQ(TAnchorUtils::GetDocument(bad, type, &german, Doc()), "");
}

}  // namespace
}  // namespace app
