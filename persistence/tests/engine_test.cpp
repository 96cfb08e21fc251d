// The object walk: member order, "@Type", nested objects, creation, interceptors, checks and
// their messages, and round trips over the test class family.

#include <gtest/gtest.h>

#include "persistence/interceptors.h"
#include "persistence/persist.h"
#include "test_classes.h"

namespace testunit {

// Node for chains and cycles: FNext owns the following node, while FPeer is a plain reference that
// may be shared or point back. The walk follows both, so FPeer can lead it to an object it has
// already visited.
class TNode : public TObject {
 public:
  double FValue = 0;
  std::unique_ptr<TNode> FNext;
  TNode* FPeer = nullptr;
};
PERSIST_CLASS(TNode, "TestUnit", TObject) {
  d.Field("FValue", &TNode::FValue);
  d.Field("FNext", &TNode::FNext);
  d.Field("FPeer", &TNode::FPeer);
}

class TPlain : public TObject {
 public:
  int FA = 0;
};
PERSIST_CLASS(TPlain, "TestUnit", TObject) { d.Field("FA", &TPlain::FA); }

// Keys "a" and " b" need no member.
class TLenient : public TObject {
 public:
  int FA = 0;
};
PERSIST_CLASS(TLenient, "TestUnit", TObject) {
  d.Field("FA", &TLenient::FA);
  // The list is split at the comma without trimming, so the second exempt key is " b" with its
  // leading blank; a key "b" still counts as unused data.
  d.Attributes(persistence::DoNotValidateKeys("a, b"));
}

// Puts different attributes and property forms on otherwise similar members, so that a test can
// watch one rule at a time. FKept has an instance from the start; FCreated and FCreateInside start
// as null, which the tests on creation and exclusion need.
class TAttributed : public TObject {
 public:
  TAttributed() : FKept(std::make_unique<TPlain>()) {}
  int FRenamed = 0;
  int FRequiredless = 0;
  std::unique_ptr<TPlain> FKept;
  std::unique_ptr<TPlain> FCreated;
  std::unique_ptr<TNode> FCreateInside;
  int GetReadOnly() const { return 5; }
  const TPlain& GetPlain() const { return FPlainStore; }
  // Not registered as a field, so the walk reaches it only through the property Plain.
  TPlain FPlainStore;
};
PERSIST_CLASS(TAttributed, "TestUnit", TObject) {
  d.Field("FRenamed", &TAttributed::FRenamed, persistence::Persist("renamed"));
  d.Field("FRequiredless", &TAttributed::FRequiredless, persistence::DoNotValidate());
  d.Field("FKept", &TAttributed::FKept, persistence::Persist());
  d.Field("FCreated", &TAttributed::FCreated);
  d.Field("FCreateInside", &TAttributed::FCreateInside,
          persistence::PersistInstance(persistence::TPersistInstanceCreate::picCreateIfNil));
  d.Property("ReadOnly", &TAttributed::GetReadOnly);
  // The null setter makes the property read-only. Its own options switch to fields for the
  // instance behind it, because TPlain registers no properties and a walk over properties would
  // not find FA.
  d.Property("Plain", &TAttributed::GetPlain, nullptr,
             persistence::PersistInstance(persistence::TPersistInstanceData::pidFields));
}

// Its own constructor takes parameters; the parameterless one comes from an ancestor.
class TNeedsArguments : public TPlain {
 public:
  TNeedsArguments() = default;
  explicit TNeedsArguments(int a) { FA = a; }
};
PERSIST_CLASS(TNeedsArguments, "TestUnit", TPlain) {
  // The C++ class does have a parameterless constructor, but the registration declares that it has
  // none of its own. That gives CreateInstance the case where the nearest constructor takes
  // parameters and the usable one belongs to TPlain.
  d.NoOwnParameterlessConstructor();
  d.ConstructorWithParameters();
}

class TNoDefault : public TObject {
 public:
  explicit TNoDefault(int) {}
};
PERSIST_CLASS(TNoDefault, "TestUnit", TObject) { d.ConstructorWithParameters(); }

class THolder : public TObject {
 public:
  std::unique_ptr<TPlain> FItem;
  std::unique_ptr<TNoDefault> FNoDefault;
};
PERSIST_CLASS(THolder, "TestUnit", TObject) {
  d.Field("FItem", &THolder::FItem);
  d.Field("FNoDefault", &THolder::FNoDefault);
}

class IShapeSource {
 public:
  virtual ~IShapeSource() = default;
  virtual int Count() const = 0;
};
PERSIST_INTERFACE(IShapeSource, "TestUnit")

class TShapeSource : public TObject, public IShapeSource {
 public:
  int Count() const override { return 3; }
};
PERSIST_CLASS(TShapeSource, "TestUnit", TObject) { d.Implements<IShapeSource>(); }

class TWithInterface : public TObject {
 public:
  std::shared_ptr<IShapeSource> FSource;
  std::shared_ptr<IShapeSource> FNoSource;
};
PERSIST_CLASS(TWithInterface, "TestUnit", TObject) {
  d.Field("FSource", &TWithInterface::FSource, persistence::Persist());
  d.Field("FNoSource", &TWithInterface::FNoSource, persistence::Persist());
}

}  // namespace testunit

