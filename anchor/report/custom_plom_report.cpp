/*
 * Report bodies are put together here from named blocks. Each Add_ method opens one sub-report of
 * the module "Common", fills its static texts or declares its data fields, and returns the
 * sub-report so that the caller can place it in a container. Where a block only declares fields,
 * the rows are added afterwards by the caller. Disclaimer and picture files go through a path
 * check first, and a file that fails it leaves the report without that part instead of stopping
 * it.
 */
#include "anchor/report/custom_plom_report.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "anchor/report/text_lines.h"
#include "app/anchor_utils.h"
#include "app/language_resources.h"
#include "platform/directories.h"

namespace anchor::report {

using cad::object::TUniversalObject;

namespace {

// The module name has to match the library's template module, since AddCommon looks up each block
// of this class under it.
constexpr const char* kCommon = "Common";

/// The checked path of aFile inside aFolder (relative names below the folder, absolute ones
/// only when they lie inside it); empty otherwise.
std::string ResolveInside(const std::string& aFolder, const std::string& aFile) {
  namespace fs = std::filesystem;
  // A relative name goes straight to ResolveInstalledFile. An absolute one is first turned into a
  // name relative to the folder, so both kinds end in the same check.
  const fs::path file(aFile);
  if (!file.is_absolute()) return app::TAnchorUtils::ResolveInstalledFile(aFolder, aFile);
  std::error_code ec;
  // The error_code overload keeps a missing folder from throwing; the file then counts as not
  // found.
  const fs::path folder = fs::canonical(aFolder, ec);
  if (ec) return {};
  // Purely lexical step: with the folder /opt/app/Doc, the name /opt/app/Doc/a/../b.rtf becomes
  // b.rtf. The result is empty when no relative path can be formed, for instance between different
  // roots.
  const fs::path relative = file.lexically_normal().lexically_relative(folder);
  if (relative.empty()) return {};
  return app::TAnchorUtils::ResolveInstalledFile(aFolder, relative.string());
}

// Leaving a file out is not an error for the report, so this log line is the only trace of it.
void LogLeftOut(const std::string& aWhat, const std::string& aFile, const char* aWhy) {
  std::clog << "Report: " << aWhat << " \"" << aFile << "\" left out: " << aWhy << '\n';
}

}  // namespace

TCustomPlomReport::TCustomPlomReport(QWidget* aDrawingPanelParent, const std::string& aDLLPath)
    : TCustomReport(aDrawingPanelParent, aDLLPath),
      FDocumentDirectory(app::TAnchorUtils::GetDirectoryDoc()),
      FImagesDirectory(platform::ProgramDirectory() + "Images/") {}

// The pipe calls that follow in the Add_ methods name no sub-report, so keep them after this call
// and before the next block is opened.
TUniversalObject* TCustomPlomReport::AddCommon(const char* aSubReportName) {
  return Pipe().AddSubReport(kCommon, aSubReportName);
}

TUniversalObject* TCustomPlomReport::Add_H1(const std::string& text) {
  TUniversalObject* result = AddCommon("SubReport_H1");
  Pipe().SetStaticText("H1_Text", text);
  return result;
}

TUniversalObject* TCustomPlomReport::Add_H2(const std::string& text) {
  TUniversalObject* result = AddCommon("SubReport_H2");
  Pipe().SetStaticText("H2_Text", text);
  return result;
}

TUniversalObject* TCustomPlomReport::Add_Formel(const std::string& formel) {
  TUniversalObject* result = AddCommon("SubReport_Formel");
  Pipe().SetFormel("Formel_Bild", formel);
  return result;
}

TUniversalObject* TCustomPlomReport::Add_Eingabewerte() {
  TUniversalObject* result = AddCommon("SubReport_Eingabewerte");
  TPipeDataContainer& pipe = Pipe();
  // AddValues passes a row without field names, so the order of these calls is the order of its
  // texts. It matches a TReportRow: heading, label, symbol, value, unit.
  pipe.AddField("Eingabewerte_Header", TFieldDataType::dtText);
  pipe.AddField("Eingabewerte_Label", TFieldDataType::dtText);
  pipe.AddField("EingabeWerte_Formel", TFieldDataType::dtFormula);
  pipe.AddField("Eingabewerte_Wert", TFieldDataType::dtText);
  pipe.AddField("Eingabewerte_Einheit", TFieldDataType::dtText);
  return result;
}

TUniversalObject* TCustomPlomReport::Add_EingabewerteHor() {
  TUniversalObject* result = AddCommon("SubReport_EingabewerteHor");
  TPipeDataContainer& pipe = Pipe();
  // Declares the five left fields first and then the five right ones, so one row holds ten texts:
  // the left half at positions 1 to 5, the right half at 6 to 10. Unlike Add_Eingabewerte there is
  // no heading field; the headings are static texts from Set_HeaderEingabewerteHor.
  for (const char* side : {"Links", "Rechts"}) {
    const std::string s = side;
    pipe.AddField("EingabewerteHor_Label" + s, TFieldDataType::dtText);
    pipe.AddField("EingabeWerteHor_Formel" + s, TFieldDataType::dtFormula);
    pipe.AddField("EingabewerteHor_Wert" + s, TFieldDataType::dtText);
    pipe.AddField("EingabewerteHor_Einheit" + s, TFieldDataType::dtText);
    pipe.AddField("EingabewerteHor_WertText" + s, TFieldDataType::dtText);
  }
  return result;
}

void TCustomPlomReport::Set_HeaderEingabewerteHor(const std::string& leftHeader, const std::string& rightHeader) {
  Pipe().SetStaticText("EingabewerteHor_UeberschriftLinks", leftHeader);
  Pipe().SetStaticText("EingabewerteHor_UeberschriftRechts", rightHeader);
}

TUniversalObject* TCustomPlomReport::Add_Hinweise(const std::string& hinweisText) {
  TUniversalObject* result = AddCommon("SubReport_Hinweise");
  // The notes are a data row, not a static value.
  Pipe().AddField("Hinweise_Text", TFieldDataType::dtText);
  // The single value belongs to the single field declared just before; a second field would need a
  // second text here.
  Pipe().AddValues({hinweisText});
  return result;
}

TUniversalObject* TCustomPlomReport::Add_NachweisOk() {
  TUniversalObject* result = AddCommon("SubReport_NachweisOk");
  Pipe().SetStaticText("NachweisOk_Label", app::GetLanguageText(20000052));
  return result;
}

TUniversalObject* TCustomPlomReport::Add_NachweisNichtOk() {
  TUniversalObject* result = AddCommon("SubReport_NachweisNichtOk");
  Pipe().SetStaticText("NachweisNichtOk_Label", app::GetLanguageText(20000051));
  return result;
}

TUniversalObject* TCustomPlomReport::Add_NachweisTabelle() {
  TUniversalObject* result = AddCommon("SubReport_NachweisTabelle");
  // The fields are numbered from 1, giving NachweisTabelle_Wert1 to NachweisTabelle_Wert6. A table
  // row therefore has room for six texts, and the column heads are set separately by the sink that
  // writes the table.
  for (int i = 1; i <= 6; ++i) Pipe().AddField("NachweisTabelle_Wert" + std::to_string(i), TFieldDataType::dtText);
  return result;
}

TUniversalObject* TCustomPlomReport::Add_PageBreak() { return AddCommon("SubReport_PageBreak"); }

TUniversalObject* TCustomPlomReport::Add_Disclaimer(const std::string& fileDisclaimer) {
  TUniversalObject* result = AddCommon("SubReport_Disclaimer");
  // Having no disclaimer is a normal case: the block is returned without text and nothing is
  // logged. The other early exits also return the block, so the caller can add it to a container
  // without a test.
  if (fileDisclaimer.empty()) return result;
  // The name comes from the product database: a web address or a path out of the
  // documentation folder is never opened.
  if (fileDisclaimer.find("://") != std::string::npos) {
    LogLeftOut("disclaimer", fileDisclaimer, "a web address is no document file");
    return result;
  }
  const std::string path = ResolveInside(FDocumentDirectory, fileDisclaimer);
  if (path.empty()) {
    LogLeftOut("disclaimer", fileDisclaimer, "no regular file inside the documentation folder");
    return result;
  }
  std::error_code ec;
  // The size is tested before reading, so a huge file never gets into memory. The limit is
  // exclusive: 1048575 bytes are read, 1048576 are not.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size >= kMaxDisclaimerSize) {
    LogLeftOut("disclaimer", fileDisclaimer, "larger than 1 MiB");
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has failbit set without eofbit and ends here, instead of
  // producing an empty disclaimer.
  if (!in.good() && !in.eof()) {
    LogLeftOut("disclaimer", fileDisclaimer, "cannot be read");
    return result;
  }
  std::string text;
  // Line ends are made uniform: whatever SplitLines returns, each line, the last one included,
  // goes out with CR LF.
  for (const std::string& line : SplitLines(DecodeTextFile(bytes))) text += line + "\r\n";
  Pipe().SetStaticText("Disclaimer_RTF", text);
  return result;
}

TUniversalObject* TCustomPlomReport::Add_ProduktInfo(const std::string& title, const TPicture* aPicture) {
  TUniversalObject* result = AddCommon("SubReport_ProduktInfo");
  TPipeDataContainer& pipe = Pipe();
  pipe.SetStaticText("ProduktInfo_Titel", title);
  if (aPicture) pipe.SetStaticPicture("ProduktInfo_Bild", aPicture);
  // Only the labels are set here, by language text number; the product's values beside them are
  // left to the caller.
  static constexpr std::pair<const char*, int> kLabels[] = {
      {"ProduktInfo_MaterialLabel", 20000092},          {"ProduktInfo_TypLabel", 20000118},
      {"ProduktInfo_BohrverfahrenLabel", 20000874},     {"ProduktInfo_ZulassungLabel", 20000128},
      {"ProduktInfo_BohrlochtiefeLabel", 20000027},     {"ProduktInfo_BohrernenndurchmesserLabel", 20000026},
      {"ProduktInfo_hefLabel", 20000069},
  };
  for (const auto& [component, id] : kLabels) pipe.SetStaticText(component, app::GetLanguageText(id));
  return result;
}

TUniversalObject* TCustomPlomReport::Add_Projektdaten() {
  TUniversalObject* result = AddCommon("SubReport_Projektdaten");
  for (const char* field : {"Projektdaten_Title", "Projektdaten_Label", "Projektdaten_Memo", "Projektdaten_BigMemo"})
    Pipe().AddField(field, TFieldDataType::dtText);
  return result;
}

void TCustomPlomReport::Set_Picture(const std::string& componentName, const std::string& filePicture) {
  // Only a plain name: the picture must be one of the installation's own.
  if (filePicture.empty() || filePicture.find_first_of("/\\") != std::string::npos ||
      filePicture.find("..") != std::string::npos)
    return;
  // A plain name can still be missing from the folder. This and an unreadable image both return
  // without a log entry, and the component keeps whatever it had.
  const std::string path = app::TAnchorUtils::ResolveInstalledFile(FImagesDirectory, filePicture);
  if (path.empty()) return;
  const QImage image(QString::fromStdString(path));
  if (image.isNull()) return;
  // RGB32 has no alpha channel, so transparency is gone from here on. A logo that needs a certain
  // background has to be composed on it beforehand, as GraphicToBitmap does.
  const TPicture picture = BitmapPicture(image.convertToFormat(QImage::Format_RGB32));
  Pipe().SetStaticPicture(componentName, &picture);
}

}  // namespace anchor::report
