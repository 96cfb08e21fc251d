-- Design data of the ACI 318 anchors, typical of ICC-ES evaluation reports: the anchor's
-- category, diameter type, ductility and approvals, the mechanical or adhesive factors, and two
-- data sets of each product, one imperial (in, in², lbf, psi, ft-lbf) and one metric (mm, mm²,
-- kN, N/mm², Nm), told apart by their unit system. Neither the readers nor the calculation
-- convert them: the ACI 318 library takes forces in kN or lbf as they stand here, so the
-- strengths N_sa, V_sa, N_p_uncr, N_p_cr, N_eq and V_eq of a metric set are kN, never N. The
-- effectiveness factors k_uncr and k_cr are those of the unit system's own formula (N_b in N
-- from N/mm² and mm, in lbf from psi and in). The formula texts are written with a decimal comma
-- ("1,5*hef"; arguments separated by ";"; variables hef, d0 and h0) as the data sets read them.
-- Adhesive anchors have bond strengths per temperature range in both unit systems.
-- scale: DuebelACI318, DuebelACI318Mechanical, DuebelACI318Adhesive, DuebelACI318_ACISeismicCategory, BaseAnchorData, AdhesiveAnchorData
-- scale: MechanicalAnchorData, CustomTemperaturBereichAci318, TemperaturBereichAci318

CREATE TABLE DuebelACI318 (
  ID                                                    INTEGER PRIMARY KEY,
  Duebel_ID                                             INTEGER NOT NULL UNIQUE REFERENCES Duebel(ID),
  "DuebelACI318-ACIAnchorCategory_ACIAnchorCategoryID"   INTEGER NOT NULL REFERENCES ACIAnchorCategory(ACIAnchorCategoryID),
  "DuebelACI318-AnchorDiameterType_AnchorDiameterTypeID" INTEGER NOT NULL REFERENCES AnchorDiameterType(AnchorDiameterTypeID),
  "DuebelACI318-SteelDuctility_SteelDuctilityID"         INTEGER NOT NULL REFERENCES SteelDuctility(SteelDuctilityID),
  "DuebelACI318-Hint"                                    TEXT NOT NULL,
  "DuebelACI318-DrillBitName"                            TEXT NOT NULL,
  "DuebelACI318-AllowedInUncrackedConcrete"              INTEGER NOT NULL,
  "DuebelACI318-AllowedInCrackedConcrete"                INTEGER NOT NULL,
  "DuebelACI318-AllowedInSandLightweightConcrete"        INTEGER NOT NULL,
  "DuebelACI318-lambda"                                  REAL NOT NULL
);

CREATE TABLE DuebelACI318Mechanical (
  ID                                                INTEGER PRIMARY KEY,
  Duebel_ID                                         INTEGER NOT NULL UNIQUE REFERENCES DuebelACI318(Duebel_ID),
  "DuebelACI318Mechanical-InstallationType_ID"       INTEGER NOT NULL REFERENCES ACIInstallationType(InstallationTypeID),
  "DuebelACI318Mechanical-PullOutUsesConcreteFactor" INTEGER NOT NULL,
  "DuebelACI318Mechanical-AllowedOverhead"           INTEGER NOT NULL,
  "DuebelACI318Mechanical-AllowedInWall"             INTEGER NOT NULL,
  "DuebelACI318Mechanical-n_cr"                      REAL NOT NULL,
  "DuebelACI318Mechanical-n_uncr"                    REAL NOT NULL
);

-- Strength reduction factors phi and factors kappa per concrete condition (dry, water-saturated,
-- water-filled hole, submerged), for continuous (_ci) and periodic (_pi) inspection; 0: not
-- approved.
CREATE TABLE DuebelACI318Adhesive (
  ID                                  INTEGER PRIMARY KEY,
  Duebel_ID                           INTEGER NOT NULL UNIQUE REFERENCES DuebelACI318(Duebel_ID),
  "DuebelACI318Adhesive-alpha_N_seis" REAL NOT NULL,
  "DuebelACI318Adhesive-alpha_V_seis" REAL NOT NULL,
  "DuebelACI318Adhesive-Lambda_a_b"   REAL NOT NULL,
  "DuebelACI318Adhesive-n_cr"         REAL NOT NULL,
  "DuebelACI318Adhesive-n_uncr"       REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_dry_ci"     REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_dry_ci"   REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_sat_ci"     REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_sat_ci"   REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_wf_ci"      REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_wf_ci"    REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_sub_ci"     REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_sub_ci"   REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_dry_pi"     REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_dry_pi"   REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_sat_pi"     REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_sat_pi"   REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_wf_pi"      REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_wf_pi"    REAL NOT NULL,
  "DuebelACI318Adhesive-Phi_sub_pi"     REAL NOT NULL,
  "DuebelACI318Adhesive-kappa_sub_pi"   REAL NOT NULL
);

-- The seismic design categories (A to F) for which each anchor is approved.
CREATE TABLE DuebelACI318_ACISeismicCategory (
  ID                                                                         INTEGER PRIMARY KEY,
  Duebel_ID                                                                  INTEGER NOT NULL REFERENCES DuebelACI318(Duebel_ID),
  "DuebelACI318_ACISeismicCategory-ACISeismicCategory_ACISeismicCategoryID" INTEGER NOT NULL REFERENCES ACISeismicCategory(ACISeismicCategoryID)
);

