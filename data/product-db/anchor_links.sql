-- What the base tables know of each anchor: its articles and special accessories, head forms,
-- screw families, rods, psi and kb factors per base-material strength, programmes, drilling
-- methods and the drilling and cleaning combinations with their partial factors.
-- Anchor IDs (rows of the anchor table) by group, sizes in order, the uncracked twin of a
-- European anchor 50 above the cracked one: VBA gvz M8-M20 101-105 (151-155), VBA A4 111-115
-- (161-165), VSA gvz M8-M16 201-204 (251-254), VIM 500 + VAR gvz M8-M24 301-306 (351-356),
-- VIM 500 + VAR A4 311-316 (361-366); VBA-US 3/8"-3/4" 401-404, VBA-US M10-M16 411-413,
-- VIM 500-US with rods 3/8"-3/4" 501-504, M10-M16 511-513.

CREATE TABLE Artikel_Duebel (
  ID         INTEGER PRIMARY KEY,
  Artikel_ID INTEGER NOT NULL REFERENCES Artikel(ArtikelID),
  Duebel_ID  INTEGER NOT NULL
);

CREATE TABLE Duebel_DuebelKopfform (
  ID                INTEGER PRIMARY KEY,
  Duebel_ID         INTEGER NOT NULL,
  DuebelKopfform_ID INTEGER NOT NULL REFERENCES DuebelKopfform(ID)
);

CREATE TABLE Duebel_Schraubenfamilie (
  ID                  INTEGER PRIMARY KEY,
  Duebel_ID           INTEGER NOT NULL,
  Schraubenfamilie_ID INTEGER NOT NULL REFERENCES SchraubenFamilie(ID)
);

CREATE TABLE Duebel_Ankerstange (
  ID             INTEGER PRIMARY KEY,
  Duebel_ID      INTEGER NOT NULL,
  Ankerstange_ID INTEGER NOT NULL REFERENCES Ankerstange(ID)
);

CREATE TABLE Duebel_BaseMaterial_Strength (
  ID                       INTEGER PRIMARY KEY,
  Duebel_ID                INTEGER NOT NULL,
  BaseMaterial_Strength_ID INTEGER NOT NULL REFERENCES BaseMaterial_Strength(ID),
  PsiValue                 REAL NOT NULL,
  kb                       REAL,
  kb_seis                  REAL,
  kb_100Y                  REAL,
  kb_seis_100Y             REAL
);

CREATE TABLE Duebel_Programm (
  ID          INTEGER PRIMARY KEY,
  Duebel_ID   INTEGER NOT NULL,
  Programm_ID INTEGER NOT NULL REFERENCES Programm(ID)
);

CREATE TABLE Duebel_Bohrverfahren (
  ID               INTEGER PRIMARY KEY,
  Duebel_ID        INTEGER NOT NULL,
  Bohrverfahren_ID INTEGER NOT NULL REFERENCES Bohrverfahren(ID)
);

CREATE TABLE Duebel_Bohrverfahren_Reinigung (
  ID                      INTEGER PRIMARY KEY,
  Duebel_Bohrverfahren_ID INTEGER NOT NULL REFERENCES Duebel_Bohrverfahren(ID),
  Reinigungstyp_ID        INTEGER NOT NULL REFERENCES Reinigungstyp(ID),
  Gamma_instN             REAL NOT NULL,
  Gamma_Mc                REAL NOT NULL,
  Gamma_Mp                REAL NOT NULL,
  Gamma_Msp               REAL NOT NULL,
  Gamma_instNWaterfilled  REAL NOT NULL,
  Gamma_McWaterfilled     REAL NOT NULL,
  Gamma_MpWaterfilled     REAL NOT NULL,
  Gamma_MspWaterfilled    REAL NOT NULL
);

