#pragma once
// TfrmVelkAnchorMain: the window the program really creates. Upper-case bold tabs as wide as
// their captions, country defaults applied when the user picks a country, the country's flag on
// the languages it represents, project files of the previous generation, and the product-range
// export (Ctrl+Shift+R: its ribbon button stays hidden). TfrmResultAccess, the result page it
// registers, adds the country's web site to the document menu.

#include <QDateTime>
#include <QString>

#include <memory>
#include <string>

#include "anchor/ui/frm_anchor_main.h"
#include "anchor/ui/frm_result.h"

class QAction;
class QToolButton;

namespace model {
class TFamilieList;
class TProduktPaletteList;
class TProduktpalette;
}  // namespace model

namespace anchor::ui {

class TCountryDefaults;

class TfrmResultAccess : public TfrmResult {
  Q_OBJECT
 public:
  explicit TfrmResultAccess(QWidget* aOwner = nullptr);
  ~TfrmResultAccess() override;
  /// The base's menus, then a separator and the link of the stored country (the fallback row's
  /// when the country is not in the table); a row without a valid web address adds no link.
  void InitDocuments() override;
  const TCountryDefaults& CountryDefaults() const { return *FCountryDefaults; }

 private:
  std::unique_ptr<TCountryDefaults> FCountryDefaults;
};

class TfrmVelkAnchorMain : public TfrmAnchorMain {
  Q_OBJECT
 public:
  /// Registers TfrmResultAccess for the result page before the pages are made.
  TfrmVelkAnchorMain(QWidget* aOwner, QStringList aArguments = {}, std::unique_ptr<IMainDialogs> aDialogs = {});
  ~TfrmVelkAnchorMain() override;

  QWidget* pnlTop = nullptr;
  QAction* actProductRangeInfo = nullptr;
  QToolButton* btnProductRangeInfo = nullptr;

  void AfterCreate() override;
  void FormResize(QObject* aSender) override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;
  void UpdateCountryButton() override;
  void UpdateLanguageButton() override;
  void CountryItemClick(QAction* aEntry) override;
  /// Writes Velk_Anchor_Ranges.txt, opens it, then Velk_Anchor_Products.txt and opens it; a
  /// failure is shown and ends the command.
  void actProductRangeInfoExecute(QObject* aSender);

 protected:
  /// The project's own format, else the previous generation's.
  model::TLoadProjectStatus LoadProjectFile(const QString& aFileName) override;

 private:
  QAction* FProductRangeSlot = nullptr;  // the ribbon's place of btnProductRangeInfo
};

// ------------------------------------------------------------------ the product-range export

inline constexpr const char* kRangesFileName = "Velk_Anchor_Ranges.txt";
inline constexpr const char* kProductsFileName = "Velk_Anchor_Products.txt";

/// The ranges sorted by name without regard to letter case (stable for equal names).
void SortProduktpalettenByName(model::TProduktPaletteList& aRanges);
/// "name (first country, its translated name)"; both country names empty without a country.
std::string RangeLine(const model::TProduktpalette& aRange);
/// The two files' texts: time stamp, empty line, then per range (per family) its line and one
/// "- " line per family (range) it is offered in, and an empty line; every line ended by CR LF.
std::string ProductRangesText(const model::TProduktPaletteList& aRanges, const model::TFamilieList& aFamilies,
                              const QDateTime& aNow);
std::string ProductsText(const model::TProduktPaletteList& aRanges, const model::TFamilieList& aFamilies,
                         const QDateTime& aNow);
/// The user's own folder of the export: $XDG_RUNTIME_DIR, else a folder of this user with mode
/// 0700 in the temporary directory (made when missing). Throws std::runtime_error when the
/// folder is not a directory of this user that only this user may enter.
QString ProductRangeFolder();
/// Replaces aFileName by the bytes through the atomic writer (a link there is replaced, never
/// followed). Throws std::runtime_error with the system's reason.
void WriteTextFileAtomically(const QString& aFileName, const std::string& aText);

}  // namespace anchor::ui