-- One data set per anchor and unit system: d, d_bit, core and clearance diameters in mm or in,
-- N_sa and V_sa in kN or lbf, f_c_min, f_c_max, f_y, f_ut in N/mm² or psi, Ase in mm² or in².
CREATE TABLE BaseAnchorData (
  BaseAnchorDataID                         INTEGER PRIMARY KEY,
  Duebel_ID                                INTEGER NOT NULL REFERENCES DuebelACI318(Duebel_ID),
  "BaseAnchorData-UnitSystem_UnitSystemID" INTEGER NOT NULL REFERENCES UnitSystem(UnitSystemID),
  "BaseAnchorData-DiameterName"            TEXT NOT NULL,
  "BaseAnchorData-d"                       REAL NOT NULL,
  "BaseAnchorData-d_bit"                   REAL NOT NULL,
  "BaseAnchorData-c_min_text"              TEXT NOT NULL,
  "BaseAnchorData-s_min_text"              TEXT NOT NULL,
  "BaseAnchorData-c_min2_text"             TEXT,
  "BaseAnchorData-s_min2_text"             TEXT,
  "BaseAnchorData-N_sa"                    REAL NOT NULL,
  "BaseAnchorData-V_sa"                    REAL NOT NULL,
  "BaseAnchorData-k_uncr"                  REAL NOT NULL,
  "BaseAnchorData-k_cr"                    REAL NOT NULL,
  "BaseAnchorData-f_c_min"                 REAL NOT NULL,
  "BaseAnchorData-f_c_max"                 REAL NOT NULL,
  "BaseAnchorData-h_min"                   TEXT NOT NULL,
  "BaseAnchorData-k_cp"                    TEXT NOT NULL,
  "BaseAnchorData-Kerndurchmesser"         REAL NOT NULL,
  "BaseAnchorData-dfVorsteck"              REAL NOT NULL,
  "BaseAnchorData-dfDurchsteck"            REAL NOT NULL,
  "BaseAnchorData-f_y"                     REAL,
  "BaseAnchorData-f_ut"                    REAL,
  Ase                                      REAL,
  UNIQUE (Duebel_ID, "BaseAnchorData-UnitSystem_UnitSystemID")
);

CREATE TABLE AdhesiveAnchorData (
  AdhesiveAnchorDataID                         INTEGER PRIMARY KEY,
  Duebel_ID                                    INTEGER NOT NULL REFERENCES DuebelACI318Adhesive(Duebel_ID),
  "AdhesiveAnchorData-UnitSystem_UnitSystemID" INTEGER NOT NULL REFERENCES UnitSystem(UnitSystemID),
  "AdhesiveAnchorData-h_ef_min"                REAL NOT NULL,
  "AdhesiveAnchorData-h_ef_max"                REAL NOT NULL,
  UNIQUE (Duebel_ID, "AdhesiveAnchorData-UnitSystem_UnitSystemID")
);

-- Lengths h_0, h_ef, h_ef_inst, h_nom, c_cr in mm or in; the installation torque T_inst in Nm or
-- ft-lbf; the pull-out and seismic strengths N_p_uncr, N_p_cr, N_eq, V_eq in kN or lbf. The
-- pull-out factors per concrete strength (2500 to 8500 psi) are formula texts.
CREATE TABLE MechanicalAnchorData (
  MechanicalAnchorDataID                         INTEGER PRIMARY KEY,
  Duebel_ID                                      INTEGER NOT NULL REFERENCES DuebelACI318Mechanical(Duebel_ID),
  "MechanicalAnchorData-UnitSystem_UnitSystemID" INTEGER NOT NULL REFERENCES UnitSystem(UnitSystemID),
  "MechanicalAnchorData-h_0"                     REAL NOT NULL,
  "MechanicalAnchorData-T_inst"                  REAL NOT NULL,
  "MechanicalAnchorData-h_ef"                    REAL NOT NULL,
  "MechanicalAnchorData-h_ef_inst"               REAL NOT NULL,
  "MechanicalAnchorData-h_nom"                   REAL NOT NULL,
  "MechanicalAnchorData-c_cr"                    REAL NOT NULL,
  "MechanicalAnchorData-N_p_uncr"                REAL NOT NULL,
  "MechanicalAnchorData-N_p_cr"                  REAL NOT NULL,
  "MechanicalAnchorData-N_eq"                    REAL NOT NULL,
  "MechanicalAnchorData-V_eq"                    REAL NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_2500"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_3000"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_3500"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_4000"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_4500"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_5000"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_5500"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_6000"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_6500"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_7000"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_7500"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_8000"    TEXT NOT NULL,
  "MechanicalAnchorData-fConcreteFactor_8500"    TEXT NOT NULL,
  UNIQUE (Duebel_ID, "MechanicalAnchorData-UnitSystem_UnitSystemID")
);

-- Temperature ranges of the adhesive anchors: the conditions of a range (one row per anchor and
-- range) and its temperatures and bond strengths per unit system (degrees F and psi, degrees C
-- and N/mm²). TauRk_cr and TauRk_ucr without suffix are the dry values under periodic inspection.
CREATE TABLE CustomTemperaturBereichAci318 (
  CustomTemperaturbereichACI318ID                                INTEGER PRIMARY KEY,
  Duebel_ID                                                      INTEGER NOT NULL REFERENCES DuebelACI318Adhesive(Duebel_ID),
  "CustomTemperaturbereichACI318-AllowedOverhead"                INTEGER NOT NULL,
  "CustomTemperaturbereichACI318-AllowedInWall"                  INTEGER NOT NULL,
  "CustomTemperaturbereichACI318-ContInspReqForOverheadInstall"  INTEGER NOT NULL,
  "CustomTemperaturbereichACI318-ContInspReqForInWallInstall"    INTEGER NOT NULL,
  "CustomTemperaturbereichACI318-Ksust"                          REAL NOT NULL
);