-- An anchor article belongs to the cracked anchor and to its uncracked twin; the drill bits
-- are special accessories of the small VBA anchors.
INSERT INTO Artikel_Duebel VALUES (1, 1, 101);
INSERT INTO Artikel_Duebel VALUES (2, 2, 101);
INSERT INTO Artikel_Duebel VALUES (3, 1, 151);
INSERT INTO Artikel_Duebel VALUES (4, 2, 151);
INSERT INTO Artikel_Duebel VALUES (5, 3, 102);
INSERT INTO Artikel_Duebel VALUES (6, 4, 102);
INSERT INTO Artikel_Duebel VALUES (7, 3, 152);
INSERT INTO Artikel_Duebel VALUES (8, 4, 152);
INSERT INTO Artikel_Duebel VALUES (9, 5, 103);
INSERT INTO Artikel_Duebel VALUES (10, 6, 103);
INSERT INTO Artikel_Duebel VALUES (11, 7, 103);
INSERT INTO Artikel_Duebel VALUES (12, 5, 153);
INSERT INTO Artikel_Duebel VALUES (13, 6, 153);
INSERT INTO Artikel_Duebel VALUES (14, 7, 153);
INSERT INTO Artikel_Duebel VALUES (15, 8, 104);
INSERT INTO Artikel_Duebel VALUES (16, 9, 104);
INSERT INTO Artikel_Duebel VALUES (17, 8, 154);
INSERT INTO Artikel_Duebel VALUES (18, 9, 154);
INSERT INTO Artikel_Duebel VALUES (19, 10, 105);
INSERT INTO Artikel_Duebel VALUES (20, 11, 105);
INSERT INTO Artikel_Duebel VALUES (21, 10, 155);
INSERT INTO Artikel_Duebel VALUES (22, 11, 155);
INSERT INTO Artikel_Duebel VALUES (23, 12, 111);
INSERT INTO Artikel_Duebel VALUES (24, 12, 161);
INSERT INTO Artikel_Duebel VALUES (25, 13, 112);
INSERT INTO Artikel_Duebel VALUES (26, 13, 162);
INSERT INTO Artikel_Duebel VALUES (27, 14, 113);
INSERT INTO Artikel_Duebel VALUES (28, 14, 163);
INSERT INTO Artikel_Duebel VALUES (29, 15, 114);
INSERT INTO Artikel_Duebel VALUES (30, 15, 164);
INSERT INTO Artikel_Duebel VALUES (31, 16, 115);
INSERT INTO Artikel_Duebel VALUES (32, 16, 165);
INSERT INTO Artikel_Duebel VALUES (33, 17, 201);
INSERT INTO Artikel_Duebel VALUES (34, 17, 251);
INSERT INTO Artikel_Duebel VALUES (35, 18, 202);
INSERT INTO Artikel_Duebel VALUES (36, 18, 252);
INSERT INTO Artikel_Duebel VALUES (37, 19, 203);
INSERT INTO Artikel_Duebel VALUES (38, 19, 253);
INSERT INTO Artikel_Duebel VALUES (39, 20, 204);
INSERT INTO Artikel_Duebel VALUES (40, 20, 254);
INSERT INTO Artikel_Duebel VALUES (41, 21, 301);
INSERT INTO Artikel_Duebel VALUES (42, 21, 351);
INSERT INTO Artikel_Duebel VALUES (43, 22, 302);
INSERT INTO Artikel_Duebel VALUES (44, 22, 352);
INSERT INTO Artikel_Duebel VALUES (45, 23, 303);
INSERT INTO Artikel_Duebel VALUES (46, 23, 353);
INSERT INTO Artikel_Duebel VALUES (47, 24, 304);
INSERT INTO Artikel_Duebel VALUES (48, 24, 354);
INSERT INTO Artikel_Duebel VALUES (49, 25, 305);
INSERT INTO Artikel_Duebel VALUES (50, 25, 355);
INSERT INTO Artikel_Duebel VALUES (51, 26, 306);
INSERT INTO Artikel_Duebel VALUES (52, 26, 356);
INSERT INTO Artikel_Duebel VALUES (53, 27, 311);
INSERT INTO Artikel_Duebel VALUES (54, 27, 361);
INSERT INTO Artikel_Duebel VALUES (55, 28, 312);
INSERT INTO Artikel_Duebel VALUES (56, 28, 362);
INSERT INTO Artikel_Duebel VALUES (57, 29, 313);
INSERT INTO Artikel_Duebel VALUES (58, 29, 363);
INSERT INTO Artikel_Duebel VALUES (59, 30, 314);
INSERT INTO Artikel_Duebel VALUES (60, 30, 364);
INSERT INTO Artikel_Duebel VALUES (61, 31, 315);
INSERT INTO Artikel_Duebel VALUES (62, 31, 365);
INSERT INTO Artikel_Duebel VALUES (63, 32, 316);
INSERT INTO Artikel_Duebel VALUES (64, 32, 366);
INSERT INTO Artikel_Duebel VALUES (65, 33, 401);
INSERT INTO Artikel_Duebel VALUES (66, 34, 401);
INSERT INTO Artikel_Duebel VALUES (67, 35, 402);
INSERT INTO Artikel_Duebel VALUES (68, 36, 402);
INSERT INTO Artikel_Duebel VALUES (69, 37, 403);
INSERT INTO Artikel_Duebel VALUES (70, 38, 403);
INSERT INTO Artikel_Duebel VALUES (71, 39, 404);
INSERT INTO Artikel_Duebel VALUES (72, 40, 404);
INSERT INTO Artikel_Duebel VALUES (73, 41, 411);
INSERT INTO Artikel_Duebel VALUES (74, 42, 412);
INSERT INTO Artikel_Duebel VALUES (75, 43, 413);
INSERT INTO Artikel_Duebel VALUES (76, 44, 501);
INSERT INTO Artikel_Duebel VALUES (77, 45, 502);
INSERT INTO Artikel_Duebel VALUES (78, 46, 503);
INSERT INTO Artikel_Duebel VALUES (79, 47, 504);
INSERT INTO Artikel_Duebel VALUES (80, 48, 511);
INSERT INTO Artikel_Duebel VALUES (81, 49, 512);
INSERT INTO Artikel_Duebel VALUES (82, 50, 513);
INSERT INTO Artikel_Duebel VALUES (83, 82, 101);
INSERT INTO Artikel_Duebel VALUES (84, 82, 151);
INSERT INTO Artikel_Duebel VALUES (85, 83, 102);
INSERT INTO Artikel_Duebel VALUES (86, 83, 152);
INSERT INTO Artikel_Duebel VALUES (87, 84, 103);
INSERT INTO Artikel_Duebel VALUES (88, 84, 153);

