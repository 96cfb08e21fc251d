/*
 * Ties the filter controls to the current design case's filter and turns document paths and host
 * names into checked URLs. The init methods copy the filter into the controls silently, so that
 * filling them does not count as an edit. The two change handlers go the other way: they stop when
 * control and filter already agree, otherwise write the filter, call Modified and then queue the
 * follow-up changes. The address functions share no state with the editors and report a refusal
 * through an empty result.
 */
#include "anchor/ui/result_editors.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

#include "app/anchor_utils.h"
#include "app/forms/control_tag.h"
#include "app/language_resources.h"
#include "app/project/anchor_position.h"
#include "app/project/anchor_project.h"
#include "app/project/filter.h"

namespace anchor::ui {

namespace {

// The four check boxes and their flags of the filter.
struct TFlag {
  int Tag;
  const bool& (app::TFilter::*Get)() const;
  void (app::TFilter::*Set)(const bool&);
};
// Both directions of the binding read this table, so a flag's box is shown and written through the
// same row.
constexpr std::array<TFlag, 4> kFlags = {{
    {kFilterMechanical, &app::TFilter::IsMechanical, &app::TFilter::SetIsMechanical},
    {kFilterAdhesive, &app::TFilter::IsAdhesive, &app::TFilter::SetIsAdhesive},
    {kFilterRebar, &app::TFilter::IsRebar, &app::TFilter::SetIsRebar},
    {kFilterThreadedRod, &app::TFilter::IsThreadedRod, &app::TFilter::SetIsThreadedRod},
}};

// Gives nullptr for a control that is no flag, such as kFilterDiameterUnit.
const TFlag* FlagOf(int aTag) {
  for (const TFlag& f : kFlags)
    if (f.Tag == aTag) return &f;
  return nullptr;
}

}  // namespace

app::TFilter* TResultEditors::Filter() const {
  app::TAnchorPosition* position = GetCurrentPosition();
  return position ? &position->Filter() : nullptr;
}

app::TcxCheckBoxProxy TResultEditors::InitCxCheckBox(app::TcxCheckBoxProxy aProxy, int aTag) {
  TCustomAnchorEditors::InitCxCheckBox(aProxy, aTag);
  const TFlag* flag = FlagOf(aTag);
  if (app::TFilter* filter = Filter(); flag && filter) SilentCheck_Box(aProxy, (filter->*flag->Get)());
  return aProxy;
}

void TResultEditors::InitFilterDiameterUnit(app::TcxComboBox* aComboBox, int aTag) {
  InitCxComboBox(aComboBox, aTag);
  if (!aComboBox) return;
  {
    // The first entry added to an empty combo becomes the current one; unblocked, listeners would
    // take that for a choice by the user.
    const QSignalBlocker blocker(aComboBox);
    aComboBox->clear();
    aComboBox->addItem(QString::fromStdString(app::GetLanguageText(20000175)),
                       static_cast<int>(model::TAnchorDiameterType::adFractional));
    aComboBox->addItem(QString::fromStdString(app::GetLanguageText(20000176)),
                       static_cast<int>(model::TAnchorDiameterType::adMetric));
  }
  // The entry is found by its stored enum value, so the order of the entries does not matter.
  if (app::TFilter* filter = Filter())
    SilentSetItemIndex_Combo(aComboBox, aComboBox->findData(static_cast<int>(filter->DiameterType())));
}

void TResultEditors::cxCheckBoxClick(QObject* aSender) {
  TCustomAnchorEditors::cxCheckBoxClick(aSender);
  const TFlag* flag = FlagOf(app::GetTag(aSender));
  auto* box = qobject_cast<QCheckBox*>(aSender);
  app::TFilter* filter = Filter();
  if (!flag || !box || !filter || box->isChecked() == (filter->*flag->Get)()) return;
  (filter->*flag->Set)(box->isChecked());
  Modified();
  if (app::TAnchorProject* project = GetProject()) project->QueueNotifyChange(15);
}

void TResultEditors::cxComboBoxPropertiesChange(QObject* aSender) {
  TCustomAnchorEditors::cxComboBoxPropertiesChange(aSender);
  auto* combo = qobject_cast<QComboBox*>(aSender);
  app::TFilter* filter = Filter();
  // Without a selection currentData would convert to 0, which is a real diameter series, so a
  // negative index must stop here.
  if (app::GetTag(aSender) != kFilterDiameterUnit || !combo || !filter || combo->currentIndex() < 0) return;
  const auto value = static_cast<model::TAnchorDiameterType>(combo->currentData().toInt());
  if (value == filter->DiameterType()) return;
  filter->SetDiameterType(value);
  Modified();
  if (app::TAnchorProject* project = GetProject()) {
    project->QueueNotifyChange(23);
    project->QueueNotifyChange(15);
  }
}

// ------------------------------------------------------------------ document addresses

std::optional<QUrl> DocumentAddress(const std::string& aPfad, const std::string& aDirectoryDoc) {
  // A web address is told by its first four letters, in this letter case only.
  if (aPfad.rfind("http", 0) == 0) {
    // Anything that starts with these letters is never tried as a file: "httpinfo.pdf" has no
    // scheme and gives nullopt.
    const QUrl url(QString::fromStdString(aPfad), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty()) return url;
    return std::nullopt;
  }
  const std::string resolved = app::TAnchorUtils::ResolveInstalledFile(aDirectoryDoc, aPfad);
  if (resolved.empty()) return std::nullopt;
  const QFileInfo file(QString::fromStdString(resolved));
  static const QStringList kExtensions = {"pdf", "html", "htm", "txt", "rtf"};
  // Only the last suffix counts, in either letter case: "A.PDF" passes, "a.pdf.exe" does not.
  if (!file.isFile() || file.isExecutable() || !kExtensions.contains(file.suffix().toLower())) return std::nullopt;
  return QUrl::fromLocalFile(file.absoluteFilePath());
}

QUrl CountryLinkAddress(const QString& aHost) {
  // Labels of letters, digits and inner hyphens, at most 63 each and 253 in all.
  static const QRegularExpression kHost(
      QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
  // A label is one character, or two outer ones with up to 61 between them, which makes 63.
  // "docs-1" matches; "-docs", an empty text and anything with a slash or colon do not.
  if (!kHost.match(aHost).hasMatch()) return {};
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(aHost, QUrl::StrictMode);
  url.setPath(QStringLiteral("/"));
  // setHost returns no result, so a refused host shows only here.
  return url.isValid() && !url.host().isEmpty() ? url : QUrl();
}

}  // namespace anchor::ui