CREATE TABLE TemperaturBereichAci318 (
  TemperaturbereichACI318ID                                                               INTEGER PRIMARY KEY,
  "TemperaturbereichACI318-CustomTemperaturbereichACI318_CustomTemperaturbereichACI318ID" INTEGER NOT NULL REFERENCES CustomTemperaturBereichAci318(CustomTemperaturbereichACI318ID),
  "TemperaturbereichACI318-UnitSystem_UnitSystemID"                                       INTEGER NOT NULL REFERENCES UnitSystem(UnitSystemID),
  "TemperaturbereichACI318-MaxShortTermTemp"                                              REAL NOT NULL,
  "TemperaturbereichACI318-MaxLongTermTemp"                                               REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr_dry_ci"                                                REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr"                                                       REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr_sat_ci"                                                REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr_sat_pi"                                                REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr_sub_ci"                                                REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr_sub_pi"                                                REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr_wf_ci"                                                 REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_cr_wf_pi"                                                 REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr_dry_ci"                                               REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr"                                                      REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr_sat_ci"                                               REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr_sat_pi"                                               REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr_sub_ci"                                               REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr_sub_pi"                                               REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr_wf_ci"                                                REAL NOT NULL,
  "TemperaturbereichACI318-TauRk_ucr_wf_pi"                                                REAL NOT NULL,
  UNIQUE ("TemperaturbereichACI318-CustomTemperaturbereichACI318_CustomTemperaturbereichACI318ID",
          "TemperaturbereichACI318-UnitSystem_UnitSystemID")
);

INSERT INTO DuebelACI318 VALUES (1, 401, 1, 1, 1, 'Carbon steel wedge anchor for cracked and uncracked concrete', 'ANSI B212.15', 1, 1, 1, 1.0);
INSERT INTO DuebelACI318 VALUES (2, 402, 1, 1, 1, 'Carbon steel wedge anchor for cracked and uncracked concrete', 'ANSI B212.15', 1, 1, 1, 1.0);
INSERT INTO DuebelACI318 VALUES (3, 403, 1, 1, 1, 'Carbon steel wedge anchor for cracked and uncracked concrete', 'ANSI B212.15', 1, 1, 1, 1.0);
INSERT INTO DuebelACI318 VALUES (4, 404, 1, 1, 1, 'Carbon steel wedge anchor for cracked and uncracked concrete', 'ANSI B212.15', 1, 1, 1, 1.0);
INSERT INTO DuebelACI318 VALUES (5, 411, 1, 2, 1, 'Carbon steel wedge anchor for cracked and uncracked concrete', 'ANSI B212.15', 1, 1, 1, 1.0);
INSERT INTO DuebelACI318 VALUES (6, 412, 1, 2, 1, 'Carbon steel wedge anchor for cracked and uncracked concrete', 'ANSI B212.15', 1, 1, 1, 1.0);
INSERT INTO DuebelACI318 VALUES (7, 413, 1, 2, 1, 'Carbon steel wedge anchor for cracked and uncracked concrete', 'ANSI B212.15', 1, 1, 1, 1.0);
INSERT INTO DuebelACI318 VALUES (8, 501, 1, 1, 1, 'Epoxy adhesive anchor with threaded rod', 'ANSI B212.15', 1, 1, 0, 1.0);
INSERT INTO DuebelACI318 VALUES (9, 502, 1, 1, 1, 'Epoxy adhesive anchor with threaded rod', 'ANSI B212.15', 1, 1, 0, 1.0);
INSERT INTO DuebelACI318 VALUES (10, 503, 1, 1, 1, 'Epoxy adhesive anchor with threaded rod', 'ANSI B212.15', 1, 1, 0, 1.0);
INSERT INTO DuebelACI318 VALUES (11, 504, 1, 1, 1, 'Epoxy adhesive anchor with threaded rod', 'ANSI B212.15', 1, 1, 0, 1.0);
INSERT INTO DuebelACI318 VALUES (12, 511, 1, 2, 1, 'Epoxy adhesive anchor with threaded rod', 'ANSI B212.15', 1, 1, 0, 1.0);
INSERT INTO DuebelACI318 VALUES (13, 512, 1, 2, 1, 'Epoxy adhesive anchor with threaded rod', 'ANSI B212.15', 1, 1, 0, 1.0);
INSERT INTO DuebelACI318 VALUES (14, 513, 1, 2, 1, 'Epoxy adhesive anchor with threaded rod', 'ANSI B212.15', 1, 1, 0, 1.0);

INSERT INTO DuebelACI318Mechanical VALUES (1, 401, 2, 1, 1, 1, 0.5, 0.5);
INSERT INTO DuebelACI318Mechanical VALUES (2, 402, 2, 1, 1, 1, 0.5, 0.5);
INSERT INTO DuebelACI318Mechanical VALUES (3, 403, 2, 1, 1, 1, 0.5, 0.5);
INSERT INTO DuebelACI318Mechanical VALUES (4, 404, 2, 1, 1, 1, 0.5, 0.5);
INSERT INTO DuebelACI318Mechanical VALUES (5, 411, 2, 1, 1, 1, 0.5, 0.5);
INSERT INTO DuebelACI318Mechanical VALUES (6, 412, 2, 1, 1, 1, 0.5, 0.5);
INSERT INTO DuebelACI318Mechanical VALUES (7, 413, 2, 1, 1, 1, 0.5, 0.5);