namespace persistence {
namespace {

using testing::kDefaultOptions;
using testing::Keys;
using testing::Load;
using testing::Save;
using testing::WithCreate;
using testing::WithTypeName;
using namespace testunit;

// FRadius belongs to TCircle and comes before the members of its base class TShape, so the key
// order follows the class chain upwards. Changing the order of registration changes the saved
// data. FindType ignores case in the name.
TEST(Walk, MembersInDeclarationOrderOwnClassFirst) {
  TCircle c;
  TPersist p;
  auto* root = Save(p, c);
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"FRadius", "FName", "FArea", "FKind", "FKinds", "FOrigin", "FId",
                                                  "FCreated", "FColor"}));
  auto* type = TypeOf<TCircle>();
  EXPECT_EQ(type->QualifiedName(), "TestUnit.TCircle");
  EXPECT_EQ(type->BaseType->QualifiedName(), "TestUnit.TShape");
  EXPECT_EQ(type->BaseType->BaseType->QualifiedName(), "System.TObject");
  EXPECT_EQ(FindType("testunit.tcircle"), type);
}

// The default options write no type name. With pitAlwaysSaveType "@Type" is the first key of the
// root, of a nested instance and of the list object, so a reader meets the class before the
// members; the list then keeps its items under "@Items".
TEST(Walk, TypeNamesOnlyWhereTheOptionsSay) {
  TDrawing d;
  TPersist p;
  auto* plain = Save(p, d);
  EXPECT_FALSE(plain->HasKey("@Type"));
  EXPECT_FALSE(plain->Get_Object("FMain")->HasKey("@Type"));

  auto* typed = Save(p, d, WithTypeName(TPersistInstanceTypeName::pitAlwaysSaveType));
  EXPECT_EQ(Keys(typed).front(), "@Type");
  EXPECT_EQ(typed->Get_String("@Type")->Value(), "TestUnit.TDrawing");
  EXPECT_EQ(Keys(typed->Get_Object("FMain")).front(), "@Type");
  EXPECT_EQ(typed->Get_Object("FShapes")->Get_String("@Type")->Value(),
            "TestUnit.TShapeList");
  EXPECT_EQ(Keys(typed->Get_Object("FShapes")), (std::vector<std::string>{"@Type", "@Items"}));
}

TEST(Walk, NilMembersAndExcludedNestedInstances) {
  TDrawing d;
  TPersist p;
  auto* root = Save(p, d);
  EXPECT_NE(root->Get_Null("FOptional"), nullptr);
  EXPECT_FALSE(root->HasKey("FSecret"));  // DoNotPersist

  // Excluding nested instances removes the key altogether, even for a null member that would
  // otherwise be written as null. FIds holds plain values, not an instance, and stays.
  TPersistInstanceOptions excluded = kDefaultOptions;
  excluded.PersistInstanceNested = TPersistInstanceNested::pinExcludeNestedInstances;
  auto* flat = Save(p, d, excluded);
  EXPECT_FALSE(flat->HasKey("FOptional"));
  EXPECT_FALSE(flat->HasKey("FMain"));
  EXPECT_TRUE(flat->HasKey("FIds"));

  TAttributed a;
  auto* withPersist = Save(p, a, excluded);
  EXPECT_TRUE(withPersist->HasKey("FKept"));  // Persist follows it anyway
  EXPECT_FALSE(withPersist->HasKey("FCreated"));
  EXPECT_TRUE(withPersist->HasKey("renamed"));
  EXPECT_FALSE(withPersist->HasKey("FRenamed"));
}

