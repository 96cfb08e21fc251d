// The value tree: key order, replacement, typed getters, natural order, meta, validation keys.

#include <gtest/gtest.h>

#include <thread>

#include "persistence/attributes.h"
#include "persistence/natural_compare.h"
#include "persistence/persist.h"
#include "test_classes.h"

namespace persistence {
namespace {

using testing::Keys;

// The second "a" also changes the kind of the node, from number to string. The order goes from a,
// b to b, a and the count stays at 2, because the old node is replaced and not kept beside the new
// one.
TEST(ValueTree, ReaddingAKeyReplacesTheNodeAndMovesTheKeyToTheEnd) {
  TPersist p;
  auto* o = p.CreateRootObject();
  o->Add_Number("a", 1);
  o->Add_Number("b", 2);
  o->Add_String("a", "x");
  EXPECT_EQ(Keys(o), (std::vector<std::string>{"b", "a"}));
  ASSERT_NE(o->Get_String("a"), nullptr);
  EXPECT_EQ(o->Get_String("a")->Value(), "x");
  EXPECT_EQ(o->Count(), 2u);

  // Adding nothing under an existing key removes it.
  EXPECT_EQ(o->Add_PersistValue("b", nullptr), nullptr);
  EXPECT_EQ(Keys(o), (std::vector<std::string>{"a"}));
}

TEST(ValueTree, LargeObjectsKeepOrderAndLookupThroughTheIndex) {
  TPersist p;
  auto* o = p.CreateRootObject();
  for (int i = 0; i < 100; ++i) o->Add_Number(std::string("k").append(std::to_string(i)), i);
  // k3 goes from position 3 to position 99. Removing k10 then closes the gap, which leaves 99 keys
  // and puts k3 at index 98.
  o->Add_Number("k3", 999);  // moves to the end
  o->Remove("k10");
  EXPECT_EQ(o->Count(), 99u);
  EXPECT_EQ(o->GetPairByIndex(98).first, "k3");
  EXPECT_EQ(o->Get_Number("k3")->Value(), 999);
  EXPECT_EQ(o->Get_Number("k99")->Value(), 99);
  EXPECT_EQ(o->Get_Value("k10"), nullptr);
  EXPECT_EQ(o->GetPairByIndex(0).first, "k0");
  // Index 99 is one past the end after the removal. An object answers with a null node here, where
  // an array raises ERangeError.
  EXPECT_EQ(o->GetPairByIndex(99).second, nullptr);
}

TEST(ValueTree, EveryKeyIsFoundWhileTheIndexGrows) {
  // Sizes around the index's start (more than 64 keys) and its growth steps (half full of 256,
  // 512, ... slots); keys given again move to the end, removed keys are gone.
  for (int n : {1, 16, 17, 64, 65, 128, 129, 257, 1000}) {
    SCOPED_TRACE(n);
    TPersist p;
    auto* o = p.CreateRootObject();
    for (int i = 0; i < n; ++i) o->Add_Number("key" + std::to_string(i), i);
    // The new value is -i - 1 and not -i, so that key 0 changes too: it goes from 0 to -1, and
    // key3 from 3 to -4.
    for (int i = 0; i < n; i += 3) o->Add_Number("key" + std::to_string(i), -i - 1);  // again, last
    // Some of these keys, such as key6, were also replaced just above, so removal is tried on
    // moved keys as well as on untouched ones.
    for (int i = 1; i < n; i += 5) o->Remove("key" + std::to_string(i));
    // Untouched survivors come first in their old order, then the replaced ones in the order they
    // were given again. For n = 16 that is 2, 4, 5, 7, 8, 10, 13, 14, then 0, 3, 9, 12, 15.
    std::vector<std::string> expected;
    for (int i = 0; i < n; ++i)
      if (i % 3 != 0 && i % 5 != 1) expected.push_back("key" + std::to_string(i));
    for (int i = 0; i < n; i += 3)
      if (i % 5 != 1) expected.push_back("key" + std::to_string(i));
    ASSERT_EQ(testing::Keys(o), expected);
    for (int i = 0; i < n; ++i) {
      const TPersistValue_Number* v = o->Get_Number("key" + std::to_string(i));
      if (i % 5 == 1) {
        EXPECT_EQ(v, nullptr) << i;
      } else {
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v->Value(), i % 3 == 0 ? -i - 1 : i) << i;
      }
    }
    // One number past the last key, and then a bare prefix shared by all of them: a lookup has to
    // match the whole key.
    EXPECT_FALSE(o->HasKey("key" + std::to_string(n)));
    EXPECT_FALSE(o->HasKey("key"));
  }
}

// Each thread keeps the storage of the nodes it frees for the next ones. Trees made on one thread
// and dropped on another, and threads that end with storage kept: every tree reads back whole,
// and the leak check of the sanitizer build sees any storage that does not go back.
TEST(ValueTree, NodesMadeAndDroppedOnSeveralThreads) {
  constexpr int kThreads = 4, kItems = 300;
  for (int round = 0; round < 3; ++round) {
    // Both vectors get their full size before a thread starts, and each thread writes only its own
    // slot, so no lock is needed. Growing them inside the threads would break that.
    std::vector<std::unique_ptr<TPersist>> made(kThreads);
    std::vector<TPersistValue_Object*> roots(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&made, &roots, t] {
        {
          TPersist dropped;  // a tree made and dropped on this thread: its storage is kept here
          auto* o = dropped.CreateRootObject();
          for (int i = 0; i < 100; ++i) o->Add_Number(std::string("n").append(std::to_string(i)), i);
        }
        made[t] = std::make_unique<TPersist>();
        roots[t] = made[t]->CreateRootObject();
        for (int i = 0; i < kItems; ++i) {
          auto* child = roots[t]->Add_Object(std::string("o").append(std::to_string(i)));
          // The value carries both the item and its maker: item 5 of thread 2 holds 7, so a tree
          // read under the wrong index shows up.
          child->Add_Number("n", i + t);
          // Forty characters are more than the usual std::string implementations hold inline, so
          // the text takes heap storage besides the node.
          child->Add_String("s", std::string(40, 'x'));
          child->Add_Boolean("b", true);
          child->Add_Null("z");
          child->Add_Array("a")->Add_Number(i);
        }
      });
    // Joining before the second group starts makes all trees complete and visible to the threads
    // that read them.
    for (auto& thread : threads) thread.join();
    threads.clear();
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&made, &roots, t] {
        // Thread 0 takes tree 1, and so on round to thread 3, which takes tree 0. Each tree thus
        // has exactly one reader, which is free to drop it, and its index is never that of its
        // maker.
        const int other = (t + 1) % kThreads;
        for (int i = 0; i < kItems; ++i) {
          const TPersistValue_Object* child = roots[other]->Get_Object("o" + std::to_string(i));
          // A failed ASSERT returns from this lambda only; the tree is then not reset here but
          // freed with the vector at the end of the round.
          ASSERT_NE(child, nullptr);
          EXPECT_EQ(child->Get_Number("n")->Value(), i + other);
          EXPECT_EQ(child->Get_String("s")->Value(), std::string(40, 'x'));
          EXPECT_EQ(child->Get_Array("a")->Get_Number(0)->Value(), i);
        }
        made[other].reset();  // dropped on another thread than the one that made it
      });
    for (auto& thread : threads) thread.join();
  }
  // On one thread, the storage of a node dropped is the next node's of its size.
  TPersist p;
  auto* o = p.CreateRootObject();
  // Kept as a plain address, because the node is gone after Remove and may only be compared, not
  // read. Both nodes are numbers and therefore equal in size.
  const void* first = o->Add_Number("a", 1);
  o->Remove("a");
  EXPECT_EQ(static_cast<const void*>(o->Add_Number("b", 2)), first);
  EXPECT_EQ(o->Get_Number("b")->Value(), 2);
}