INSERT INTO Duebel_DuebelKopfform VALUES (1, 101, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (2, 151, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (3, 102, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (4, 152, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (5, 103, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (6, 153, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (7, 104, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (8, 154, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (9, 105, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (10, 155, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (11, 111, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (12, 161, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (13, 112, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (14, 162, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (15, 113, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (16, 163, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (17, 114, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (18, 164, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (19, 115, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (20, 165, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (21, 201, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (22, 251, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (23, 202, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (24, 252, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (25, 203, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (26, 253, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (27, 204, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (28, 254, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (29, 301, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (30, 301, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (31, 351, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (32, 351, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (33, 302, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (34, 302, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (35, 352, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (36, 352, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (37, 303, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (38, 303, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (39, 353, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (40, 353, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (41, 304, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (42, 304, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (43, 354, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (44, 354, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (45, 305, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (46, 305, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (47, 355, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (48, 355, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (49, 306, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (50, 306, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (51, 356, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (52, 356, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (53, 311, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (54, 311, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (55, 361, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (56, 361, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (57, 312, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (58, 312, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (59, 362, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (60, 362, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (61, 313, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (62, 313, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (63, 363, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (64, 363, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (65, 314, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (66, 314, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (67, 364, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (68, 364, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (69, 315, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (70, 315, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (71, 365, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (72, 365, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (73, 316, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (74, 316, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (75, 366, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (76, 366, 3);
INSERT INTO Duebel_DuebelKopfform VALUES (77, 401, 4);
INSERT INTO Duebel_DuebelKopfform VALUES (78, 402, 4);
INSERT INTO Duebel_DuebelKopfform VALUES (79, 403, 4);
INSERT INTO Duebel_DuebelKopfform VALUES (80, 404, 4);
INSERT INTO Duebel_DuebelKopfform VALUES (81, 411, 4);
INSERT INTO Duebel_DuebelKopfform VALUES (82, 412, 4);
INSERT INTO Duebel_DuebelKopfform VALUES (83, 413, 4);
INSERT INTO Duebel_DuebelKopfform VALUES (84, 501, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (85, 502, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (86, 503, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (87, 504, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (88, 511, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (89, 512, 1);
INSERT INTO Duebel_DuebelKopfform VALUES (90, 513, 1);

INSERT INTO Duebel_Schraubenfamilie VALUES (1, 201, 1);
INSERT INTO Duebel_Schraubenfamilie VALUES (2, 251, 1);
INSERT INTO Duebel_Schraubenfamilie VALUES (3, 202, 1);
INSERT INTO Duebel_Schraubenfamilie VALUES (4, 252, 1);
INSERT INTO Duebel_Schraubenfamilie VALUES (5, 203, 1);
INSERT INTO Duebel_Schraubenfamilie VALUES (6, 253, 1);
INSERT INTO Duebel_Schraubenfamilie VALUES (7, 204, 1);
INSERT INTO Duebel_Schraubenfamilie VALUES (8, 254, 1);

INSERT INTO Duebel_Ankerstange VALUES (1, 301, 1);
INSERT INTO Duebel_Ankerstange VALUES (2, 301, 2);
INSERT INTO Duebel_Ankerstange VALUES (3, 351, 1);
INSERT INTO Duebel_Ankerstange VALUES (4, 351, 2);
INSERT INTO Duebel_Ankerstange VALUES (5, 302, 1);
INSERT INTO Duebel_Ankerstange VALUES (6, 302, 2);
INSERT INTO Duebel_Ankerstange VALUES (7, 352, 1);
INSERT INTO Duebel_Ankerstange VALUES (8, 352, 2);
INSERT INTO Duebel_Ankerstange VALUES (9, 303, 1);
INSERT INTO Duebel_Ankerstange VALUES (10, 303, 2);
INSERT INTO Duebel_Ankerstange VALUES (11, 353, 1);
INSERT INTO Duebel_Ankerstange VALUES (12, 353, 2);
INSERT INTO Duebel_Ankerstange VALUES (13, 304, 1);
INSERT INTO Duebel_Ankerstange VALUES (14, 304, 2);
INSERT INTO Duebel_Ankerstange VALUES (15, 354, 1);
INSERT INTO Duebel_Ankerstange VALUES (16, 354, 2);
INSERT INTO Duebel_Ankerstange VALUES (17, 305, 1);
INSERT INTO Duebel_Ankerstange VALUES (18, 305, 2);
INSERT INTO Duebel_Ankerstange VALUES (19, 355, 1);
INSERT INTO Duebel_Ankerstange VALUES (20, 355, 2);
INSERT INTO Duebel_Ankerstange VALUES (21, 306, 1);
INSERT INTO Duebel_Ankerstange VALUES (22, 306, 2);
INSERT INTO Duebel_Ankerstange VALUES (23, 356, 1);
INSERT INTO Duebel_Ankerstange VALUES (24, 356, 2);
INSERT INTO Duebel_Ankerstange VALUES (25, 311, 3);
INSERT INTO Duebel_Ankerstange VALUES (26, 361, 3);
INSERT INTO Duebel_Ankerstange VALUES (27, 312, 3);
INSERT INTO Duebel_Ankerstange VALUES (28, 362, 3);
INSERT INTO Duebel_Ankerstange VALUES (29, 313, 3);
INSERT INTO Duebel_Ankerstange VALUES (30, 363, 3);
INSERT INTO Duebel_Ankerstange VALUES (31, 314, 3);
INSERT INTO Duebel_Ankerstange VALUES (32, 364, 3);
INSERT INTO Duebel_Ankerstange VALUES (33, 315, 3);
INSERT INTO Duebel_Ankerstange VALUES (34, 365, 3);
INSERT INTO Duebel_Ankerstange VALUES (35, 316, 3);
INSERT INTO Duebel_Ankerstange VALUES (36, 366, 3);
INSERT INTO Duebel_Ankerstange VALUES (37, 501, 4);
INSERT INTO Duebel_Ankerstange VALUES (38, 501, 5);
INSERT INTO Duebel_Ankerstange VALUES (39, 502, 4);
INSERT INTO Duebel_Ankerstange VALUES (40, 502, 5);
INSERT INTO Duebel_Ankerstange VALUES (41, 503, 4);
INSERT INTO Duebel_Ankerstange VALUES (42, 503, 5);
INSERT INTO Duebel_Ankerstange VALUES (43, 504, 4);
INSERT INTO Duebel_Ankerstange VALUES (44, 504, 5);
INSERT INTO Duebel_Ankerstange VALUES (45, 511, 6);
INSERT INTO Duebel_Ankerstange VALUES (46, 512, 6);
INSERT INTO Duebel_Ankerstange VALUES (47, 513, 6);

-- psi = (fck,cube / 25)^0.5 for the expansion anchors, ^0.1 for the bonded ones; kb only for
-- the bonded anchors.
INSERT INTO Duebel_BaseMaterial_Strength VALUES (1, 101, 1, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (2, 101, 2, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (3, 101, 3, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (4, 101, 4, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (5, 101, 5, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (6, 101, 6, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (7, 101, 7, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (8, 151, 8, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (9, 151, 9, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (10, 151, 10, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (11, 151, 11, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (12, 151, 12, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (13, 151, 13, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (14, 151, 14, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (15, 102, 1, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (16, 102, 2, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (17, 102, 3, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (18, 102, 4, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (19, 102, 5, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (20, 102, 6, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (21, 102, 7, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (22, 152, 8, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (23, 152, 9, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (24, 152, 10, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (25, 152, 11, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (26, 152, 12, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (27, 152, 13, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (28, 152, 14, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (29, 103, 1, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (30, 103, 2, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (31, 103, 3, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (32, 103, 4, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (33, 103, 5, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (34, 103, 6, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (35, 103, 7, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (36, 153, 8, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (37, 153, 9, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (38, 153, 10, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (39, 153, 11, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (40, 153, 12, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (41, 153, 13, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (42, 153, 14, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (43, 104, 1, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (44, 104, 2, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (45, 104, 3, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (46, 104, 4, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (47, 104, 5, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (48, 104, 6, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (49, 104, 7, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (50, 154, 8, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (51, 154, 9, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (52, 154, 10, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (53, 154, 11, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (54, 154, 12, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (55, 154, 13, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (56, 154, 14, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (57, 105, 1, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (58, 105, 2, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (59, 105, 3, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (60, 105, 4, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (61, 105, 5, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (62, 105, 6, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (63, 105, 7, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (64, 155, 8, 1.0, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (65, 155, 9, 1.095, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (66, 155, 10, 1.217, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (67, 155, 11, 1.342, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (68, 155, 12, 1.414, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (69, 155, 13, 1.483, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (70, 155, 14, 1.549, 0.0, 0.0, 0.0, 0.0);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (71, 301, 1, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (72, 301, 2, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (73, 301, 3, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (74, 301, 4, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (75, 301, 5, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (76, 301, 6, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (77, 301, 7, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (78, 351, 8, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (79, 351, 9, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (80, 351, 10, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (81, 351, 11, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (82, 351, 12, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (83, 351, 13, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (84, 351, 14, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (85, 302, 1, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (86, 302, 2, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (87, 302, 3, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (88, 302, 4, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (89, 302, 5, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (90, 302, 6, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (91, 302, 7, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (92, 352, 8, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (93, 352, 9, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (94, 352, 10, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (95, 352, 11, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (96, 352, 12, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (97, 352, 13, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (98, 352, 14, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (99, 303, 1, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (100, 303, 2, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (101, 303, 3, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (102, 303, 4, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (103, 303, 5, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (104, 303, 6, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (105, 303, 7, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (106, 353, 8, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (107, 353, 9, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (108, 353, 10, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (109, 353, 11, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (110, 353, 12, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (111, 353, 13, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (112, 353, 14, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (113, 304, 1, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (114, 304, 2, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (115, 304, 3, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (116, 304, 4, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (117, 304, 5, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (118, 304, 6, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (119, 304, 7, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (120, 354, 8, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (121, 354, 9, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (122, 354, 10, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (123, 354, 11, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (124, 354, 12, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (125, 354, 13, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (126, 354, 14, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (127, 305, 1, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (128, 305, 2, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (129, 305, 3, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (130, 305, 4, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (131, 305, 5, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (132, 305, 6, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (133, 305, 7, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (134, 355, 8, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (135, 355, 9, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (136, 355, 10, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (137, 355, 11, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (138, 355, 12, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (139, 355, 13, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (140, 355, 14, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (141, 306, 1, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (142, 306, 2, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (143, 306, 3, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (144, 306, 4, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (145, 306, 5, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (146, 306, 6, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (147, 306, 7, 1.091, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (148, 356, 8, 1.0, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (149, 356, 9, 1.018, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (150, 356, 10, 1.04, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (151, 356, 11, 1.061, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (152, 356, 12, 1.072, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (153, 356, 13, 1.082, 1.0, 0.85, 0.95, 0.8);
INSERT INTO Duebel_BaseMaterial_Strength VALUES (154, 356, 14, 1.091, 1.0, 0.85, 0.95, 0.8);

-- Every anchor is for the anchor programme; the VAR anchors also for rebar works.
INSERT INTO Duebel_Programm VALUES (1, 101, 1);
INSERT INTO Duebel_Programm VALUES (2, 151, 1);
INSERT INTO Duebel_Programm VALUES (3, 102, 1);
INSERT INTO Duebel_Programm VALUES (4, 152, 1);
INSERT INTO Duebel_Programm VALUES (5, 103, 1);
INSERT INTO Duebel_Programm VALUES (6, 153, 1);
INSERT INTO Duebel_Programm VALUES (7, 104, 1);
INSERT INTO Duebel_Programm VALUES (8, 154, 1);
INSERT INTO Duebel_Programm VALUES (9, 105, 1);
INSERT INTO Duebel_Programm VALUES (10, 155, 1);
INSERT INTO Duebel_Programm VALUES (11, 111, 1);
INSERT INTO Duebel_Programm VALUES (12, 161, 1);
INSERT INTO Duebel_Programm VALUES (13, 112, 1);
INSERT INTO Duebel_Programm VALUES (14, 162, 1);
INSERT INTO Duebel_Programm VALUES (15, 113, 1);
INSERT INTO Duebel_Programm VALUES (16, 163, 1);
INSERT INTO Duebel_Programm VALUES (17, 114, 1);
INSERT INTO Duebel_Programm VALUES (18, 164, 1);
INSERT INTO Duebel_Programm VALUES (19, 115, 1);
INSERT INTO Duebel_Programm VALUES (20, 165, 1);
INSERT INTO Duebel_Programm VALUES (21, 201, 1);
INSERT INTO Duebel_Programm VALUES (22, 251, 1);
INSERT INTO Duebel_Programm VALUES (23, 202, 1);
INSERT INTO Duebel_Programm VALUES (24, 252, 1);
INSERT INTO Duebel_Programm VALUES (25, 203, 1);
INSERT INTO Duebel_Programm VALUES (26, 253, 1);
INSERT INTO Duebel_Programm VALUES (27, 204, 1);
INSERT INTO Duebel_Programm VALUES (28, 254, 1);
INSERT INTO Duebel_Programm VALUES (29, 301, 1);
INSERT INTO Duebel_Programm VALUES (30, 301, 2);
INSERT INTO Duebel_Programm VALUES (31, 351, 1);
INSERT INTO Duebel_Programm VALUES (32, 351, 2);
INSERT INTO Duebel_Programm VALUES (33, 302, 1);
INSERT INTO Duebel_Programm VALUES (34, 302, 2);
INSERT INTO Duebel_Programm VALUES (35, 352, 1);
INSERT INTO Duebel_Programm VALUES (36, 352, 2);
INSERT INTO Duebel_Programm VALUES (37, 303, 1);
INSERT INTO Duebel_Programm VALUES (38, 303, 2);
INSERT INTO Duebel_Programm VALUES (39, 353, 1);
INSERT INTO Duebel_Programm VALUES (40, 353, 2);
INSERT INTO Duebel_Programm VALUES (41, 304, 1);
INSERT INTO Duebel_Programm VALUES (42, 304, 2);
INSERT INTO Duebel_Programm VALUES (43, 354, 1);
INSERT INTO Duebel_Programm VALUES (44, 354, 2);
INSERT INTO Duebel_Programm VALUES (45, 305, 1);
INSERT INTO Duebel_Programm VALUES (46, 305, 2);
INSERT INTO Duebel_Programm VALUES (47, 355, 1);
INSERT INTO Duebel_Programm VALUES (48, 355, 2);
INSERT INTO Duebel_Programm VALUES (49, 306, 1);
INSERT INTO Duebel_Programm VALUES (50, 306, 2);
INSERT INTO Duebel_Programm VALUES (51, 356, 1);
INSERT INTO Duebel_Programm VALUES (52, 356, 2);
INSERT INTO Duebel_Programm VALUES (53, 311, 1);
INSERT INTO Duebel_Programm VALUES (54, 361, 1);
INSERT INTO Duebel_Programm VALUES (55, 312, 1);
INSERT INTO Duebel_Programm VALUES (56, 362, 1);
INSERT INTO Duebel_Programm VALUES (57, 313, 1);
INSERT INTO Duebel_Programm VALUES (58, 363, 1);
INSERT INTO Duebel_Programm VALUES (59, 314, 1);
INSERT INTO Duebel_Programm VALUES (60, 364, 1);
INSERT INTO Duebel_Programm VALUES (61, 315, 1);
INSERT INTO Duebel_Programm VALUES (62, 365, 1);
INSERT INTO Duebel_Programm VALUES (63, 316, 1);
INSERT INTO Duebel_Programm VALUES (64, 366, 1);
INSERT INTO Duebel_Programm VALUES (65, 401, 1);
INSERT INTO Duebel_Programm VALUES (66, 402, 1);
INSERT INTO Duebel_Programm VALUES (67, 403, 1);
INSERT INTO Duebel_Programm VALUES (68, 404, 1);
INSERT INTO Duebel_Programm VALUES (69, 411, 1);
INSERT INTO Duebel_Programm VALUES (70, 412, 1);
INSERT INTO Duebel_Programm VALUES (71, 413, 1);
INSERT INTO Duebel_Programm VALUES (72, 501, 1);
INSERT INTO Duebel_Programm VALUES (73, 502, 1);
INSERT INTO Duebel_Programm VALUES (74, 503, 1);
INSERT INTO Duebel_Programm VALUES (75, 504, 1);
INSERT INTO Duebel_Programm VALUES (76, 511, 1);
INSERT INTO Duebel_Programm VALUES (77, 512, 1);
INSERT INTO Duebel_Programm VALUES (78, 513, 1);

-- The VIM 500 + VAR gvz anchors: hammer drilling with standard or premium cleaning, diamond
-- drilling, hollow drilling without cleaning.
INSERT INTO Duebel_Bohrverfahren VALUES (1, 301, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (2, 301, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (3, 301, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (4, 351, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (5, 351, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (6, 351, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (7, 302, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (8, 302, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (9, 302, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (10, 352, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (11, 352, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (12, 352, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (13, 303, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (14, 303, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (15, 303, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (16, 353, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (17, 353, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (18, 353, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (19, 304, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (20, 304, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (21, 304, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (22, 354, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (23, 354, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (24, 354, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (25, 305, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (26, 305, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (27, 305, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (28, 355, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (29, 355, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (30, 355, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (31, 306, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (32, 306, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (33, 306, 4);
INSERT INTO Duebel_Bohrverfahren VALUES (34, 356, 1);
INSERT INTO Duebel_Bohrverfahren VALUES (35, 356, 2);
INSERT INTO Duebel_Bohrverfahren VALUES (36, 356, 4);

INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (1, 1, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (2, 1, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (3, 2, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (4, 3, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (5, 4, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (6, 4, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (7, 5, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (8, 6, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (9, 7, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (10, 7, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (11, 8, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (12, 9, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (13, 10, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (14, 10, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (15, 11, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (16, 12, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (17, 13, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (18, 13, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (19, 14, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (20, 15, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (21, 16, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (22, 16, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (23, 17, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (24, 18, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (25, 19, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (26, 19, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (27, 20, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (28, 21, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (29, 22, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (30, 22, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (31, 23, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (32, 24, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (33, 25, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (34, 25, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (35, 26, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (36, 27, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (37, 28, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (38, 28, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (39, 29, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (40, 30, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (41, 31, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (42, 31, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (43, 32, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (44, 33, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (45, 34, 1, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (46, 34, 2, 1.0, 1.5, 1.5, 1.5, 1.0, 1.5, 1.5, 1.5);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (47, 35, 1, 1.2, 1.8, 1.8, 1.8, 1.4, 2.1, 2.1, 2.1);
INSERT INTO Duebel_Bohrverfahren_Reinigung VALUES (48, 36, 3, 1.0, 1.5, 1.5, 1.5, 1.2, 1.8, 1.8, 1.8);