// The attribute works in both directions: FSecret is not saved, and a value for it in the data is
// ignored, so 1 stays instead of becoming 5.
TEST(Walk, DoNotPersistMemberIsUntouchedOnLoad) {
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Number("FSecret", 5);
  TDrawing d;
  d.FSecret = 1;
  Load(root, d);
  EXPECT_EQ(d.FSecret, 1);
}

TEST(Walk, NameConversionAndPropertySelection) {
  TPlain x;
  x.FA = 3;
  TPersist p;
  p.Options().fNameConversion = TPersistNameConversion::pncPascalCase_CamelCase;
  auto* root = Save(p, x);
  EXPECT_EQ(Keys(root), (std::vector<std::string>{"fA"}));
  EXPECT_EQ(TPersist::GetConvertedName("FGeometry", TPersistNameConversion::pncPascalCase_CamelCase), "fGeometry");
  EXPECT_EQ(TPersist::GetConvertedName("FGeometry", TPersistNameConversion::pncNone), "FGeometry");
}

// Loading treats the two read-only properties differently. A plain value has nowhere to go and is
// skipped; for a class property the getter yields an existing instance, and the values are loaded
// into that.
TEST(Walk, PropertiesOnLoad) {
  TAttributed a;
  TPersistInstanceOptions props = kDefaultOptions;
  props.PersistInstanceData = TPersistInstanceData::pidProperties;
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Number("ReadOnly", 9);  // not writable: skipped
  root->Add_Object("Plain")->Add_Number("FA", 4);  // a read-only class property: its instance is filled
  Load(root, a, props);
  EXPECT_EQ(a.GetReadOnly(), 5);
  EXPECT_EQ(a.FPlainStore.FA, 4);
}

// By default a null does not clear an existing instance. Once members are required, the same null
// counts as missing. For an instance member the message names the member's class, here TShape,
// while for a plain member such as FA in TPlain it names the class that holds it.
TEST(Walk, NullIntoAnExistingInstanceLeavesItUnchanged) {
  TDrawing d;
  d.FMain->FArea = 3;
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Null("FMain");
  Load(root, d);
  EXPECT_EQ(d.FMain->FArea, 3);

  p.Options().fValidation_AllFieldsOrPropsRequired = true;
  auto* root2 = p.CreateRootObject();
  root2->Add_Null("FMain");
  try {
    Load(root2, d);
    FAIL();
  } catch (const EMissingDataForFieldOrProp& e) {
    EXPECT_STREQ(e.what(),
                 "vOduruzodozu: Required field or prop is missing or of wrong type\r\n"
                 "Class: TestUnit.TShape\r\nField or property: FMain\r\nCurrent path: TestUnit.TDrawing: FMain");
  }
}

TEST(Walk, MissingKeyLeavesTheMemberUnlessRequired) {
  TPlain x;
  x.FA = 4;
  TPersist p;
  Load(p.CreateRootObject(), x);
  EXPECT_EQ(x.FA, 4);
  // The path's bottom entry stays for the engine's life, so a new engine for a new root.
  TPersist q;
  TAttributed a;
  q.Options().fValidation_AllFieldsOrPropsRequired = true;
  auto* root = q.CreateRootObject();
  root->Add_Number("renamed", 1);
  root->Add_Object("FKept");
  try {
    Load(root, a);
    FAIL();
  } catch (const EMissingDataForFieldOrProp& e) {
    // FRequiredless carries DoNotValidate, so FKept's FA is the first missing member.
    EXPECT_STREQ(e.what(),
                 "vOduruzodozu: Required field or prop is missing or of wrong type\r\n"
                 "Class: TestUnit.TPlain\r\nField or property: FA\r\nCurrent path: TestUnit.TAttributed: FKept.FA");
  }
}

