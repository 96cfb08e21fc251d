-- Design data of the European anchors (TR 029 / EN 1992-4 family), typical of European
-- Technical Assessments: concrete data, steel resistances (kN, Nm) and partial factors, the
-- TR 029 data with its formula texts (decimal point; variables hef, h, d0, ccrsp), bond
-- resistances per temperature range (N/mm²), seismic data for the performance categories C1
-- and C2, and fire data for R 30 to R 120. Rows are per anchor ID (anchors.sql).
-- scale: DuebelSimpleConcreteEC, DuebelEx, DuebelTR029, TemperaturbereichTR029, CustomEUSeismik, SeismikTR029
-- scale: TemperaturbereichSeismikTR029, SeismikDuebel_Bohrverfahren, Brandbeanspruchung

CREATE TABLE DuebelSimpleConcreteEC (
  ID        INTEGER PRIMARY KEY,
  Duebel_ID INTEGER NOT NULL UNIQUE REFERENCES Duebel(ID),
  Mrks0     REAL NOT NULL,
  GammaMsqm REAL NOT NULL,
  scrn      REAL NOT NULL,
  ccrn      REAL NOT NULL,
  smin      INTEGER NOT NULL,
  cmin      INTEGER NOT NULL,
  sminRand  INTEGER NOT NULL,   -- smin together with cminRand
  cminRand  INTEGER NOT NULL
);

CREATE TABLE DuebelEx (
  ID                           INTEGER PRIMARY KEY,
  Duebel_ID                    INTEGER NOT NULL UNIQUE REFERENCES Duebel(ID),
  Nrks                         REAL NOT NULL,
  Vrks                         REAL NOT NULL,
  GammaMs                      REAL NOT NULL,
  GammaMp                      REAL NOT NULL,
  GammaMc                      REAL NOT NULL,
  GammaMsq                     REAL NOT NULL,
  Bohrlochtiefe                REAL NOT NULL,
  AbminderungStahlversagenQuer INTEGER NOT NULL,
  ErhoehtesDfZulaessig         INTEGER NOT NULL
);

CREATE TABLE DuebelTR029 (
  ID                      INTEGER PRIMARY KEY,
  Duebel_ID               INTEGER NOT NULL UNIQUE REFERENCES Duebel(ID),
  hnom                    REAL,
  ccrsp                   TEXT NOT NULL,
  scrsp_h                 TEXT NOT NULL,
  mind                    TEXT NOT NULL,      -- minimum member thickness
  hefmax                  INTEGER NOT NULL,
  smin_hefmax             REAL,
  cmin_hefmax             REAL,
  GammaMp_Wassergefuellt  REAL NOT NULL,
  GammaMc_Wassergefuellt  REAL NOT NULL,
  GammaMsp_Wassergefuellt REAL NOT NULL,
  GammaMcpq               REAL NOT NULL,
  GammaMcq2               REAL NOT NULL,
  GammaMsp                REAL NOT NULL,
  k                       REAL NOT NULL,      -- pry-out factor of VRk,cp = k * NRk,c: 1 (hef < 60 mm), 2
  Flankendurchmesser      REAL NOT NULL,
  Gamma2_N_Trocken        REAL NOT NULL,
  Gamma2_N_Wassergefuellt REAL NOT NULL,
  Gamma2_V                REAL NOT NULL,
  dnom                    REAL
);

-- Bond resistances per temperature range (short-term / long-term maximum in degrees C).
CREATE TABLE TemperaturbereichTR029 (
  ID                   INTEGER PRIMARY KEY,
  Duebel_ID            INTEGER NOT NULL REFERENCES Duebel(ID),
  KurzzeitTemperatur   REAL NOT NULL,
  LangzeitTemperatur   REAL NOT NULL,
  TauRk_Trocken        REAL NOT NULL,
  TauRk_Wassergefuellt REAL NOT NULL,
  TauRk_UnterWasser    REAL NOT NULL,
  Delta_N_0            REAL NOT NULL,   -- mm per N/mm²
  Delta_N_unendlich    REAL NOT NULL,
  Delta_V_0            REAL NOT NULL,   -- mm per kN
  Delta_V_unendlich    REAL NOT NULL
);

-- Seismic data: suitability for C1 and C2, steel resistances, the gap factors (with and without
-- annular gap) and the seismic reduction factors (_1 single anchor, _n group) per failure mode.
CREATE TABLE CustomEUSeismik (
  CustomEUSeismikID                     INTEGER PRIMARY KEY,
  Duebel_ID                             INTEGER NOT NULL UNIQUE REFERENCES Duebel(ID),
  IsSeismicC1                           INTEGER NOT NULL,
  IsSeismicC2                           INTEGER NOT NULL,
  Nrks0Seis_C1                          REAL NOT NULL,
  Nrks0Seis_C2                          REAL NOT NULL,
  AlphaGap_Stahlversagen_Lochspiel      REAL NOT NULL,
  AlphaGap_Stahlversagen_KeinLochspiel  REAL NOT NULL,
  AlphaSeis_Stahlversagen_1             REAL NOT NULL,
  AlphaSeis_Stahlversagen_n             REAL NOT NULL,
  AlphaGap_Betonausbruch_Lochspiel      REAL NOT NULL,
  AlphaGap_Betonausbruch_KeinLochspiel  REAL NOT NULL,
  AlphaSeis_Betonausbruch_1             REAL NOT NULL,
  AlphaSeis_Betonausbruch_n             REAL NOT NULL,
  AlphaGap_Spalten_Lochspiel            REAL NOT NULL,
  AlphaGap_Spalten_KeinLochspiel        REAL NOT NULL,
  AlphaSeis_Spalten_1                   REAL NOT NULL,
  AlphaSeis_Spalten_n                   REAL NOT NULL,
  AlphaGap_StahlversagenQ_Lochspiel     REAL NOT NULL,
  AlphaGap_StahlversagenQ_KeinLochspiel REAL NOT NULL,
  AlphaSeis_StahlversagenQ_1            REAL NOT NULL,
  AlphaSeis_StahlversagenQ_n            REAL NOT NULL,
  AlphaGap_Betonkantenbruch_Lochspiel   REAL NOT NULL,
  AlphaGap_Betonkantenbruch_KeinLochspiel REAL NOT NULL,
  AlphaSeis_Betonkantenbruch_1          REAL NOT NULL,
  AlphaSeis_Betonkantenbruch_n          REAL NOT NULL,
  AlphaGap_Pryout_Lochspiel             REAL NOT NULL,
  AlphaGap_Pryout_KeinLochspiel         REAL NOT NULL,
  AlphaSeis_Pryout_1                    REAL NOT NULL,
  AlphaSeis_Pryout_n                    REAL NOT NULL
);

