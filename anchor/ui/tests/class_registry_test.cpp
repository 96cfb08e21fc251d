// The class registry: the latest registration wins, arguments need a registration.

#include "anchor/ui/class_registry.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "anchor/ui/page_forms.h"
#include "anchor/ui/tests/ui_env.h"

namespace anchor::ui {
namespace {

// Checks a registry that maps a type to a factory and builds objects from a list of std::any
// arguments. The small types here tell by Kind() or Value which factory ran. Registrations are
// static and outlast a test, so a test that registers a type has to unregister it.
struct TBase {
  virtual ~TBase() = default;
  virtual int Kind() const { return 0; }
};
struct TFirst : TBase {
  int Kind() const override { return 1; }
};
struct TSecond : TBase {
  explicit TSecond(int aValue) : Value(aValue) {}
  int Kind() const override { return 2; }
  int Value;
};
// Never registered, so the 7 proves that Construct falls back to default construction.
struct TPlain {
  int Value = 7;
};

TEST(ClassRegistry, TheLaterRegistrationWinsAndGetsTheArguments) {
  TClassRegistry::Register<TBase>([](const TValueArray&) { return std::make_unique<TFirst>(); });
  EXPECT_EQ(TClassRegistry::Construct<TBase>()->Kind(), 1);
  TClassRegistry::Register<TBase>(
      [](const TValueArray& a) { return std::make_unique<TSecond>(std::any_cast<int>(a.at(0))); });
  const auto second = TClassRegistry::Construct<TBase>({std::any(42)});
  EXPECT_EQ(second->Kind(), 2);
  EXPECT_EQ(static_cast<TSecond&>(*second).Value, 42);
  // An argument of the wrong type is a failed conversion, not a wrong object.
  EXPECT_THROW(TClassRegistry::Construct<TBase>({std::any(std::string("x"))}), std::bad_any_cast);
  // Without this, a later Construct<TBase> in the same process would still reach the TSecond
  // factory and its a.at(0).
  TClassRegistry::Unregister<TBase>();
}

TEST(ClassRegistry, WithoutRegistrationAPlainObjectAndArgumentsRaise) {
  EXPECT_EQ(TClassRegistry::Construct<TPlain>()->Value, 7);
  try {
    TClassRegistry::Construct<TPlain>({std::any(1)});
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    // The message holds the full type name, so moving or renaming TPlain changes the expected
    // text.
    EXPECT_STREQ(e.what(), "TClassRegistry.Construct: No type registered for anchor::ui::(anonymous namespace)::TPlain");
  }
}

TEST(ClassRegistry, TheResultPageIsRegisteredWithItsOwner) {
  test::EnsureApplication();
  // std::any_cast needs the exact type: a bare nullptr would be stored as std::nullptr_t and fail
  // like the 3 below.
  const auto page = TClassRegistry::Construct<TfrmResult>({std::any(static_cast<QWidget*>(nullptr))});
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->parent(), nullptr);
  EXPECT_THROW(TClassRegistry::Construct<TfrmResult>({std::any(3)}), std::bad_any_cast);
}

}  // namespace
}  // namespace anchor::ui