INSERT INTO DuebelACI318Adhesive VALUES (1, 501, 0.75, 0.7, 0.6, 0.1, 0.1, 0.65, 1.0, 0.55, 1.0, 0.45, 0.78, 0.45, 0.64, 0.55, 1.0, 0.45, 0.94, 0.45, 0.74, 0.0, 0.0);
INSERT INTO DuebelACI318Adhesive VALUES (2, 502, 0.75, 0.7, 0.6, 0.1, 0.1, 0.65, 1.0, 0.55, 1.0, 0.45, 0.78, 0.45, 0.64, 0.55, 1.0, 0.45, 0.94, 0.45, 0.74, 0.0, 0.0);
INSERT INTO DuebelACI318Adhesive VALUES (3, 503, 0.75, 0.7, 0.6, 0.1, 0.1, 0.65, 1.0, 0.55, 1.0, 0.45, 0.78, 0.45, 0.64, 0.55, 1.0, 0.45, 0.94, 0.45, 0.74, 0.0, 0.0);
INSERT INTO DuebelACI318Adhesive VALUES (4, 504, 0.75, 0.7, 0.6, 0.1, 0.1, 0.65, 1.0, 0.55, 1.0, 0.45, 0.78, 0.45, 0.64, 0.55, 1.0, 0.45, 0.94, 0.45, 0.74, 0.0, 0.0);
INSERT INTO DuebelACI318Adhesive VALUES (5, 511, 0.75, 0.7, 0.6, 0.1, 0.1, 0.65, 1.0, 0.55, 1.0, 0.45, 0.78, 0.45, 0.64, 0.55, 1.0, 0.45, 0.94, 0.45, 0.74, 0.0, 0.0);
INSERT INTO DuebelACI318Adhesive VALUES (6, 512, 0.75, 0.7, 0.6, 0.1, 0.1, 0.65, 1.0, 0.55, 1.0, 0.45, 0.78, 0.45, 0.64, 0.55, 1.0, 0.45, 0.94, 0.45, 0.74, 0.0, 0.0);
INSERT INTO DuebelACI318Adhesive VALUES (7, 513, 0.75, 0.7, 0.6, 0.1, 0.1, 0.65, 1.0, 0.55, 1.0, 0.45, 0.78, 0.45, 0.64, 0.55, 1.0, 0.45, 0.94, 0.45, 0.74, 0.0, 0.0);