TEST(Walk, RenamedKeyInTheTrace) {
  TAttributed a;
  TPersist p;
  p.Options().fValidation_AllFieldsOrPropsRequired = true;
  auto* root = p.CreateRootObject();
  // A text for an integer member has the wrong type, which the required check reports just like a
  // missing key. The message gives the member name with its alias, while the path keeps to the
  // member name.
  root->Add_String("renamed", "x");
  try {
    Load(root, a);
    FAIL();
  } catch (const EMissingDataForFieldOrProp& e) {
    EXPECT_STREQ(e.what(),
                 "vOduruzodozu: Required field or prop is missing or of wrong type\r\n"
                 "Class: TestUnit.TAttributed\r\nField or property: FRenamed alias renamed\r\n"
                 "Current path: TestUnit.TAttributed: FRenamed");
  }
}

TEST(Walk, CreateIfNilUsesTheTypeNamedInTheObject) {
  TPersist p;
  auto* root = p.CreateRootObject();
  auto* main = root->Add_Object("FOptional");
  main->Add_String("@Type", "TestUnit.TCircle");
  main->Add_Number("FRadius", 2);
  main->Add_Number("FArea", 1);
  TDrawing d;
  // FOptional is null in a new TDrawing, so the load creates it, and "@Type" takes precedence over
  // the declared class. FRadius is TCircle's own member, so its value also shows that the right
  // class was filled.
  Load(root, d, WithCreate(TPersistInstanceCreate::picCreateIfNil));
  ASSERT_NE(d.FOptional, nullptr);
  auto* circle = dynamic_cast<TCircle*>(d.FOptional.get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->FRadius, 2);
  EXPECT_EQ(circle->FArea, 1);

  // Without "@Type", or with a name that names no type: the declared type.
  main->Add_String("@Type", "TestUnit.TNoSuchShape");
  TDrawing d2;
  Load(root, d2, WithCreate(TPersistInstanceCreate::picCreateIfNil));
  ASSERT_NE(d2.FOptional, nullptr);
  EXPECT_EQ(dynamic_cast<TCircle*>(d2.FOptional.get()), nullptr);
  EXPECT_EQ(d2.FOptional->FArea, 1);

  p.Options().fDiag_TypeNotFound = true;
  TDrawing d3;
  try {
    Load(root, d3, WithCreate(TPersistInstanceCreate::picCreateIfNil));
    FAIL();
  } catch (const ETypeNotFound& e) {
    EXPECT_STREQ(e.what(), "vOduruzodozu: Type not found TestUnit.TNoSuchShape\r\nCurrent path: TestUnit.TDrawing: FOptional");
  }

  // Never created with picNeverCreate.
  TDrawing d4;
  // fDiag_TypeNotFound is still on for p, yet nothing is thrown: with creation off, the unknown
  // type name has no effect.
  Load(root, d4);
  EXPECT_EQ(d4.FOptional, nullptr);
}

TEST(Walk, TypeMappingsRenameOldTypeNames) {
  TPersist p;
  p.Register_TypeMapping("Old.TRound", "TestUnit.TCircle");
  p.Register_TypeMapping("TestUnit.TShape", "testunit.tshape");  // equal names: nothing registered
  // A name without a mapping comes back unchanged. Had the second registration been stored in
  // spite of the equal names, the result would be the lower-case testunit.tshape.
  EXPECT_EQ(p.GetMappedTypeName("TestUnit.TShape"), "TestUnit.TShape");
  EXPECT_EQ(p.GetMappedTypeName("Old.TRound"), "TestUnit.TCircle");
  auto* root = p.CreateRootObject();
  root->Add_Object("FOptional")->Add_String("@Type", "Old.TRound");
  TDrawing d;
  Load(root, d, WithCreate(TPersistInstanceCreate::picCreateIfNil));
  EXPECT_NE(dynamic_cast<TCircle*>(d.FOptional.get()), nullptr);
  // Global mappings are looked up at the time of the call, not copied into an engine: q exists
  // before the removal and no longer knows Old.TArc afterwards. Since they are shared by engines,
  // the removal also keeps this mapping out of other tests.
  TPersist::Register_Global_TypeMapping("Old.TArc", "TestUnit.TCircle");
  TPersist q;
  EXPECT_EQ(q.GetMappedTypeName("Old.TArc"), "TestUnit.TCircle");
  TPersist::Unregister_Global_TypeMapping("Old.TArc");
  EXPECT_EQ(q.GetMappedTypeName("Old.TArc"), "Old.TArc");
}