// Asking for the wrong kind gives nullptr, just like a missing key. A stored null is still a node,
// so Get_Null can tell it from a key that is absent.
TEST(ValueTree, TypedGettersAnswerOnlyTheirKind) {
  TPersist p;
  auto* o = p.CreateRootObject();
  o->Add_Number("n", 5);
  o->Add_Null("z");
  EXPECT_EQ(o->Get_String("n"), nullptr);
  EXPECT_NE(o->Get_Number("n"), nullptr);
  EXPECT_EQ(o->Get_Object("z"), nullptr);
  EXPECT_NE(o->Get_Null("z"), nullptr);
  EXPECT_EQ(o->Get_Value("missing"), nullptr);
}

TEST(ValueTree, SortByKeyUsesNaturalOrder) {
  TPersist p;
  auto* o = p.CreateRootObject();
  o->Add_Number("10", 10);
  o->Add_Number("9", 9);
  o->Add_Number("1", 1);
  // Each value equals its key, so the values reveal the key order. Plain text order would give 1,
  // 10, 9.
  std::vector<double> values;
  for (auto* v : o->GetAll_Number(true)) values.push_back(v->Value());
  EXPECT_EQ(values, (std::vector<double>{1, 9, 10}));
  values.clear();
  // Runs after the sorted call and still gets the insertion order, so sorting affects the returned
  // list and not the object.
  for (auto* v : o->GetAll_Number(false)) values.push_back(v->Value());
  EXPECT_EQ(values, (std::vector<double>{10, 9, 1}));
}