-- VBA-US: categories A to F; VIM 500-US: A to D.
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (1, 401, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (2, 401, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (3, 401, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (4, 401, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (5, 401, 5);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (6, 401, 6);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (7, 402, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (8, 402, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (9, 402, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (10, 402, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (11, 402, 5);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (12, 402, 6);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (13, 403, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (14, 403, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (15, 403, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (16, 403, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (17, 403, 5);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (18, 403, 6);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (19, 404, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (20, 404, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (21, 404, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (22, 404, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (23, 404, 5);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (24, 404, 6);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (25, 411, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (26, 411, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (27, 411, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (28, 411, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (29, 411, 5);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (30, 411, 6);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (31, 412, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (32, 412, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (33, 412, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (34, 412, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (35, 412, 5);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (36, 412, 6);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (37, 413, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (38, 413, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (39, 413, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (40, 413, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (41, 413, 5);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (42, 413, 6);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (43, 501, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (44, 501, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (45, 501, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (46, 501, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (47, 502, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (48, 502, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (49, 502, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (50, 502, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (51, 503, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (52, 503, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (53, 503, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (54, 503, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (55, 504, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (56, 504, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (57, 504, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (58, 504, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (59, 511, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (60, 511, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (61, 511, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (62, 511, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (63, 512, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (64, 512, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (65, 512, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (66, 512, 4);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (67, 513, 1);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (68, 513, 2);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (69, 513, 3);
INSERT INTO DuebelACI318_ACISeismicCategory VALUES (70, 513, 4);

-- Unit system 1 imperial, 2 metric. k_cp is 1 for hef below 2.5 in (63.5 mm) and 2 from there,
-- so a bonded anchor whose depths reach below that gives it as a formula of hef.
INSERT INTO BaseAnchorData VALUES (1, 401, 1, '3/8"', 0.375, 0.375, '2,5', '2,5', '4', '6', 6500.0, 3595.0, 24.0, 17.0, 2500.0, 8500.0, 'max(1,5*hef;4)', '1', 0.298, 0.4375, 0.4375, 92000.0, 115000.0, 0.052);
INSERT INTO BaseAnchorData VALUES (2, 401, 2, '3/8"', 9.5, 9.5, '63,5', '63,5', '101,6', '152,4', 28.91, 15.99, 10.0, 7.1, 17.2, 58.6, 'max(1,5*hef;101,6)', '1', 7.6, 11.1, 11.1, 634.0, 793.0, 33.5);
INSERT INTO BaseAnchorData VALUES (3, 402, 1, '1/2"', 0.5, 0.5, '2,75', '2,75', '5', '8', 11350.0, 6740.0, 24.0, 17.0, 2500.0, 8500.0, 'max(1,5*hef;4)', '2', 0.406, 0.5625, 0.5625, 92000.0, 115000.0, 0.101);
INSERT INTO BaseAnchorData VALUES (4, 402, 2, '1/2"', 12.7, 12.7, '69,8', '69,8', '127', '203,2', 50.49, 29.98, 10.0, 7.1, 17.2, 58.6, 'max(1,5*hef;101,6)', '2', 10.3, 14.3, 14.3, 634.0, 793.0, 65.2);
INSERT INTO BaseAnchorData VALUES (5, 403, 1, '5/8"', 0.625, 0.625, '3,375', '3,5', '6', '9', 17550.0, 10110.0, 24.0, 17.0, 2500.0, 8500.0, 'max(1,5*hef;4)', '2', 0.514, 0.6875, 0.6875, 92000.0, 115000.0, 0.162);
INSERT INTO BaseAnchorData VALUES (6, 403, 2, '5/8"', 15.9, 15.9, '85,7', '88,9', '152,4', '228,6', 78.07, 44.97, 10.0, 7.1, 17.2, 58.6, 'max(1,5*hef;101,6)', '2', 13.1, 17.5, 17.5, 634.0, 793.0, 104.5);
INSERT INTO BaseAnchorData VALUES (7, 404, 1, '3/4"', 0.75, 0.75, '4,25', '4,5', '7', '10', 25800.0, 16050.0, 24.0, 17.0, 2500.0, 8500.0, 'max(1,5*hef;4)', '2', 0.627, 0.8125, 0.8125, 92000.0, 115000.0, 0.237);
INSERT INTO BaseAnchorData VALUES (8, 404, 2, '3/4"', 19.0, 19.0, '107,9', '114,3', '177,8', '254', 114.76, 71.39, 10.0, 7.1, 17.2, 58.6, 'max(1,5*hef;101,6)', '2', 15.9, 20.6, 20.6, 634.0, 793.0, 152.9);
INSERT INTO BaseAnchorData VALUES (9, 411, 1, 'M10', 0.394, 0.394, '2,461', '2,461', '3,937', '5,906', 8095.0, 4025.0, 24.0, 17.0, 2500.0, 8500.0, 'max(1,5*hef;3,937)', '1', 0.299, 0.472, 0.472, 92800.0, 116000.0, 0.0698);
INSERT INTO BaseAnchorData VALUES (10, 411, 2, 'M10', 10.0, 10.0, '62,5', '62,5', '100', '150', 36.0, 17.9, 10.0, 7.1, 17.2, 58.6, 'max(1,5*hef;100)', '1', 7.6, 12.0, 12.0, 640.0, 800.0, 45.0);
INSERT INTO BaseAnchorData VALUES (11, 412, 1, 'M12', 0.472, 0.472, '2,854', '2,854', '4,724', '7,087', 11870.0, 5910.0, 24.0, 17.0, 2500.0, 8500.0, 'max(1,5*hef;3,937)', '2', 0.362, 0.551, 0.551, 92800.0, 116000.0, 0.1023);
INSERT INTO BaseAnchorData VALUES (12, 412, 2, 'M12', 12.0, 12.0, '72,5', '72,5', '120', '180', 52.8, 26.3, 10.0, 7.1, 17.2, 58.6, 'max(1,5*hef;100)', '2', 9.2, 14.0, 14.0, 640.0, 800.0, 66.0);
INSERT INTO BaseAnchorData VALUES (13, 413, 1, 'M16', 0.63, 0.63, '3,445', '3,74', '5,906', '8,661', 22300.0, 11150.0, 24.0, 17.0, 2500.0, 8500.0, 'max(1,5*hef;3,937)', '2', 0.496, 0.709, 0.709, 92800.0, 116000.0, 0.1922);
INSERT INTO BaseAnchorData VALUES (14, 413, 2, 'M16', 16.0, 16.0, '87,5', '95', '150', '220', 99.2, 49.6, 10.0, 7.1, 17.2, 58.6, 'max(1,5*hef;100)', '2', 12.6, 18.0, 18.0, 640.0, 800.0, 124.0);
INSERT INTO BaseAnchorData VALUES (15, 501, 1, '3/8"', 0.375, 0.4375, '5*d0', '6*d0', NULL, NULL, 4495.0, 2695.0, 24.0, 17.0, 2500.0, 8500.0, 'hef+1,25', 'if(hef<2,5;1;2)', 0.2983, 0.4375, 0.5, 36000.0, 58000.0, 0.0775);
INSERT INTO BaseAnchorData VALUES (16, 501, 2, '3/8"', 9.5, 11.1, '5*d0', '6*d0', NULL, NULL, 19.99, 11.99, 10.0, 7.1, 17.2, 58.6, 'hef+31,75', 'if(hef<63,5;1;2)', 7.6, 11.1, 12.7, 248.0, 400.0, 50.0);
INSERT INTO BaseAnchorData VALUES (17, 502, 1, '1/2"', 0.5, 0.5625, '5*d0', '6*d0', NULL, NULL, 8230.0, 4940.0, 24.0, 17.0, 2500.0, 8500.0, 'hef+1,25', '2', 0.4056, 0.5625, 0.625, 36000.0, 58000.0, 0.1419);
INSERT INTO BaseAnchorData VALUES (18, 502, 2, '1/2"', 12.7, 14.3, '5*d0', '6*d0', NULL, NULL, 36.61, 21.97, 10.0, 7.1, 17.2, 58.6, 'hef+31,75', '2', 10.3, 14.3, 15.9, 248.0, 400.0, 91.5);
INSERT INTO BaseAnchorData VALUES (19, 503, 1, '5/8"', 0.625, 0.6875, '5*d0', '6*d0', NULL, NULL, 13110.0, 7865.0, 24.0, 17.0, 2500.0, 8500.0, 'hef+1,25', '2', 0.5135, 0.6875, 0.75, 36000.0, 58000.0, 0.226);
INSERT INTO BaseAnchorData VALUES (20, 503, 2, '5/8"', 15.9, 17.5, '5*d0', '6*d0', NULL, NULL, 58.32, 34.99, 10.0, 7.1, 17.2, 58.6, 'hef+31,75', '2', 13.0, 17.5, 19.0, 248.0, 400.0, 145.8);
INSERT INTO BaseAnchorData VALUES (21, 504, 1, '3/4"', 0.75, 0.875, '5*d0', '6*d0', NULL, NULL, 19400.0, 11640.0, 24.0, 17.0, 2500.0, 8500.0, 'hef+1,25', '2', 0.6273, 0.8125, 0.9375, 36000.0, 58000.0, 0.3345);
INSERT INTO BaseAnchorData VALUES (22, 504, 2, '3/4"', 19.0, 22.2, '5*d0', '6*d0', NULL, NULL, 86.3, 51.78, 10.0, 7.1, 17.2, 58.6, 'hef+31,75', '2', 15.9, 20.6, 23.8, 248.0, 400.0, 215.8);
INSERT INTO BaseAnchorData VALUES (23, 511, 1, 'M10', 0.394, 0.472, '5*d0', '6*d0', NULL, NULL, 6520.0, 3910.0, 24.0, 17.0, 2500.0, 8500.0, 'hef+max(1,181;2*d0)', 'if(hef<2,5;1;2)', 0.321, 0.472, 0.551, 58000.0, 72500.0, 0.0899);
INSERT INTO BaseAnchorData VALUES (24, 511, 2, 'M10', 10.0, 12.0, '5*d0', '6*d0', NULL, NULL, 29.0, 17.4, 10.0, 7.1, 17.2, 58.6, 'hef+max(30;2*d0)', 'if(hef<63,5;1;2)', 8.16, 12.0, 14.0, 400.0, 500.0, 58.0);
INSERT INTO BaseAnchorData VALUES (25, 512, 1, 'M12', 0.472, 0.551, '5*d0', '6*d0', NULL, NULL, 9475.0, 5685.0, 24.0, 17.0, 2500.0, 8500.0, 'hef+max(1,181;2*d0)', '2', 0.388, 0.551, 0.63, 58000.0, 72500.0, 0.1307);
INSERT INTO BaseAnchorData VALUES (26, 512, 2, 'M12', 12.0, 14.0, '5*d0', '6*d0', NULL, NULL, 42.15, 25.29, 10.0, 7.1, 17.2, 58.6, 'hef+max(30;2*d0)', '2', 9.85, 14.0, 16.0, 400.0, 500.0, 84.3);
INSERT INTO BaseAnchorData VALUES (27, 513, 1, 'M16', 0.63, 0.709, '5*d0', '6*d0', NULL, NULL, 17650.0, 10590.0, 24.0, 17.0, 2500.0, 8500.0, 'hef+max(1,181;2*d0)', '2', 0.533, 0.709, 0.787, 58000.0, 72500.0, 0.2434);
INSERT INTO BaseAnchorData VALUES (28, 513, 2, 'M16', 16.0, 18.0, '5*d0', '6*d0', NULL, NULL, 78.5, 47.1, 10.0, 7.1, 17.2, 58.6, 'hef+max(30;2*d0)', '2', 13.55, 18.0, 20.0, 400.0, 500.0, 157.0);

INSERT INTO MechanicalAnchorData VALUES (1, 401, 1, 2.625, 30.0, 2.0, 2.0, 2.375, 6.5, 2995.0, 2270.0, 2270.0, 2855.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (2, 401, 2, 66.7, 41.0, 50.8, 50.8, 60.3, 165.1, 13.32, 10.1, 10.1, 12.7, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (3, 402, 1, 4.0, 50.0, 3.25, 3.25, 3.625, 8.0, 5260.0, 3980.0, 3980.0, 5750.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (4, 402, 2, 101.6, 68.0, 82.5, 82.5, 92.1, 203.2, 23.4, 17.7, 17.7, 25.58, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (5, 403, 1, 4.75, 85.0, 4.0, 4.0, 4.375, 9.0, 8060.0, 6620.0, 6620.0, 9010.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (6, 403, 2, 120.6, 115.0, 101.6, 101.6, 111.1, 228.6, 35.85, 29.45, 29.45, 40.08, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (7, 404, 1, 5.75, 165.0, 4.75, 4.75, 5.25, 10.0, 11410.0, 8960.0, 8960.0, 13790.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (8, 404, 2, 146.0, 224.0, 120.6, 120.6, 133.3, 254.0, 50.75, 39.86, 39.86, 61.34, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (9, 411, 1, 2.953, 33.0, 2.362, 2.362, 2.756, 5.906, 3595.0, 2700.0, 2700.0, 3370.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (10, 411, 2, 75.0, 45.0, 60.0, 60.0, 70.0, 150.0, 16.0, 12.0, 12.0, 15.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (11, 412, 1, 3.543, 44.0, 2.756, 2.756, 3.228, 6.89, 5170.0, 3935.0, 3935.0, 4945.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (12, 412, 2, 90.0, 60.0, 70.0, 70.0, 82.0, 175.0, 23.0, 17.5, 17.5, 22.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (13, 413, 1, 4.331, 81.0, 3.346, 3.346, 3.898, 8.465, 7645.0, 5845.0, 5845.0, 9215.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');
INSERT INTO MechanicalAnchorData VALUES (14, 413, 2, 110.0, 110.0, 85.0, 85.0, 99.0, 215.0, 34.0, 26.0, 26.0, 41.0, '1', '1,095', '1,183', '1,265', '1,342', '1,414', '1,483', '1,549', '1,612', '1,673', '1,732', '1,789', '1,844');

INSERT INTO AdhesiveAnchorData VALUES (1, 501, 1, 2.375, 7.5);
INSERT INTO AdhesiveAnchorData VALUES (2, 501, 2, 60.3, 190.5);
INSERT INTO AdhesiveAnchorData VALUES (3, 502, 1, 2.75, 10.0);
INSERT INTO AdhesiveAnchorData VALUES (4, 502, 2, 69.8, 254.0);
INSERT INTO AdhesiveAnchorData VALUES (5, 503, 1, 3.125, 12.5);
INSERT INTO AdhesiveAnchorData VALUES (6, 503, 2, 79.4, 317.5);
INSERT INTO AdhesiveAnchorData VALUES (7, 504, 1, 3.5, 15.0);
INSERT INTO AdhesiveAnchorData VALUES (8, 504, 2, 88.9, 381.0);
INSERT INTO AdhesiveAnchorData VALUES (9, 511, 1, 2.362, 7.874);
INSERT INTO AdhesiveAnchorData VALUES (10, 511, 2, 60.0, 200.0);
INSERT INTO AdhesiveAnchorData VALUES (11, 512, 1, 2.756, 9.449);
INSERT INTO AdhesiveAnchorData VALUES (12, 512, 2, 70.0, 240.0);
INSERT INTO AdhesiveAnchorData VALUES (13, 513, 1, 3.15, 12.598);
INSERT INTO AdhesiveAnchorData VALUES (14, 513, 2, 80.0, 320.0);

-- Ranges A (110/75 F, 43/24 C) and B (176/110 F, 80/43 C) of every adhesive anchor.
INSERT INTO CustomTemperaturBereichAci318 VALUES (1, 501, 1, 1, 1, 0, 0.58);
INSERT INTO CustomTemperaturBereichAci318 VALUES (2, 501, 1, 1, 1, 0, 0.47);
INSERT INTO CustomTemperaturBereichAci318 VALUES (3, 502, 1, 1, 1, 0, 0.58);
INSERT INTO CustomTemperaturBereichAci318 VALUES (4, 502, 1, 1, 1, 0, 0.47);
INSERT INTO CustomTemperaturBereichAci318 VALUES (5, 503, 1, 1, 1, 0, 0.58);
INSERT INTO CustomTemperaturBereichAci318 VALUES (6, 503, 1, 1, 1, 0, 0.47);
INSERT INTO CustomTemperaturBereichAci318 VALUES (7, 504, 1, 1, 1, 0, 0.58);
INSERT INTO CustomTemperaturBereichAci318 VALUES (8, 504, 1, 1, 1, 0, 0.47);
INSERT INTO CustomTemperaturBereichAci318 VALUES (9, 511, 1, 1, 1, 0, 0.58);
INSERT INTO CustomTemperaturBereichAci318 VALUES (10, 511, 1, 1, 1, 0, 0.47);
INSERT INTO CustomTemperaturBereichAci318 VALUES (11, 512, 1, 1, 1, 0, 0.58);
INSERT INTO CustomTemperaturBereichAci318 VALUES (12, 512, 1, 1, 1, 0, 0.47);
INSERT INTO CustomTemperaturBereichAci318 VALUES (13, 513, 1, 1, 1, 0, 0.58);
INSERT INTO CustomTemperaturBereichAci318 VALUES (14, 513, 1, 1, 1, 0, 0.47);

INSERT INTO TemperaturBereichAci318 VALUES (1, 1, 1, 110.0, 75.0, 1035.0, 1035.0, 1035.0, 1035.0, 830.0, 830.0, 930.0, 930.0, 1930.0, 1930.0, 1930.0, 1930.0, 1545.0, 1545.0, 1735.0, 1735.0);
INSERT INTO TemperaturBereichAci318 VALUES (2, 1, 2, 43.0, 24.0, 7.1, 7.1, 7.1, 7.1, 5.7, 5.7, 6.4, 6.4, 13.3, 13.3, 13.3, 13.3, 10.6, 10.6, 12.0, 12.0);
INSERT INTO TemperaturBereichAci318 VALUES (3, 2, 1, 176.0, 110.0, 795.0, 795.0, 795.0, 795.0, 640.0, 640.0, 715.0, 715.0, 1485.0, 1485.0, 1485.0, 1485.0, 1190.0, 1190.0, 1335.0, 1335.0);
INSERT INTO TemperaturBereichAci318 VALUES (4, 2, 2, 80.0, 43.0, 5.5, 5.5, 5.5, 5.5, 4.4, 4.4, 4.9, 4.9, 10.2, 10.2, 10.2, 10.2, 8.2, 8.2, 9.2, 9.2);
INSERT INTO TemperaturBereichAci318 VALUES (5, 3, 1, 110.0, 75.0, 1010.0, 1010.0, 1010.0, 1010.0, 810.0, 810.0, 910.0, 910.0, 1880.0, 1880.0, 1880.0, 1880.0, 1505.0, 1505.0, 1690.0, 1690.0);
INSERT INTO TemperaturBereichAci318 VALUES (6, 3, 2, 43.0, 24.0, 7.0, 7.0, 7.0, 7.0, 5.6, 5.6, 6.3, 6.3, 13.0, 13.0, 13.0, 13.0, 10.4, 10.4, 11.7, 11.7);
INSERT INTO TemperaturBereichAci318 VALUES (7, 4, 1, 176.0, 110.0, 780.0, 780.0, 780.0, 780.0, 620.0, 620.0, 700.0, 700.0, 1450.0, 1450.0, 1450.0, 1450.0, 1160.0, 1160.0, 1305.0, 1305.0);
INSERT INTO TemperaturBereichAci318 VALUES (8, 4, 2, 80.0, 43.0, 5.4, 5.4, 5.4, 5.4, 4.3, 4.3, 4.8, 4.8, 10.0, 10.0, 10.0, 10.0, 8.0, 8.0, 9.0, 9.0);
INSERT INTO TemperaturBereichAci318 VALUES (9, 5, 1, 110.0, 75.0, 985.0, 985.0, 985.0, 985.0, 790.0, 790.0, 885.0, 885.0, 1830.0, 1830.0, 1830.0, 1830.0, 1465.0, 1465.0, 1645.0, 1645.0);
INSERT INTO TemperaturBereichAci318 VALUES (10, 5, 2, 43.0, 24.0, 6.8, 6.8, 6.8, 6.8, 5.4, 5.4, 6.1, 6.1, 12.6, 12.6, 12.6, 12.6, 10.1, 10.1, 11.4, 11.4);
INSERT INTO TemperaturBereichAci318 VALUES (11, 6, 1, 176.0, 110.0, 760.0, 760.0, 760.0, 760.0, 605.0, 605.0, 685.0, 685.0, 1410.0, 1410.0, 1410.0, 1410.0, 1125.0, 1125.0, 1270.0, 1270.0);
INSERT INTO TemperaturBereichAci318 VALUES (12, 6, 2, 80.0, 43.0, 5.2, 5.2, 5.2, 5.2, 4.2, 4.2, 4.7, 4.7, 9.7, 9.7, 9.7, 9.7, 7.8, 7.8, 8.7, 8.7);
INSERT INTO TemperaturBereichAci318 VALUES (13, 7, 1, 110.0, 75.0, 960.0, 960.0, 960.0, 960.0, 770.0, 770.0, 865.0, 865.0, 1780.0, 1780.0, 1780.0, 1780.0, 1425.0, 1425.0, 1600.0, 1600.0);
INSERT INTO TemperaturBereichAci318 VALUES (14, 7, 2, 43.0, 24.0, 6.6, 6.6, 6.6, 6.6, 5.3, 5.3, 6.0, 6.0, 12.3, 12.3, 12.3, 12.3, 9.8, 9.8, 11.0, 11.0);
INSERT INTO TemperaturBereichAci318 VALUES (15, 8, 1, 176.0, 110.0, 740.0, 740.0, 740.0, 740.0, 590.0, 590.0, 665.0, 665.0, 1370.0, 1370.0, 1370.0, 1370.0, 1095.0, 1095.0, 1235.0, 1235.0);
INSERT INTO TemperaturBereichAci318 VALUES (16, 8, 2, 80.0, 43.0, 5.1, 5.1, 5.1, 5.1, 4.1, 4.1, 4.6, 4.6, 9.4, 9.4, 9.4, 9.4, 7.6, 7.6, 8.5, 8.5);
INSERT INTO TemperaturBereichAci318 VALUES (17, 9, 1, 110.0, 75.0, 1020.0, 1020.0, 1020.0, 1020.0, 815.0, 815.0, 920.0, 920.0, 1900.0, 1900.0, 1900.0, 1900.0, 1520.0, 1520.0, 1710.0, 1710.0);
INSERT INTO TemperaturBereichAci318 VALUES (18, 9, 2, 43.0, 24.0, 7.0, 7.0, 7.0, 7.0, 5.6, 5.6, 6.3, 6.3, 13.1, 13.1, 13.1, 13.1, 10.5, 10.5, 11.8, 11.8);
INSERT INTO TemperaturBereichAci318 VALUES (19, 10, 1, 176.0, 110.0, 785.0, 785.0, 785.0, 785.0, 630.0, 630.0, 705.0, 705.0, 1465.0, 1465.0, 1465.0, 1465.0, 1170.0, 1170.0, 1315.0, 1315.0);
INSERT INTO TemperaturBereichAci318 VALUES (20, 10, 2, 80.0, 43.0, 5.4, 5.4, 5.4, 5.4, 4.3, 4.3, 4.9, 4.9, 10.1, 10.1, 10.1, 10.1, 8.1, 8.1, 9.1, 9.1);
INSERT INTO TemperaturBereichAci318 VALUES (21, 11, 1, 110.0, 75.0, 1000.0, 1000.0, 1000.0, 1000.0, 800.0, 800.0, 900.0, 900.0, 1860.0, 1860.0, 1860.0, 1860.0, 1490.0, 1490.0, 1675.0, 1675.0);
INSERT INTO TemperaturBereichAci318 VALUES (22, 11, 2, 43.0, 24.0, 6.9, 6.9, 6.9, 6.9, 5.5, 5.5, 6.2, 6.2, 12.8, 12.8, 12.8, 12.8, 10.3, 10.3, 11.5, 11.5);
INSERT INTO TemperaturBereichAci318 VALUES (23, 12, 1, 176.0, 110.0, 770.0, 770.0, 770.0, 770.0, 615.0, 615.0, 695.0, 695.0, 1430.0, 1430.0, 1430.0, 1430.0, 1145.0, 1145.0, 1290.0, 1290.0);
INSERT INTO TemperaturBereichAci318 VALUES (24, 12, 2, 80.0, 43.0, 5.3, 5.3, 5.3, 5.3, 4.2, 4.2, 4.8, 4.8, 9.9, 9.9, 9.9, 9.9, 7.9, 7.9, 8.9, 8.9);
INSERT INTO TemperaturBereichAci318 VALUES (25, 13, 1, 110.0, 75.0, 970.0, 970.0, 970.0, 970.0, 775.0, 775.0, 875.0, 875.0, 1800.0, 1800.0, 1800.0, 1800.0, 1440.0, 1440.0, 1620.0, 1620.0);
INSERT INTO TemperaturBereichAci318 VALUES (26, 13, 2, 43.0, 24.0, 6.7, 6.7, 6.7, 6.7, 5.4, 5.4, 6.0, 6.0, 12.4, 12.4, 12.4, 12.4, 9.9, 9.9, 11.2, 11.2);
INSERT INTO TemperaturBereichAci318 VALUES (27, 14, 1, 176.0, 110.0, 745.0, 745.0, 745.0, 745.0, 600.0, 600.0, 670.0, 670.0, 1385.0, 1385.0, 1385.0, 1385.0, 1110.0, 1110.0, 1245.0, 1245.0);
INSERT INTO TemperaturBereichAci318 VALUES (28, 14, 2, 80.0, 43.0, 5.1, 5.1, 5.1, 5.1, 4.1, 4.1, 4.6, 4.6, 9.6, 9.6, 9.6, 9.6, 7.6, 7.6, 8.6, 8.6);
