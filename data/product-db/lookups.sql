-- Lookup tables of the product database: each row pairs an ID with the ordinal of one of the
-- program's enumerations (Value) and the member's name (Name). The program checks the names of
-- Profiltyp, Zubehoertyp, MoertelArtikelTyp, MaterialType and StrengthClass against its own
-- enumerations when it loads; the other tables give values that rows elsewhere refer to by ID.
-- IDs are the ordinal plus one, except in the tables that hold only some members.

-- Steel materials (TMaterialType).
CREATE TABLE Material (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Material VALUES (1, 0, 'matOther');
INSERT INTO Material VALUES (2, 1, 'matFV');
INSERT INTO Material VALUES (3, 2, 'matGV');
INSERT INTO Material VALUES (4, 3, 'matR');
INSERT INTO Material VALUES (5, 4, 'matHCR');
INSERT INTO Material VALUES (6, 6, 'matCarbonSteel_ASTM_F_1554');
INSERT INTO Material VALUES (7, 7, 'matCarbonSteel_ASTM_A_193');
INSERT INTO Material VALUES (8, 8, 'matStainlessSteel_F593');
INSERT INTO Material VALUES (9, 15, 'matA2');

-- Steel strength classes (TFestigkeitsklasseType).
CREATE TABLE Festigkeitsklasse (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Festigkeitsklasse VALUES (1, 0, 'fktNone');
INSERT INTO Festigkeitsklasse VALUES (2, 5, 'fkt5_8');
INSERT INTO Festigkeitsklasse VALUES (3, 9, 'fkt8_8');
INSERT INTO Festigkeitsklasse VALUES (4, 10, 'fkt10_9');
INSERT INTO Festigkeitsklasse VALUES (5, 14, 'fkt70');
INSERT INTO Festigkeitsklasse VALUES (6, 15, 'fkt80');
INSERT INTO Festigkeitsklasse VALUES (7, 19, 'fktGradeA');
INSERT INTO Festigkeitsklasse VALUES (8, 20, 'fktGradeB7');
INSERT INTO Festigkeitsklasse VALUES (9, 21, 'fktGrade36');
INSERT INTO Festigkeitsklasse VALUES (10, 28, 'fktGrade55');

-- Kinds of load transfer (TKrafteinleitungType).
CREATE TABLE Krafteinleitung (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Krafteinleitung VALUES (1, 0, 'None');
INSERT INTO Krafteinleitung VALUES (2, 1, 'Wegkontrolliert');
INSERT INTO Krafteinleitung VALUES (3, 2, 'Kraftkontrolliert');
INSERT INTO Krafteinleitung VALUES (4, 3, 'Betonschraube');
INSERT INTO Krafteinleitung VALUES (5, 4, 'Verbundanker');
INSERT INTO Krafteinleitung VALUES (6, 5, 'Kopfbolzen');

-- Roles of pictures (TBildType).
CREATE TABLE BildTyp (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO BildTyp VALUES (1, 0, 'btDuebel');
INSERT INTO BildTyp VALUES (2, 1, 'btMontage');
INSERT INTO BildTyp VALUES (3, 2, 'btAuswahl');
INSERT INTO BildTyp VALUES (4, 3, 'btMontageConcrete');
INSERT INTO BildTyp VALUES (5, 4, 'btMontageSolid');
INSERT INTO BildTyp VALUES (6, 5, 'btMontagePerforated');
INSERT INTO BildTyp VALUES (7, 6, 'btMontageAac');

-- Steel section types (TProfilType).
CREATE TABLE Profiltyp (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Profiltyp VALUES (1, 0, 'ptCustom');
INSERT INTO Profiltyp VALUES (2, 1, 'ptI');
INSERT INTO Profiltyp VALUES (3, 2, 'ptHEA');
INSERT INTO Profiltyp VALUES (4, 3, 'ptHEB');
INSERT INTO Profiltyp VALUES (5, 4, 'ptHEM');
INSERT INTO Profiltyp VALUES (6, 5, 'ptIPE');
INSERT INTO Profiltyp VALUES (7, 6, 'ptIPEo');
INSERT INTO Profiltyp VALUES (8, 7, 'ptIPEv');
INSERT INTO Profiltyp VALUES (9, 8, 'ptHD');
INSERT INTO Profiltyp VALUES (10, 9, 'ptFl');
INSERT INTO Profiltyp VALUES (11, 10, 'ptVierkant');
INSERT INTO Profiltyp VALUES (12, 11, 'ptRohr');
INSERT INTO Profiltyp VALUES (13, 12, 'ptRechteckHohl');
INSERT INTO Profiltyp VALUES (14, 13, 'ptQuadratHohl');
INSERT INTO Profiltyp VALUES (15, 14, 'ptUPE');
INSERT INTO Profiltyp VALUES (16, 15, 'ptU');
INSERT INTO Profiltyp VALUES (17, 16, 'ptL');
INSERT INTO Profiltyp VALUES (18, 17, 'ptZ');
INSERT INTO Profiltyp VALUES (19, 18, 'ptQuadratHohlKalt');
INSERT INTO Profiltyp VALUES (20, 19, 'ptQuadratHohlWarm');
INSERT INTO Profiltyp VALUES (21, 20, 'ptRechteckHohlKalt');
INSERT INTO Profiltyp VALUES (22, 21, 'ptRechteckHohlWarm');
INSERT INTO Profiltyp VALUES (23, 22, 'ptKreisVoll');
INSERT INTO Profiltyp VALUES (24, 23, 'ptQuadratVoll');
INSERT INTO Profiltyp VALUES (25, 24, 'ptDoppelFlachstahl');
INSERT INTO Profiltyp VALUES (26, 25, 'ptT');
INSERT INTO Profiltyp VALUES (27, 26, 'ptUserDefined');
INSERT INTO Profiltyp VALUES (28, 27, 'ptUC');
INSERT INTO Profiltyp VALUES (29, 28, 'ptNoProfile');
INSERT INTO Profiltyp VALUES (30, 29, 'pt1_2HEM');

-- Document types (TDokumentType).
CREATE TABLE DokumentTyp (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO DokumentTyp VALUES (1, 0, 'dtZulassung');
INSERT INTO DokumentTyp VALUES (2, 1, 'dtSteckbrief');
INSERT INTO DokumentTyp VALUES (3, 2, 'dtZeugnis');
INSERT INTO DokumentTyp VALUES (4, 3, 'dtVideo');
INSERT INTO DokumentTyp VALUES (5, 4, 'dtPruefbericht');
INSERT INTO DokumentTyp VALUES (6, 5, 'dtLeistungsnachweis');
INSERT INTO DokumentTyp VALUES (7, 6, 'dtZertifikat');
INSERT INTO DokumentTyp VALUES (8, 7, 'dtFlyer');
INSERT INTO DokumentTyp VALUES (9, 8, 'dtKatalog');
INSERT INTO DokumentTyp VALUES (10, 9, 'dtInstallationsAnleitung');
INSERT INTO DokumentTyp VALUES (11, 10, 'dtProduktDatenblatt');
INSERT INTO DokumentTyp VALUES (12, 11, 'dtSicherheitsDatenblatt');
INSERT INTO DokumentTyp VALUES (13, 12, 'dtTechnischesDatenblatt');
INSERT INTO DokumentTyp VALUES (14, 13, 'dtHaftungsausschluss');
INSERT INTO DokumentTyp VALUES (15, 14, 'dtLizenz');
INSERT INTO DokumentTyp VALUES (16, 15, 'dtDXF');
INSERT INTO DokumentTyp VALUES (17, 16, 'dtHilfe');
INSERT INTO DokumentTyp VALUES (18, 17, 'dtWinkelscheibe');
INSERT INTO DokumentTyp VALUES (19, 18, 'dtSenkscheibe');
INSERT INTO DokumentTyp VALUES (20, 19, 'dtFTVerbinder');
INSERT INTO DokumentTyp VALUES (21, 20, 'dtBewertungHBV');

-- Washer use of a head form (TWasherUsageType).
CREATE TABLE WasherUsageType (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO WasherUsageType VALUES (1, 0, 'NichtErlaubt');
INSERT INTO WasherUsageType VALUES (2, 1, 'Erlaubt');
INSERT INTO WasherUsageType VALUES (3, 2, 'Erforderlich');

-- Head versions (THeadVersions).
CREATE TABLE DuebelKopfformTyp (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO DuebelKopfformTyp VALUES (1, 0, 'hv_None');
INSERT INTO DuebelKopfformTyp VALUES (2, 1, 'hv_S');
INSERT INTO DuebelKopfformTyp VALUES (3, 2, 'hv_SS');
INSERT INTO DuebelKopfformTyp VALUES (4, 3, 'hv_Z');
INSERT INTO DuebelKopfformTyp VALUES (5, 4, 'hv_SK_F');
INSERT INTO DuebelKopfformTyp VALUES (6, 5, 'hv_P');
INSERT INTO DuebelKopfformTyp VALUES (7, 6, 'hv_L');
INSERT INTO DuebelKopfformTyp VALUES (8, 7, 'hv_ST_B');
INSERT INTO DuebelKopfformTyp VALUES (9, 8, 'hv_ST_S');
INSERT INTO DuebelKopfformTyp VALUES (10, 9, 'hv_ST_SK');
INSERT INTO DuebelKopfformTyp VALUES (11, 10, 'hv_H');
INSERT INTO DuebelKopfformTyp VALUES (12, 11, 'hv_I');

-- Accessory types (TZubehoerartikelType).
CREATE TABLE Zubehoertyp (
  ZubehoerTypID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Zubehoertyp VALUES (1, 0, 'zatReinigungsbuerste');
INSERT INTO Zubehoertyp VALUES (2, 1, 'zatMaschinenaufnahmeSechskant');
INSERT INTO Zubehoertyp VALUES (3, 2, 'zatMaschinenaufnahmeSDSPlus');
INSERT INTO Zubehoertyp VALUES (4, 3, 'zatVerlaengerungReinigungsbuerste');
INSERT INTO Zubehoertyp VALUES (5, 4, 'zatBuerstenschablone');
INSERT INTO Zubehoertyp VALUES (6, 5, 'zatMaschinensetzwerkzeug');
INSERT INTO Zubehoertyp VALUES (7, 6, 'zatReduzierstueck');
INSERT INTO Zubehoertyp VALUES (8, 7, 'zatAusblaspumpe');
INSERT INTO Zubehoertyp VALUES (9, 8, 'zatAuspresspistole');
INSERT INTO Zubehoertyp VALUES (10, 9, 'zatStatikmischer');
INSERT INTO Zubehoertyp VALUES (11, 10, 'zatMischerverlaengerung');
INSERT INTO Zubehoertyp VALUES (12, 11, 'zatInjektionsadapter');
INSERT INTO Zubehoertyp VALUES (13, 12, 'zatNone');
INSERT INTO Zubehoertyp VALUES (14, 13, 'zatSchraube');
INSERT INTO Zubehoertyp VALUES (15, 14, 'zatAuspresspistolePneumatisch');
INSERT INTO Zubehoertyp VALUES (16, 15, 'zatDrehmomentschluessel');
INSERT INTO Zubehoertyp VALUES (17, 16, 'zatBohrerSDSplus');
INSERT INTO Zubehoertyp VALUES (18, 17, 'zatBohrerSDSmax');
INSERT INTO Zubehoertyp VALUES (19, 18, 'zatSiebhuelse');
INSERT INTO Zubehoertyp VALUES (20, 19, 'zatSystemkoffer');
INSERT INTO Zubehoertyp VALUES (21, 20, 'zatVerfuellset');
INSERT INTO Zubehoertyp VALUES (22, 21, 'zatAuspresspistoleElektrisch');
INSERT INTO Zubehoertyp VALUES (23, 22, 'zatHutmutter');
INSERT INTO Zubehoertyp VALUES (24, 23, 'zatAbsaugglocke');
INSERT INTO Zubehoertyp VALUES (25, 24, 'zatHandgriff');
INSERT INTO Zubehoertyp VALUES (26, 25, 'zatAkkuBohrhammer');
INSERT INTO Zubehoertyp VALUES (27, 26, 'zatDruckluftschlauch');
INSERT INTO Zubehoertyp VALUES (28, 27, 'zatHandschiebeventil');
INSERT INTO Zubehoertyp VALUES (29, 28, 'zatDruckluftduese');
INSERT INTO Zubehoertyp VALUES (30, 29, 'zatSchlauchschelle');

-- Mortar article types (TMoertelartikelType).
CREATE TABLE MoertelArtikelTyp (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO MoertelArtikelTyp VALUES (1, 0, 'matKartusche');
INSERT INTO MoertelArtikelTyp VALUES (2, 1, 'matPatrone');

-- Installation types (TMontageArt).
CREATE TABLE Montageart (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Montageart VALUES (1, 0, 'maDurchsteck');
INSERT INTO Montageart VALUES (2, 1, 'maVorsteck');
INSERT INTO Montageart VALUES (3, 2, 'maAuto');

-- Member material types (TMemberMaterialType).
CREATE TABLE MaterialType (
  MaterialTypeID INTEGER PRIMARY KEY,
  MaterialTypeValue INTEGER NOT NULL,
  MaterialTypeName TEXT NOT NULL
);
INSERT INTO MaterialType VALUES (1, 0, 'mmt_ConcreteNormalUcr');
INSERT INTO MaterialType VALUES (2, 1, 'mmt_ConcreteNormalCr');
INSERT INTO MaterialType VALUES (3, 2, 'mmt_ConcreteLightUcr');
INSERT INTO MaterialType VALUES (4, 3, 'mmt_ConcreteLightCr');
INSERT INTO MaterialType VALUES (5, 4, 'mmt_SolidClay');
INSERT INTO MaterialType VALUES (6, 5, 'mmt_SolidCalciumSilicate');
INSERT INTO MaterialType VALUES (7, 6, 'mmt_SolidConcreteNormal');
INSERT INTO MaterialType VALUES (8, 7, 'mmt_SolidConcreteLight');
INSERT INTO MaterialType VALUES (9, 8, 'mmt_PerforatedClay');
INSERT INTO MaterialType VALUES (10, 9, 'mmt_PerforatedCalciumSilicate');
INSERT INTO MaterialType VALUES (11, 10, 'mmt_PerforatedConcreteNormal');
INSERT INTO MaterialType VALUES (12, 11, 'mmt_PerforatedConcreteLight');
INSERT INTO MaterialType VALUES (13, 12, 'mmt_AacUnreinforced');
INSERT INTO MaterialType VALUES (14, 13, 'mmt_AacReinforced');
INSERT INTO MaterialType VALUES (15, 14, 'mmt_MaterialTypeDataField_Not_Used');

-- Strength classes of members (TMemberStrengthClassType): the concrete classes of EN 206, the
-- ACI classes in psi and two masonry classes.
CREATE TABLE StrengthClass (
  StrengthClassID INTEGER PRIMARY KEY,
  StrengthClassValue INTEGER NOT NULL,
  StrengthClassName TEXT NOT NULL
);
INSERT INTO StrengthClass VALUES (1, 1, 'C12_15');
INSERT INTO StrengthClass VALUES (2, 2, 'C16_20');
INSERT INTO StrengthClass VALUES (3, 3, 'C20_25');
INSERT INTO StrengthClass VALUES (4, 4, 'C25_30');
INSERT INTO StrengthClass VALUES (5, 5, 'C30_37');
INSERT INTO StrengthClass VALUES (6, 6, 'C35_45');
INSERT INTO StrengthClass VALUES (7, 7, 'C40_50');
INSERT INTO StrengthClass VALUES (8, 8, 'C45_55');
INSERT INTO StrengthClass VALUES (9, 9, 'C50_60');
INSERT INTO StrengthClass VALUES (10, 69, 'PSI2500');
INSERT INTO StrengthClass VALUES (11, 70, 'PSI3000');
INSERT INTO StrengthClass VALUES (12, 72, 'PSI4000');
INSERT INTO StrengthClass VALUES (13, 74, 'PSI5000');
INSERT INTO StrengthClass VALUES (14, 76, 'PSI6000');
INSERT INTO StrengthClass VALUES (15, 81, 'PSI8500');
INSERT INTO StrengthClass VALUES (16, 37, 'SFK12');
INSERT INTO StrengthClass VALUES (17, 39, 'SFK20');

-- Kinds of anchoring ground (TVerankerungsgrundMaterialType).
CREATE TABLE VerankerungsgrundMaterial (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO VerankerungsgrundMaterial VALUES (1, 0, 'Normalbeton');
INSERT INTO VerankerungsgrundMaterial VALUES (2, 1, 'Leichtbeton');
INSERT INTO VerankerungsgrundMaterial VALUES (3, 2, 'Ziegel');
INSERT INTO VerankerungsgrundMaterial VALUES (4, 3, 'Kalksandstein');
INSERT INTO VerankerungsgrundMaterial VALUES (5, 4, 'Porenbeton');
INSERT INTO VerankerungsgrundMaterial VALUES (6, 5, 'PorenbetonBewehrt');

-- Formats of anchoring ground (TVerankerungsgrundFormatType).
CREATE TABLE VerankerungsgrundTyp (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO VerankerungsgrundTyp VALUES (1, 0, 'Ungerissen');
INSERT INTO VerankerungsgrundTyp VALUES (2, 1, 'Gerissen');
INSERT INTO VerankerungsgrundTyp VALUES (3, 2, 'Vollstein');
INSERT INTO VerankerungsgrundTyp VALUES (4, 3, 'Lochstein');

-- Drilling methods (TBohrverfahrenType).
CREATE TABLE Bohrverfahren (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Bohrverfahren VALUES (1, 0, 'bvtHammerbohren');
INSERT INTO Bohrverfahren VALUES (2, 1, 'bvtDiamantbohren');
INSERT INTO Bohrverfahren VALUES (3, 2, 'bvtDrehbohren');
INSERT INTO Bohrverfahren VALUES (4, 3, 'bvtHohlbohren');
INSERT INTO Bohrverfahren VALUES (5, 4, 'bvtPressluftbohren');
INSERT INTO Bohrverfahren VALUES (6, 5, 'bvtSchlagbohren');
INSERT INTO Bohrverfahren VALUES (7, 6, 'bvtHammerbohrenMitPorenbetonstoeszel');
INSERT INTO Bohrverfahren VALUES (8, 7, 'bvtSaugbohren');
INSERT INTO Bohrverfahren VALUES (9, 8, 'bvtKernbohren');

-- Drill hole cleaning (TReinigungsType).
CREATE TABLE Reinigungstyp (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Reinigungstyp VALUES (1, 0, 'rtStandard');
INSERT INTO Reinigungstyp VALUES (2, 1, 'rtPremium');
INSERT INTO Reinigungstyp VALUES (3, 2, 'rtNone');
INSERT INTO Reinigungstyp VALUES (4, 3, 'rtAuto');

-- Fire resistance classes (TFeuerwiderstand).
CREATE TABLE Feuerwiderstand (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Feuerwiderstand VALUES (1, 0, 'feuNone');
INSERT INTO Feuerwiderstand VALUES (2, 1, 'feuR30');
INSERT INTO Feuerwiderstand VALUES (3, 2, 'feuR60');
INSERT INTO Feuerwiderstand VALUES (4, 3, 'feuR90');
INSERT INTO Feuerwiderstand VALUES (5, 4, 'feuR120');
INSERT INTO Feuerwiderstand VALUES (6, 5, 'feuR180');
INSERT INTO Feuerwiderstand VALUES (7, 6, 'feuR240');

-- Working life of an anchor (TNutzungsdauer).
CREATE TABLE Nutzungsdauer (
  ID INTEGER PRIMARY KEY,
  Value INTEGER NOT NULL,
  Name TEXT NOT NULL
);
INSERT INTO Nutzungsdauer VALUES (1, 0, 'nd50Jahre');
INSERT INTO Nutzungsdauer VALUES (2, 1, 'nd100Jahre');
INSERT INTO Nutzungsdauer VALUES (3, 2, 'nd50_100Jahre');

-- The lookup tables of the ACI 318 anchors, with columns named after their table; checked
-- against TACI_AnchorCategory, TAnchorDiameterType, TSteelDuctility, TUnitSystem,
-- TACI_SeismicCategory and TInstallationType when the ACI 318 anchors load.
CREATE TABLE ACIAnchorCategory (
  ACIAnchorCategoryID INTEGER PRIMARY KEY,
  ACIAnchorCategoryValue INTEGER NOT NULL,
  ACIAnchorCategoryName TEXT NOT NULL
);
INSERT INTO ACIAnchorCategory VALUES (1, 0, 'acPostInstalled_Cat1');
INSERT INTO ACIAnchorCategory VALUES (2, 1, 'acPostInstalled_Cat2');
INSERT INTO ACIAnchorCategory VALUES (3, 2, 'acPostInstalled_Cat3');
INSERT INTO ACIAnchorCategory VALUES (4, 3, 'acCastIn');

CREATE TABLE AnchorDiameterType (
  AnchorDiameterTypeID INTEGER PRIMARY KEY,
  AnchorDiameterTypeValue INTEGER NOT NULL,
  AnchorDiameterTypeName TEXT NOT NULL
);
INSERT INTO AnchorDiameterType VALUES (1, 0, 'adFractional');
INSERT INTO AnchorDiameterType VALUES (2, 1, 'adMetric');

CREATE TABLE SteelDuctility (
  SteelDuctilityID INTEGER PRIMARY KEY,
  SteelDuctilityValue INTEGER NOT NULL,
  SteelDuctilityName TEXT NOT NULL
);
INSERT INTO SteelDuctility VALUES (1, 0, 'sdDuctile');
INSERT INTO SteelDuctility VALUES (2, 1, 'sdBrittle');

CREATE TABLE UnitSystem (
  UnitSystemID INTEGER PRIMARY KEY,
  UnitSystemValue INTEGER NOT NULL,
  UnitSystemName TEXT NOT NULL
);
INSERT INTO UnitSystem VALUES (1, 0, 'usImperial');
INSERT INTO UnitSystem VALUES (2, 1, 'usMetric');

CREATE TABLE ACISeismicCategory (
  ACISeismicCategoryID INTEGER PRIMARY KEY,
  ACISeismicCategoryValue INTEGER NOT NULL,
  ACISeismicCategoryName TEXT NOT NULL
);
INSERT INTO ACISeismicCategory VALUES (1, 0, 'scA');
INSERT INTO ACISeismicCategory VALUES (2, 1, 'scB');
INSERT INTO ACISeismicCategory VALUES (3, 2, 'scC');
INSERT INTO ACISeismicCategory VALUES (4, 3, 'scD');
INSERT INTO ACISeismicCategory VALUES (5, 4, 'scE');
INSERT INTO ACISeismicCategory VALUES (6, 5, 'scF');

CREATE TABLE ACIInstallationType (
  InstallationTypeID INTEGER PRIMARY KEY,
  InstallationTypeValue INTEGER NOT NULL,
  InstallationTypeName TEXT NOT NULL
);
INSERT INTO ACIInstallationType VALUES (1, 0, 'itOther');
INSERT INTO ACIInstallationType VALUES (2, 1, 'itExpansion');
INSERT INTO ACIInstallationType VALUES (3, 2, 'itUndercut');