CREATE TABLE SeismikTR029 (
  SeismikTR029ID                    INTEGER PRIMARY KEY,
  Duebel_ID                         INTEGER NOT NULL UNIQUE REFERENCES CustomEUSeismik(Duebel_ID),
  UseAlphaFactors                   INTEGER NOT NULL,
  AlphaNs_Seis_C1                   REAL NOT NULL,
  AlphaNs_Seis_C2                   REAL NOT NULL,
  AlphaNp_Seis_C1                   REAL NOT NULL,
  AlphaNp_Seis_C2                   REAL NOT NULL,
  AlphaVs_Seis_C1                   REAL NOT NULL,
  AlphaVs_Seis_C2                   REAL NOT NULL,
  AlphaGap_Kombiniert_Lochspiel     REAL NOT NULL,
  AlphaGap_Kombiniert_KeinLochspiel REAL NOT NULL,
  AlphaSeis_Kombiniert_1            REAL NOT NULL,
  AlphaSeis_Kombiniert_n            REAL NOT NULL,
  Vrks0Seis_C1                      REAL NOT NULL,
  Vrks0Seis_C2                      REAL NOT NULL
);

-- Bond resistances under seismic actions per temperature range; IsSeismicCx is the category
-- (1: C1, 2: C2). Displacements (mm) only for C2.
CREATE TABLE TemperaturbereichSeismikTR029 (
  TemperaturbereichSeismikTR029ID INTEGER PRIMARY KEY,
  Duebel_ID                       INTEGER NOT NULL REFERENCES Duebel(ID),
  IsSeismicCx                     INTEGER NOT NULL,
  KurzzeitTemperatur              REAL NOT NULL,
  LangzeitTemperatur              REAL NOT NULL,
  TauRk_Trocken                   REAL NOT NULL,
  TauRk_Wassergefuellt            REAL NOT NULL,
  Delta_N_seis                    REAL NOT NULL,
  Delta_V_seis                    REAL NOT NULL,
  Delta_N_seis_ULS                REAL NOT NULL,
  Delta_V_seis_ULS                REAL NOT NULL
);

-- Drilling methods admissible under seismic actions.
CREATE TABLE SeismikDuebel_Bohrverfahren (
  ID               INTEGER PRIMARY KEY,
  Duebel_ID        INTEGER NOT NULL REFERENCES Duebel(ID),
  Bohrverfahren_ID INTEGER NOT NULL REFERENCES Bohrverfahren(ID)
);

-- Characteristic resistances under fire (kN, Nm) per fire duration and the spacing and edge
-- distances under fire (mm).
CREATE TABLE Brandbeanspruchung (
  ID         INTEGER PRIMARY KEY,
  Duebel_ID  INTEGER NOT NULL UNIQUE REFERENCES Duebel(ID),
  Nrksfi30   REAL NOT NULL,
  Nrksfi60   REAL NOT NULL,
  Nrksfi90   REAL NOT NULL,
  Nrksfi120  REAL NOT NULL,
  Nrkpfi30   REAL NOT NULL,
  Nrkpfi60   REAL NOT NULL,
  Nrkpfi90   REAL NOT NULL,
  Nrkpfi120  REAL NOT NULL,
  Nrkcfi30   REAL NOT NULL,
  Nrkcfi60   REAL NOT NULL,
  Nrkcfi90   REAL NOT NULL,
  Nrkcfi120  REAL NOT NULL,
  Vrksfi30   REAL NOT NULL,
  Vrksfi60   REAL NOT NULL,
  Vrksfi90   REAL NOT NULL,
  Vrksfi120  REAL NOT NULL,
  Mrks0fi30  REAL NOT NULL,
  Mrks0fi60  REAL NOT NULL,
  Mrks0fi90  REAL NOT NULL,
  Mrks0fi120 REAL NOT NULL,
  scrnfi     REAL NOT NULL,
  ccrnfi     REAL NOT NULL,
  cminfi     INTEGER NOT NULL,
  sminfi     REAL,
  K8_fi      REAL
);