TEST(Walk, PersistInstanceOnAMemberGovernsItsContentsNotItsCreation) {
  TPersist p;
  auto* root = p.CreateRootObject();
  auto* inside = root->Add_Object("FCreateInside");
  inside->Add_Number("FValue", 1);
  inside->Add_Object("FNext")->Add_Number("FValue", 2);
  TAttributed a;
  Load(root, a);
  EXPECT_EQ(a.FCreateInside, nullptr);  // the holder's options say picNeverCreate

  a.FCreateInside = std::make_unique<TNode>();
  Load(root, a);
  EXPECT_EQ(a.FCreateInside->FValue, 1);
  ASSERT_NE(a.FCreateInside->FNext, nullptr);  // created inside by the member's options
  EXPECT_EQ(a.FCreateInside->FNext->FValue, 2);
}

TEST(Walk, UnusedDataListsTheKeys) {
  TPersist p;
  p.Options().fValidation_NoUnusedData = true;
  auto* root = p.CreateRootObject();
  root->Add_Number("FA", 1);
  root->Add_Number("X", 2);
  TPlain x;
  try {
    Load(root, x);
    FAIL();
  } catch (const EUnusedData& e) {
    EXPECT_STREQ(e.what(), "vOduruzodozu: Unused data\r\nKeys: X\r\nClass: TestUnit.TPlain\r\nCurrent path: TestUnit.TPlain");
  }
  auto* lenient = p.CreateRootObject();
  lenient->Add_Number("FA", 1);
  lenient->Add_Number("a", 1);
  lenient->Add_Number(" b", 1);
  TLenient l;
  EXPECT_NO_THROW(Load(lenient, l));
  lenient->Add_Number("b", 1);
  EXPECT_THROW(Load(lenient, l), EUnusedData);
}

// "@Type" and "@Items" match no member, so the loader itself has to count them as used; otherwise
// data written by Save would fail the check on the way back.
TEST(Walk, TypedRoundTripPassesTheUnusedDataCheck) {
  TDrawing d;
  d.FShapes->Add(std::make_unique<TCircle>());
  TPersist p;
  p.Options().fValidation_NoUnusedData = true;
  const auto options = WithTypeName(TPersistInstanceTypeName::pitAlwaysSaveType);
  auto* root = Save(p, d, options);
  TDrawing back;
  EXPECT_NO_THROW(Load(root, back, options));
}

// CreateInstance answers an unsuitable type with an empty result and throws when the matching
// diagnostic option is on, so a caller has to test the result before using it.
TEST(Create, ConstructorChoice) {
  TPersist p;
  EXPECT_NE(p.CreateInstance(TypeOf<TPlain>()).Get().Ptr, nullptr);
  EXPECT_FALSE(p.CreateInstance(TypeOf<TNoDefault>()));
  EXPECT_FALSE(p.CreateInstance(nullptr));
  EXPECT_FALSE(p.CreateInstance(TypeOf<TGraphic>()));  // abstract
  // The nearest constructor takes parameters; an ancestor's parameterless one is used silently.
  TOwnedInstance made = p.CreateInstance(TypeOf<TNeedsArguments>());
  ASSERT_TRUE(made);
  EXPECT_EQ(made.Get().Type, TypeOf<TNeedsArguments>());

  TPersist strict;
  strict.Options().fDiag_SuspiciousConstructorChain = true;
  try {
    strict.CreateInstance(TypeOf<TNeedsArguments>());
    FAIL();
  } catch (const ESuspiciousConstructorChain& e) {
    EXPECT_STREQ(e.what(),
                 "vOduruzodozu: Suspicious constructor used for TestUnit.TNeedsArguments\r\n"
                 "Used constructor from TPlain instead of TNeedsArguments");
  }
  strict.Options().fDiag_NoDefaultConstructor = true;
  try {
    strict.CreateInstance(TypeOf<TNoDefault>());
    FAIL();
  } catch (const ENoDefaultConstructor& e) {
    EXPECT_STREQ(e.what(), "vOduruzodozu: No default constructor found for TestUnit.TNoDefault");
  }
}

