#pragma once
// The input pages walk the rows of their page values (app::PageValues(), TPageValue::Objects):
// each row names the objects of its page that bind, caption and show it.

#include <functional>

class QWidget;

namespace app {
class TCustomAnchorEditors;
struct TPageValue;
enum class TValuePage;
}  // namespace app

namespace anchor::ui {

/// The object of aPage that a row names; nullptr for a name that is none (nullptr, or no
/// object of the page).
QWidget* PageObject(const QWidget& aPage, const char* aName);
/// Binds the editor of a page value by its kind: a number field to its value
/// (BindPageValue), a tick box to its choice as 1 or 0, a list to its choice by the data of
/// its items (which the page fills itself, before the editors are filled), a spin edit through
/// the binder's InitCxSpinEdit. False when the page has no editor the row could bind.
bool BindPageEditor(app::TCustomAnchorEditors& aEditors, const QWidget& aPage, const app::TPageValue& aRow);
/// A page's own binding of an editor; false leaves the editor to BindPageEditor.
using TOwnBinding = std::function<bool(const app::TPageValue& aRow, QWidget* aEditor)>;
/// BindPageEditor for every value of the page, but those aOwn binds itself.
void BindPageEditors(app::TCustomAnchorEditors& aEditors, const QWidget& aPage, app::TValuePage aKind,
                     const TOwnBinding& aOwn = {});
/// The captions of the page's values: a label's or a tick box's text (PageValueCaption), a
/// formula's text (the load's formula by the case's design method).
void SetPageValueCaptions(const QWidget& aPage, app::TValuePage aKind);
/// Shows what each value of the page names as shown exactly when the case uses it.
void ShowUsedPageValues(const QWidget& aPage, app::TValuePage aKind);
/// Whether a row shows: its row of a page group, or else the widget itself, not hidden.
bool IsRowShown(QWidget* aRow);
/// After a change of aTag elsewhere (the scene edits and toggles values while their editors are
/// not in use): when the scene edits or toggles that value, the editors of the page that show
/// its member show it again. aReplaceTyped: a refused text the editor held goes when the value
/// it shows changed.
void ShowChangedSceneValue(app::TCustomAnchorEditors& aEditors, const QWidget& aPage, app::TValuePage aKind,
                           int aTag, bool aReplaceTyped);



}  // namespace anchor::ui
