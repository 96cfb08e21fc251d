#pragma once
// The editor binder of the anchor program's pages: an editor's report becomes the project's
// change flow. The tag of the editor is stored as the project's LastChangedItem; when the page
// writes the new value into the design case it calls Modified, and the project queues the tag
// as the change code that reaches the main window and the pages.
//
// A page ties each of its editors to one value of the design case, either by overriding
// EditorChanged (calling this class's first) or with a binding: Fill puts the model's value
// into the editor silently, Apply writes the editor's value into the model when the two differ
// and tells whether it wrote.

#include <QString>

#include <functional>
#include <map>
#include <string>

#include "app/forms/custom_editors.h"
#include "core/base/tolerance.h"

namespace app {

class TAnchorPosition;
class TAnchorProject;

class TCustomAnchorEditors : public TCustomEditors {
  Q_OBJECT

 public:
  struct TEditorBinding {
    std::function<void()> Fill;
    std::function<bool()> Apply;
  };

  using TCustomEditors::TCustomEditors;

  /// Changed of the project := true, which queues LastChangedItem as a user action.
  void Modified() override;
  /// The project's LastChangedItem := aTag. When the editor has a binding, its value then
  /// goes into the design case and, when that changed it, Modified follows.
  void EditorChanged(int aTag) override;
  /// EditorChanged with the sender's tag.
  virtual void ControlChanged(QObject* aSender);

  /// The data module's current design case; nullptr without one.
  TAnchorPosition* GetCurrentPosition() const;
  /// The data module's project; nullptr without one.
  TAnchorProject* GetProject() const;

  /// Binds the editor with aTag (replacing an earlier binding of the tag).
  void Bind(int aTag, TEditorBinding aBinding);
  bool IsBound(int aTag) const { return FBindings.count(aTag) != 0; }
  /// Fills every bound editor from the design case, in tag order, without a handler running.
  /// Bindings run only while a project with a current design case exists.
  void FillEditors() const;
  /// Fills the editor bound with aTag, as FillEditors does.
  void FillEditor(int aTag) const;

  /// A binding from four accessors: the editor's value, filling the editor silently, the
  /// model's value and writing the model. Values compare with the system's tolerance for
  /// numbers and exactly otherwise.
  template <class T>
  void BindEditor(int aTag, std::function<T()> aEditorValue, std::function<void(const T&)> aFillEditor,
                  std::function<T()> aModelValue, std::function<void(const T&)> aSetModelValue);

  // The usual editors; the tag is the one the editor carries.
  void BindValue(const TcxCurrencyEditProxy& aProxy, std::function<double()> aModelValue,
                 std::function<void(const double&)> aSetModelValue);
  void BindValue(const TcxSpinEditProxy& aProxy, std::function<double()> aModelValue,
                 std::function<void(const double&)> aSetModelValue);
  void BindChecked(const TcxCheckBoxProxy& aProxy, std::function<bool()> aModelValue,
                   std::function<void(const bool&)> aSetModelValue);
  void BindChecked(QCheckBox* aCheckBox, std::function<bool()> aModelValue,
                   std::function<void(const bool&)> aSetModelValue);
  void BindItemIndex(const TcxComboBoxProxy& aProxy, std::function<int()> aModelValue,
                     std::function<void(const int&)> aSetModelValue);
  void BindItemIndex(const TcxImageComboBoxProxy& aProxy, std::function<int()> aModelValue,
                     std::function<void(const int&)> aSetModelValue);
  void BindText(QLineEdit* aEdit, std::function<std::string()> aModelValue,
                std::function<void(const std::string&)> aSetModelValue);
  void BindText(TcxMemo* aMemo, std::function<std::string()> aModelValue,
                std::function<void(const std::string&)> aSetModelValue);
  /// Binds a number editor to its page value (PageValueOf(aTag)): the tag, the number format
  /// and unit of the value, its limits in the case's unit system and its member, and fills the
  /// editor. An editor of a tag without a number row is only given its tag.
  TcxCurrencyEditProxy BindPageValue(TcxCurrencyEdit* aEdit, int aTag);

  void BindDate(TcxDateEdit* aDateEdit, std::function<persistence::TDate()> aModelValue,
                std::function<void(const persistence::TDate&)> aSetModelValue);

 private:
  bool HasModel() const;

  std::map<int, TEditorBinding> FBindings;
};

/// The binder of a page of the page values (app/project/page_values.h): a change queues the
/// change codes its value's row names (NoticeCodes) after the tag.
class TPageValueEditors : public TCustomAnchorEditors {
  Q_OBJECT
 public:
  using TCustomAnchorEditors::TCustomAnchorEditors;
  void Modified() override;
};

namespace detail {
inline bool SameEditorValue(double a, double b) { return core::SameValue(a, b); }
template <class T>
bool SameEditorValue(const T& a, const T& b) {
  return a == b;
}
}  // namespace detail

template <class T>
void TCustomAnchorEditors::BindEditor(int aTag, std::function<T()> aEditorValue,
                                      std::function<void(const T&)> aFillEditor, std::function<T()> aModelValue,
                                      std::function<void(const T&)> aSetModelValue) {
  TEditorBinding binding;
  binding.Fill = [aFillEditor, aModelValue] { aFillEditor(aModelValue()); };
  binding.Apply = [aEditorValue, aModelValue, aSetModelValue] {
    const T value = aEditorValue();
    if (detail::SameEditorValue(value, aModelValue())) return false;
    aSetModelValue(value);
    return true;
  };
  Bind(aTag, std::move(binding));
}

}  // namespace app