TEST(Create, MemberWithoutAParameterlessConstructorStaysEmpty) {
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Object("FNoDefault");
  root->Add_Object("FItem")->Add_Number("FA", 3);
  THolder h;
  Load(root, h, WithCreate(TPersistInstanceCreate::picCreateIfNil));
  EXPECT_EQ(h.FNoDefault, nullptr);
  ASSERT_NE(h.FItem, nullptr);
  EXPECT_EQ(h.FItem->FA, 3);
}

// TestUnit.TCircle is a known type, so the fallback to the declared type for unknown names does
// not apply, and a circle does not fit a TPlain member. This throws without a diagnostic option,
// and FItem stays null.
TEST(Create, ForeignTypeIntoAMemberIsAnInvalidCast) {
  TPersist p;
  auto* root = p.CreateRootObject();
  root->Add_Object("FItem")->Add_String("@Type", "TestUnit.TCircle");
  THolder h;
  EXPECT_THROW(Load(root, h, WithCreate(TPersistInstanceCreate::picCreateIfNil)), EInvalidCast);
  EXPECT_EQ(h.FItem, nullptr);
}

// The first entry names the root and is set off by a colon. Names after it are joined by dots, and
// an index follows its name in brackets without a dot. An empty path gives an empty text, so a
// message built outside a walk gets no path line.
TEST(Diagnostics, PathText) {
  TPersist p;
  EXPECT_EQ(p.Path_Print(), "");
  p.Path_Init("T");
  p.Path_Init("Other");  // only when the path is empty
  EXPECT_EQ(p.Path_Print(), "\r\nCurrent path: T");
  p.Path_Push("A");
  p.Path_Push("B");
  p.Path_Push(2);
  p.Path_Push("C");
  EXPECT_EQ(p.Path_Print(), "\r\nCurrent path: T: A.B[2].C");
  p.Path_Pop();
  EXPECT_EQ(p.Path_Print(), "\r\nCurrent path: T: A.B[2]");
}

TEST(Diagnostics, InfiniteLoopAfter500Visits) {
  // One object reached through 501 members within one operation.
  TNode shared;
  std::vector<std::unique_ptr<TNode>> chain;
  TNode root;
  TNode* last = &root;
  for (int i = 0; i < 501; ++i) {
    last->FNext = std::make_unique<TNode>();
    last = last->FNext.get();
    // The peer is set on the new node, so root itself has none and shared is reached exactly 501
    // times, one more than the limit of 500.
    last->FPeer = &shared;
  }
  // With the option off the same graph saves normally: it is an object shared many times, not a
  // cycle, and the walk ends by itself.
  TPersist quiet;
  EXPECT_NO_THROW(Save(quiet, root));
  TPersist p;
  p.Options().fDiag_InfiniteLoop = true;
  EXPECT_THROW(Save(p, root), EInfiniteLoop);
}

// A real cycle would never end, so it is an error even though fDiag_InfiniteLoop is not switched
// on here.
TEST(Diagnostics, CycleThroughReferencesEndsWithAnError) {
  TNode a, b;
  a.FPeer = &b;
  b.FPeer = &a;
  TPersist p;
  try {
    Save(p, a);
    FAIL();
  } catch (const EInfiniteLoop& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("vOduruzodozu: Infinite loop"));
  }
}

TEST(Diagnostics, ListAttributesThatDoNotFit) {
  TPersist p;
  p.Options().fDiag_ListTypeError = true;
  EXPECT_NO_THROW(p.Diag_WarnIfList(InstanceOf(*std::make_unique<TPlain>())));
  TShapeList list;
  // TShapeList counts as an object list and TList<int> as a plain list, and neither counts as
  // both. For the object list, the check against object lists therefore throws, and so does the
  // check that demands a plain list.
  EXPECT_THROW(p.Diag_WarnIfObjectList(InstanceOf(list)), EListTypeError);
  try {
    p.Diag_WarnIfNotList(InstanceOf(list));
    FAIL();
  } catch (const EListTypeError& e) {
    EXPECT_STREQ(e.what(), "vOduruzodozu: Wrong [PersistList]");
  }
  EXPECT_TRUE(TPersist::IsObjectList(InstanceOf(list)));
  EXPECT_FALSE(TPersist::IsList(InstanceOf(list)));
  persistence::TList<int> values;
  EXPECT_TRUE(TPersist::IsList(InstanceOf(values)));
  EXPECT_FALSE(TPersist::IsObjectList(InstanceOf(values)));
}

