#pragma once
// Enumerations and sets of the anchor domain.
//
// Members and ordinals are a stored format: the product database stores ordinals and
// compares several lookup tables with the member names, project files store the names.
// Never reorder, rename or insert members.

#include "core/base/enums.h"

// X11 defines None as a macro; keep it away from the member names below.
#pragma push_macro("None")
#undef None

namespace model {

// Base material (member) of the fixing
SUITE_ENUM(TMemberCategoryType, mc_Concrete, mc_SolidMasonry, mc_PerforatedMasonry, mc_AacMasonry)
SUITE_ENUM(TMemberMaterialType,
  mmt_ConcreteNormalUcr, mmt_ConcreteNormalCr, mmt_ConcreteLightUcr, mmt_ConcreteLightCr,
  mmt_SolidClay, mmt_SolidCalciumSilicate, mmt_SolidConcreteNormal, mmt_SolidConcreteLight,
  mmt_PerforatedClay, mmt_PerforatedCalciumSilicate, mmt_PerforatedConcreteNormal,
  mmt_PerforatedConcreteLight, mmt_AacUnreinforced, mmt_AacReinforced,
  mmt_MaterialTypeDataField_Not_Used)
SUITE_ENUM(TMemberStrengthClassType,
  msc_Custom, C12_15, C16_20, C20_25, C25_30, C30_37, C35_45, C40_50, C45_55, C50_60, C55_67,
  C60_75, C70_85, C80_95, C90_105, LC12_13, LC16_18, LC20_22, LC25_28, LC30_33, LC35_38, LC40_44,
  LC45_50, LC50_55, LC55_60, LC60_66, LC70_77, LC80_88, SFK1_6, SFK2, SFK3, SFK4, SFK5, SFK6, SFK7,
  SFK8, SFK10, SFK12, SFK16, SFK20, SFK28, SFK36, SFK48, SFK60, B25, B35, B45, B55, SFK9, SFK14,
  SFK27, MPa15, MPa20, MPa25, MPa28, MPa30, MPa32, MPa35, MPa40, MPa50, MPa60, MPa70, SFK2_7, B15,
  B20, B30, B40, B50, B60, PSI2500, PSI3000, PSI3500, PSI4000, PSI4500, PSI5000, PSI5500, PSI6000,
  PSI6500, PSI7000, PSI7500, PSI8000, PSI8500, SFK2_5, M15, M20, M25, M30, M35, M40, M45, M50, M55,
  M60, M65, M70, M75, M80, SFK3_1, SFK5_2, SFK12_5, SFK25, SFK35, SFK45, SFK54_81, SFK33_7,
  SFK31_07, SFK27_18, SFK15, SFK6_3, SFK8_4, SFK10_5, SFK13_02, SFK7_5, SFK9_43, SFK10_12, SFK7_94,
  SFK14_24, SFK10_09, SFK6_54, SFK9_54, SFK6_84, SFK6_09, SFK8_23, SFK10_11, SFK13_53, SFK11_91,
  SFK9_4, SFK9_7, SFK10_36, SFK8_99, SFK14_39, SFK10_86, SFK10_47, SFK7_38, SFK14_81, SFK6_24,
  SFK8_65, SFK7_8, SFK9_15, SFK19_18, SFK16_57, SFK8_03, SFK12_7, SFK8_89, SFK9_08, SFK8_42,
  SFK7_62, SFK10_21, SFK8_01, SFK10_55, SFK14_31, SFK8_3, SFK16_7, SFK17_32, SFK11, SFK10_73,
  SFK5_59, SFK13_75, SFK9_36, SFK6_83, SFK2_54, SFK1_8, SFK2_03, SFK3_58, SFK2_3, SFK4_51, SFK7_32,
  SFK6_6, SFK11_7, SFK6_5, SFK21_11, SFK18_85, SFK31_90, SFK17_71, SFK15_77, SFK17_86, SFK24_92,
  SFK39_82, SFK7_29, SFK25_12, SFK2_95, SFK5_09, SFK4_17, SFK4_24, SFK14_7, SFK3_79, SFK4_91,
  SFK2_16, SFK6_63, SFK4_7, SFK7_95, SFK3_61, SFK10_4, SFK7_22, SFK7_66, SFK9_16, SFK11_53,
  SFK46_17, SFK40_17, SFK26_93, SFK39_06, SFK22_61, SFK40_71, SFK6_9, SFK2_8, SFK3_5, SFK4_5)
SUITE_ENUM(TVerankerungsgrundMaterialType,
  Normalbeton, Leichtbeton, Ziegel, Kalksandstein, Porenbeton, PorenbetonBewehrt)
SUITE_ENUM(TVerankerungsgrundFormatType, Ungerissen, Gerissen, Vollstein, Lochstein)
SUITE_ENUM(TBetonType, btGerissen, btUngerissen)
SUITE_ENUM(TWuerfelZylinderType, wzt200_200_200, wzt150_150_150, wzt150_300, wzt100_200)
SUITE_ENUM(TFlaechenbewehrungType, fbtNone, fbtNormal, fbtDicht)
SUITE_ENUM(TRandbewehrungType, rbtNone, rbtGerade, rbtAufhaenge)
SUITE_ENUM(TZusatzbewehrungType, zbt_None, zbt_Zug, zbt_Quer, zbt_ZugQuer)
SUITE_ENUM(TZusatzbewehrungQuerType, zqt_None, zqt_Flaeche, zqt_Steg, zqt_Schlaufe)
SUITE_ENUM(TACI_ConcreteCompressiveStrength,
  ccs2500, ccs3000, ccs3500, ccs4000, ccs4500, ccs5000, ccs5500, ccs6000, ccs6500, ccs7000,
  ccs7500, ccs8000, ccs8500)
SUITE_ENUM(TACI_ConcreteType, Normalbeton, Sand_lightweightConcrete, All_lightweightConcrete)
SUITE_ENUM(TACI_ConcreteCondition, ccDry, ccWaterSaturated, ccWaterFilledHoles, ccSubmerged)
SUITE_ENUM(TACI_Inspection, inContinuous, inPeriodic)

// Products and articles
SUITE_ENUM(TArtikelType, atDuebelartikel, atZubehoerartikel, atSchraubenartikel, atMoertelartikel)
SUITE_ENUM(TZubehoerartikelType,
  zatReinigungsbuerste, zatMaschinenaufnahmeSechskant, zatMaschinenaufnahmeSDSPlus,
  zatVerlaengerungReinigungsbuerste, zatBuerstenschablone, zatMaschinensetzwerkzeug,
  zatReduzierstueck, zatAusblaspumpe, zatAuspresspistole, zatStatikmischer,
  zatMischerverlaengerung, zatInjektionsadapter, zatNone, zatSchraube,
  zatAuspresspistolePneumatisch, zatDrehmomentschluessel, zatBohrerSDSplus, zatBohrerSDSmax,
  zatSiebhuelse, zatSystemkoffer, zatVerfuellset, zatAuspresspistoleElektrisch, zatHutmutter,
  zatAbsaugglocke, zatHandgriff, zatAkkuBohrhammer, zatDruckluftschlauch, zatHandschiebeventil,
  zatDruckluftduese, zatSchlauchschelle)
SUITE_ENUM(TMoertelartikelType, matKartusche, matPatrone)
SUITE_ENUM(TBildType,
  btDuebel, btMontage, btAuswahl, btMontageConcrete, btMontageSolid, btMontagePerforated,
  btMontageAac)
SUITE_ENUM(TVerbindungType, vtNone, vtGewinde, vtBewehrung)
SUITE_ENUM(TMontageType, mtMechanisch, mtVerbund)
SUITE_ENUM(TMaterialType,
  matOther, matFV, matGV, matR, matHCR, matBSt, matCarbonSteel_ASTM_F_1554,
  matCarbonSteel_ASTM_A_193, matStainlessSteel_F593, matCarbonSteel_ASTM_A307,
  matCarbonSteel_ASTM_A_615, matCAN_CSA_G30_18, matZlcs, matDP, matZincDiffusionCoating, matA2,
  matDV, matCarbonSteel_ASTM_A_449, matCarbonSteel_F568M, matStainlessSteel_ASTM_A_193_A_193M,
  matASTM_A767, matASTM_A996, matASTM_A706, matASTM_B633_SC1_type3, matA5)
SUITE_ENUM(TFestigkeitsklasseType,
  fktNone, fkt3_6, fkt4_6, fkt4_8, fkt5_6, fkt5_8, fkt6_6, fkt6_8, fkt6_9, fkt8_8, fkt10_9,
  fkt12_9, fkt14_9, fkt50, fkt70, fkt80, fkt400, fkt500, fkt550, fktGradeA, fktGradeB7, fktGrade36,
  fktGrade40, fktGrade60, fktCW, fktSH, fkt1_4529, fkt1_4565, fktGrade55, fktGrade105,
  fktGradeB8_B8M2, fktCW2, fkt600, fkt250, fktBjTS280, fktBjTS520, fktBjTS420A, fktBjTS420B,
  fktBjTS700, fktBjTS550)
SUITE_ENUM(TProfilType,
  ptCustom, ptI, ptHEA, ptHEB, ptHEM, ptIPE, ptIPEo, ptIPEv, ptHD, ptFl, ptVierkant, ptRohr,
  ptRechteckHohl, ptQuadratHohl, ptUPE, ptU, ptL, ptZ, ptQuadratHohlKalt, ptQuadratHohlWarm,
  ptRechteckHohlKalt, ptRechteckHohlWarm, ptKreisVoll, ptQuadratVoll, ptDoppelFlachstahl, ptT,
  ptUserDefined, ptUC, ptNoProfile, pt1_2HEM)
SUITE_ENUM(THeadVersions,
  hv_None, hv_S, hv_SS, hv_Z, hv_SK_F, hv_P, hv_L, hv_ST_B, hv_ST_S, hv_ST_SK, hv_H, hv_I)
SUITE_ENUM(TWasherUsageType, NichtErlaubt, Erlaubt, Erforderlich)
SUITE_ENUM(TKrafteinleitungType,
  None, Wegkontrolliert, Kraftkontrolliert, Betonschraube, Verbundanker, Kopfbolzen)
SUITE_ENUM(TAnchorDiameterType, adFractional, adMetric)
SUITE_ENUM(TSteelDuctility, sdDuctile, sdBrittle)
SUITE_ENUM(TACI_AnchorCategory,
  acPostInstalled_Cat1, acPostInstalled_Cat2, acPostInstalled_Cat3, acCastIn)
SUITE_ENUM(TInstallationType, itOther, itExpansion, itUndercut)

// Installation
SUITE_ENUM(TBohrverfahrenType,
  bvtHammerbohren, bvtDiamantbohren, bvtDrehbohren, bvtHohlbohren, bvtPressluftbohren,
  bvtSchlagbohren, bvtHammerbohrenMitPorenbetonstoeszel, bvtSaugbohren, bvtKernbohren)
SUITE_ENUM(TBohrlochType, bltTrocken, bltFeucht, bltWassergefuellt, bltUnterWasser)
SUITE_ENUM(TReinigungsType, rtStandard, rtPremium, rtNone, rtAuto)
SUITE_ENUM(TMontageArt, maDurchsteck, maVorsteck, maAuto)
SUITE_ENUM(TAnchorInstallDirection, aid_Down, aid_Horizontal, aid_Overhead)
SUITE_ENUM(TDuebelBiegungType,
  dbtNone, dbtUnterfuetterung, dbtAbstandOhneKlemmung, dbtAbstandMitKlemmung,
  dbtOhneUnterfuetterung, dbtBiegung, dbtAbstandOhneBiegung, dbtNichttragendeZwischenschicht)
SUITE_ENUM(TSlottedHoleSizeType, shtshort, sht2, sht3, shtlarge)
SUITE_ENUM(TNutzungsdauer, nd50Jahre, nd100Jahre, nd50_100Jahre)

// Anchor plate and layout
SUITE_ENUM(TAnchorPlateShape,
  apsCustom, apsViereck, apsRhombus, apsKreis, apsDreieck, apsAchteck, apsEllipse, apsSechseckHoch,
  apsSechseckQuer, apsNone)
SUITE_ENUM(TAnchorGroupLayout,
  agl_Custom, agl_1, agl_2, agl_3, agl_3C, agl_3C2, agl_4, agl_4C, agl_6, agl_6C, agl_8, agl_8C,
  agl_9)

// Loads, limit states and design
SUITE_ENUM(TLoadType,
  ltNormal, ltStaendig, ltVeraenderlich, ltFire, ltSeismic, ltDynamic, ltAussergewoehnlich)
SUITE_ENUM(TGrenzZustandType, gzNone, gzTragfaehigkeit, gzGebrauchKurz, gzGebrauchLang)
SUITE_ENUM(TLoadKind,
  lkNone, lkEigengewicht, lkZusatzlast, lkWind, lkSchneeUnter1000, lkSchneeUeber1000, lkSonstige,
  lkA, lkB, lkC, lkD, lkE, lkF, lkG, lkH, lkBlumenkastenlast, lkAuflehnlast, lkHolmachslastPositiv,
  lkHolmachslastNegativ, lkHorizontaleNutzlastNachAussen, lkHorizontaleNutzlastNachInnen,
  lkWinddruckD, lkWindsogE, lkWindsogAB, lkWinddruckAB, lkWinddruckDWindsogEPositive,
  lkWinddruckDWindsogENegative)
SUITE_ENUM(TDynamicType, dtschwellend, dtwechselnd)
SUITE_ENUM(TAmerica_LoadFactors,
  lfACI318_Section_9_2, lfACI318_Appendix_C, lfACI318_Section_5_3, lfCSA_23_3)
SUITE_ENUM(TVerfahrenSelect,
  veAll, veKappa, veCCDeutsch, veCCEuropa, veCCEuropaB, veCCEuropaC, veOhneZulassung, veETAG020,
  veTR029, veCenTS_1992_4_4A, veETAG029A, veNone, veCenTS_1992_4_2, veCenTS_1992_4_5, veACI318,
  veSA_TS_101_Mechanisch, veSA_TS_101_Chemisch, veEN1992_4Mechanisch, veEN1992_4Chemisch, veRebar,
  veEN1992_4_G2, veEN1992_4_G3, veApproval, veA23_3)
SUITE_ENUM(TBemessungsmethodeType, Default, Li, Buhler)
SUITE_ENUM(TCalcType, ctNone, ctSingle, ctFirstPossible, ctAll, ctAuto)
SUITE_ENUM(TWiderstandsermittlungType,
  ETAG029, DIBt, DIbt2019Injection, Dibt2019Plastic, TR051_2018, TR053_2016)
SUITE_ENUM(TUnitSystem, usImperial, usMetric)

// Seismic and fire
SUITE_ENUM(TErdbebenLeistungskategorieType, elktC1, elktC2)
SUITE_ENUM(TErdbebenLastermittlungsArtType, elatA1, elatA2, elatB)
SUITE_ENUM(TErdbebenVerfahrenType, evtETA, evtTR045, evtCustom)
SUITE_ENUM(TACI_SeismicCategory, scA, scB, scC, scD, scE, scF)
SUITE_ENUM(TACI_SeismicTensionType, sta, stb, stC, stD, stNone, stLegacy)
SUITE_ENUM(TACI_SeismicShearType, ssa, ssb, ssC, ssNone, ssLegacy)
SUITE_ENUM(TFeuerwiderstandsklasseType, fwtR30, fwtR60, fwtR90, fwtR120, fwtR180, fwtR240)
SUITE_ENUM(TFeuerwiderstand, feuNone, feuR30, feuR60, feuR90, feuR120, feuR180, feuR240)
SUITE_ENUM(TFeuerArtType, fatEinseitig, fatMehrseitig)

// Plausibility
SUITE_ENUM(TDuebelPlausibilityType,
  ptNone, ptAllLoadsZero, ptAnchorSr, ptAnchorSrSlottedHole, ptAnchorOutsideAP,
  ptAnchorOutsideConcrete, ptProfilOutsideAnchorPlate, ptProfileAlignedWithPlate,
  ptNoSeismicAndAbstand, ptSeismicDeltaValue, ptAnchorTemperature, ptAnchorCminSmin,
  ptAnchorCminSminWithValue, ptAnchorCmin, ptAnchorCminhef, ptAnchorC2min, ptAnchorSmin,
  ptAnchorsminhef, ptAnchorSminPar, ptAnchorSminPerp, ptAnchorHmin,
  ptAnchorHminAusserhalbZulassung, ptAnchorFireR30, ptAnchorFireR60, ptAnchorFireR90,
  ptAnchorFireR120, ptAnchorKlemmungNichtGeeignet, ptAnchorAbstandsmontageNichtGeeignet,
  ptAnchorAbstandsmontageMontagearten, ptAnchorSeismicC1, ptAnchorSeismicC2,
  ptConcreteCompressiveStrength_ACI, ptDistanceAnchorProfile, ptHefKleinerZulassung,
  ptAnchorKerndurchmesser, ptCalcSchnittkraftZug, ptCalcSchnittkraftQuer,
  ptCalcSchnittkraftQuerEinzel, ptDuebelListEmpty, ptAnchorBohrverfahrenNichtGeeignet,
  ptSeismicBohrverfahren, ptAnchorCondition, ptSeismicCategory, ptAnchorInstallDirection,
  ptSeismicConcreteCondition, ptConcreteCondition, ptContinousInspectionRequired_ACI,
  ptMechanical_NoBreakoutTension, ptHefGroesserZulassung, ptArticle_tfixmax,
  ptTimber_AnbauteilMaterialTc, ptTimber_BulldogTc, ptTimber_DickeZwischenschicht,
  ptTimber_MinFestigkeitsklasse, ptTimber_tfixmin, ptTimber_AnchorSpacing,
  ptTimber_PlateEdgeDistance1, ptTimber_PlateEdgeDistance2, ptTimber_WasherDiameter,
  ptSeismicNoShear, ptSeismicDesignOptionB, ptConditionWW, ptConditionWD, ptConditionDD,
  ptAnchorLayoutETAG029, ptWLZ4Nordsee, ptFireAndTimber, ptSeismicAndTimber, ptAnchorcminPerp,
  ptAnchorLayoutETAG020, ptAnchorLayoutTR064, ptTimberMinWidth, ptSeismicAndUncracked,
  ptReinforcementOutsideConcrete, ptCalcSchnittkraftZug_Sus, ptAnchorMontageartDurchsteck,
  ptAnchorMontageartVorsteck, ptDrillHoleCondition, ptAbstandsmontageAmRand,
  ptAbstandsmontageDruck, ptStrictEdgeCondition, ptStrictEdgeConditionEN1992_4,
  ptSeismicTensionTypeA, ptPlateLayerStrength, ptPlateLayerStrength30, ptSeismichefmin,
  ptAnchorCminSminDetail, ptFatiquetfixmin, ptSplittingNotAvailableForCrackedConcrete,
  ptSeismicVRKs, ptSpannlitzenlcmin, ptSpannlitzenapmin, ptSpannlitzenlpmin,
  ptStrictEdgeConditionDynamic, ptAlphaJV, ptJoints, ptAnchorCminETAG029_V2,
  ptAnchorSminParETAG029_V2, ptAnchorSminPerpETAG029_V2, ptHollowMasonry, ptDistanceTopETAG029_V2,
  ptWiderstandBaustellenversucheETAG029_V2, ptWiderstandBaustellenversucheQuerETAG029_V2,
  ptProbelastMinETAG029_V2, ptProbelastNppminDibt2019, ptProbelastVpminDibt2019,
  ptAbnahmelastMinETAG029_V2, ptAbnahmelastMinHintETAG029_V2, ptAbnahmelastMaxETAG029_V2,
  ptAbnahmelastReqETAG029_V2, ptAnchorShearLoadETAG029_V2, ptAnchorGammaWaterfilledIsZero,
  ptAnchorSeismicBohrverfahren, ptHangerReinforcementRequired_ETAG001A,
  ptHangerReinforcementRequired_TR029, ptHangerReinforcementRequired_EN1992_4,
  ptHangerReinforcementRequired_CenTS, ptWorkingLife, ptSeismicUnterfuetterung,
  ptSandwichMinThickness, ptSandwichTfix, ptBattensWidthNotEnough, ptBattensThicknessNotEnough,
  ptSminBetweenBattens, ptStaticallyIndeterminate, ptAnchorCBst, ptAnchorSBstPar, ptAnchorSBstPerp,
  ptAnchorhefBst, ptShortLowerLongTemperature, ptAnchorAbstandsmontageMitKlemmung,
  ptAnchorAbstandsmontageOhneKlemmung, ptAnchorAbstandsmontageMitKlemmungGewinde,
  ptRatioEdgeDistanceHoleDiameter, ptDrillHoleCleaning, ptArticleFixingLength,
  ptArticleThreadLength, ptNonBearingLayerMaxThickness, ptETBEingehalten, ptETBNichtEingehalten,
  ptAnchoraDistETAG029_V2, ptAnchorHasUserHefETAG029_V2, ptAnchorHefETAG029_V2,
  ptAnchorcBstCminETAG029_V2, ptAnchorCminCcrNETAG029_V2, ptAnchorCminCcrVETAG029_V2,
  ptAnchorMasonryCminETAG029_V2, ptBaseSteelFiberConcrete, ptLoadsSteelFiberConcrete,
  ptBaseFdConcreteTemperature, ptBaseFdConcreteStrength, ptAnnularGapCoatedConcrete,
  ptFillingDiscCoatedConcrete, ptWiderstandBaustellenversucheETAG020,
  ptWiderstandBaustellenversucheQuerETAG020, ptWiderstandBaustellenversucheTR064,
  ptWiderstandBaustellenversucheQuerTR064, ptBasePlateAnchorHoleDiameter)

// Sets: bit n stands for the member with ordinal n (the integer the database stores).
using TMemberCategoryTypeSet = core::EnumSet<TMemberCategoryType>;
using TMemberMaterialTypeSet = core::EnumSet<TMemberMaterialType>;
using TVerankerungsgrundMaterialTypeSet = core::EnumSet<TVerankerungsgrundMaterialType>;
using TVerankerungsgrundFormatTypeSet = core::EnumSet<TVerankerungsgrundFormatType>;
using TBildTypeSet = core::EnumSet<TBildType>;
using TMontageTypeSet = core::EnumSet<TMontageType>;
using TMaterialTypeSet = core::EnumSet<TMaterialType>;
using TFestigkeitsklasseTypeSet = core::EnumSet<TFestigkeitsklasseType>;
using TProfilTypes = core::EnumSet<TProfilType>;
using TBetonTypeSet = core::EnumSet<TBetonType>;
using TBohrverfahrenTypeSet = core::EnumSet<TBohrverfahrenType>;
using TBohrlochTypeSet = core::EnumSet<TBohrlochType>;
using TLoadTypeSet = core::EnumSet<TLoadType>;
using TGrenzZustandTypeSet = core::EnumSet<TGrenzZustandType>;
using TErdbebenLeistungskategorieTypeSet = core::EnumSet<TErdbebenLeistungskategorieType>;
using TFeuerwiderstaende = core::EnumSet<TFeuerwiderstand>;
using TMontageArten = core::EnumSet<TMontageArt>;
using TNutzungsdauerSet = core::EnumSet<TNutzungsdauer>;
using TVerfahrenSet = core::EnumSet<TVerfahrenSelect>;
using TACI_SeismicCategories = core::EnumSet<TACI_SeismicCategory>;

}  // namespace model

#pragma pop_macro("None")