// Digit runs compare by value, ignoring leading zeros, and letters compare without case. The
// 20-digit case is beyond 64-bit integers, so a comparison that converts to those would fail it.
// Results must be exactly -1, 0 or 1, and swapping the arguments must flip the sign.
TEST(ValueTree, NaturalComparison) {
  struct Case { const char* a; const char* b; int expected; };
  const Case cases[] = {
      {"2", "10", -1},        {"item9", "item10", -1}, {"Item9", "item10", -1}, {"abc", "ABC", 0},
      {"1", "01", 0},         {"a2b3", "a2b10", -1},   {"x", "x1", -1},         {"b", "a", 1},
      {"007", "7", 0},        {"99999999999999999999", "100000000000000000000", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareLogical(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(CompareLogical(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
  }
}

TEST(ValueTree, ArrayIndexOutsideTheRangeIsARangeError) {
  TPersist p;
  auto* a = p.CreateRootArray();
  a->Add_Object();
  EXPECT_NE(a->Get_Object(0), nullptr);
  EXPECT_THROW(a->Get_Object(1), ERangeError);
  EXPECT_THROW(a->Get_Value(-1), ERangeError);
  EXPECT_THROW(a->Delete(3), ERangeError);
  a->Add_PersistValue(nullptr);  // a missing value is not appended
  EXPECT_EQ(a->Count(), 1u);
}

TEST(ValueTree, MetaEntries) {
  TPersist p;
  auto* a = p.CreateRootObject();
  auto* b = p.CreateRootObject();
  std::string v;
  EXPECT_FALSE(a->Meta_HasKey("k"));
  a->Meta_Add("k", "1");
  a->Meta_Add("k", "2");
  ASSERT_TRUE(a->Meta_TryGetValue("k", v));
  EXPECT_EQ(v, "2");
  b->Meta_Assign(a);
  EXPECT_TRUE(b->Meta_HasKey("k"));
  // Assigning replaces the whole set instead of merging: the new root has no entries, so b loses
  // the "k" it had just received.
  b->Meta_Assign(p.CreateRootObject());
  EXPECT_FALSE(b->Meta_HasKey("k"));
}

// The blank stays part of the second key, so " b" and "b" count as different keys.
TEST(ValueTree, DoNotValidateKeysSplitsAtCommasWithoutTrimming) {
  DoNotValidateKeys a("a, b");
  EXPECT_EQ(a.fKeys, (std::vector<std::string>{"a", " b"}));
}

TEST(ValueTree, KeysForValidationDropExemptKeys) {
  TPersist p;
  auto* o = p.CreateRootObject();
  for (const char* k : {"a", "b", "c", "", "d", "e"}) o->Add_Number(k, 1);
  std::vector<std::string> keys;
  o->GetKeysForValidation(nullptr, keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "", "d", "e"}));
  // the first key exempt, again, then more of them (the empty key among them)
  o->ExcludeKeyFromValidation("b");
  // Exempting a key twice has no further effect, and the remaining keys keep their order.
  o->ExcludeKeyFromValidation("b");
  keys.clear();
  o->GetKeysForValidation(nullptr, keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "c", "", "d", "e"}));
  o->ExcludeKeyFromValidation("");
  o->ExcludeKeyFromValidation("e");
  o->ExcludeKeyFromValidation("b");
  keys.clear();
  o->GetKeysForValidation(nullptr, keys);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "c", "d"}));
}