// An interface interceptor that writes the source's count.
class TSourceInterceptor : public TInterfaceInterceptor {
 public:
  using TInterfaceInterceptor::TInterfaceInterceptor;
  // The interceptor takes over the whole member, including the writing of its key. The cast from
  // Ptr relies on the registration for IShapeSource: under another interface type it would treat a
  // foreign object as a shape source.
  void Persist_InterfaceValues(TPersistValue_Object* aParent, const std::string& aName, const TInterfaceRef& aInterface,
                               const TRttiMember*, const TPersistInstanceOptions&) override {
    aParent->Add_Number(aName, static_cast<IShapeSource*>(aInterface.Ptr)->Count());
  }
  // Leaves the source itself unchanged and keeps the number for the test to read, or -1 if no
  // number is found under the key.
  void Load_InterfaceValues(TPersistValue_Object* aParent, const std::string& aName, const TInterfaceRef& aInterface,
                            const TRttiMember*, const TPersistInstanceOptions&) override {
    loaded = aParent->Get_Number(aName) ? aParent->Get_Number(aName)->Value() : -1;
  }
  // Static because the test registers the class, not an object, and so has no instance to ask.
  static inline double loaded = 0;
};

// An interface without an interceptor is left out of the saved data, while a null interface is
// written as null and needs no interceptor. The option turns the omission into an exception that
// names the interface and the member.
TEST(Interfaces, WrittenOnlyThroughAnInterceptor) {
  TWithInterface w;
  w.FSource = std::make_shared<TShapeSource>();
  TPersist p;
  auto* plain = Save(p, w);
  EXPECT_FALSE(plain->HasKey("FSource"));
  EXPECT_NE(plain->Get_Null("FNoSource"), nullptr);
  p.Options().fDiag_NoInterfaceInterceptor = true;
  try {
    Save(p, w);
    FAIL();
  } catch (const ENoInterfaceInterceptor& e) {
    EXPECT_STREQ(e.what(),
                 "vOduruzodozu: Missing Interface Interceptor\r\nInterface: TestUnit.IShapeSource\r\n"
                 "Field or property: FSource\r\nCurrent path: TestUnit.TWithInterface: FSource");
  }
  TPersist q;
  RegisterInterceptor<TSourceInterceptor>(TypeOf<IShapeSource>(), &q);
  auto* root = Save(q, w);
  EXPECT_EQ(root->Get_Number("FSource")->Value(), 3);
  root->Add_Number("FSource", 8);
  Load(root, w);
  EXPECT_EQ(TSourceInterceptor::loaded, 8);
}

TEST(Guid, BracedUpperCaseText) {
  TShape s;
  s.FId = *core::TryStringToGUID("{872c5f89-a42a-4944-bb02-f1e5e0be5c9c}");
  TPersist p;
  auto* root = Save(p, s);
  EXPECT_EQ(root->Get_String("FId")->Value(), "{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}");
  TShape back;
  Load(root, back);
  EXPECT_EQ(back.FId, s.FId);

  TShape zero;
  EXPECT_EQ(Save(p, zero)->Get_String("FId")->Value(), "{00000000-0000-0000-0000-000000000000}");

  auto* empty = p.CreateRootObject();
  empty->Add_String("FId", "");
  Load(empty, back);
  EXPECT_TRUE(back.FId.IsEmpty());

  auto* bad = p.CreateRootObject();
  bad->Add_String("FId", "xyz");
  try {
    Load(bad, back);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'xyz' is not a valid GUID value");
  }

  // The member gets a real value again so that the check below can show that the load cleared it:
  // a number in place of a text yields an empty GUID instead of leaving the member alone.
  back.FId = s.FId;
  auto* number = p.CreateRootObject();
  number->Add_Number("FId", 1);
  Load(number, back);
  EXPECT_TRUE(back.FId.IsEmpty());  // whatever the interceptor yields is assigned
}