INSERT INTO DuebelSimpleConcreteEC VALUES (1, 101, 30.0, 1.25, 138.0, 69.0, 40, 40, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (2, 102, 60.0, 1.25, 180.0, 90.0, 50, 45, 90, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (3, 103, 105.0, 1.25, 213.0, 106.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (4, 104, 266.0, 1.25, 255.0, 128.0, 70, 70, 140, 140);
INSERT INTO DuebelSimpleConcreteEC VALUES (5, 105, 519.0, 1.25, 300.0, 150.0, 100, 100, 200, 200);
INSERT INTO DuebelSimpleConcreteEC VALUES (6, 106, 105.0, 1.25, 150.0, 75.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (7, 111, 26.0, 1.56, 138.0, 69.0, 40, 40, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (8, 112, 52.0, 1.56, 180.0, 90.0, 50, 45, 90, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (9, 113, 92.0, 1.56, 213.0, 106.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (10, 114, 233.0, 1.56, 255.0, 128.0, 70, 70, 140, 140);
INSERT INTO DuebelSimpleConcreteEC VALUES (11, 115, 454.0, 1.56, 300.0, 150.0, 100, 100, 200, 200);
INSERT INTO DuebelSimpleConcreteEC VALUES (12, 121, 105.0, 1.25, 213.0, 106.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (13, 151, 30.0, 1.25, 138.0, 69.0, 40, 40, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (14, 152, 60.0, 1.25, 180.0, 90.0, 50, 45, 90, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (15, 153, 105.0, 1.25, 213.0, 106.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (16, 154, 266.0, 1.25, 255.0, 128.0, 70, 70, 140, 140);
INSERT INTO DuebelSimpleConcreteEC VALUES (17, 155, 519.0, 1.25, 300.0, 150.0, 100, 100, 200, 200);
INSERT INTO DuebelSimpleConcreteEC VALUES (18, 156, 105.0, 1.25, 150.0, 75.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (19, 161, 26.0, 1.56, 138.0, 69.0, 40, 40, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (20, 162, 52.0, 1.56, 180.0, 90.0, 50, 45, 90, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (21, 163, 92.0, 1.56, 213.0, 106.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (22, 164, 233.0, 1.56, 255.0, 128.0, 70, 70, 140, 140);
INSERT INTO DuebelSimpleConcreteEC VALUES (23, 165, 454.0, 1.56, 300.0, 150.0, 100, 100, 200, 200);
INSERT INTO DuebelSimpleConcreteEC VALUES (24, 171, 105.0, 1.25, 213.0, 106.0, 60, 55, 110, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (25, 201, 30.0, 1.25, 150.0, 75.0, 60, 60, 120, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (26, 202, 60.0, 1.25, 180.0, 90.0, 70, 70, 140, 140);
INSERT INTO DuebelSimpleConcreteEC VALUES (27, 203, 105.0, 1.25, 240.0, 120.0, 80, 80, 160, 160);
INSERT INTO DuebelSimpleConcreteEC VALUES (28, 204, 266.0, 1.25, 300.0, 150.0, 100, 100, 200, 200);
INSERT INTO DuebelSimpleConcreteEC VALUES (29, 251, 30.0, 1.25, 150.0, 75.0, 60, 60, 120, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (30, 252, 60.0, 1.25, 180.0, 90.0, 70, 70, 140, 140);
INSERT INTO DuebelSimpleConcreteEC VALUES (31, 253, 105.0, 1.25, 240.0, 120.0, 80, 80, 160, 160);
INSERT INTO DuebelSimpleConcreteEC VALUES (32, 254, 266.0, 1.25, 300.0, 150.0, 100, 100, 200, 200);
INSERT INTO DuebelSimpleConcreteEC VALUES (33, 301, 19.0, 1.25, 180.0, 90.0, 40, 40, 40, 40);
INSERT INTO DuebelSimpleConcreteEC VALUES (34, 302, 37.0, 1.25, 180.0, 90.0, 50, 50, 50, 50);
INSERT INTO DuebelSimpleConcreteEC VALUES (35, 303, 65.0, 1.25, 210.0, 105.0, 60, 60, 60, 60);
INSERT INTO DuebelSimpleConcreteEC VALUES (36, 304, 166.0, 1.25, 240.0, 120.0, 80, 80, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (37, 305, 325.0, 1.25, 270.0, 135.0, 100, 100, 100, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (38, 306, 561.0, 1.25, 288.0, 144.0, 120, 120, 120, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (39, 311, 26.0, 1.56, 180.0, 90.0, 40, 40, 40, 40);
INSERT INTO DuebelSimpleConcreteEC VALUES (40, 312, 52.0, 1.56, 180.0, 90.0, 50, 50, 50, 50);
INSERT INTO DuebelSimpleConcreteEC VALUES (41, 313, 92.0, 1.56, 210.0, 105.0, 60, 60, 60, 60);
INSERT INTO DuebelSimpleConcreteEC VALUES (42, 314, 233.0, 1.56, 240.0, 120.0, 80, 80, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (43, 315, 454.0, 1.56, 270.0, 135.0, 100, 100, 100, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (44, 316, 785.0, 1.56, 288.0, 144.0, 120, 120, 120, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (45, 351, 19.0, 1.25, 180.0, 90.0, 40, 40, 40, 40);
INSERT INTO DuebelSimpleConcreteEC VALUES (46, 352, 37.0, 1.25, 180.0, 90.0, 50, 50, 50, 50);
INSERT INTO DuebelSimpleConcreteEC VALUES (47, 353, 65.0, 1.25, 210.0, 105.0, 60, 60, 60, 60);
INSERT INTO DuebelSimpleConcreteEC VALUES (48, 354, 166.0, 1.25, 240.0, 120.0, 80, 80, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (49, 355, 325.0, 1.25, 270.0, 135.0, 100, 100, 100, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (50, 356, 561.0, 1.25, 288.0, 144.0, 120, 120, 120, 120);
INSERT INTO DuebelSimpleConcreteEC VALUES (51, 361, 26.0, 1.56, 180.0, 90.0, 40, 40, 40, 40);
INSERT INTO DuebelSimpleConcreteEC VALUES (52, 362, 52.0, 1.56, 180.0, 90.0, 50, 50, 50, 50);
INSERT INTO DuebelSimpleConcreteEC VALUES (53, 363, 92.0, 1.56, 210.0, 105.0, 60, 60, 60, 60);
INSERT INTO DuebelSimpleConcreteEC VALUES (54, 364, 233.0, 1.56, 240.0, 120.0, 80, 80, 80, 80);
INSERT INTO DuebelSimpleConcreteEC VALUES (55, 365, 454.0, 1.56, 270.0, 135.0, 100, 100, 100, 100);
INSERT INTO DuebelSimpleConcreteEC VALUES (56, 366, 785.0, 1.56, 288.0, 144.0, 120, 120, 120, 120);

INSERT INTO DuebelEx VALUES (1, 101, 16.0, 16.1, 1.5, 1.5, 1.5, 1.25, 60.0, 0, 0);
INSERT INTO DuebelEx VALUES (2, 102, 27.0, 25.5, 1.5, 1.5, 1.5, 1.25, 75.0, 0, 0);
INSERT INTO DuebelEx VALUES (3, 103, 40.0, 37.1, 1.5, 1.5, 1.5, 1.25, 90.0, 0, 0);
INSERT INTO DuebelEx VALUES (4, 104, 62.0, 69.1, 1.5, 1.5, 1.5, 1.25, 110.0, 0, 0);
INSERT INTO DuebelEx VALUES (5, 105, 102.0, 107.8, 1.5, 1.5, 1.5, 1.25, 125.0, 0, 0);
INSERT INTO DuebelEx VALUES (6, 106, 40.0, 37.1, 1.5, 1.5, 1.5, 1.25, 70.0, 0, 0);
INSERT INTO DuebelEx VALUES (7, 111, 14.0, 14.1, 1.87, 1.5, 1.5, 1.56, 60.0, 0, 0);
INSERT INTO DuebelEx VALUES (8, 112, 23.6, 22.3, 1.87, 1.5, 1.5, 1.56, 75.0, 0, 0);
INSERT INTO DuebelEx VALUES (9, 113, 35.0, 32.5, 1.87, 1.5, 1.5, 1.56, 90.0, 0, 0);
INSERT INTO DuebelEx VALUES (10, 114, 54.2, 60.4, 1.87, 1.5, 1.5, 1.56, 110.0, 0, 0);
INSERT INTO DuebelEx VALUES (11, 115, 89.2, 94.3, 1.87, 1.5, 1.5, 1.56, 125.0, 0, 0);
INSERT INTO DuebelEx VALUES (12, 121, 40.0, 37.1, 1.5, 1.5, 1.5, 1.25, 90.0, 0, 0);
INSERT INTO DuebelEx VALUES (13, 151, 16.0, 16.1, 1.5, 1.5, 1.5, 1.25, 60.0, 0, 0);
INSERT INTO DuebelEx VALUES (14, 152, 27.0, 25.5, 1.5, 1.5, 1.5, 1.25, 75.0, 0, 0);
INSERT INTO DuebelEx VALUES (15, 153, 40.0, 37.1, 1.5, 1.5, 1.5, 1.25, 90.0, 0, 0);
INSERT INTO DuebelEx VALUES (16, 154, 62.0, 69.1, 1.5, 1.5, 1.5, 1.25, 110.0, 0, 0);
INSERT INTO DuebelEx VALUES (17, 155, 102.0, 107.8, 1.5, 1.5, 1.5, 1.25, 125.0, 0, 0);
INSERT INTO DuebelEx VALUES (18, 156, 40.0, 37.1, 1.5, 1.5, 1.5, 1.25, 70.0, 0, 0);
INSERT INTO DuebelEx VALUES (19, 161, 14.0, 14.1, 1.87, 1.5, 1.5, 1.56, 60.0, 0, 0);
INSERT INTO DuebelEx VALUES (20, 162, 23.6, 22.3, 1.87, 1.5, 1.5, 1.56, 75.0, 0, 0);
INSERT INTO DuebelEx VALUES (21, 163, 35.0, 32.5, 1.87, 1.5, 1.5, 1.56, 90.0, 0, 0);
INSERT INTO DuebelEx VALUES (22, 164, 54.2, 60.4, 1.87, 1.5, 1.5, 1.56, 110.0, 0, 0);
INSERT INTO DuebelEx VALUES (23, 165, 89.2, 94.3, 1.87, 1.5, 1.5, 1.56, 125.0, 0, 0);
INSERT INTO DuebelEx VALUES (24, 171, 40.0, 37.1, 1.5, 1.5, 1.5, 1.25, 90.0, 0, 0);
INSERT INTO DuebelEx VALUES (25, 201, 29.0, 16.1, 1.5, 1.5, 1.5, 1.25, 70.0, 0, 0);
INSERT INTO DuebelEx VALUES (26, 202, 46.0, 25.5, 1.5, 1.5, 1.5, 1.25, 85.0, 0, 0);
INSERT INTO DuebelEx VALUES (27, 203, 67.0, 37.1, 1.5, 1.5, 1.5, 1.25, 105.0, 0, 0);
INSERT INTO DuebelEx VALUES (28, 204, 126.0, 69.1, 1.5, 1.5, 1.5, 1.25, 130.0, 0, 0);
INSERT INTO DuebelEx VALUES (29, 251, 29.0, 16.1, 1.5, 1.5, 1.5, 1.25, 70.0, 0, 0);
INSERT INTO DuebelEx VALUES (30, 252, 46.0, 25.5, 1.5, 1.5, 1.5, 1.25, 85.0, 0, 0);
INSERT INTO DuebelEx VALUES (31, 253, 67.0, 37.1, 1.5, 1.5, 1.5, 1.25, 105.0, 0, 0);
INSERT INTO DuebelEx VALUES (32, 254, 126.0, 69.1, 1.5, 1.5, 1.5, 1.25, 130.0, 0, 0);
INSERT INTO DuebelEx VALUES (33, 301, 18.0, 9.0, 1.5, 1.8, 1.8, 1.25, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (34, 302, 29.0, 14.0, 1.5, 1.8, 1.8, 1.25, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (35, 303, 42.0, 21.0, 1.5, 1.8, 1.8, 1.25, 70.0, 0, 1);
INSERT INTO DuebelEx VALUES (36, 304, 78.0, 39.0, 1.5, 1.8, 1.8, 1.25, 80.0, 0, 1);
INSERT INTO DuebelEx VALUES (37, 305, 122.0, 61.0, 1.5, 1.8, 1.8, 1.25, 90.0, 0, 1);
INSERT INTO DuebelEx VALUES (38, 306, 176.0, 88.0, 1.5, 1.8, 1.8, 1.25, 96.0, 0, 1);
INSERT INTO DuebelEx VALUES (39, 311, 26.0, 13.0, 1.87, 1.8, 1.8, 1.56, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (40, 312, 41.0, 20.0, 1.87, 1.8, 1.8, 1.56, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (41, 313, 59.0, 30.0, 1.87, 1.8, 1.8, 1.56, 70.0, 0, 1);
INSERT INTO DuebelEx VALUES (42, 314, 110.0, 55.0, 1.87, 1.8, 1.8, 1.56, 80.0, 0, 1);
INSERT INTO DuebelEx VALUES (43, 315, 172.0, 86.0, 1.87, 1.8, 1.8, 1.56, 90.0, 0, 1);
INSERT INTO DuebelEx VALUES (44, 316, 247.0, 124.0, 1.87, 1.8, 1.8, 1.56, 96.0, 0, 1);
INSERT INTO DuebelEx VALUES (45, 351, 18.0, 9.0, 1.5, 1.8, 1.8, 1.25, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (46, 352, 29.0, 14.0, 1.5, 1.8, 1.8, 1.25, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (47, 353, 42.0, 21.0, 1.5, 1.8, 1.8, 1.25, 70.0, 0, 1);
INSERT INTO DuebelEx VALUES (48, 354, 78.0, 39.0, 1.5, 1.8, 1.8, 1.25, 80.0, 0, 1);
INSERT INTO DuebelEx VALUES (49, 355, 122.0, 61.0, 1.5, 1.8, 1.8, 1.25, 90.0, 0, 1);
INSERT INTO DuebelEx VALUES (50, 356, 176.0, 88.0, 1.5, 1.8, 1.8, 1.25, 96.0, 0, 1);
INSERT INTO DuebelEx VALUES (51, 361, 26.0, 13.0, 1.87, 1.8, 1.8, 1.56, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (52, 362, 41.0, 20.0, 1.87, 1.8, 1.8, 1.56, 60.0, 0, 1);
INSERT INTO DuebelEx VALUES (53, 363, 59.0, 30.0, 1.87, 1.8, 1.8, 1.56, 70.0, 0, 1);
INSERT INTO DuebelEx VALUES (54, 364, 110.0, 55.0, 1.87, 1.8, 1.8, 1.56, 80.0, 0, 1);
INSERT INTO DuebelEx VALUES (55, 365, 172.0, 86.0, 1.87, 1.8, 1.8, 1.56, 90.0, 0, 1);
INSERT INTO DuebelEx VALUES (56, 366, 247.0, 124.0, 1.87, 1.8, 1.8, 1.56, 96.0, 0, 1);

INSERT INTO DuebelTR029 VALUES (1, 101, 54.5, '2*hef', '2*ccrsp', '100', 46, 40.0, 40.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 7.19, 1.0, 0.0, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (2, 102, 69, '2*hef', '2*ccrsp', '120', 60, 50.0, 45.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 9.03, 1.0, 0.0, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (3, 103, 81, '2*hef', '2*ccrsp', '140', 71, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (4, 104, 97, '2*hef', '2*ccrsp', '170', 85, 70.0, 70.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 14.7, 1.0, 0.0, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (5, 105, 115, '2*hef', '2*ccrsp', '200', 100, 100.0, 100.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 18.38, 1.0, 0.0, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (6, 106, 60.0, '2*hef', '2*ccrsp', '100', 50, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (7, 111, 54.5, '2*hef', '2*ccrsp', '100', 46, 40.0, 40.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 7.19, 1.0, 0.0, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (8, 112, 69, '2*hef', '2*ccrsp', '120', 60, 50.0, 45.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 9.03, 1.0, 0.0, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (9, 113, 81, '2*hef', '2*ccrsp', '140', 71, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (10, 114, 97, '2*hef', '2*ccrsp', '170', 85, 70.0, 70.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 14.7, 1.0, 0.0, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (11, 115, 115, '2*hef', '2*ccrsp', '200', 100, 100.0, 100.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 18.38, 1.0, 0.0, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (12, 121, 81.0, '2*hef', '2*ccrsp', '140', 71, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (13, 151, 54.5, '2*hef', '2*ccrsp', '100', 46, 40.0, 40.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 7.19, 1.0, 0.0, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (14, 152, 69, '2*hef', '2*ccrsp', '120', 60, 50.0, 45.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 9.03, 1.0, 0.0, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (15, 153, 81, '2*hef', '2*ccrsp', '140', 71, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (16, 154, 97, '2*hef', '2*ccrsp', '170', 85, 70.0, 70.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 14.7, 1.0, 0.0, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (17, 155, 115, '2*hef', '2*ccrsp', '200', 100, 100.0, 100.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 18.38, 1.0, 0.0, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (18, 156, 60.0, '2*hef', '2*ccrsp', '100', 50, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (19, 161, 54.5, '2*hef', '2*ccrsp', '100', 46, 40.0, 40.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 7.19, 1.0, 0.0, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (20, 162, 69, '2*hef', '2*ccrsp', '120', 60, 50.0, 45.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 9.03, 1.0, 0.0, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (21, 163, 81, '2*hef', '2*ccrsp', '140', 71, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (22, 164, 97, '2*hef', '2*ccrsp', '170', 85, 70.0, 70.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 14.7, 1.0, 0.0, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (23, 165, 115, '2*hef', '2*ccrsp', '200', 100, 100.0, 100.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 18.38, 1.0, 0.0, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (24, 171, 81.0, '2*hef', '2*ccrsp', '140', 71, 60.0, 55.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (25, 201, 60.0, '2*hef', '2*ccrsp', '100', 50, 60.0, 60.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 7.19, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (26, 202, 72.0, '2*hef', '2*ccrsp', '120', 60, 70.0, 70.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 9.03, 1.0, 0.0, 1.0, 15.0);
INSERT INTO DuebelTR029 VALUES (27, 203, 92.0, '2*hef', '2*ccrsp', '160', 80, 80.0, 80.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 18.0);
INSERT INTO DuebelTR029 VALUES (28, 204, 115.0, '2*hef', '2*ccrsp', '200', 100, 100.0, 100.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 14.7, 1.0, 0.0, 1.0, 24.0);
INSERT INTO DuebelTR029 VALUES (29, 251, 60.0, '2*hef', '2*ccrsp', '100', 50, 60.0, 60.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 1.0, 7.19, 1.0, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (30, 252, 72.0, '2*hef', '2*ccrsp', '120', 60, 70.0, 70.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 9.03, 1.0, 0.0, 1.0, 15.0);
INSERT INTO DuebelTR029 VALUES (31, 253, 92.0, '2*hef', '2*ccrsp', '160', 80, 80.0, 80.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 10.86, 1.0, 0.0, 1.0, 18.0);
INSERT INTO DuebelTR029 VALUES (32, 254, 115.0, '2*hef', '2*ccrsp', '200', 100, 100.0, 100.0, 0.0, 0.0, 0.0, 1.5, 1.5, 1.5, 2.0, 14.7, 1.0, 0.0, 1.0, 24.0);
INSERT INTO DuebelTR029 VALUES (33, 301, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 96, 40.0, 40.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 7.19, 1.2, 1.4, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (34, 302, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 120, 50.0, 50.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 9.03, 1.2, 1.4, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (35, 303, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 144, 60.0, 60.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 10.86, 1.2, 1.4, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (36, 304, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 192, 80.0, 80.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 14.7, 1.2, 1.4, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (37, 305, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 240, 100.0, 100.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 18.38, 1.2, 1.4, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (38, 306, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 288, 120.0, 120.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 22.05, 1.2, 1.4, 1.0, 24.0);
INSERT INTO DuebelTR029 VALUES (39, 311, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 96, 40.0, 40.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 7.19, 1.2, 0.0, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (40, 312, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 120, 50.0, 50.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 9.03, 1.2, 0.0, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (41, 313, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 144, 60.0, 60.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 10.86, 1.2, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (42, 314, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 192, 80.0, 80.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 14.7, 1.2, 0.0, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (43, 315, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 240, 100.0, 100.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 18.38, 1.2, 0.0, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (44, 316, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 288, 120.0, 120.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 22.05, 1.2, 0.0, 1.0, 24.0);
INSERT INTO DuebelTR029 VALUES (45, 351, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 96, 40.0, 40.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 7.19, 1.2, 1.4, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (46, 352, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 120, 50.0, 50.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 9.03, 1.2, 1.4, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (47, 353, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 144, 60.0, 60.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 10.86, 1.2, 1.4, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (48, 354, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 192, 80.0, 80.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 14.7, 1.2, 1.4, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (49, 355, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 240, 100.0, 100.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 18.38, 1.2, 1.4, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (50, 356, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 288, 120.0, 120.0, 2.1, 2.1, 2.1, 1.8, 1.8, 1.8, 2.0, 22.05, 1.2, 1.4, 1.0, 24.0);
INSERT INTO DuebelTR029 VALUES (51, 361, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 96, 40.0, 40.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 7.19, 1.2, 0.0, 1.0, 8.0);
INSERT INTO DuebelTR029 VALUES (52, 362, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 120, 50.0, 50.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 9.03, 1.2, 0.0, 1.0, 10.0);
INSERT INTO DuebelTR029 VALUES (53, 363, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 144, 60.0, 60.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 10.86, 1.2, 0.0, 1.0, 12.0);
INSERT INTO DuebelTR029 VALUES (54, 364, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 192, 80.0, 80.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 14.7, 1.2, 0.0, 1.0, 16.0);
INSERT INTO DuebelTR029 VALUES (55, 365, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 240, 100.0, 100.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 18.38, 1.2, 0.0, 1.0, 20.0);
INSERT INTO DuebelTR029 VALUES (56, 366, NULL, 'if(h/hef>=2;hef;if(h/hef>1.3;4.6*hef-1.8*h;2.26*hef))', '2*ccrsp', 'max(100;hef+max(30;2*d0))', 288, 120.0, 120.0, 0.0, 0.0, 0.0, 1.8, 1.8, 1.8, 2.0, 22.05, 1.2, 0.0, 1.0, 24.0);

-- Three ranges for VAR gvz, two for VAR A4; TauRk in cracked (7.x) and uncracked concrete.
INSERT INTO TemperaturbereichTR029 VALUES (1, 301, 40.0, 24.0, 7.5, 6.5, 5.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (2, 301, 80.0, 50.0, 6.0, 5.0, 4.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (3, 301, 120.0, 72.0, 4.5, 4.0, 3.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (4, 302, 40.0, 24.0, 7.5, 6.5, 5.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (5, 302, 80.0, 50.0, 6.0, 5.0, 4.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (6, 302, 120.0, 72.0, 4.5, 4.0, 3.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (7, 303, 40.0, 24.0, 8.0, 7.0, 6.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (8, 303, 80.0, 50.0, 6.5, 5.5, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (9, 303, 120.0, 72.0, 5.0, 4.0, 4.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (10, 304, 40.0, 24.0, 8.0, 7.0, 6.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (11, 304, 80.0, 50.0, 6.5, 5.5, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (12, 304, 120.0, 72.0, 5.0, 4.0, 4.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (13, 305, 40.0, 24.0, 8.0, 7.0, 6.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (14, 305, 80.0, 50.0, 6.5, 5.5, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (15, 305, 120.0, 72.0, 5.0, 4.0, 4.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (16, 306, 40.0, 24.0, 7.5, 6.5, 5.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (17, 306, 80.0, 50.0, 6.0, 5.0, 4.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (18, 306, 120.0, 72.0, 4.5, 4.0, 3.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (19, 311, 40.0, 24.0, 7.5, 6.5, 5.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (20, 311, 80.0, 50.0, 6.0, 5.0, 4.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (21, 312, 40.0, 24.0, 7.5, 6.5, 5.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (22, 312, 80.0, 50.0, 6.0, 5.0, 4.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (23, 313, 40.0, 24.0, 8.0, 7.0, 6.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (24, 313, 80.0, 50.0, 6.5, 5.5, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (25, 314, 40.0, 24.0, 8.0, 7.0, 6.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (26, 314, 80.0, 50.0, 6.5, 5.5, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (27, 315, 40.0, 24.0, 8.0, 7.0, 6.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (28, 315, 80.0, 50.0, 6.5, 5.5, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (29, 316, 40.0, 24.0, 7.5, 6.5, 5.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (30, 316, 80.0, 50.0, 6.0, 5.0, 4.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (31, 351, 40.0, 24.0, 16.0, 13.5, 12.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (32, 351, 80.0, 50.0, 13.0, 11.0, 10.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (33, 351, 120.0, 72.0, 9.5, 8.0, 7.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (34, 352, 40.0, 24.0, 15.0, 13.0, 11.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (35, 352, 80.0, 50.0, 12.0, 10.0, 9.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (36, 352, 120.0, 72.0, 9.0, 7.5, 7.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (37, 353, 40.0, 24.0, 14.0, 12.0, 10.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (38, 353, 80.0, 50.0, 11.0, 9.5, 8.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (39, 353, 120.0, 72.0, 8.5, 7.0, 6.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (40, 354, 40.0, 24.0, 13.0, 11.0, 10.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (41, 354, 80.0, 50.0, 10.5, 9.0, 8.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (42, 354, 120.0, 72.0, 8.0, 7.0, 6.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (43, 355, 40.0, 24.0, 12.0, 10.0, 9.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (44, 355, 80.0, 50.0, 9.5, 8.0, 7.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (45, 355, 120.0, 72.0, 7.0, 6.0, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (46, 356, 40.0, 24.0, 11.0, 9.5, 8.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (47, 356, 80.0, 50.0, 9.0, 7.5, 7.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (48, 356, 120.0, 72.0, 6.5, 5.5, 5.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (49, 361, 40.0, 24.0, 16.0, 13.5, 12.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (50, 361, 80.0, 50.0, 13.0, 11.0, 10.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (51, 362, 40.0, 24.0, 15.0, 13.0, 11.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (52, 362, 80.0, 50.0, 12.0, 10.0, 9.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (53, 363, 40.0, 24.0, 14.0, 12.0, 10.5, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (54, 363, 80.0, 50.0, 11.0, 9.5, 8.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (55, 364, 40.0, 24.0, 13.0, 11.0, 10.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (56, 364, 80.0, 50.0, 10.5, 9.0, 8.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (57, 365, 40.0, 24.0, 12.0, 10.0, 9.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (58, 365, 80.0, 50.0, 9.5, 8.0, 7.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (59, 366, 40.0, 24.0, 11.0, 9.5, 8.0, 0.022, 0.09, 0.06, 0.09);
INSERT INTO TemperaturbereichTR029 VALUES (60, 366, 80.0, 50.0, 9.0, 7.5, 7.0, 0.022, 0.09, 0.06, 0.09);
-- The mechanical anchors (VBA, VBA A4, VBA HCR, VSA): one range up to 80 degrees C; their pull-out
-- as a bond resistance over the embedded length (NRk,p = TauRk * pi * d * hef), the same in
-- every hole condition, 5.5 in cracked and 8.0 in uncracked concrete.
INSERT INTO TemperaturbereichTR029 VALUES (61, 101, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (62, 102, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (63, 103, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (64, 104, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (65, 105, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (66, 106, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (67, 111, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (68, 112, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (69, 113, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (70, 114, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (71, 115, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (72, 121, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (73, 201, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (74, 202, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (75, 203, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (76, 204, 80.0, 50.0, 5.5, 5.5, 5.5, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (77, 151, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (78, 152, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (79, 153, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (80, 154, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (81, 155, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (82, 156, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (83, 161, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (84, 162, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (85, 163, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (86, 164, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (87, 165, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (88, 171, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (89, 251, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (90, 252, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (91, 253, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);
INSERT INTO TemperaturbereichTR029 VALUES (92, 254, 80.0, 50.0, 8.0, 8.0, 8.0, 0.1, 0.3, 0.2, 0.3);

-- C1 for the cracked VBA, VBA A4 and VAR gvz anchors; C2 for VBA M10 to M16 and VAR M12 to M20.
INSERT INTO CustomEUSeismik VALUES (1, 101, 1, 0, 16.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (2, 102, 1, 1, 27.0, 27.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (3, 103, 1, 1, 40.0, 40.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (4, 104, 1, 1, 62.0, 62.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (5, 105, 1, 0, 102.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (6, 106, 1, 0, 40.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (7, 111, 1, 0, 14.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (8, 112, 1, 0, 23.6, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (9, 113, 1, 0, 35.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (10, 114, 1, 0, 54.2, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (11, 115, 1, 0, 89.2, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (12, 301, 1, 0, 18.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (13, 302, 1, 0, 29.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (14, 303, 1, 1, 42.0, 42.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (15, 304, 1, 1, 78.0, 78.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (16, 305, 1, 1, 122.0, 122.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);
INSERT INTO CustomEUSeismik VALUES (17, 306, 1, 0, 176.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.85, 1.0, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85, 0.5, 1.0, 1.0, 0.85);

INSERT INTO SeismikTR029 VALUES (1, 101, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 11.3, 0.0);
INSERT INTO SeismikTR029 VALUES (2, 102, 0, 1.0, 1.0, 0.85, 0.7, 0.7, 0.6, 1.0, 1.0, 1.0, 0.85, 17.8, 15.3);
INSERT INTO SeismikTR029 VALUES (3, 103, 0, 1.0, 1.0, 0.85, 0.7, 0.7, 0.6, 1.0, 1.0, 1.0, 0.85, 26.0, 22.3);
INSERT INTO SeismikTR029 VALUES (4, 104, 0, 1.0, 1.0, 0.85, 0.7, 0.7, 0.6, 1.0, 1.0, 1.0, 0.85, 48.4, 41.5);
INSERT INTO SeismikTR029 VALUES (5, 105, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 75.5, 0.0);
INSERT INTO SeismikTR029 VALUES (6, 106, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 26.0, 0.0);
INSERT INTO SeismikTR029 VALUES (7, 111, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 9.9, 0.0);
INSERT INTO SeismikTR029 VALUES (8, 112, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 15.6, 0.0);
INSERT INTO SeismikTR029 VALUES (9, 113, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 22.8, 0.0);
INSERT INTO SeismikTR029 VALUES (10, 114, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 42.3, 0.0);
INSERT INTO SeismikTR029 VALUES (11, 115, 0, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 66.0, 0.0);
INSERT INTO SeismikTR029 VALUES (12, 301, 1, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 6.3, 0.0);
INSERT INTO SeismikTR029 VALUES (13, 302, 1, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 9.8, 0.0);
INSERT INTO SeismikTR029 VALUES (14, 303, 1, 1.0, 1.0, 0.85, 0.7, 0.7, 0.6, 1.0, 1.0, 1.0, 0.85, 14.7, 12.6);
INSERT INTO SeismikTR029 VALUES (15, 304, 1, 1.0, 1.0, 0.85, 0.7, 0.7, 0.6, 1.0, 1.0, 1.0, 0.85, 27.3, 23.4);
INSERT INTO SeismikTR029 VALUES (16, 305, 1, 1.0, 1.0, 0.85, 0.7, 0.7, 0.6, 1.0, 1.0, 1.0, 0.85, 42.7, 36.6);
INSERT INTO SeismikTR029 VALUES (17, 306, 1, 1.0, 0.0, 0.85, 0.0, 0.7, 0.0, 1.0, 1.0, 1.0, 0.85, 61.6, 0.0);

-- VAR gvz: C1 in ranges 40/24 and 80/50 degrees C, C2 in range 40/24.
INSERT INTO TemperaturbereichSeismikTR029 VALUES (1, 301, 1, 40.0, 24.0, 6.0, 5.1, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (2, 301, 1, 80.0, 50.0, 4.8, 4.08, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (3, 302, 1, 40.0, 24.0, 6.0, 5.1, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (4, 302, 1, 80.0, 50.0, 4.8, 4.08, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (5, 303, 1, 40.0, 24.0, 6.4, 5.44, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (6, 303, 1, 80.0, 50.0, 5.2, 4.42, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (7, 303, 2, 40.0, 24.0, 3.6, 3.06, 0.35, 2.8, 1.1, 5.6);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (8, 304, 1, 40.0, 24.0, 6.4, 5.44, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (9, 304, 1, 80.0, 50.0, 5.2, 4.42, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (10, 304, 2, 40.0, 24.0, 3.6, 3.06, 0.35, 2.8, 1.1, 5.6);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (11, 305, 1, 40.0, 24.0, 6.4, 5.44, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (12, 305, 1, 80.0, 50.0, 5.2, 4.42, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (13, 305, 2, 40.0, 24.0, 3.6, 3.06, 0.35, 2.8, 1.1, 5.6);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (14, 306, 1, 40.0, 24.0, 6.0, 5.1, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (15, 306, 1, 80.0, 50.0, 4.8, 4.08, 0.0, 0.0, 0.0, 0.0);
-- VBA and VBA A4 (pull-out by the seismic bond resistance, no alpha factors): C1 and, for VBA
-- M10 to M16, C2 in their range 80/50 degrees C.
INSERT INTO TemperaturbereichSeismikTR029 VALUES (16, 101, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (17, 102, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (18, 103, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (19, 104, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (20, 105, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (21, 106, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (22, 111, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (23, 112, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (24, 113, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (25, 114, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (26, 115, 1, 80.0, 50.0, 4.4, 4.4, 0.0, 0.0, 0.0, 0.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (27, 102, 2, 80.0, 50.0, 3.0, 3.0, 1.5, 3.0, 4.0, 6.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (28, 103, 2, 80.0, 50.0, 3.0, 3.0, 1.5, 3.0, 4.0, 6.0);
INSERT INTO TemperaturbereichSeismikTR029 VALUES (29, 104, 2, 80.0, 50.0, 3.0, 3.0, 1.5, 3.0, 4.0, 6.0);

-- Hammer drilling; the VAR anchors also hollow drilling.
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (1, 101, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (2, 102, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (3, 103, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (4, 104, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (5, 105, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (6, 106, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (7, 111, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (8, 112, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (9, 113, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (10, 114, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (11, 115, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (12, 301, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (13, 301, 4);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (14, 302, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (15, 302, 4);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (16, 303, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (17, 303, 4);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (18, 304, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (19, 304, 4);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (20, 305, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (21, 305, 4);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (22, 306, 1);
INSERT INTO SeismikDuebel_Bohrverfahren VALUES (23, 306, 4);

INSERT INTO Brandbeanspruchung VALUES (1, 101, 0.73, 0.55, 0.37, 0.29, 1.68, 1.68, 1.68, 1.35, 2.58, 2.58, 2.58, 2.06, 0.73, 0.55, 0.37, 0.29, 0.75, 0.56, 0.37, 0.3, 184.0, 92.0, 100, 40.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (2, 102, 1.16, 0.87, 0.58, 0.46, 2.51, 2.51, 2.51, 2.01, 5.02, 5.02, 5.02, 4.02, 1.16, 0.87, 0.58, 0.46, 1.5, 1.12, 0.75, 0.6, 240.0, 120.0, 120, 50.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (3, 103, 1.69, 1.26, 0.84, 0.67, 3.23, 3.23, 3.23, 2.58, 7.65, 7.65, 7.65, 6.12, 1.69, 1.26, 0.84, 0.67, 2.62, 1.96, 1.31, 1.05, 284.0, 142.0, 142, 60.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (4, 104, 3.14, 2.35, 1.57, 1.26, 4.23, 4.23, 4.23, 3.39, 11.99, 11.99, 11.99, 9.59, 3.14, 2.35, 1.57, 1.26, 6.65, 4.99, 3.32, 2.66, 340.0, 170.0, 170, 70.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (5, 105, 4.9, 3.67, 2.45, 1.96, 5.4, 5.4, 5.4, 4.32, 18.0, 18.0, 18.0, 14.4, 4.9, 3.67, 2.45, 1.96, 12.98, 9.74, 6.49, 5.19, 400.0, 200.0, 200, 100.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (6, 106, 1.69, 1.26, 0.84, 0.67, 1.91, 1.91, 1.91, 1.53, 3.18, 3.18, 3.18, 2.54, 1.69, 1.26, 0.84, 0.67, 2.62, 1.96, 1.31, 1.05, 200.0, 100.0, 100, 60.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (7, 151, 0.73, 0.55, 0.37, 0.29, 1.68, 1.68, 1.68, 1.35, 2.58, 2.58, 2.58, 2.06, 0.73, 0.55, 0.37, 0.29, 0.75, 0.56, 0.37, 0.3, 184.0, 92.0, 100, 40.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (8, 152, 1.16, 0.87, 0.58, 0.46, 2.51, 2.51, 2.51, 2.01, 5.02, 5.02, 5.02, 4.02, 1.16, 0.87, 0.58, 0.46, 1.5, 1.12, 0.75, 0.6, 240.0, 120.0, 120, 50.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (9, 153, 1.69, 1.26, 0.84, 0.67, 3.23, 3.23, 3.23, 2.58, 7.65, 7.65, 7.65, 6.12, 1.69, 1.26, 0.84, 0.67, 2.62, 1.96, 1.31, 1.05, 284.0, 142.0, 142, 60.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (10, 154, 3.14, 2.35, 1.57, 1.26, 4.23, 4.23, 4.23, 3.39, 11.99, 11.99, 11.99, 9.59, 3.14, 2.35, 1.57, 1.26, 6.65, 4.99, 3.32, 2.66, 340.0, 170.0, 170, 70.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (11, 155, 4.9, 3.67, 2.45, 1.96, 5.4, 5.4, 5.4, 4.32, 18.0, 18.0, 18.0, 14.4, 4.9, 3.67, 2.45, 1.96, 12.98, 9.74, 6.49, 5.19, 400.0, 200.0, 200, 100.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (12, 156, 1.69, 1.26, 0.84, 0.67, 1.91, 1.91, 1.91, 1.53, 3.18, 3.18, 3.18, 2.54, 1.69, 1.26, 0.84, 0.67, 2.62, 1.96, 1.31, 1.05, 200.0, 100.0, 100, 60.0, NULL);
INSERT INTO Brandbeanspruchung VALUES (13, 301, 0.73, 0.55, 0.37, 0.29, 2.51, 2.51, 2.51, 2.01, 5.02, 5.02, 5.02, 4.02, 0.73, 0.55, 0.37, 0.29, 0.75, 0.56, 0.37, 0.3, 240.0, 120.0, 120, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (14, 302, 1.16, 0.87, 0.58, 0.46, 2.51, 2.51, 2.51, 2.01, 5.02, 5.02, 5.02, 4.02, 1.16, 0.87, 0.58, 0.46, 1.5, 1.12, 0.75, 0.6, 240.0, 120.0, 120, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (15, 303, 1.69, 1.26, 0.84, 0.67, 3.16, 3.16, 3.16, 2.53, 7.38, 7.38, 7.38, 5.9, 1.69, 1.26, 0.84, 0.67, 2.62, 1.96, 1.31, 1.05, 280.0, 140.0, 140, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (16, 304, 3.14, 2.35, 1.57, 1.26, 3.86, 3.86, 3.86, 3.09, 10.3, 10.3, 10.3, 8.24, 3.14, 2.35, 1.57, 1.26, 6.65, 4.99, 3.32, 2.66, 320.0, 160.0, 160, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (17, 305, 4.9, 3.67, 2.45, 1.96, 4.61, 4.61, 4.61, 3.69, 13.83, 13.83, 13.83, 11.06, 4.9, 3.67, 2.45, 1.96, 12.98, 9.74, 6.49, 5.19, 360.0, 180.0, 180, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (18, 306, 7.06, 5.29, 3.53, 2.82, 5.08, 5.08, 5.08, 4.06, 16.25, 16.25, 16.25, 13.0, 7.06, 5.29, 3.53, 2.82, 22.44, 16.83, 11.22, 8.98, 384.0, 192.0, 192, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (19, 351, 0.73, 0.55, 0.37, 0.29, 2.51, 2.51, 2.51, 2.01, 5.02, 5.02, 5.02, 4.02, 0.73, 0.55, 0.37, 0.29, 0.75, 0.56, 0.37, 0.3, 240.0, 120.0, 120, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (20, 352, 1.16, 0.87, 0.58, 0.46, 2.51, 2.51, 2.51, 2.01, 5.02, 5.02, 5.02, 4.02, 1.16, 0.87, 0.58, 0.46, 1.5, 1.12, 0.75, 0.6, 240.0, 120.0, 120, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (21, 353, 1.69, 1.26, 0.84, 0.67, 3.16, 3.16, 3.16, 2.53, 7.38, 7.38, 7.38, 5.9, 1.69, 1.26, 0.84, 0.67, 2.62, 1.96, 1.31, 1.05, 280.0, 140.0, 140, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (22, 354, 3.14, 2.35, 1.57, 1.26, 3.86, 3.86, 3.86, 3.09, 10.3, 10.3, 10.3, 8.24, 3.14, 2.35, 1.57, 1.26, 6.65, 4.99, 3.32, 2.66, 320.0, 160.0, 160, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (23, 355, 4.9, 3.67, 2.45, 1.96, 4.61, 4.61, 4.61, 3.69, 13.83, 13.83, 13.83, 11.06, 4.9, 3.67, 2.45, 1.96, 12.98, 9.74, 6.49, 5.19, 360.0, 180.0, 180, NULL, 1.0);
INSERT INTO Brandbeanspruchung VALUES (24, 356, 7.06, 5.29, 3.53, 2.82, 5.08, 5.08, 5.08, 4.06, 16.25, 16.25, 16.25, 13.0, 7.06, 5.29, 3.53, 2.82, 22.44, 16.83, 11.22, 8.98, 384.0, 192.0, 192, NULL, 1.0);