// Neither class is found when the other is asked for, so code that accepts both has to look for
// each one.
TEST(ValueTree, AttributesAreMatchedByExactClassName) {
  TAttributeList list{std::make_shared<PersistObjectList>(true, false)};
  EXPECT_EQ(FindAttribute<PersistList>(list), nullptr);
  EXPECT_NE(FindAttribute<PersistObjectList>(list), nullptr);
  TAttributeList list2{std::make_shared<PersistList>(false, true)};
  EXPECT_EQ(FindAttribute<PersistObjectList>(list2), nullptr);
  ASSERT_NE(FindAttribute<PersistList>(list2), nullptr);
  EXPECT_TRUE(FindAttribute<PersistList>(list2)->fCompact);
}

TEST(ValueTree, AddNumberFollowsTheEngineOptionsForNonFiniteValues) {
  TPersist p;
  auto* o = p.CreateRootObject();
  o->Add_Number("inf", std::numeric_limits<double>::infinity());
  o->Add_Number("nan", std::numeric_limits<double>::quiet_NaN());
  ASSERT_NE(o->Get_String("inf"), nullptr);
  EXPECT_EQ(o->Get_String("inf")->Value(), "Infinity");
  EXPECT_EQ(o->Get_String("nan")->Value(), "NaN");

  // The options are read when a number is added. Adding under the same keys now replaces the
  // earlier strings with null nodes.
  p.Options().fPersistInfinityAsString = false;
  p.Options().fPersistNanAsString = false;
  o->Add_Number("inf", -std::numeric_limits<double>::infinity());
  o->Add_Number("nan", std::numeric_limits<double>::quiet_NaN());
  EXPECT_NE(o->Get_Null("inf"), nullptr);
  EXPECT_NE(o->Get_Null("nan"), nullptr);
}

TEST(ValueTree, BinaryFromBase64) {
  TPersist p;
  auto* o = p.CreateRootObject();
  // The four base64 characters carry 24 bits, which decode to the three bytes 1, 2, 3; the part
  // before the comma is not data.
  auto* b = o->Add_Binary("b", "data:;base64,AQID");
  EXPECT_EQ(b->Value().Bytes(), (TBytes{1, 2, 3}));
}

// The return value says only whether the key exists; whether the conversion worked shows in v. A
// failed conversion empties v, so the 2 from the first call does not linger.
TEST(ValueTree, GetValueConvertsThroughTheEngine) {
  TPersist p;
  auto* o = p.CreateRootObject();
  o->Add_Number("n", 2);
  o->Add_String("s", "x");
  o->Add_Number("f", 2.75);
  TValue v;
  EXPECT_TRUE(o->GetValue("n", TypeOf<int>(), nullptr, v));
  EXPECT_EQ(v.As<int>(), 2);
  EXPECT_TRUE(o->GetValue("s", TypeOf<int>(), nullptr, v));  // the key exists, the value does not convert
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_TRUE(o->GetValue("f", TypeOf<int>(), nullptr, v));  // nor does a fraction into an integer
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_FALSE(o->GetValue("missing", TypeOf<int>(), nullptr, v));
  // Without a default from the caller, a missing key yields the zero value of the requested type.
  EXPECT_EQ(o->GetValueOrDefault("missing", TypeOf<int>()).As<int>(), 0);
  EXPECT_EQ(o->GetValueOrDefault("missing", TypeOf<int>(), TValue::From(41)).As<int>(), 41);
  // Of the three entries, 2 and 2.75 convert to double.
  EXPECT_EQ(o->GetAllValues(TypeOf<double>()).size(), 2u);  // the string is left out
}

}  // namespace
}  // namespace persistence