TEST(Images, PictureDataUnderImageData) {
  TDrawing d;
  TPersist p;
  auto* empty = Save(p, d);
  // A picture without a graphic is saved as an object whose ImageData has size 0, not as null, so
  // a reader finds the same structure with and without an image.
  ASSERT_NE(empty->Get_Object("FPicture"), nullptr);
  ASSERT_NE(empty->Get_Object("FPicture")->Get_Binary("ImageData"), nullptr);
  EXPECT_EQ(empty->Get_Object("FPicture")->Get_Binary("ImageData")->Value().Size(), 0);

  auto graphic = std::make_unique<TRawGraphic>();
  graphic->FData = {0x89, 'P', 'N', 'G', 0, 255};
  d.FPicture.Graphic = std::move(graphic);
  auto* root = Save(p, d);
  EXPECT_EQ(root->Get_Object("FPicture")->Get_Binary("ImageData")->Value().Bytes(), (TBytes{0x89, 'P', 'N', 'G', 0, 255}));

  TDrawing back;
  // The target needs a graphic beforehand: the load fills an existing one but does not create it,
  // as the last block of this test shows.
  back.FPicture.Graphic = std::make_unique<TRawGraphic>();
  Load(root, back);
  EXPECT_EQ(static_cast<TRawGraphic*>(back.FPicture.Graphic.get())->FData, (TBytes{0x89, 'P', 'N', 'G', 0, 255}));

  TDrawing noGraphic;
  EXPECT_NO_THROW(Load(root, noGraphic));  // a picture without a graphic stays empty
  EXPECT_EQ(noGraphic.FPicture.Graphic, nullptr);
}

TEST(RoundTrip, ClassFamilyThroughTheValueTree) {
  TDrawing d;
  d.FMain->FName = "main";
  d.FMain->FKind = TShapeKind::skArc;
  d.FMain->FKinds = {TShapeKind::skLine, TShapeKind::skFill};
  d.FMain->FOrigin = {1.5, -2};
  d.FMain->FCreated = TDateTime(43497.25);
  d.FMain->FColor = RGBColor(10, 20, 30);
  d.FMain->FId = *core::TryStringToGUID("{00000001-0002-0003-0405-060708090A0B}");
  // The list mixes two classes, so the load has to learn the class of an item from the data. Items
  // are created even though the default options never create null members such as FOptional.
  auto circle = std::make_unique<TCircle>();
  circle->FRadius = 4;
  circle->FName = "c";
  d.FShapes->Add(std::move(circle));
  d.FShapes->Add(std::make_unique<TShape>());
  d.FValues->Add(3);
  d.FValues->Add(1);
  d.FValues->Add(2);
  d.FIds = {7, 8};
  d.FVector = {{1, 2, 3}};
  // Rows of different length, one of them empty, must keep their places; dropping the empty row
  // would move 255 up to the second row.
  d.FMatrix = {{1, 2}, {}, {255}};

  TPersist p;
  auto* root = Save(p, d);
  TDrawing back;
  Load(root, back);
  EXPECT_EQ(back.FMain->FName, "main");
  EXPECT_EQ(back.FMain->FKind, TShapeKind::skArc);
  EXPECT_EQ(back.FMain->FKinds, d.FMain->FKinds);
  EXPECT_EQ(back.FMain->FOrigin, d.FMain->FOrigin);
  EXPECT_EQ(back.FMain->FCreated, d.FMain->FCreated);
  EXPECT_EQ(back.FMain->FColor, d.FMain->FColor);
  EXPECT_EQ(back.FMain->FId, d.FMain->FId);
  ASSERT_EQ(back.FShapes->Count(), 2u);
  auto* backCircle = dynamic_cast<TCircle*>((*back.FShapes)[0]);
  ASSERT_NE(backCircle, nullptr);
  EXPECT_EQ(backCircle->FRadius, 4);
  EXPECT_EQ(backCircle->FName, "c");
  EXPECT_EQ(dynamic_cast<TCircle*>((*back.FShapes)[1]), nullptr);
  EXPECT_EQ(back.FValues->FItems, (std::vector<double>{3, 1, 2}));
  EXPECT_EQ(back.FIds, d.FIds);
  EXPECT_EQ(back.FVector, d.FVector);
  EXPECT_EQ(back.FMatrix, d.FMatrix);
  EXPECT_EQ(back.FOptional, nullptr);
}

}  // namespace
}  // namespace persistence
