/*
 * Checks the start values, the copying and the list selection of the steel failure and concrete
 * edge failure base classes. Copies are made with Assign into an object that already exists, and
 * the index lists of the edge class stay owned by their object. The selection test puts both
 * classes into one list and picks the edge failures out again.
 */
#include "calc/nachweise_ec.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(NachweiseEC, ConstructorsSetKindAndType) {
  TCustomNachweisStahlVersagen steel;
  EXPECT_EQ(steel.FFailureKind, TFailureKind::fkSteel);
  EXPECT_EQ(steel.FNachweisType, TNachweisType::nwtTension);
  TCustomNachweisBetonkantenbruch edge;
  EXPECT_EQ(edge.FFailureKind, TFailureKind::fkConcrete);
  EXPECT_EQ(edge.FNachweisType, TNachweisType::nwtShear);
  EXPECT_FALSE(edge.FConsiderFactorInteraction);
  // The start value is -1 and not 0, so code that reads the field before it is set meets a
  // negative number.
  EXPECT_EQ(edge.FNumberOfAlternatingLoadAnchor, -1);
  EXPECT_EQ(edge.MassgebendeDuebel(), "");
  EXPECT_EQ(edge.VollTragendeDuebel(), "");
  EXPECT_EQ(TCustomNachweisBetonkantenbruch::StaticClass().QualifiedName(), kCustomNachweisBetonkantenbruchName);
  EXPECT_EQ(TCustomNachweisStahlVersagen::StaticClass().QualifiedName(), kCustomNachweisStahlVersagenName);
  EXPECT_TRUE(edge.IsClass(kCustomNachweisBetonkantenbruchName));
  EXPECT_FALSE(steel.IsClass(kCustomNachweisBetonkantenbruchName));
}

TEST(NachweiseEC, AssignCopiesTheIndexListsIntoTheTargetsOwn) {
  TCustomNachweisBetonkantenbruch source;
  source.FEta = 80;
  source.Fc1 = 60;
  source.Fhef = 70;
  source.Fdnom = 12;
  source.FEdgeIndex = 2;
  source.FIsSchmalesBauteil = true;
  source.FNumberOfAlternatingLoadAnchor = 3;
  source.Fk1 = 1.7;
  for (int i : {1, 2, 4}) source.FMassgebendeDuebelIndizes->Add(i);
  source.FVollTragendeDuebelIndizes->Add(3);

  TCustomNachweisBetonkantenbruch target;
  // A leftover entry shows whether Assign replaces or appends: the target must end with "1, 2, 4"
  // and not "9, 1, 2, 4".
  target.FMassgebendeDuebelIndizes->Add(9);
  TIndexList* own = target.FMassgebendeDuebelIndizes.get();
  target.Assign(source);
  EXPECT_EQ(target.FEta, 80);
  EXPECT_EQ(target.Fc1, 60);
  EXPECT_EQ(target.Fhef, 70);
  EXPECT_EQ(target.Fdnom, 12);
  EXPECT_EQ(target.FEdgeIndex, 2);
  EXPECT_TRUE(target.FIsSchmalesBauteil);
  EXPECT_EQ(target.FNumberOfAlternatingLoadAnchor, 3);
  EXPECT_EQ(target.Fk1, 1.7);
  EXPECT_EQ(target.FMassgebendeDuebelIndizes.get(), own);
  EXPECT_EQ(target.MassgebendeDuebel(), "1, 2, 4");
  EXPECT_EQ(target.VollTragendeDuebel(), "3");
  // Changing the source afterwards would reach the target if the two shared one list.
  source.FMassgebendeDuebelIndizes->Add(5);
  EXPECT_EQ(target.MassgebendeDuebel(), "1, 2, 4");

  TCustomNachweisStahlVersagen steel;
  steel.FNsdh = 5;
  steel.FGammaMs = 1.5;
  steel.FNrks = 20;
  TCustomNachweisStahlVersagen steelCopy;
  steelCopy.Assign(steel);
  EXPECT_EQ(steelCopy.FNsdh, 5);
  EXPECT_EQ(steelCopy.FGammaMs, 1.5);
  EXPECT_EQ(steelCopy.FNrks, 20);
}

TEST(NachweiseEC, TheEdgeFailureSelection) {
  TNachweisList list;
  list.AddNew<TCustomNachweisStahlVersagen>();
  auto* edge1 = list.AddNew<TCustomNachweisBetonkantenbruch>();
  auto* edge2 = list.AddNew<TCustomNachweisBetonkantenbruch>();
  // The same pointers come back in the order they were added, without the steel object.
  EXPECT_EQ(list.GetNachweiseBetonkantenbruch(), (std::vector<TCustomNachweis*>{edge1, edge2}));
}

}  // namespace
}  // namespace calc
